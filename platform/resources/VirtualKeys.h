// Translation between Qt's key codes and the virtual-key codes of accelerator tables.
#pragma once

#include "AfxTypes.h"

#include <Qt>

// 0 for a key without a virtual-key code.
UINT AfxVirtualKeyFromQt(int qtKey);
// 0 for a code without a Qt key.
int AfxQtKeyFromVirtualKey(UINT vk);
// FSHIFT, FCONTROL and FALT for the modifiers held.
BYTE AfxModifierFlags(Qt::KeyboardModifiers modifiers);
