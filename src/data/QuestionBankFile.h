#pragma once

#include "data/AtomicFile.h"
#include "data/VerseEntry.h"

#include <QList>
#include <QString>
#include <QStringView>

// One row of the question bank as the editor lists it: its four-digit sequence
// number (given when the row enters the list, never stored) and its verse.
struct BankRow {
    QString sequence;
    VerseEntry entry;

    friend bool operator==(const BankRow &, const BankRow &) = default;
};
Q_DECLARE_TYPEINFO(BankRow, Q_RELOCATABLE_TYPE);
using BankRows = QList<BankRow>;

// The last four digits of 10000 + n.
QString bankSequenceNumber(qsizetype n);

// Every line that is not blank (after trimming spaces) becomes a row, numbered
// from 0000 in file order; blank lines take no number. The rows' texts share the
// buffer of `fileText` rather than each holding a copy.
BankRows parseBank(QString fileText);
BankRows parseBank(QStringView fileText);
// Each row as VerseText;Book;Chapter;Verse; with CR LF, then one more CR LF.
QString bankText(const BankRows &rows);

// A missing or unreadable bank is an empty list.
BankRows loadBank(const QString &path);
WriteResult saveBank(const QString &path, const BankRows &rows);
