// The toggle state of the lock keys, from the X keyboard extension's indicators.
#pragma once
#include "AfxTypes.h"

class CLockKeyState {
public:
    // The state of all the lock keys now, in one request to the server.
    static CLockKeyState Read();
    // True while the lock key (VK_CAPITAL, VK_NUMLOCK or VK_SCROLL) is toggled on.
    bool IsToggled(UINT vk) const;

private:
    unsigned int m_indicators = 0; // the keyboard's indicator lights, a bit each
};
