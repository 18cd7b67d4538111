#pragma once

#include <QImage>
#include <QString>

// The files the build draws the pictures into: uncompressed top-down 32-bit BMP,
// whose pixel rows are exactly an opaque QImage's. A start maps the file and shows
// its pixels where they lie: nothing to decode, and the pages come in from the
// file a block at a time instead of one fault per page of fresh memory.
namespace pictureFile {

// The file of an opaque picture; empty when the picture is not opaque.
QByteArray encode(const QImage &picture);

// The picture of a file written by encode, mapped; a null image when the file is
// missing, not such a file, or cut short.
QImage map(const QString &path);

} // namespace pictureFile
