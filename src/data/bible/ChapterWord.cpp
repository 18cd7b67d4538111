/*
 * Looks the trimmed name up as Korean first, then English; book 19 gets 편, as "Ps" or "시" do.
 */
#include "data/bible/ChapterWord.h"

#include "data/bible/EnglishBookNames.h"
#include "data/bible/KoreanBookNames.h"

namespace {
constexpr int kPsalms = 19;
} // namespace

QString chapterWord(QStringView book)
{
    const QStringView name = book.trimmed();
    int number = bookNumberForKoreanName(name);
    if (number == 0)
        number = bookNumberForEnglishName(name);
    return number == kPsalms ? QStringLiteral("편") : QStringLiteral("장");
}
