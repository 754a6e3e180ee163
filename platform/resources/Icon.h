// Icon groups of the resources as icons holding every image of the group.
#pragma once

#include "AfxTypes.h"

#include <QIcon>

// Images that cannot be read are left out; null when group nID is missing or none of its
// images can be read. Needs a QGuiApplication, as icons hold pixmaps.
QIcon AfxLoadIcon(UINT nID);
