#pragma once

#include "data/bible/BibleReader.h"

#include <QStringList>

// CSV with the columns book, chapter, verse, text: fields separated by commas,
// quoted fields may hold commas, line breaks and doubled quotes. A first row
// whose chapter and verse are not numbers is a header. The book column holds a
// name or a book number (1 to 66, named in Korean).
class BibleCsvReader : public BibleReader {
  public:
    // A verse is a few hundred characters; a record far longer is a broken file
    // (an unclosed quote runs on to the end) and is not read to its end.
    static constexpr qsizetype kLongestRecord = 16 * 1024;

    explicit BibleCsvReader(const QByteArray &bytes);

    // Whether the first rows have the shape of a Bible (four columns, numeric chapter).
    bool looksLikeBible() const;

    bool step(int verseBudget) override;
    double progress() const override;
    Format format() const override { return Format::Csv; }

  private:
    enum class Record { Read, End, UnclosedQuote, TooLong };
    // The next record from `pos`, advancing it and counting the lines passed in
    // `line`; `recordLine` is the line the record starts on.
    Record nextRecord(qsizetype &pos, QStringList &fields, qsizetype &line, qsizetype &recordLine) const;
    void addRecord(const QStringList &fields);
    void stop(const QString &message);

    QString m_text;
    qsizetype m_pos = 0;
    qsizetype m_line = 1;
    bool m_started = false;
    bool m_done = false;
    QString m_currentBookKey;
};
