#include "assets/ScreenPictures.h"

#include <QPainter>

// Placeholder artwork until the real pictures are drawn.
namespace pictures {
void paintTitlePicture(QPainter &painter, double scale)
{
    painter.fillRect(QRectF(0, 0, 640 * scale, 480 * scale), QColor(30, 60, 120));
}
void paintVerseScreenPicture(QPainter &painter, double scale)
{
    painter.fillRect(QRectF(0, 0, 1024 * scale, 768 * scale), QColor(60, 90, 150));
}
void paintNameScreenPicture(QPainter &painter, double scale)
{
    painter.fillRect(QRectF(0, 0, 1024 * scale, 768 * scale), QColor(60, 120, 90));
}
void paintScorePicture(QPainter &painter, double scale)
{
    painter.fillRect(QRectF(0, 0, 550 * scale, 500 * scale), QColor(250, 200, 80));
}
void paintPanelPicture(QPainter &painter, double scale)
{
    painter.fillRect(QRectF(0, 0, 640 * scale, 480 * scale), QColor(250, 245, 225));
}
} // namespace pictures
