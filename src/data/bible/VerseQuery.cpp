#include "data/bible/VerseQuery.h"

#include "data/bible/EnglishBookNames.h"
#include "data/bible/KoreanBookNames.h"

#include <QRegularExpression>

namespace {
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// "3", "3:16", "3장 16절", "3 16", "1:1-5", "3장 16-18절", "1-3", and "3:" or "1:1-"
// on the way to a longer one; a psalm's chapter is written with 편 ("23편 1절").
const QRegularExpression &chapterAndVerse()
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{1,4})\s*(?:장|편)?\s*(?:[:.]\s*)?(?:(\d{1,4})\s*(?:절)?)?\s*(?:[-~]\s*(?:(\d{1,4})\s*(?:장|편|절)?)?)?$)"));
    return pattern;
}

// A chapter or verse cell as rows hold it: "16", or "2-3" where a file joined verses.
VerseQuery::Range cellRange(QStringView cell)
{
    cell = cell.trimmed();
    VerseQuery::Range range;
    qsizetype i = 0;
    while (i < cell.size() && isDigit(cell[i]) && range.first < 100000)
        range.first = range.first * 10 + (cell[i++].unicode() - u'0');
    if (i == 0)
        return {};
    range.last = range.first;
    if (i < cell.size() && (cell[i] == u'-' || cell[i] == u'~')) {
        int last = 0;
        qsizetype j = i + 1;
        while (j < cell.size() && isDigit(cell[j]) && last < 100000)
            last = last * 10 + (cell[j++].unicode() - u'0');
        if (j > i + 1 && last >= range.first)
            range.last = last;
    }
    return range;
}

bool isLatinLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Where an English book name ends: "John 3:16", "1 Cor 13", "Song of Songs 2:1",
// "Jn.3:16"; 0 when the text does not begin with one.
qsizetype englishBookEnd(const QString &text)
{
    qsizetype i = 0;
    if (i < text.size() && text[i] >= u'1' && text[i] <= u'3') {
        ++i;
        if (i < text.size() && text[i] == u' ')
            ++i;
    }
    if (i >= text.size() || !isLatinLetter(text[i]))
        return 0;
    while (i < text.size() && (isLatinLetter(text[i]) || text[i] == u' ' || text[i] == u'.'))
        ++i;
    return i;
}

// Where a Korean book name ends: before the first digit or space, with the digit of
// 요한1서 and the like.
qsizetype koreanBookEnd(const QString &text)
{
    qsizetype end = 0;
    while (end < text.size() && !isDigit(text[end]) && text[end] != u' ' && text[end] != u':')
        ++end;
    if (end > 0 && end + 1 < text.size() && isDigit(text[end]) && text[end + 1] == u'서')
        end += 2;
    return end;
}

// The books a name that names none could mean: those whose spellings begin with it,
// else those whose names begin with its first letter.
QStringList possibleBooksFor(QStringView name, bool english)
{
    QList<int> books = english ? booksWithEnglishSpellingStarting(name) : booksWithKoreanSpellingStarting(name);
    if (books.isEmpty() && !english)
        books = booksWithKoreanSpellingStarting(name.left(1));
    QStringList names;
    for (const int book : books) {
        names.append(english ? QStringLiteral("%1 (%2)").arg(koreanBookName(book), englishBookName(book))
                             : koreanBookName(book));
    }
    return names;
}

bool overlaps(VerseQuery::Range asked, VerseQuery::Range cell)
{
    if (asked.first == 0)
        return true;
    return cell.first > 0 && cell.first <= asked.last && cell.last >= asked.first;
}
} // namespace

