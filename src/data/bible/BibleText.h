#pragma once

#include <QList>
#include <QString>

// A Bible as read from an import file: books in file order, each with its verses.
struct BibleVerse {
    QString chapter;
    QString verse; // as written, e.g. "1" or "1-2"
    QString text;

    friend bool operator==(const BibleVerse &, const BibleVerse &) = default;
};

struct BibleBook {
    int number = 0; // 1 to 66 when the file gives it or by position
    QString name;   // the file's name, or the standard Korean name by number
    QList<BibleVerse> verses;

    // The chapters in the order they first appear.
    QStringList chapters() const;

    friend bool operator==(const BibleBook &, const BibleBook &) = default;
};

struct BibleText {
    QList<BibleBook> books;

    qsizetype verseCount() const;

    friend bool operator==(const BibleText &, const BibleText &) = default;
};
