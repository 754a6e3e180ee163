// Icon groups of the resources as icons holding every image of the group.
#pragma once

#include "AfxTypes.h"

#include <QByteArrayView>
#include <QIcon>
#include <QImage>

#include <optional>
#include <vector>

// The numbers of the icon images a group lists, in order; nullopt for a malformed group.
std::optional<std::vector<WORD>> AfxParseIconGroup(QByteArrayView group);
// An icon image, a DIB with its mask or a PNG file; null when it cannot be read.
QImage AfxDecodeIconImage(QByteArrayView data);

// Images that cannot be read are left out; null when group nID is missing or none of its
// images can be read. Needs a QGuiApplication, as icons hold pixmaps.
QIcon AfxLoadIcon(UINT nID);
