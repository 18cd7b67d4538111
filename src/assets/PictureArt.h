#pragma once

#include <QPointF>
#include <QString>

class QPainter;
struct ScreenGeometry;

// The artwork of each built-in picture, drawn at its natural size in pixels; the
// painter carries the scale. ScreenPictures caches what these draw.
namespace pictureArt {
void drawTitle(QPainter &painter);
// `viewCaption` is the caption of the button under the verse panel's hotspot. The
// room's copy of the screen leaves out the speed box and END, which only the
// operator uses.
void drawGameScreen(QPainter &painter, const ScreenGeometry &geometry, const QString &viewCaption,
                    bool operatorControls = true);
void drawScore(QPainter &painter);
void drawPanel(QPainter &painter);

// A word tile like the board's: pale green face, blue letters.
void drawWordTile(QPainter &painter, const QPointF &centre, double size, double angle, const QString &word);
} // namespace pictureArt
