// Keeps the frames' key tables as the user customised them, in the workspace key "Keyboard-0"
// for the main frame.
#pragma once
#include "Object.h"
#include <QString>

class CFrameWnd;

class CKeyboardManager : public CObject {
public:
    // Gives pDefaultFrame the stored table; false, changing nothing, when none can be read.
    bool LoadState(const QString& strProfileName, CFrameWnd* pDefaultFrame);
    bool SaveState(const QString& strProfileName, CFrameWnd* pDefaultFrame);
};
