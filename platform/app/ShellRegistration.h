// Registering the program with the desktop: a desktop entry and its icon for the current user,
// and the icon theme's copies of the icon, which an installation carries too.
#pragma once
#include "AfxTypes.h"
#include <QString>

// The resource type under which a resource set keeps its desktop entry (UTF-8 text).
inline const QString RT_DESKTOP_ENTRY = QStringLiteral("DESKTOP_ENTRY");

// Sizes of the icon theme's copies; each is scaled from the icon group's images.
inline constexpr int kThemeIconSizes[] = {16, 32, 48};

// Writes icon group nIconId as <dataDir>/icons/hicolor/<n>x<n>/apps/<name>.png at every theme size.
bool AfxWriteThemeIcons(UINT nIconId, const QString& dataDir, const QString& name);

// Writes $XDG_DATA_HOME/applications/<id>.desktop from the desktop entry of resource set nID,
// with this program file in its Exec key, and icon group nID under the entry's Icon name.
bool AfxRegisterDesktopEntry(const QString& id, UINT nID);
// Removes what AfxRegisterDesktopEntry wrote; true when nothing of it is left.
bool AfxUnregisterDesktopEntry(const QString& id, UINT nID);
