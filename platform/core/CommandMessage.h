// The command message and the notification codes carried beside a command identifier, which
// the command tables speak; the other window messages are in WindowMessages.h.
#pragma once
#include "AfxTypes.h"

constexpr UINT WM_COMMAND = 0x0111;

constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;
