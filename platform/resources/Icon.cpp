#include "Icon.h"

#include "DeviceIndependentBitmap.h"
#include "LittleEndianReader.h"
#include "ResourceModule.h"

#include <QPixmap>

namespace {

// Images may be stored as PNG files instead of DIBs.
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

QImage decodeIconImage(const QByteArray& data)
{
    if (data.startsWith(kPngSignature))
        return QImage::fromData(data, "PNG");
    return AfxDecodeDib(data, DibKind::IconImage);
}

} // namespace

QIcon AfxLoadIcon(UINT nID)
{
    const auto group = AfxFindResource(RT_GROUP_ICON, int(nID));
    if (!group)
        return {};
    CLittleEndianReader reader(*group);
    const WORD reserved = reader.word();
    const WORD type = reader.word();
    const WORD count = reader.word();
    if (!reader.ok() || reserved != 0 || type != 1)
        return {};
    QIcon icon;
    for (WORD i = 0; i < count; ++i) {
        // width, height, colour count, reserved, planes, bit count, byte size; then the image's number
        reader.skip(12);
        const WORD imageId = reader.word();
        if (!reader.ok())
            return {};
        const auto data = AfxFindResource(RT_ICON, imageId);
        const QImage image = data ? decodeIconImage(*data) : QImage();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
