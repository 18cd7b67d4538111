#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

// Each built-in picture is drawn once per scale into an image; a paint event then
// copies only the part inside the painter's clip. The game's track timer repaints
// small areas twenty times a second, so drawing the artwork each time would not do.
namespace pictureCache {

// The room's screens (the audience window) are always drawn: they have no file.
enum class Kind { Title, VerseScreen, NameScreen, Score, Panel, VerseAudienceScreen, NameAudienceScreen };

// Draws the picture of `kind` (natural size `size`, drawn by `art` in natural
// pixels) at `scale` from the painter's origin. At its natural size the picture is
// read from its file in the program folder when that holds one of the right size.
void paint(QPainter &painter, Kind kind, QSize size, double scale, const std::function<void(QPainter &)> &art);

// What `art` draws at `size` times `pixelScale`, on a transparent image.
QImage render(QSize size, double pixelScale, const std::function<void(QPainter &)> &art);

// The name of the picture's file in the program folder ("title.bmp", ...); empty
// for a picture that has none.
QString fileName(Kind kind);

// Forgets every drawn image (after the game face has changed, for example).
void clear();

} // namespace pictureCache
