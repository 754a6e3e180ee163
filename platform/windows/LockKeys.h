// The toggle state of the lock keys, from the X keyboard extension's indicators.
#pragma once
#include "AfxTypes.h"
#include "afxres.h"

// True while the lock key (VK_CAPITAL, VK_NUMLOCK or VK_SCROLL) is toggled on.
bool AfxIsKeyToggled(UINT vk);
