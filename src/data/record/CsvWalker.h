#pragma once

#include <QString>
#include <QStringList>

// The records of CSV text, each a list of fields, as RFC 4180 reads them, with any
// line end (CR LF, LF or a lone CR) ending a record outside quotes.
class CsvWalker {
  public:
    // Reads `text` in place: it must outlive the walker.
    explicit CsvWalker(const QString &text) : m_text(text) {}
    // The next record's fields; false past the last record.
    bool next(QStringList &fields);

  private:
    const QString &m_text;
    qsizetype m_at = 0;
};
