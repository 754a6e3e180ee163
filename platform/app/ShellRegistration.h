// Registering the program with the desktop: a desktop entry and its icon for the current user.
#pragma once
#include "AfxTypes.h"
#include <QString>

// Writes $XDG_DATA_HOME/applications/<id>.desktop and the icon of the resource set iconId.
bool AfxRegisterDesktopEntry(const QString& id, const QString& name, UINT iconId);
// Removes what AfxRegisterDesktopEntry wrote; true when nothing of it is left.
bool AfxUnregisterDesktopEntry(const QString& id);
