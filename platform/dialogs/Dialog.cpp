/*
 * Builds a window from a dialog template and, for a modal dialog, runs a nested event loop until
 * the dialog ends. Both ways of opening go through CreateFromTemplate, which makes the window, its
 * controls and its layout, and calls OnInitDialog last so that an override finds them in place.
 * Controls report back as WM_COMMAND, which the message map routes to OnOK or OnCancel, and these
 * call EndDialog. That stores the result and stops the loop, after which DoModal destroys the
 * window.
 */
#include "Dialog.h"
#include "ButtonIds.h"
#include "CommandMessage.h"
#include "MessageMap.h"
#include "StyleBits.h"

#include "DialogControls.h"
#include "DialogFont.h"
#include "DialogLayoutResource.h"
#include "DialogTemplate.h"
#include "DialogUnits.h"
#include "DialogWindow.h"
#include "MFCDynamicLayout.h"
#include "ModalActivation.h"
#include "WinAppBase.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

const CRuntimeClass CDialog::runtimeClass = CRuntimeClass::identified<CDialog>("CDialog", &CWnd::runtimeClass);

const CRuntimeClass* CDialog::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP* CDialog::GetThisMessageMap()
{
    // Both handlers are virtual, so an override in a derived dialog is reached through these
    // entries.
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        ON_COMMAND<&CDialog::OnOK>(IDOK),
        ON_COMMAND<&CDialog::OnCancel>(IDCANCEL),
    };
    static constexpr AFX_MSGMAP map{&CWnd::GetThisMessageMap, entries};
    return &map;
}

const AFX_MSGMAP* CDialog::GetMessageMap() const { return GetThisMessageMap(); }

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_pParentWnd(pParentWnd)
    , m_nIDTemplate(nIDTemplate)
{
}

CDialog::~CDialog() = default;

// The owner's top-level window: the parent given, or else the main window.
QWidget* CDialog::ModalOwner() const
{
    CWnd* pOwner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    QWidget* widget = pOwner ? pOwner->GetSafeHwnd() : nullptr;
    // Null when there is no owner window; the dialog is then centred on the screen and blocks no
    // other window.
    return widget ? widget->window() : nullptr;
}

INT_PTR CDialog::DoModal()
{
    const std::optional<CDialogTemplate> dlg = AfxLoadDialogTemplate(m_nIDTemplate);
    if (!dlg || GetSafeHwnd())
        return -1;
    QWidget* owner = ModalOwner();
    if (!CreateFromTemplate(*dlg, owner))
        return -1;
    QWidget* window = GetSafeHwnd();
    // Owned, and modal to its owner alone: the owner and what it holds take no input until the
    // dialog ends (Qt blocks the owner's input without drawing it disabled), and a click on them
    // brings the dialog back.
    if (owner && owner->windowHandle()) {
        window->setWindowIcon(owner->windowIcon());
        window->windowHandle()->setTransientParent(owner->windowHandle());
        window->setWindowModality(Qt::WindowModal);
        new ModalActivation(window);
    }

    // Stays -1 if the window is destroyed without EndDialog, which ends the loop through the
    // signal connected below.
    m_nModalResult = -1;
    QEventLoop loop;
    m_pModalLoop = &loop;
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->show();
    window->activateWindow();
    loop.exec(QEventLoop::DialogExec);
    // The loop is a local: EndDialog must not find a pointer to it once this call returns.
    m_pModalLoop = nullptr;
    DestroyWindow();
    return m_nModalResult;
}

