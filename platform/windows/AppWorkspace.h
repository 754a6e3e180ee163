// The extended application object's part in a frame's life: the workspace it restores and saves
// (bar layout, window placement) and its managers of popups and tooltips. The extended
// application (CWinAppEx) lives in the layer above the windows and implements it.
#pragma once
#include <QString>

class CContextMenuManager;
class CFrameWndEx;
class CTooltipManager;

class IAppWorkspace {
public:
    virtual CContextMenuManager* GetContextMenuManager() = 0;
    virtual CTooltipManager* GetTooltipManager() const = 0;
    // The store path of the workspace key, or of a key below it.
    virtual QString GetRegSectionPath(const QString& szSectionAdd = QString()) const = 0;
    virtual bool IsResourceSmartUpdate() const = 0;
    virtual bool LoadState(CFrameWndEx* pFrame) = 0;
    virtual bool SaveState(CFrameWndEx* pFrame) = 0;

protected:
    ~IAppWorkspace() = default;
};

// The application object's workspace, when it is an extended application; null otherwise.
IAppWorkspace* AfxGetAppWorkspace();
