#pragma once

#include <QString>

// What the editor's fields may hold: text that the question files can store.
// A ";" would split the field on the next reading, a line break would split the
// line, and a character outside code page 949 cannot be written at all.
namespace storableText {

bool isStorable(char32_t codePoint);

// Removes every character that cannot be stored, keeping the rest in order, and
// moves `cursor` (a position in `text`) back by the characters removed before it.
// Returns whether anything was removed.
bool keepStorable(QString &text, int &cursor);

} // namespace storableText
