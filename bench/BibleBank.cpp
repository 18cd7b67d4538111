/*
 * Generates the same Bible-size bank on every call. A fixed-seed generator picks the verse words,
 * and each chapter gets 26 or 27 verses so that the row count comes out exactly.
 */
#include "BibleBank.h"

#include "data/bible/KoreanBookNames.h"

#include <array>
#include <cstdint>

namespace bibleBank {

namespace {
// Chapters of the 66 books, 창세기 to 요한계시록.
constexpr std::array<int, 66> kChapters{50, 40,  27, 36, 34, 24, 21, 4,  31, 24, 22, 25, 29, 36, 10, 13, 10,
                                        42, 150, 31, 12, 8,  66, 52, 5,  48, 12, 14, 3,  9,  1,  4,  7,  3,
                                        3,  3,   2,  14, 4,  28, 16, 24, 21, 28, 16, 16, 13, 6,  6,  4,  4,
                                        5,  3,   6,  4,  3,  1,  13, 5,  5,  3,  5,  1,  1,  1,  22};
// The sum of kChapters; the spread of the longer chapters below divides by it.
constexpr int kChapterCount = 1189;

// Words of the kind verses are made of, with their particles.
constexpr std::array<const char16_t *, 48> kWords{
    u"태초에",   u"하나님이",   u"천지를",   u"창조하시니라", u"여호와는", u"나의",        u"목자시니",   u"내가",
    u"부족함이", u"없으리로다", u"복",       u"있는",         u"사람은",   u"악인의",      u"꾀를",       u"좇지",
    u"아니하며", u"죄인의",     u"길에",     u"서지",         u"오만한",   u"자의",        u"자리에",     u"앉지",
    u"아니하고", u"주의",       u"말씀은",   u"내",           u"발에",     u"등이요",      u"빛이니이다", u"세상을",
    u"이처럼",   u"사랑하사",   u"독생자를", u"주셨으니",     u"이는",     u"저를",        u"믿는",       u"자마다",
    u"멸망치",   u"않고",       u"영생을",   u"얻게",         u"하려",     u"하심이니라,", u"그러므로",   u"너희는"};

// A small fixed generator: the bank must not change between runs or machines.
class Lcg {
  public:
    std::uint32_t next()
    {
        // Unsigned arithmetic wraps modulo 2^32, so the sequence is the same on every platform.
        m_state = m_state * 1664525u + 1013904223u;
        // Drops the low 8 bits, leaving values below 2^24.
        return m_state >> 8;
    }
    // Works by modulo, so n must be positive; below(11) gives 0 to 10.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

  private:
    std::uint32_t m_state = 20240101u;
};

QString verseText(Lcg &random)
{
    // Between 4 and 33 words, most near the middle, as verses run.
    const int words = 4 + random.below(11) + random.below(11) + random.below(10);
    QString text;
    for (int i = 0; i < words; ++i) {
        if (i > 0)
            text += u' ';
        // Each word is drawn on its own, so a verse can repeat a word.
        text += QString::fromUtf16(kWords[static_cast<std::size_t>(random.below(int(kWords.size())))]);
    }
    text += u'.';
    return text;
}
} // namespace

BankRows rows()
{
    BankRows bank;
    bank.reserve(kRowCount);
    // A fresh generator on each call, so every call gives identical rows.
    Lcg random;
    int chapterSoFar = 0;
    for (int book = 0; book < int(kChapters.size()); ++book) {
        const QString name = koreanBookName(book + 1);
        for (int chapter = 1; chapter <= kChapters[static_cast<std::size_t>(book)]; ++chapter, ++chapterSoFar) {
            // 26 verses a chapter, one more in every chapter that carries the remainder.
            const qsizetype remainder = kRowCount - qsizetype(26) * kChapterCount;
            // Chapter c (counted from 0 across all books) is longer when floor((c+1)·188/1189)
            // differs from floor(c·188/1189), where 188 = 31102 − 26·1189. For c = 6 that is
            // 1316/1189 = 1 against 1128/1189 = 0, so the seventh chapter has 27 verses. These
            // steps add up to exactly 188, spread evenly, which gives kRowCount rows.
            const bool longer =
                (chapterSoFar + 1) * remainder / kChapterCount != chapterSoFar * remainder / kChapterCount;
            const int verses = longer ? 27 : 26;
            for (int verse = 1; verse <= verses; ++verse) {
                BankRow &row = bank.emplace_back();
                // Numbered by its index in the whole bank; the row was just appended, so that is
                // size() − 1.
                row.sequence = bankSequenceNumber(bank.size() - 1);
                row.entry = VerseEntry{verseText(random), name, QString::number(chapter), QString::number(verse)};
            }
        }
    }
    return bank;
}

} // namespace bibleBank
