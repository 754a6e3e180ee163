// Bitmap resources as images.
#pragma once

#include "AfxTypes.h"

#include <QImage>

// Null when bitmap nID is missing or malformed.
QImage AfxLoadBitmap(UINT nID);