VerseQuery VerseQuery::parse(QStringView typed)
{
    const QString text = typed.toString().simplified();
    if (text.isEmpty())
        return {};
    const qsizetype englishEnd = englishBookEnd(text);
    const bool english = englishEnd > 0;
    const qsizetype end = english ? englishEnd : koreanBookEnd(text);
    if (end == 0)
        return words(text);
    const QStringView bookText = QStringView(text).left(end).trimmed();
    const QStringView rest = QStringView(text).mid(end).trimmed();
    const int book = english ? bookNumberForEnglishName(bookText) : bookNumberForKoreanName(bookText);
    if (rest.isEmpty()) {
        // A whole book by its name; a lone abbreviation (요, 사, 나, Is, Am) is more
        // likely the start of a word.
        const bool fullName =
            english ? isEnglishFullName(bookText, book) : book > 0 && bookText != koreanBookAbbreviation(book);
        if (book > 0 && fullName)
            return reference(book, {}, {});
        return words(text);
    }
    const QRegularExpressionMatch numbers = chapterAndVerse().match(rest.toString());
    if (!numbers.hasMatch())
        return words(text);
    VerseQuery nothing;
    nothing.m_kind = Kind::Nothing;
    nothing.m_typed = text;
    if (book == 0) {
        nothing.m_unknownBook = true;
        nothing.m_possibleBooks = possibleBooksFor(bookText, english);
        return nothing;
    }
    const int chapter = numbers.capturedView(1).toInt();
    const int verse = numbers.capturedView(2).toInt();
    const int to = numbers.capturedView(3).toInt();
    Range chapters{chapter, chapter};
    Range verses;
    if (verse > 0 || !numbers.capturedView(2).isEmpty())
        verses = {verse, to > 0 ? to : verse};
    else if (to > 0)
        chapters.last = to;
    if (chapters.first <= 0 || chapters.last < chapters.first ||
        (!numbers.capturedView(2).isEmpty() && (verses.first <= 0 || verses.last < verses.first)))
        return nothing;
    return reference(book, chapters, verses);
}

VerseQuery VerseQuery::words(const QString &typed)
{
    VerseQuery query;
    query.m_kind = Kind::Words;
    query.m_typed = typed;
    for (const QStringView word : QStringView(typed).split(u' ', Qt::SkipEmptyParts))
        query.m_words.emplace_back(word);
    return query;
}

VerseQuery VerseQuery::reference(int book, Range chapters, Range verses)
{
    VerseQuery query;
    query.m_kind = Kind::Reference;
    query.m_book = book;
    query.m_chapters = chapters;
    query.m_verses = verses;
    // A bilingual bank may hold English book names as well.
    query.m_bookSpellings = koreanBookSpellings(book) << englishBookName(book);
    return query;
}

bool VerseQuery::matches(const VerseEntry &row) const
{
    switch (m_kind) {
    case Kind::Everything:
        return true;
    case Kind::Nothing:
        return false;
    case Kind::Reference:
        return referenceMatches(row);
    case Kind::Words:
        return matchesFromWord(row, 0);
    }
    return false;
}

bool VerseQuery::matchesFromWord(const VerseEntry &row, std::size_t firstWord) const
{
    if (m_kind != Kind::Words)
        return matches(row);
    for (std::size_t i = firstWord; i < m_words.size(); ++i) {
        if (!m_words[i].occursIn(row.verseText))
            return false;
    }
    return true;
}

bool VerseQuery::referenceMatches(const VerseEntry &row) const
{
    const QStringView book = QStringView(row.book).trimmed();
    bool sameBook = false;
    for (const QString &spelling : m_bookSpellings)
        sameBook = sameBook || book == spelling;
    return sameBook && overlaps(m_chapters, cellRange(row.chapter)) && overlaps(m_verses, cellRange(row.verse));
}

bool VerseQuery::narrows(const VerseQuery &broader) const
{
    if (broader.m_kind == Kind::Everything || m_kind == Kind::Nothing)
        return true;
    if (m_kind != Kind::Words || broader.m_kind != Kind::Words || !m_typed.startsWith(broader.m_typed))
        return false;
    if (broader.m_words.empty())
        return true;
    // The last word may have grown; it must still be looked for the same way.
    const std::size_t last = broader.m_words.size() - 1;
    return last < m_words.size() && m_words[last].usesInitials() == broader.m_words[last].usesInitials();
}

std::size_t VerseQuery::wordsAlreadyMatched(const VerseQuery &broader) const
{
    if (m_kind != Kind::Words || broader.m_kind != Kind::Words || !narrows(broader) || broader.m_words.empty())
        return 0;
    // The words before broader's last are the same; its last is the same or has grown.
    const std::size_t last = broader.m_words.size() - 1;
    return m_words[last].word() == broader.m_words[last].word() ? last + 1 : last;
}
