#pragma once

#include "data/record/RecordTypes.h"

#include <QString>

// How a child's day reads in the roster's 출석 column, and what a click on it marks.
namespace attendanceMark {
// Present: by hand, or seated with a phone and not marked absent by hand.
bool present(const DayAttendance &day);
QString text(const DayAttendance &day);
// A click turns a present child absent and any other present, always by hand.
Presence afterClick(const DayAttendance &day);
} // namespace attendanceMark
