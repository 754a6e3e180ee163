// The extended application object: the managers of popups, keys and tooltips, and the
// workspace (window placement and bars) saved in the store under "Workspace".
#pragma once
#include "AppWorkspace.h"
#include "WinApp.h"
#include <QRect>
#include <memory>

class CContextMenuManager;
class CKeyboardManager;
class CTooltipManager;
class CFrameWndEx;

class CWinAppEx;

// The application object, when it is an extended one; null otherwise.
CWinAppEx* AfxGetAppEx();

class CWinAppEx : public CWinApp, public IAppWorkspace {
public:
    explicit CWinAppEx(bool bResourceSmartUpdate = false);
    ~CWinAppEx() override;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    bool InitContextMenuManager();
    bool InitKeyboardManager();
    bool InitTooltipManager();
    CContextMenuManager* GetContextMenuManager() override;
    CKeyboardManager* GetKeyboardManager() const { return m_pKeyboardManager.get(); }
    CTooltipManager* GetTooltipManager() const override { return m_pTooltipManager.get(); }

    void EnableTaskbarInteraction(bool bEnable = true);

    // Values directly in the workspace key.
    // A declared value of the workspace key.
    int GetInt(const StoredInteger& value);
    bool WriteInt(const StoredInteger& value, int nValue);
    // The store path of the workspace key, or of a key below it.
    QString GetRegSectionPath(const QString& szSectionAdd = QString()) const override;

    // Whether a toolbar whose resource changed since its buttons were stored gets the
    // resource's buttons back (set at construction).
    bool IsResourceSmartUpdate() const override { return m_bResourceSmartUpdate; }

    // Called at the start of LoadState, before any stored state is read.
    virtual void PreLoadState();
    // The frame's workspace: options, toolbars, bar layout, window placement, context menus
    // and keys, restored once the frame has its bars and saved when it closes.
    bool LoadState(CFrameWndEx* pFrame) override;
    bool SaveState(CFrameWndEx* pFrame) override;
    bool LoadWindowPlacement(QRect& rectNormalPosition, int& nFlags, int& nShowCmd);
    bool StoreWindowPlacement(const QRect& rectNormalPosition, int nFlags, int nShowCmd);

    IAppWorkspace* GetAppWorkspace() override { return this; }

    QString m_strRegSection;

private:
    // Everything the workspace holds, the window placement in its place among it, in one save:
    // whether it was saved.
    bool saveWorkspace(CFrameWndEx* pFrame);
    bool storePlacementOf(CFrameWndEx* pFrame);

    const bool m_bResourceSmartUpdate;
    bool m_bTaskbarInteraction = true;
    // The layout version of the workspace as loaded; the current one once loading is done.
    int m_iSavedVersionMajor = -1;
    int m_iSavedVersionMinor = -1;
    std::unique_ptr<CContextMenuManager> m_pContextMenuManager;
    std::unique_ptr<CKeyboardManager> m_pKeyboardManager;
    std::unique_ptr<CTooltipManager> m_pTooltipManager;
};
