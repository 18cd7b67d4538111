/*
 * Matches English book names and abbreviations to canon numbers. Each spelling and each query
 * passes through folded(), so comparisons ignore case, spaces and periods. spellingsOf() builds
 * the folded lists once, full name first. Every lookup scans them in canon order, so the first
 * book with a matching spelling wins.
 */
#include "data/bible/EnglishBookNames.h"

#include <algorithm>
#include <array>

namespace {
struct EnglishBook {
    const char16_t *name;
    // Other spellings, lower case, without spaces or periods, separated by spaces.
    const char16_t *spellings;
};

constexpr std::array<EnglishBook, 66> kBooks{{
    {u"Genesis", u"gen ge gn"},
    {u"Exodus", u"exod exo ex"},
    {u"Leviticus", u"lev le lv"},
    {u"Numbers", u"num nu nm nb"},
    {u"Deuteronomy", u"deut de dt"},
    {u"Joshua", u"josh jos jsh"},
    {u"Judges", u"judg jdg jg jdgs"},
    {u"Ruth", u"rth ru"},
    {u"1 Samuel", u"1sam 1sa 1sm"},
    {u"2 Samuel", u"2sam 2sa 2sm"},
    {u"1 Kings", u"1kgs 1ki 1kg"},
    {u"2 Kings", u"2kgs 2ki 2kg"},
    {u"1 Chronicles", u"1chron 1chr 1ch"},
    {u"2 Chronicles", u"2chron 2chr 2ch"},
    {u"Ezra", u"ezr"},
    {u"Nehemiah", u"neh ne"},
    {u"Esther", u"esth est es"},
    {u"Job", u"jb"},
    {u"Psalms", u"psalm ps psa pss"},
    {u"Proverbs", u"prov pro prv pr"},
    {u"Ecclesiastes", u"eccl eccles ecc ec qoh"},
    {u"Song of Songs", u"songofsolomon song sos ss"},
    {u"Isaiah", u"isa is"},
    {u"Jeremiah", u"jer je jr"},
    {u"Lamentations", u"lam la"},
    {u"Ezekiel", u"ezek eze ezk"},
    {u"Daniel", u"dan da dn"},
    {u"Hosea", u"hos ho"},
    {u"Joel", u"jl"},
    {u"Amos", u"am"},
    {u"Obadiah", u"obad ob"},
    {u"Jonah", u"jnh"},
    {u"Micah", u"mic mc"},
    {u"Nahum", u"nah na"},
    {u"Habakkuk", u"hab hb"},
    {u"Zephaniah", u"zeph zep zp"},
    {u"Haggai", u"hag hg"},
    {u"Zechariah", u"zech zec zc"},
    {u"Malachi", u"mal ml"},
    {u"Matthew", u"matt mat mt"},
    {u"Mark", u"mrk mk mr"},
    {u"Luke", u"luk lk"},
    {u"John", u"jhn joh jn"},
    {u"Acts", u"act ac"},
    {u"Romans", u"rom ro rm"},
    {u"1 Corinthians", u"1cor 1co"},
    {u"2 Corinthians", u"2cor 2co"},
    {u"Galatians", u"gal ga"},
    {u"Ephesians", u"eph ephes"},
    {u"Philippians", u"phil php pp"},
    {u"Colossians", u"col"},
    {u"1 Thessalonians", u"1thess 1thes 1th"},
    {u"2 Thessalonians", u"2thess 2thes 2th"},
    {u"1 Timothy", u"1tim 1ti"},
    {u"2 Timothy", u"2tim 2ti"},
    {u"Titus", u"tit ti"},
    {u"Philemon", u"philem phlm phm"},
    {u"Hebrews", u"heb"},
    {u"James", u"jas jm"},
    {u"1 Peter", u"1pet 1pe 1pt"},
    {u"2 Peter", u"2pet 2pe 2pt"},
    {u"1 John", u"1jn 1jo 1jhn"},
    {u"2 John", u"2jn 2jo 2jhn"},
    {u"3 John", u"3jn 3jo 3jhn"},
    {u"Jude", u"jud jd"},
    {u"Revelation", u"rev re rv revelations"},
}};

// How a spelling is compared: lower case, without spaces and periods ("1 Cor." is 1cor).
QString folded(QStringView name)
{
    QString result;
    result.reserve(name.size());
    for (const QChar c : name) {
        if (c != u' ' && c != u'.')
            result.append(c.toLower());
    }
    return result;
}

// Each book's spellings as they are compared, its full name first; built once.
const QStringList &spellingsOf(std::size_t index)
{
    // A function-local static is built on the first call and, by the language's rules, only once
    // even with several threads. "Song of Songs" is stored as "songofsongs". The abbreviations are
    // split on spaces with empty parts skipped, so no spelling is ever empty.
    static const std::array<QStringList, kBooks.size()> spellings = [] {
        std::array<QStringList, kBooks.size()> all;
        for (std::size_t i = 0; i < kBooks.size(); ++i) {
            all[i] = QStringList{folded(kBooks[i].name)};
            all[i] += QString::fromUtf16(kBooks[i].spellings).split(u' ', Qt::SkipEmptyParts);
        }
        return all;
    }();
    return spellings[index];
}
} // namespace

QString englishBookName(int number)
{
    // Numbers outside 1 to 66 give an empty string, which isEnglishFullName() treats as no match.
    if (number < 1 || number > static_cast<int>(kBooks.size()))
        return {};
    return QString::fromUtf16(kBooks[static_cast<std::size_t>(number - 1)].name);
}

int bookNumberForEnglishName(QStringView name)
{
    // The match is exact after folding: "1 Cor." and "1co" give 46, while "Cor" alone gives 0,
    // since no spelling leaves out the number.
    const QString wanted = folded(name);
    if (wanted.isEmpty())
        return 0;
    for (std::size_t i = 0; i < kBooks.size(); ++i) {
        if (spellingsOf(i).contains(wanted))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

bool isEnglishFullName(QStringView name, int number)
{
    const QString full = englishBookName(number);
    // Only the folded full name counts, so "song of songs" is a full name of 22 but "Song" is not,
    // and "Psalm" is not a full name of 19.
    return !full.isEmpty() && folded(name) == folded(full);
}

QList<int> booksWithEnglishSpellingStarting(QStringView typed)
{
    const QString start = folded(typed);
    QList<int> books;
    // An empty or all-space query matches no book rather than every book.
    if (start.isEmpty())
        return books;
    for (std::size_t i = 0; i < kBooks.size(); ++i) {
        // "Corinthians" could mean 1 or 2 Corinthians.
        const auto begins = [&](const QString &spelling) {
            // A spelling that starts with a digit is tried with and without that digit: "cor"
            // matches "1corinthians" through mid(1), so the search returns 46 and 47. front()
            // always has a character, since no spelling is empty.
            return spelling.startsWith(start) || (spelling.front().isDigit() && spelling.mid(1).startsWith(start));
        };
        const QStringList &spellings = spellingsOf(i);
        if (std::any_of(spellings.begin(), spellings.end(), begins))
            books.append(static_cast<int>(i) + 1);
    }
    return books;
}
