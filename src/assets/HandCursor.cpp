#include "assets/HandCursor.h"

QCursor handCursor()
{
    return QCursor(Qt::PointingHandCursor);
}
