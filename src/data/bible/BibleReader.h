#pragma once

#include "data/bible/BibleText.h"

#include <QByteArray>
#include <QString>
#include <memory>

// Reads a Bible file a slice at a time, so a whole Bible can be read with a
// progress bar and cancelled without ever holding up the window for long.
// Formats: Zefania XML, OpenSong XML, OSIS XML, and CSV (book, chapter, verse, text).
class BibleReader {
  public:
    enum class Format { Zefania, OpenSong, Osis, Csv };

    virtual ~BibleReader() = default;

    // Picks the reader for the file's content; null with `error` set when the
    // bytes are not a Bible of a known format.
    static std::unique_ptr<BibleReader> forBytes(const QByteArray &bytes, QString *error);

    // Reads up to `verseBudget` more verses. Returns true once the file is read
    // to its end or has failed (see error()).
    virtual bool step(int verseBudget) = 0;
    // How far through the file, 0 to 1.
    virtual double progress() const = 0;
    virtual Format format() const = 0;

    // Reads the whole file at once.
    void readAll();

    const BibleText &bible() const { return m_bible; }
    // Empty unless the file turned out not to be a readable Bible.
    QString error() const { return m_error; }

  protected:
    BibleBook &openBook(int number, const QString &name);
    void fail(const QString &message) { m_error = message; }
    BibleText m_bible;

  private:
    QString m_error;
};
