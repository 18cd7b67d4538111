#pragma once

#include "data/VerseEntry.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QTemporaryDir>
#include <ostream>

// A fresh program folder for one test: files are written and read there, and the
// program's folder points at it while the object lives (then back to the one before).
class TestFolder {
  public:
    TestFolder();
    ~TestFolder();

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const;
    void write(const QString &name, const QByteArray &bytes) const;
    QByteArray read(const QString &name) const;
    bool exists(const QString &name) const;

  private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Text in code page 949, as the question files hold it.
QByteArray cp949(const QString &text);

// Readable failure messages: texts as UTF-8, bytes as hex.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << '[' << bytes.toHex(' ').toStdString() << ']';
}
inline void PrintTo(const VerseEntry &entry, std::ostream *out)
{
    *out << '{';
    PrintTo(entry.verseText, out);
    for (const QString *field : {&entry.book, &entry.chapter, &entry.verse}) {
        *out << ", ";
        PrintTo(*field, out);
    }
    *out << '}';
}
inline void PrintTo(const QColor &colour, std::ostream *out)
{
    *out << colour.name(QColor::HexArgb).toStdString();
}
