#pragma once

#include <QString>
#include <QStringView>

// Makes a text safe for the question files: ";" (the field separator) becomes ",",
// line breaks become spaces, and characters that code page 949 cannot hold are
// dropped. `changed` tells whether anything was altered.
QString cleanForQuestionFile(QStringView text, bool *changed = nullptr);
