// A toolbar loaded from a toolbar resource and its bitmap; its buttons send their commands to
// the frame and take their enabled states from the frame's routing. With CBRS_FLYBY the
// frame's message pane shows the prompt of the button under the pointer; with CBRS_TOOLTIPS
// the button's tooltip shows after the pointer rests on it.
#pragma once
#include "BarStyles.h"
#include "BasePane.h"
#include "CmdUsageCount.h"
#include "StyleBits.h"
#include "TooltipManager.h"
#include "WindowIds.h"
#include <QMargins>
#include <QPixmap>
#include <QPointer>
#include <map>
#include <vector>

class QAction;
class QMainWindow;
class CMFCToolTipCtrl;
struct CButtonRecord;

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

    // The bar's buttons in order, separators included; setting them rebuilds the bar, taking
    // each command's image from the bar's resource.
    std::vector<CButtonRecord> GetButtons() const;
    void SetButtons(const std::vector<CButtonRecord>& buttons);
    // Puts back the buttons of the bar's resource.
    void RestoreOriginalState();

    // The bar's key "MFCToolBar-<n>" (its name, buttons and, with resource smart update, the
    // resource's buttons) with its pane keys; loading restores the stored buttons at once, with
    // resource smart update carried over to a resource that has changed since they were saved.
    bool SaveState(const QString& strProfileName, int nIndex = -1, UINT uiID = UINT(-1)) override;
    bool LoadState(const QString& strProfileName, int nIndex = -1, UINT uiID = UINT(-1)) override;
    void SetDockState() override;
    DWORD GetCurrentAlignment() const override;
    int GetRowIndex() const override;
    // Puts the bar at the frame's edge dwAlignment (one CBRS_ALIGN_ flag), after the bars already
    // there: at the end of their last row, or in a row of its own after them. The bar docks only
    // at the edge it was made for; any other leaves it where it is.
    void DockAtEdge(DWORD dwAlignment, bool bNewRow);

    // Every toolbar that exists, in the order they were made.
    static const std::vector<CMFCToolBar*>& GetAllToolbars() { return m_allToolbars; }

    // The options of all bars and popup menus, kept in "MFCToolBarParameters" with the usage
    // counts; "LargeIcons" is also read on its own before a frame makes its bars.
    static bool LoadParameters(const QString& strProfileName);
    static bool SaveParameters(const QString& strProfileName);
    static void LoadLargeIconsState(const QString& strProfileName);
    static void SetShowTooltips(bool bValue) { m_bShowTooltips = bValue; }
    static bool GetShowTooltips() { return m_bShowTooltips; }
    static void SetShowShortcutKeys(bool bValue) { m_bShowShortcutKeys = bValue; }
    static bool GetShowShortcutKeys() { return m_bShowShortcutKeys; }
    // Large icons draw every bar's images at twice their size.
    static void SetLargeIcons(bool bValue);
    static bool IsLargeIcons() { return m_bLargeIcons; }
    static void AddCommandUsage(UINT uiCommand) { m_UsageCount.AddCmd(uiCommand); }
    static const CMFCCmdUsageCount& GetCommandUsage() { return m_UsageCount; }

    // Customise mode, while a customisation dialog is open: buttons are moved by dragging them,
    // removed by dragging them off their bar, and commands dropped onto a bar as data of type
    // kCommandMimeType (the command's number in decimal) become buttons.
    static void SetCustomizeMode(bool bSet);
    static bool IsCustomizeMode() { return m_bCustomizeMode; }
    static constexpr const char* kCommandMimeType = "application/x-toolbar-command";

    // The buttons of the bar's resource, and the image a command has there (null without one).
    const std::vector<UINT>& GetResourceButtons() const { return m_resourceItems; }
    QPixmap GetCommandImage(UINT nID) const;

    // Buttons that show their text label (the short name of their prompt) beside the image.
    void EnableTextLabels(bool bEnable = true);
    bool AreTextLabels() const { return m_bTextLabels; }

    // Moving buttons by dragging them with Alt held down (a process-wide setting).
    static void EnableQuickCustomization(bool bEnable = true) { m_bAltCustomization = bEnable; }
    static bool IsAltCustomizationEnabled() { return m_bAltCustomization; }

    // The bar's tooltip control; null without CBRS_TOOLTIPS.
    CMFCToolTipCtrl* GetToolTip() const { return m_pToolTip.get(); }

protected:
    QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* parent) override;

    // The pointer came onto the button of command nID, left it, rested on it, or pressed it.
    virtual void OnButtonEnter(UINT nID);
    virtual void OnButtonLeave();
    virtual void OnButtonHover(UINT nID, QAction* action);
    virtual void OnButtonPress();

    // Shows the prompt of nID in the frame's message pane; -1 puts the idle text back.
    void ShowCommandMessageString(UINT nID);

    // Whether a left press on a button starts dragging it rather than clicking it: in customise
    // mode, or with Alt held down when quick customisation is on.
    static bool IsDragPress(Qt::KeyboardModifiers modifiers);
    // The button at index, dragged and let go at globalPos: it goes into the bar there, or off
    // every bar it is removed.
    void MoveButton(int index, const QPoint& globalPos);
    // Takes a dragged command dropped at pos (the bar's coordinates).
    bool DropCommand(UINT nID, const QPoint& pos);
    int InsertionIndex(const QPoint& pos) const;

private:
    class ButtonTracker;
    struct Button {
        UINT nID;
        BYTE flags;
        QAction* action;
    };
    UINT commandOf(const QAction* action) const;
    int indexOf(const QAction* action) const;
    QString shortcutOf(UINT nID) const;
    // The main window the bar is docked in, if any.
    QMainWindow* mainWindow() const;
    // The edge of a CBRS_ALIGN_ style.
    static Qt::ToolBarArea areaFor(DWORD style);

    std::vector<Button> m_buttons;
    std::vector<UINT> m_resourceItems;     // the buttons of the bar's resource
    std::map<UINT, QPixmap> m_images;      // by command, from the resource's bitmap
    QSize m_imageSize;
    bool m_bTextLabels = false;
    QPointer<QObject> m_tracker; // a ButtonTracker, a child of the bar's widget
    CTooltipManager::ToolTip m_pToolTip;
    bool m_bPromptShown = false; // the message pane shows a button's prompt
    static inline bool m_bAltCustomization = false;
    static inline bool m_bCustomizeMode = false;
    // The bar and button being moved, while it is dropped.
    static inline CMFCToolBar* m_pDragSource = nullptr;
    static inline int m_nDragIndex = -1;
    static inline std::vector<CMFCToolBar*> m_allToolbars;
    static inline bool m_bShowTooltips = true;
    static inline bool m_bShowShortcutKeys = true;
    static inline bool m_bLargeIcons = false;
    static inline CMFCCmdUsageCount m_UsageCount;
};
