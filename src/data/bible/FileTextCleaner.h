#pragma once

#include <QString>
#include <QStringView>

// Makes a text safe for the question files: ";" (the field separator) becomes ",",
// line breaks become spaces, and characters that code page 949 cannot hold are
// dropped. `changed` tells whether anything was altered. A text that fits is
// shared, not copied: a whole Bible imported holds its verses once.
QString cleanForQuestionFile(const QString &text, bool *changed = nullptr);
