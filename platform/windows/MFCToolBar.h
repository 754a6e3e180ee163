// A toolbar loaded from a toolbar resource and its bitmap; its buttons send their commands to
// the frame and take their enabled states from the frame's routing. With CBRS_FLYBY the
// frame's message pane shows the prompt of the button under the pointer; with CBRS_TOOLTIPS
// the button's tooltip shows after the pointer rests on it.
#pragma once
#include "BasePane.h"
#include "afxres.h"
#include <QMargins>
#include <QPointer>
#include <vector>

class QAction;
class CMFCToolTipCtrl;

class CMFCToolBar : public CBasePane {
public:
    CMFCToolBar();
    ~CMFCToolBar() override;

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

    // The bar's tooltip control; null without CBRS_TOOLTIPS.
    CMFCToolTipCtrl* GetToolTip() const { return m_pToolTip; }

protected:
    QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* parent) override;

    // The pointer came onto the button of command nID, left it, rested on it, or pressed it.
    virtual void OnButtonEnter(UINT nID);
    virtual void OnButtonLeave();
    virtual void OnButtonHover(UINT nID, QAction* action);
    virtual void OnButtonPress();

    // Shows the prompt of nID in the frame's message pane; -1 puts the idle text back.
    void ShowCommandMessageString(UINT nID);

private:
    class ButtonTracker;
    struct Button {
        UINT nID;
        QAction* action;
    };
    UINT commandOf(const QAction* action) const;

    std::vector<Button> m_buttons;
    QPointer<QObject> m_tracker; // a ButtonTracker, a child of the bar's widget
    CMFCToolTipCtrl* m_pToolTip = nullptr;
    bool m_bPromptShown = false; // the message pane shows a button's prompt
    static inline bool m_bAltCustomization = false;
};
