/*
 * Holds the 66 books' Korean names, Korean abbreviations and OSIS ids by canon number, and answers
 * lookups both ways. Number lookups go through book(), which gives null outside 1 to 66, so every
 * getter returns an empty string there. Name lookups scan the table in canon order and return the
 * first match, or 0 or an empty list when nothing matches.
 */
#include "data/bible/KoreanBookNames.h"

#include <array>

namespace {
struct BookNames {
    const char16_t *name;
    const char16_t *abbreviation;
    const char16_t *osis;
    // Other spellings in common use; may be null.
    const char16_t *other = nullptr;
};

// The other field is set only for books with a second common spelling; the rest leave it at its
// null default.
constexpr std::array<BookNames, 66> kBooks{{
    {u"창세기", u"창", u"Gen"},
    {u"출애굽기", u"출", u"Exod"},
    {u"레위기", u"레", u"Lev"},
    {u"민수기", u"민", u"Num"},
    {u"신명기", u"신", u"Deut"},
    {u"여호수아", u"수", u"Josh"},
    {u"사사기", u"삿", u"Judg"},
    {u"룻기", u"룻", u"Ruth"},
    {u"사무엘상", u"삼상", u"1Sam"},
    {u"사무엘하", u"삼하", u"2Sam"},
    {u"열왕기상", u"왕상", u"1Kgs"},
    {u"열왕기하", u"왕하", u"2Kgs"},
    {u"역대상", u"대상", u"1Chr"},
    {u"역대하", u"대하", u"2Chr"},
    {u"에스라", u"스", u"Ezra"},
    {u"느헤미야", u"느", u"Neh"},
    {u"에스더", u"에", u"Esth"},
    {u"욥기", u"욥", u"Job"},
    {u"시편", u"시", u"Ps"},
    {u"잠언", u"잠", u"Prov"},
    {u"전도서", u"전", u"Eccl"},
    {u"아가", u"아", u"Song", u"아가서"},
    {u"이사야", u"사", u"Isa"},
    {u"예레미야", u"렘", u"Jer"},
    {u"예레미야애가", u"애", u"Lam", u"애가"},
    {u"에스겔", u"겔", u"Ezek"},
    {u"다니엘", u"단", u"Dan"},
    {u"호세아", u"호", u"Hos"},
    {u"요엘", u"욜", u"Joel"},
    {u"아모스", u"암", u"Amos"},
    {u"오바댜", u"옵", u"Obad"},
    {u"요나", u"욘", u"Jonah"},
    {u"미가", u"미", u"Mic"},
    {u"나훔", u"나", u"Nah"},
    {u"하박국", u"합", u"Hab"},
    {u"스바냐", u"습", u"Zeph"},
    {u"학개", u"학", u"Hag"},
    {u"스가랴", u"슥", u"Zech"},
    {u"말라기", u"말", u"Mal"},
    {u"마태복음", u"마", u"Matt"},
    {u"마가복음", u"막", u"Mark"},
    {u"누가복음", u"눅", u"Luke"},
    {u"요한복음", u"요", u"John"},
    {u"사도행전", u"행", u"Acts"},
    {u"로마서", u"롬", u"Rom"},
    {u"고린도전서", u"고전", u"1Cor"},
    {u"고린도후서", u"고후", u"2Cor"},
    {u"갈라디아서", u"갈", u"Gal"},
    {u"에베소서", u"엡", u"Eph"},
    {u"빌립보서", u"빌", u"Phil"},
    {u"골로새서", u"골", u"Col"},
    {u"데살로니가전서", u"살전", u"1Thess"},
    {u"데살로니가후서", u"살후", u"2Thess"},
    {u"디모데전서", u"딤전", u"1Tim"},
    {u"디모데후서", u"딤후", u"2Tim"},
    {u"디도서", u"딛", u"Titus"},
    {u"빌레몬서", u"몬", u"Phlm"},
    {u"히브리서", u"히", u"Heb"},
    {u"야고보서", u"약", u"Jas"},
    {u"베드로전서", u"벧전", u"1Pet"},
    {u"베드로후서", u"벧후", u"2Pet"},
    {u"요한일서", u"요일", u"1John", u"요한1서"},
    {u"요한이서", u"요이", u"2John", u"요한2서"},
    {u"요한삼서", u"요삼", u"3John", u"요한3서"},
    {u"유다서", u"유", u"Jude"},
    {u"요한계시록", u"계", u"Rev", u"계시록"},
}};

const BookNames *book(int number)
{
    if (number < 1 || number > static_cast<int>(kBooks.size()))
        return nullptr;
    return &kBooks[static_cast<std::size_t>(number - 1)];
}

QString text(const char16_t *chars)
{
    return chars ? QString::fromUtf16(chars) : QString();
}
} // namespace

QString koreanBookName(int number)
{
    const BookNames *names = book(number);
    return names ? text(names->name) : QString();
}

QString koreanBookAbbreviation(int number)
{
    const BookNames *names = book(number);
    return names ? text(names->abbreviation) : QString();
}

QString osisBookId(int number)
{
    const BookNames *names = book(number);
    return names ? text(names->osis) : QString();
}

QStringList koreanBookSpellings(int number)
{
    const BookNames *names = book(number);
    if (!names)
        return {};
    // The full name comes first, then the abbreviation, then the other spelling when the book has
    // one, as in 요한일서, 요일, 요한1서 for 62.
    QStringList spellings{text(names->name), text(names->abbreviation)};
    if (names->other)
        spellings.append(text(names->other));
    return spellings;
}

int bookNumberForOsisId(QStringView id)
{
    // The match is exact and case-sensitive: "Gen" gives 1, while "gen" or "Gn" gives 0.
    for (std::size_t i = 0; i < kBooks.size(); ++i) {
        if (id == QStringView(kBooks[i].osis))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

int bookNumberForKoreanName(QStringView name)
{
    // Only whole spellings match, with no trimming here: "시편" and "시" give 19, but " 시편" gives 0.
    if (name.isEmpty())
        return 0;
    for (std::size_t i = 0; i < kBooks.size(); ++i) {
        const BookNames &names = kBooks[i];
        if (name == QStringView(names.name) || name == QStringView(names.abbreviation) ||
            (names.other && name == QStringView(names.other)))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

QList<int> booksWithKoreanSpellingStarting(QStringView typed)
{
    QList<int> books;
    // An empty prefix would match every book, so it returns none.
    if (typed.isEmpty())
        return books;
    // A prefix of any of the three spellings counts, so "요한" gives 43, 62, 63, 64 and 66 in canon
    // order. Unlike the English search, no leading digit is passed over.
    for (std::size_t i = 0; i < kBooks.size(); ++i) {
        const BookNames &names = kBooks[i];
        if (QStringView(names.name).startsWith(typed) || QStringView(names.abbreviation).startsWith(typed) ||
            (names.other && QStringView(names.other).startsWith(typed)))
            books.append(static_cast<int>(i) + 1);
    }
    return books;
}
