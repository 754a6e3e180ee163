// The keys a browser takes for itself once the frame's accelerators have had their turn: reload,
// history, stop, zoom, find, and closing a window that the page opened. Every other key is the
// page's.
#pragma once
#include "AfxTypes.h"
#include <optional>

enum class BrowserKey {
    Reload,
    ReloadFromServer, // bypassing the cache
    Back,
    Forward,
    Stop,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    Find,
    FindNext,
    FindPrevious,
    CloseWindow,
};

struct MSG;

// The browser's meaning of a virtual key pressed with these modifiers (FSHIFT, FCONTROL, FALT).
std::optional<BrowserKey> AfxBrowserKeyFor(UINT vk, BYTE modifiers);
// The browser's meaning of a key-down message; none for any other message.
std::optional<BrowserKey> AfxBrowserKeyOf(const MSG* pMsg);
