#pragma once

#include "data/bible/BibleReader.h"

#include <QStringList>

// CSV with the columns book, chapter, verse, text: fields separated by commas,
// quoted fields may hold commas, line breaks and doubled quotes. A first row
// whose chapter and verse are not numbers is a header. The book column holds a
// name or a book number (1 to 66, named in Korean).
class BibleCsvReader : public BibleReader {
  public:
    explicit BibleCsvReader(const QByteArray &bytes);

    // Whether the first rows have the shape of a Bible (four columns, numeric chapter).
    bool looksLikeBible() const;

    bool step(int verseBudget) override;
    double progress() const override;
    Format format() const override { return Format::Csv; }

  private:
    // The next record from `pos`, advancing it; false at the end of the text.
    bool nextRecord(qsizetype &pos, QStringList &fields, bool *unterminatedQuote = nullptr) const;
    void addRecord(const QStringList &fields);

    QString m_text;
    qsizetype m_pos = 0;
    bool m_started = false;
    bool m_done = false;
    QString m_currentBookKey;
    qsizetype m_records = 0;
};
