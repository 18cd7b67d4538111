#pragma once

#include "data/QuestionBankFile.h"
#include "data/QuizGlobals.h"

#include <QStringList>
#include <string>

// What the loading rules make of a file's lines, written out plainly so the
// tests do not lean on the code they check.

// A verse line's pieces (split at every ";") replace the fields they reach; a
// blank line has no pieces and leaves the entry as it was.
VerseEntry verseFromLine(const QString &line, VerseEntry former);

// Both set tables after loading `lines` over tables that held `former`.
VerseTable expectedVerseTable(const QStringList &lines, const VerseEntry &former);
NameTable expectedNameTable(const QStringList &lines, const QString &former);

// Where the loaded bank first differs from the one the lines give (each line
// that is not blank or spaces only, numbered from 0000), or an empty text.
std::string firstBankDifference(const BankRows &loaded, const QStringList &lines);

// Where two tables first differ, or an empty text; long fields are shortened.
std::string firstVerseDifference(const VerseTable &loaded, const VerseTable &expected);
std::string firstNameDifference(const NameTable &loaded, const NameTable &expected);
