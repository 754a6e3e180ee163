/*
 * Finds a bitmap resource and decodes it as a DIB.
 */
#include "Bitmap.h"

#include "DeviceIndependentBitmap.h"
#include "ResourceModule.h"

QImage AfxLoadBitmap(UINT nID)
{
    const auto data = AfxFindResource(RT_BITMAP, int(nID));
    return data ? AfxDecodeDib(*data, DibKind::Bitmap) : QImage();
}
