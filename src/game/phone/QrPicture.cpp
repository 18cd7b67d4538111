/*
 * Encodes the text as UTF-8 with the qrcodegen library at medium error correction. Each dark
 * module is painted as a moduleSize square of black into a white grayscale image, shifted by the
 * quiet border.
 */
#include "game/phone/QrPicture.h"

#include <qrcodegen.hpp>

#include <stdexcept>

QImage qrPicture(const QString &text, int moduleSize)
{
    constexpr int kQuietModules = 4;
    try {
        const QByteArray utf8 = text.toUtf8();
        const qrcodegen::QrCode code = qrcodegen::QrCode::encodeText(utf8.constData(), qrcodegen::QrCode::Ecc::MEDIUM);
        // For a 21-module code at moduleSize 4, the image is (21 + 8) × 4 = 116 pixels square.
        const int modules = code.getSize() + 2 * kQuietModules;
        QImage picture(modules * moduleSize, modules * moduleSize, QImage::Format_Grayscale8);
        picture.fill(255);
        for (int y = 0; y < code.getSize(); ++y) {
            for (int x = 0; x < code.getSize(); ++x) {
                if (!code.getModule(x, y))
                    continue;
                const int left = (x + kQuietModules) * moduleSize;
                const int top = (y + kQuietModules) * moduleSize;
                for (int row = top; row < top + moduleSize; ++row)
                    std::fill_n(picture.scanLine(row) + left, moduleSize, uchar(0));
            }
        }
        return picture;
    } catch (const std::length_error &) {
        return {};
    }
}
