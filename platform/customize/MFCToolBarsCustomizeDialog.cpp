#include "MFCToolBarsCustomizeDialog.h"
#include "AppWorkspace.h"
#include "ContextMenuManager.h"
#include "CustomizeCommandsPage.h"
#include "CustomizeKeyboardPage.h"
#include "CustomizeMenuPage.h"
#include "CustomizeOptionsPage.h"
#include "CustomizeStrings.h"
#include "CustomizeToolbarsPage.h"
#include "FrameWnd.h"
#include "FrameworkStrings.h"
#include "MFCToolBar.h"
#include "StringTable.h"
#include "StyleBits.h"
#include "WindowMessages.h"
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

const CRuntimeClass CMFCToolBarsCustomizeDialog::runtimeClass =
    CRuntimeClass::identified<CMFCToolBarsCustomizeDialog>("CMFCToolBarsCustomizeDialog", &CWnd::runtimeClass);

const CRuntimeClass* CMFCToolBarsCustomizeDialog::GetRuntimeClass() const { return &runtimeClass; }

// The frame's menus would add their commands, but frames here have none; extra pages are not
// supported, so a list of them is ignored.
CMFCToolBarsCustomizeDialog::CMFCToolBarsCustomizeDialog(CFrameWnd* pWndParentFrame, bool /*bAutoSetFromMenus*/,
                                                         UINT uiFlags, void* /*plistCustomPages*/)
    : m_pParentFrame(pWndParentFrame)
    , m_uiFlags(uiFlags)
{
}

CMFCToolBarsCustomizeDialog::~CMFCToolBarsCustomizeDialog()
{
    if (m_bCustomizing && --m_nOpenDialogs == 0)
        CMFCToolBar::SetCustomizeMode(false);
}

bool CMFCToolBarsCustomizeDialog::Create()
{
    if (!m_pParentFrame || !m_pParentFrame->GetSafeHwnd() || GetSafeHwnd())
        return false;
    if (!CreateEx(0, {}, AfxLoadString(AFX_IDS_CUSTOMIZE), WS_POPUP | WS_CAPTION | WS_SYSMENU, QRect(), nullptr, 0))
        return false;
    QWidget* dialog = GetSafeHwnd();
    QWidget* frame = m_pParentFrame->GetSafeHwnd();
    // Owned, not parented: it stays above the frame and goes with it, while keys pressed in it
    // are its own and never reach the frame's key table.
    dialog->windowHandle()->setTransientParent(frame->windowHandle());
    // Its pages point at the frame: it ends with the frame's window, not after it.
    QObject::connect(frame, &QObject::destroyed, dialog, [this] { DestroyWindow(); });
    dialog->resize(dialog->sizeHint().expandedTo(QSize(480, 400)));
    dialog->move(frame->geometry().center() - dialog->rect().center());

    m_bCustomizing = true;
    if (m_nOpenDialogs++ == 0)
        CMFCToolBar::SetCustomizeMode(true);
    dialog->show();
    return true;
}

QWidget* CMFCToolBarsCustomizeDialog::CreateWidget(const CREATESTRUCT&, QWidget* parent)
{
    auto* dialog = new QDialog(parent);
    auto* pages = new QTabWidget(dialog);
    pages->addTab(new CCustomizeCommandsPage(m_pParentFrame), AfxLoadString(AFX_IDS_CUSTOMIZE_COMMANDS));
    pages->addTab(new CCustomizeToolbarsPage(m_pParentFrame, m_uiFlags & AFX_CUSTOMIZE_TEXT_LABELS),
                  AfxLoadString(AFX_IDS_CUSTOMIZE_TOOLBARS));
    // Neither a tools page (no user tools exist) nor a mouse page (no mouse manager exists).
    pages->addTab(new CCustomizeKeyboardPage(m_pParentFrame), AfxLoadString(AFX_IDS_CUSTOMIZE_KEYBOARD));
    IAppWorkspace* pWorkspace = AfxGetAppWorkspace();
    pages->addTab(new CCustomizeMenuPage(pWorkspace ? pWorkspace->GetContextMenuManager() : nullptr,
                                         m_uiFlags & AFX_CUSTOMIZE_MENU_SHADOWS, m_uiFlags & AFX_CUSTOMIZE_MENU_ANIMATIONS),
                  AfxLoadString(AFX_IDS_CUSTOMIZE_MENU));
    pages->addTab(new CCustomizeOptionsPage(m_pParentFrame), AfxLoadString(AFX_IDS_CUSTOMIZE_OPTIONS));

    auto* buttons = new QDialogButtonBox(dialog);
    // No help system exists to open: without NOHELP the button is there, but disabled.
    if (!(m_uiFlags & AFX_CUSTOMIZE_NOHELP))
        buttons->addButton(AfxLoadString(AFX_IDS_CUSTOMIZE_HELP), QDialogButtonBox::HelpRole)->setEnabled(false);
    QPushButton* close = buttons->addButton(AfxLoadString(AFX_IDS_CUSTOMIZE_CLOSE), QDialogButtonBox::RejectRole);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(pages, 1);
    layout->addWidget(buttons);
    // However the dialog ends (Close, Escape, the close box), its window goes, after the signal.
    QObject::connect(dialog, &QDialog::finished, dialog, [this] { PostMessage(WM_CLOSE); });
    return dialog;
}

void CMFCToolBarsCustomizeDialog::PostNcDestroy() { delete this; }
