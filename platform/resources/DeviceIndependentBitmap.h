// Decoding of device-independent bitmaps, the pixel data of bitmap and icon resources.
#pragma once

#include <QByteArrayView>
#include <QImage>

enum class DibKind {
    Bitmap, // a bitmap resource: rows bottom-up, or top-down for a negative height
    IconImage, // an icon image: doubled height, colour rows then a 1-bit mask, bottom-up
};

// A null image for data that is not a whole uncompressed DIB of 1, 4, 8, 24 or 32 bits.
// 32-bit pixels keep their alpha unless every alpha byte is zero.
QImage AfxDecodeDib(QByteArrayView dib, DibKind kind);
