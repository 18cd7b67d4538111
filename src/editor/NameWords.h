#pragma once

#include <QString>
#include <QStringList>

// The twelve word boxes of the editor and the name-set entry they stand for.
namespace nameWords {

inline constexpr int kBoxCount = 12;

// The words shown in the boxes: every piece of the entry before its last ";".
// The piece after the last ";" (empty in an entry the editor wrote) has no box,
// nor has any piece past the twelfth. Always twelve texts, missing ones empty.
QStringList wordsForBoxes(const QString &entry);

// Each word without its leading and trailing spaces, followed by ";": an entry
// with twelve ";" from twelve boxes.
QString entryFromWords(const QStringList &words);

} // namespace nameWords
