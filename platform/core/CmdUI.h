// One update request for a command's item (a button, a popup item, a status pane): the
// handlers found by routing set its state, and the item shows it.
#pragma once
#include "AfxTypes.h"

class CCmdTarget;

class CCmdUI {
public:
    virtual ~CCmdUI() = default;

    virtual void Enable(bool bOn = true);
    virtual void SetCheck(int nCheck = 1);

    // Routes the request into pTarget. Without an update handler, and with bDisableIfNoHndler,
    // the item is enabled exactly when some target on the route handles the command.
    bool DoUpdate(CCmdTarget* pTarget, bool bDisableIfNoHndler);

    UINT m_nID = 0;
    bool m_bEnabled = true;
    bool m_bEnableChanged = false;
};
