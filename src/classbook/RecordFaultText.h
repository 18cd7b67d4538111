#pragma once

#include "data/record/RecordFault.h"

#include <QString>

// What the teacher reads when the record could not be opened or written: what
// happened and what still works, in a word they know.
namespace recordFaultText {
// `setAsideAs` is the damaged file's new name, when it was set aside.
QString forOpening(RecordFault fault, const QString &setAsideAs);
QString forWriting(RecordFault fault);
} // namespace recordFaultText
