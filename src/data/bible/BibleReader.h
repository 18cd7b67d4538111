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
    // Verses left out as unsound: a chapter or verse that is not a number from 1
    // to 999 (or a range of them), or a book that is neither in the canon nor named.
    qsizetype skippedVerses() const { return m_skipped; }

    // How many tokens or characters one verse of budget may cost in a slice, so
    // that a file of much markup and few verses is still read a slice at a time.
    static constexpr int kWorkPerVerse = 64;

  protected:
    // A book numbered outside 1 to 66 keeps the file's name for it, if any, with
    // number 0; a book with neither is dropped when reading ends.
    BibleBook &openBook(int number, const QString &name);
    // Adds the verse to the last book opened, or leaves it out as unsound.
    void addVerse(BibleVerse &&verse);
    // Drops nameless and empty books; fails when no verse is left.
    void settle();
    void fail(const QString &message)
    {
        m_error = message;
        m_bible = {};
    }
    BibleText m_bible;

  private:
    QString m_error;
    qsizetype m_skipped = 0;
};
