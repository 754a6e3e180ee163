// The program's own values in the store, declared as the frame's are (StoredValues.h).
#pragma once
#include "StoredValue.h"

namespace Stored {

// The visual style, a style command's identifier, in the workspace key. An identifier without a
// style of its own is taken too: it gives the Office 2007 look.
extern const StoredInteger ApplicationLook;
// The portal's host (with an optional port) in the key "Settings", over the built-in one.
extern const StoredString PortalHost;
// The zoom of the portal's pages, in percent: one of the browser's steps.
extern const StoredInteger PageZoom;

} // namespace Stored
