#pragma once

#include "data/AtomicFile.h"
#include "data/QuizGlobals.h"

#include <QByteArray>
#include <QStringView>

// The two question-set files: ten lines each, one per question box.
//   verse set: VerseText;Book;Chapter;Verse;   name set: the word list as is.
// Reading fills the entries that get a line; a field without a piece keeps its
// previous content. Nothing is trimmed. Lines after the tenth are never read.
void readVerseSet(QStringView fileText, VerseTable &table);
void readNameSet(QStringView fileText, NameTable &table);

// The file text, CR LF after each of the ten lines and one more CR LF at the end.
QString verseSetText(const VerseTable &table);
QString nameSetText(const NameTable &table);

// Reads both files into the tables; a missing or unreadable file leaves its table as it was.
void loadQuestionSets(const QString &verseSetPath, const QString &nameSetPath, QuizGlobals &globals);

// Writes one set file in code page 949, atomically.
WriteResult saveVerseSet(const QString &path, const VerseTable &table);
WriteResult saveNameSet(const QString &path, const NameTable &table);

// One line of the verse-set and bank layout: the four fields, each followed by ";".
void appendVerseLine(QString &text, const VerseEntry &entry);
// Sets the fields that the line's pieces reach.
void fillVerseFields(QStringView line, VerseEntry &entry);
