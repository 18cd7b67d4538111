/*
 * Adding 100 and keeping the last two digits pads each part: 69 seconds gives "101" and "109", so
 * "01:09".
 */
#include "play/ClockText.h"

QString clockText(int secondsLeft)
{
    const QString minutes = QString::number(secondsLeft / 60 + 100).right(2);
    const QString seconds = QString::number(secondsLeft % 60 + 100).right(2);
    return minutes + QLatin1Char(':') + seconds;
}
