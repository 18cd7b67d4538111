#pragma once

#include <QString>

// The clock's caption for the seconds left: minutes and seconds, two digits each
// ("01:00", "00:09"); minutes beyond 99 keep their last two digits.
QString clockText(int secondsLeft);
