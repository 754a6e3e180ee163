/*
 * Decodes an uncompressed DIB by reading header, palette, colour rows and, for icons, the mask in
 * stored order. The header is vetted first and the size checked before the image is allocated. One
 * pass over the pixels converts colours and looks for alpha; a second sets opacity and applies the
 * mask, unless a 32-bit image has alpha of its own.
 */
#include "DeviceIndependentBitmap.h"

#include "LittleEndianReader.h"

#include <QList>

namespace {

constexpr DWORD kInfoHeaderSize = 40; // BITMAPINFOHEADER; later headers extend it
constexpr DWORD BI_RGB = 0;

qsizetype rowStride(qint64 width, int bitCount)
{
    // Rows are padded to 32 bits: 33 pixels of 1 bit take 8 bytes. The 64-bit width keeps the
    // product from overflowing.
    return qsizetype((width * bitCount + 31) / 32 * 4);
}

QRgb pixelAt(QByteArrayView row, int x, int bitCount, const QList<QRgb>& colours)
{
    const auto byteAt = [&row](qsizetype i) { return static_cast<uchar>(row[i]); };
    switch (bitCount) {
    case 24:
        return qRgb(byteAt(3 * x + 2), byteAt(3 * x + 1), byteAt(3 * x));
    case 32:
        return qRgba(byteAt(4 * x + 2), byteAt(4 * x + 1), byteAt(4 * x), byteAt(4 * x + 3));
    default: {
        // Pixels fill a byte from its high bits down: at 4 bits, x = 3 is in byte 1 with shift 0,
        // the low half.
        const int perByte = 8 / bitCount;
        const int shift = 8 - bitCount * (x % perByte + 1);
        const int index = (byteAt(x / perByte) >> shift) & ((1 << bitCount) - 1);
        // A short palette is allowed, so an index past its end gives black.
        return index < colours.size() ? colours[index] : qRgb(0, 0, 0);
    }
    }
}

} // namespace

QImage AfxDecodeDib(QByteArrayView dib, DibKind kind)
{
    CLittleEndianReader reader(dib);
    const DWORD headerSize = reader.dword();
    const qint32 width = qint32(reader.dword());
    const qint32 storedHeight = qint32(reader.dword());
    const WORD planes = reader.word();
    const int bitCount = reader.word();
    const DWORD compression = reader.dword();
    reader.skip(12); // image size, resolution
    const DWORD coloursUsed = reader.dword();
    if (!reader.ok() || headerSize < kInfoHeaderSize || planes != 1 || compression != BI_RGB
        || width <= 0 || storedHeight == 0)
        return {};
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32)
        return {};
    const bool icon = kind == DibKind::IconImage;
    if (icon && (storedHeight < 0 || storedHeight % 2 != 0))
        return {};
    const bool topDown = storedHeight < 0;
    // An icon's height counts colour and mask rows, so 64 stored means 32 shown. The value is
    // widened before qAbs because the lowest 32-bit number has no positive counterpart.
    const qint64 height = icon ? storedHeight / 2 : qAbs(qint64(storedHeight));

    // Longer headers are skipped here; the palette follows the stored header size.
    reader.seek(headerSize);
    QList<QRgb> colours;
    if (bitCount <= 8) {
        // Zero stands for a full palette, 256 colours at 8 bits.
        const DWORD count = coloursUsed ? coloursUsed : DWORD(1) << bitCount;
        if (count > DWORD(1) << bitCount)
            return {};
        for (DWORD i = 0; i < count; ++i) {
            const DWORD bgr = reader.dword();
            colours.append(qRgb((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF));
        }
    }
    const qsizetype stride = rowStride(width, bitCount);
    const qsizetype maskStride = icon ? rowStride(width, 1) : 0;
    // Check the size before allocating anything the header asks for.
    if (!reader.ok() || reader.remaining() / (stride + maskStride) < height)
        return {};
    // The check above bounds both products by the bytes left, so neither can overflow.
    const QByteArrayView pixels = reader.bytes(stride * height);
    const QByteArrayView mask = reader.bytes(maskStride * height);

    QImage image(width, int(height), QImage::Format_ARGB32);
    bool anyAlpha = false;
    for (int y = 0; y < image.height(); ++y) {
        // Bottom-up data has the last row first: with 32 rows, image row 0 is stored row 31.
        const qsizetype stored = topDown ? y : image.height() - 1 - y;
        const QByteArrayView row = pixels.sliced(stored * stride, stride);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            line[x] = pixelAt(row, x, bitCount, colours);
            anyAlpha = anyAlpha || qAlpha(line[x]) != 0;
        }
    }
    // With real alpha, an icon's mask is not consulted.
    if (bitCount == 32 && anyAlpha)
        return image;
    // Without alpha the pixels are opaque, but for those that an icon's mask cuts out.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The mask needs no top-down case, as icons with a negative height were refused.
        const qsizetype stored = image.height() - 1 - y;
        for (int x = 0; x < image.width(); ++x) {
            // The high bit is the leftmost pixel: x = 10 tests byte 1 shifted right by 5.
            const bool transparent =
                icon && (static_cast<uchar>(mask[stored * maskStride + x / 8]) >> (7 - x % 8)) & 1;
            line[x] = transparent ? qRgba(0, 0, 0, 0) : (line[x] | 0xFF000000u);
        }
    }
    return icon ? image : image.convertToFormat(QImage::Format_RGB32);
}
