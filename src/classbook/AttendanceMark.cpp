/*
 * Reads one day's attendance: a mark made by hand decides on its own, and otherwise a seated phone
 * or a Present mark counts as present. text and afterClick both go through present, so the label
 * shown in the column and what a click does always agree.
 */
#include "classbook/AttendanceMark.h"

namespace attendanceMark {

bool present(const DayAttendance &day)
{
    if (day.byHand)
        return day.presence == Presence::Present;
    return day.seated || day.presence == Presence::Present;
}

QString text(const DayAttendance &day)
{
    if (present(day))
        return day.seated && !day.byHand ? QStringLiteral("출석 (폰)") : QStringLiteral("출석");
    if (day.presence == Presence::Absent)
        return QStringLiteral("결석");
    return QStringLiteral("-");
}

Presence afterClick(const DayAttendance &day)
{
    return present(day) ? Presence::Absent : Presence::Present;
}

} // namespace attendanceMark
