/*
 * Builds the two-colour pointing-hand cursor from the character art in kHand. Each row is scanned
 * into a 32 × 32 bitmap and mask, and the pair becomes a QCursor whose hot spot is the fingertip.
 */
#include "assets/HandCursor.h"

#include <QBitmap>
#include <QImage>
#include <array>

namespace {

// X black outline, o white inside, anything else transparent. The tip of the
// index finger is the top of column 6.
constexpr std::array<const char *, 23> kHand{
    ".....XXX",
    "....XoooX",
    "....XoooX",
    "....XoooX",
    "....XoooX",
    "....XoooX",
    "....XoooXXXX",
    "....XoooXoooXXXX",
    "....XoooXoooXoooXXX",
    "....XoooXoooXoooXooX",
    ".XX.XoooXoooXoooXooX",
    "XooXXoooXoooXoooXooX",
    "XoooXoooXoooXoooXooX",
    "XooooXoooooooooooooX",
    ".XoooXoooooooooooooX",
    ".XoooooooooooooooooX",
    "..XooooooooooooooooX",
    "..XooooooooooooooooX",
    "...XoooooooooooooooX",
    "...XooooooooooooooX",
    "....XoooooooooooooX",
    "....XoooooooooooooX",
    "....XXXXXXXXXXXXXXX",
};

// Both images are this size. Pixels below the 23 art rows or past a row's end stay 0 in the mask,
// so they are transparent.
constexpr int kSize = 32;

} // namespace

QCursor handCursor()
{
    // Bitmap 1 = black, mask 1 = drawn; bitmap 0 with mask 1 is white.
    QImage bits(kSize, kSize, QImage::Format_MonoLSB);
    QImage mask(kSize, kSize, QImage::Format_MonoLSB);
    bits.setColorCount(2);
    mask.setColorCount(2);
    bits.setColor(0, qRgb(255, 255, 255));
    bits.setColor(1, qRgb(0, 0, 0));
    mask.setColor(0, qRgb(255, 255, 255));
    mask.setColor(1, qRgb(0, 0, 0));
    bits.fill(0);
    mask.fill(0);
    for (int y = 0; y < static_cast<int>(kHand.size()); ++y) {
        // Rows have different lengths, so each row is read up to its terminating zero rather than
        // up to kSize.
        for (int x = 0; kHand[y][x] != '\0'; ++x) {
            const char c = kHand[y][x];
            if (c == 'X' || c == 'o')
                mask.setPixel(x, y, 1);
            if (c == 'X')
                bits.setPixel(x, y, 1);
        }
    }
    // The hot spot (6, 0) is the top of the fingertip column, so a click lands where the finger
    // points.
    return QCursor(QBitmap::fromImage(bits), QBitmap::fromImage(mask), 6, 0);
}
