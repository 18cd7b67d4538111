#pragma once

#include <QString>

class QPainter;

// The built-in pictures, drawn by our own code at their natural size times
// `scale`, from the top-left corner of the painter. The buttons, boxes and frames
// are drawn from the same geometry tables that place the windows' hotspots.
namespace pictures {
void paintTitlePicture(QPainter &painter, double scale);       // 640 × 480
void paintVerseScreenPicture(QPainter &painter, double scale); // 1024 × 768
void paintNameScreenPicture(QPainter &painter, double scale);  // 1024 × 768
// The same screens as the room sees them: without the speed box and END.
void paintVerseAudiencePicture(QPainter &painter, double scale); // 1024 × 768
void paintNameAudiencePicture(QPainter &painter, double scale);  // 1024 × 768
void paintScorePicture(QPainter &painter, double scale);         // 550 × 500
void paintPanelPicture(QPainter &painter, double scale);         // 640 × 480

// Draws every picture at its natural size into a file in `folder` (see
// PictureFile), which the program then reads instead of drawing (the build does
// this, so that a start draws no text). Returns the file that could not be
// written (or a picture that is not opaque), or empty.
QString writePictureFiles(const QString &folder);
} // namespace pictures
