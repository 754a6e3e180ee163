// A toolbar loaded from a toolbar resource and its bitmap; its buttons send their commands to
// the frame and take their enabled states from the frame's routing.
#pragma once
#include "BasePane.h"
#include "afxres.h"
#include <QMargins>
#include <vector>

class QAction;

class CMFCToolBar : public CBasePane {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    virtual bool CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                          DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY,
                          QMargins rcBorders = QMargins(1, 1, 1, 1), UINT nID = AFX_IDW_TOOLBAR);
    virtual bool LoadToolBar(UINT uiResID, UINT uiColdResID = 0, UINT uiMenuResID = 0, bool bLocked = false,
                             UINT uiDisabledResID = 0, UINT uiMenuDisabledResID = 0, UINT uiHotResID = 0);


    void OnUpdateCmdUI(CFrameWnd* pTarget, bool bDisableIfNoHndler) override;

    // Moving buttons by dragging them with Alt held down (a process-wide setting).
    static void EnableQuickCustomization(bool bEnable = true) { m_bAltCustomization = bEnable; }
    static bool IsAltCustomizationEnabled() { return m_bAltCustomization; }

protected:
    QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* parent) override;

private:
    struct Button {
        UINT nID;
        QAction* action;
    };
    std::vector<Button> m_buttons;
    static inline bool m_bAltCustomization = false;
};
