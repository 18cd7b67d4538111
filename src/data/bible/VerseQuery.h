#pragma once

#include "data/VerseEntry.h"
#include "data/bible/TextPattern.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

// What is typed into the editor's find box, read once per keystroke and then
// held against every bank row:
// - a reference as Korean users write it: "요 3:16", "요3:16", "요한복음 3장 16절",
//   "요 3" (a chapter), "창 1:1-5" (verses), "창 1-3" (chapters), "요한복음" (a whole
//   book, by its full name), matched against the row's book, chapter and verse;
//   English names and abbreviations name the books too ("John 3:16", "Jn 3:16",
//   "1 Cor 13");
// - otherwise words, all of which must occur in the verse text, in any order, each
//   possibly written in initial consonants (see TextPattern).
// A reference to a book that does not exist, to chapter or verse 0 or to a range that
// runs backwards matches nothing; for an unknown book the query says which books the
// name could mean ("요한 3:16": 요한복음, 요한일서 …).
class VerseQuery {
  public:
    enum class Kind { Everything, Reference, Words, Nothing };
    // A range of chapters or verses; 0 to 0 when the query does not say.
    struct Range {
        int first = 0;
        int last = 0;
        friend bool operator==(const Range &, const Range &) = default;
    };

    static VerseQuery parse(QStringView typed);

    Kind kind() const { return m_kind; }
    bool matches(const VerseEntry &row) const;
    // True when every row this query matches is matched by `broader` as well, so
    // that this one need only look through broader's matches (a word typed on).
    bool narrows(const VerseQuery &broader) const;
    // When this narrows `broader`: how many of its first words every row that
    // broader matched is known to hold, so that only the words after them need
    // looking for (matchesFromWord).
    std::size_t wordsAlreadyMatched(const VerseQuery &broader) const;
    bool matchesFromWord(const VerseEntry &row, std::size_t firstWord) const;

    // True when the query is a reference whose book name names no book, or more than one.
    bool namesUnknownBook() const { return m_unknownBook; }
    // Then: the books it could mean, by their Korean names (with the English one after
    // an English name), in canon order; empty when none comes close.
    const QStringList &possibleBooks() const { return m_possibleBooks; }

    int book() const { return m_book; }
    Range chapters() const { return m_chapters; }
    Range verses() const { return m_verses; }
    const std::vector<TextPattern> &words() const { return m_words; }

  private:
    static VerseQuery words(const QString &typed);
    static VerseQuery reference(int book, Range chapters, Range verses);
    bool referenceMatches(const VerseEntry &row) const;

    Kind m_kind = Kind::Everything;
    QString m_typed;
    int m_book = 0;
    Range m_chapters;
    Range m_verses;
    // How a row's book cell may spell the book: full name, abbreviation and others.
    QStringList m_bookSpellings;
    std::vector<TextPattern> m_words;
    bool m_unknownBook = false;
    QStringList m_possibleBooks;
};
