/*
 * Builds an icon in two steps: the group resource lists image numbers, and each number leads to a
 * resource with one image, either PNG or DIB. A malformed group yields no icon at all, while a bad
 * image costs only itself.
 */
#include "Icon.h"

#include "DeviceIndependentBitmap.h"
#include "LittleEndianReader.h"
#include "ResourceModule.h"

#include <QPixmap>

namespace {
// Images may be stored as PNG files instead of DIBs.
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
} // namespace

std::optional<std::vector<WORD>> AfxParseIconGroup(QByteArrayView group)
{
    CLittleEndianReader reader(group);
    const WORD reserved = reader.word();
    const WORD type = reader.word();
    const WORD count = reader.word();
    // Type 1 is an icon group; cursor groups have 2.
    if (!reader.ok() || reserved != 0 || type != 1)
        return std::nullopt;
    std::vector<WORD> imageIds;
    for (WORD i = 0; i < count; ++i) {
        // width, height, colour count, reserved, planes, bit count, byte size; then the image's number
        reader.skip(12);
        imageIds.push_back(reader.word());
        // Checked per entry, so a count larger than the data stops at the first missing one.
        if (!reader.ok())
            return std::nullopt;
    }
    return imageIds;
}

QImage AfxDecodeIconImage(QByteArrayView data)
{
    if (data.startsWith(kPngSignature))
        return QImage::fromData(data, "PNG");
    return AfxDecodeDib(data, DibKind::IconImage);
}

QIcon AfxLoadIcon(UINT nID)
{
    const auto group = AfxFindResource(RT_GROUP_ICON, int(nID));
    const auto imageIds = group ? AfxParseIconGroup(*group) : std::nullopt;
    if (!imageIds)
        return {};
    QIcon icon;
    for (const WORD imageId : *imageIds) {
        // The search begins again at the first module, so an image may come from a different
        // module than its group.
        const auto data = AfxFindResource(RT_ICON, imageId);
        const QImage image = data ? AfxDecodeIconImage(*data) : QImage();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
