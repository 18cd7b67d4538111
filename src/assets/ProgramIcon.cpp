#include "assets/ProgramIcon.h"

#include <QPixmap>

QIcon programIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(QColor(40, 80, 160));
    return QIcon(pixmap);
}
