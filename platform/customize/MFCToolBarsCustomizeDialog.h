// The customisation dialog: a modeless window owned by a frame, with the pages Commands,
// Toolbars, Keyboard, Menu and Options. The object lives on the heap and deletes itself when its
// window is destroyed; while any such dialog is open the toolbars are in customise mode.
#pragma once
#include "Wnd.h"

class CFrameWnd;

constexpr UINT AFX_CUSTOMIZE_MENU_SHADOWS = 0x01;
constexpr UINT AFX_CUSTOMIZE_TEXT_LABELS = 0x02;
constexpr UINT AFX_CUSTOMIZE_MENU_ANIMATIONS = 0x04;
constexpr UINT AFX_CUSTOMIZE_NOHELP = 0x08;
constexpr UINT AFX_CUSTOMIZE_NOTOOLS = 0x20;

class CMFCToolBarsCustomizeDialog : public CWnd {
public:
    // bAutoSetFromMenus: take commands from the frame's menus too (this platform's frames have
    // none, so the commands come from the frame's toolbars). plistCustomPages: extra pages are
    // not supported here; a list of them is ignored.
    explicit CMFCToolBarsCustomizeDialog(CFrameWnd* pWndParentFrame, bool bAutoSetFromMenus = false,
                                         UINT uiFlags = (AFX_CUSTOMIZE_MENU_SHADOWS | AFX_CUSTOMIZE_TEXT_LABELS
                                                         | AFX_CUSTOMIZE_MENU_ANIMATIONS | AFX_CUSTOMIZE_NOHELP),
                                         void* plistCustomPages = nullptr);
    ~CMFCToolBarsCustomizeDialog() override;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    using CWnd::Create;
    // Opens the dialog as a modeless window; false, leaving the object to its caller, when the
    // frame has no window.
    bool Create();

    UINT GetFlags() const { return m_uiFlags; }
    CFrameWnd* GetFrame() const { return m_pParentFrame; }

protected:
    QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* parent) override;
    void PostNcDestroy() override;

private:
    CFrameWnd* m_pParentFrame;
    const UINT m_uiFlags;
    bool m_bCustomizing = false; // counted among the open dialogs
    static inline int m_nOpenDialogs = 0;
};