bool CDialog::CreateFromTemplate(const CDialogTemplate& dlg, QWidget* owner)
{
    const QFont font = AfxDialogFont(dlg);
    const CDialogUnits units(font);
    const QRect client = units.toPixels(dlg.rect);

    CREATESTRUCT cs;
    // Held back so that the window does not appear before its controls exist; showing it is left
    // to the caller.
    cs.style = dlg.style & ~WS_VISIBLE;
    cs.dwExStyle = dlg.exStyle;
    cs.lpszName = dlg.caption;
    cs.cx = client.width();
    cs.cy = client.height();
    // Placed over its owner's middle, or the screen's, once it has its size.
    const QRect area = owner ? owner->geometry() : QGuiApplication::primaryScreen()->availableGeometry();
    // An owner 800 wide at x 100 has its centre at 499, so a client 300 wide starts at 349.
    cs.x = area.center().x() - cs.cx / 2;
    cs.y = area.center().y() - cs.cy / 2;
    if (!CreateFromStruct(cs, 0))
        return false;
    QWidget* window = GetSafeHwnd();
    // The font the units were measured with, so that text fits the boxes computed from it.
    window->setFont(font);
    // A dialog without a sizing border keeps the size its template gives it.
    if (!(dlg.style & WS_THICKFRAME))
        window->setFixedSize(cs.cx, cs.cy);
    const QList<QWidget*> controls = CreateControls(dlg, units);
    // A failed control gives an empty list, which differs from the item count; a template without
    // items passes as 0 equals 0.
    if (controls.size() != qsizetype(dlg.items.size())) {
        DestroyWindow();
        return false;
    }
    LoadDynamicLayout(controls);
    // False abandons the dialog: its window is destroyed and DoModal returns -1.
    if (!OnInitDialog()) {
        DestroyWindow();
        return false;
    }
    return true;
}

QList<QWidget*> CDialog::CreateControls(const CDialogTemplate& dlg, const CDialogUnits& units)
{
    QWidget* window = GetSafeHwnd();
    QList<QWidget*> controls;
    QWidget* firstStop = nullptr;
    for (const CDialogItemTemplate& item : dlg.items) {
        const QRect rect = units.toPixels(item.rect);
        QWidget* control = AfxCreateDialogControl(item, rect, window, [this](WORD nID, WORD nCode) {
            SendMessage(WM_COMMAND, MAKEWPARAM(nID, nCode));
        });
        if (!control)
            return {};
        controls << control;
        // Items numbered -1, in 32 or 16 bits, cannot be looked up; stored, they would replace one
        // another under one key.
        if (item.id != DWORD(-1) && item.id != 0xFFFF)
            m_items.insert(int(item.id), control);
        if (!firstStop && (item.style & WS_TABSTOP) && control->isEnabled())
            firstStop = control;
    }
    if (firstStop)
        firstStop->setFocus();
    return controls;
}

void CDialog::LoadDynamicLayout(const QList<QWidget*>& controls)
{
    const auto entries = AfxLoadDialogLayout(m_nIDTemplate);
    if (!entries || entries->empty())
        return;
    auto* layout = new CMFCDynamicLayout(GetSafeHwnd());
    // Entries match controls by position alone. With five controls and three entries, the last two
    // controls get no layout item.
    for (qsizetype i = 0; i < controls.size() && i < qsizetype(entries->size()); ++i)
        layout->AddItem(controls[i], (*entries)[i]);
    m_pDynamicLayout = layout;
}

bool CDialog::CreateModeless(QWidget* owner)
{
    const std::optional<CDialogTemplate> dlg = AfxLoadDialogTemplate(m_nIDTemplate);
    if (!dlg || GetSafeHwnd() || !CreateFromTemplate(*dlg, owner))
        return false;
    // A window of the owner's, which goes with it; the window manager keeps it over the owner.
    QWidget* window = GetSafeHwnd();
    if (owner) {
        // The flags are passed again because setParent without them would turn the window into a
        // child inside the owner.
        window->setParent(owner, window->windowFlags());
        window->setWindowIcon(owner->windowIcon());
    }
    return true;
}

// Null too for a control that has since been destroyed, as the table holds guarded pointers.
QWidget* CDialog::GetDlgItem(int nID) const { return m_items.value(nID); }

QWidget* CDialog::CreateWidget(const CREATESTRUCT&, QWidget* parent) { return new DialogWindow(this, parent); }

bool CDialog::OnInitDialog() { return true; }

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    if (QWidget* window = GetSafeHwnd())
        window->hide();
    if (m_pModalLoop)
        m_pModalLoop->exit();
}

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }
