/*
 * Builds a Qt toolbar from a toolbar resource and its bitmap, and turns clicks on its buttons into
 * WM_COMMAND messages to the frame. Loading, customising, restoring and resizing the icons end in
 * SetButtons, which rebuilds the Qt actions from a list of records. An event filter on the bar's
 * widget feeds the prompt and tooltip handlers and turns drags into moves of buttons. A static
 * list of the living bars lets a drag find its target and lets shared options reach the other
 * bars. CreateEx must come before LoadToolBar, and LoadToolBar before LoadState, which sets the
 * saved buttons against the resource's.
 */
#include "MFCToolBar.h"
#include "Bitmap.h"
#include "ActionCmdUI.h"
#include "FrameWnd.h"
#include "MFCMenuBar.h"
#include "MFCPopupMenu.h"
#include "MFCToolTipCtrl.h"
#include "SettingsStore.h"
#include "StringTable.h"
#include "ToolBarResource.h"
#include "ToolBarResourceUpdate.h"
#include "ToolBarSeparators.h"
#include "ToolBarWindow.h"
#include "TooltipManager.h"
#include "WinAppEx.h"
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDropEvent>
#include <QMimeData>
#include <QEvent>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// The flags are tested in a fixed order, so bottom wins over left and left over right if several
// are set; a style with none of the three means the top edge.
Qt::ToolBarArea areaFor(DWORD style)
{
    if (style & CBRS_ALIGN_BOTTOM)
        return Qt::BottomToolBarArea;
    if (style & CBRS_ALIGN_LEFT)
        return Qt::LeftToolBarArea;
    if (style & CBRS_ALIGN_RIGHT)
        return Qt::RightToolBarArea;
    return Qt::TopToolBarArea;
}
} // namespace

// Follows the pointer over the bar's buttons, for prompts and tooltips; Qt's own tooltips
// of the buttons never show.
class CMFCToolBar::ButtonTracker : public QObject {
public:
    // The tracker is a child of the widget and dies with it at the latest; the bar deletes it
    // earlier if the bar goes first, since m_bar is a plain reference.
    ButtonTracker(CMFCToolBar& bar, QWidget* widget)
        : QObject(widget)
        , m_bar(bar)
    {
        m_hoverTimer.setSingleShot(true);
        // The button may have been destroyed by a rebuild, or the pointer may have moved on, while
        // the timer ran; the guarded pointer and underMouse() cover both.
        QObject::connect(&m_hoverTimer, &QTimer::timeout, this, [this] {
            if (m_hovered && m_hovered->underMouse())
                m_bar.OnButtonHover(m_bar.commandOf(m_hovered->defaultAction()), m_hovered->defaultAction());
        });
        widget->installEventFilter(this);
        // Buttons that exist already are watched from here; those added later are caught by
        // ChildAdded in barEvent.
        for (QObject* child : widget->children())
            child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sits on the bar and on its children alike, so the bar's own events are split
        // off first.
        if (watched == parent())
            return barEvent(event);
        auto* button = qobject_cast<QToolButton*>(watched);
        if (!button)
            return false;
        switch (event->type()) {
        case QEvent::Enter:
            m_hovered = button;
            // A tool button that stands for no command, such as Qt's overflow button, maps to
            // ID_SEPARATOR, which the handlers ignore.
            m_bar.OnButtonEnter(m_bar.commandOf(button->defaultAction()));
            m_hoverTimer.start(button->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, button));
            return false;
        case QEvent::Leave:
            // When the pointer has already entered another button, a late Leave of the old one
            // must not cancel the new hover.
            if (button == m_hovered)
                leave();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            m_hoverTimer.stop();
            m_bar.OnButtonPress();
            const auto* press = static_cast<QMouseEvent*>(event);
            // An ordinary press goes on to the button and becomes a click; a drag press is
            // swallowed below, so the button never goes down and sends no command.
            if (press->button() != Qt::LeftButton || !CMFCToolBar::IsDragPress(press->modifiers()))
                return false;
            // The press picks the button up instead of clicking it.
            m_pickedUp = button;
            // Kept in global coordinates, because the pointer may travel to another bar before the
            // release.
            m_pressPos = press->globalPosition().toPoint();
            return true;
        }
        case QEvent::MouseMove:
            // The pressed button keeps the pointer until the release, wherever it goes.
            if (button != m_pickedUp)
                return false;
            // The drag starts once the horizontal and vertical travel together reach Qt's drag
            // distance: with a distance of 10, a move of 6 right and 4 down is enough. Shorter
            // travel is taken for an unsteady press.
            if (!m_bDragging
                && (static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_pressPos).manhattanLength()
                       >= QApplication::startDragDistance()) {
                m_bDragging = true;
                // Override cursors stack up, so this one is set once per drag and taken off again
                // at the release.
                QApplication::setOverrideCursor(Qt::DragMoveCursor);
            }
            return true;
        case QEvent::MouseButtonRelease: {
            // Releases of buttons that were not picked up pass through, which lets normal clicks
            // complete. A picked-up button released without a drag does nothing at all.
            if (button != m_pickedUp)
                return false;
            m_pickedUp = nullptr;
            if (m_bDragging) {
                m_bDragging = false;
                QApplication::restoreOverrideCursor();
                // The index is taken now, while the button still exists; the deferred call gets
                // plain values and no pointer to the button. MoveButton rejects the -1 of an
                // unknown action.
                const int index = m_bar.indexOf(button->defaultAction());
                const QPoint dropped = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
                // Moving rebuilds the bar, this button included: not from within its own event.
                QTimer::singleShot(0, parent(), [this, index, dropped] { m_bar.MoveButton(index, dropped); });
            }
            return true;
        }
        // Swallowing the event keeps Qt's tooltip from showing beside the bar's own one.
        case QEvent::ToolTip:
            return true;
        default:
            return false;
        }
    }

private:
    bool barEvent(QEvent* event)
    {
        switch (event->type()) {
        // SetButtons makes new tool buttons as children of the bar, so they come under the filter
        // here without being registered anywhere else.
        case QEvent::ChildAdded:
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
            return false;
        // A bar hidden under the pointer would otherwise leave its prompt, its tooltip or a
        // running hover timer behind.
        case QEvent::Hide:
            leave();
            return false;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            // Other kinds of data are left to Qt's default handling.
            if (!drag->mimeData()->hasFormat(QString::fromLatin1(kCommandMimeType)))
                return false;
            // A command is copied onto the bar: the list it came from keeps it.
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            bool bNumber = false;
            // The payload is the command number written as decimal text; anything that does not
            // parse is refused through bNumber.
            const UINT nID = drop->mimeData()->data(QString::fromLatin1(kCommandMimeType)).toUInt(&bNumber);
            if (!bNumber || !m_bar.DropCommand(nID, drop->position().toPoint()))
                return false;
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            return true;
        }
        default:
            return false;
        }
    }

    // Ends a hover: the timer stops before the handler runs, so no tooltip can come up after the
    // pointer has gone.
    void leave()
    {
        m_hoverTimer.stop();
        m_hovered = nullptr;
        m_bar.OnButtonLeave();
    }

    CMFCToolBar& m_bar;
    // Guarded, because rebuilding the bar can destroy the button while it is hovered.
    QPointer<QToolButton> m_hovered;
    QTimer m_hoverTimer;
    QPointer<QToolButton> m_pickedUp; // pressed to be dragged rather than clicked
    bool m_bDragging = false;         // moved far enough to be a drag
    QPoint m_pressPos;
};

const CRuntimeClass CMFCToolBar::runtimeClass =
    CRuntimeClass::dynamic<CMFCToolBar>("CMFCToolBar", &CBasePane::runtimeClass);

const CRuntimeClass* CMFCToolBar::GetRuntimeClass() const { return &runtimeClass; }

// The list holds plain pointers to the living bars; the destructor takes the entry out again, so
// the static functions never walk over a dead bar.
CMFCToolBar::CMFCToolBar() { m_allToolbars.push_back(this); }

CMFCToolBar::~CMFCToolBar()
{
    std::erase(m_allToolbars, this);
    // The widget may outlive this object by a little: its events must not reach it.
    delete m_tracker;
    CTooltipManager::DeleteToolTip(m_pToolTip);
}

// The control style (flat buttons) is the only look a Qt toolbar has.
bool CMFCToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, QMargins rcBorders, UINT nID)
{
    // CreateWidget supplies a ToolBarWindow, and the cast below relies on that.
    if (!pParentWnd || !CWnd::CreateEx(0, QString(), QString(), dwStyle, QRect(), pParentWnd, nID))
        return false;
    auto* bar = static_cast<QToolBar*>(m_hWnd.data());
    bar->setContentsMargins(rcBorders);
    // The frame offers no other dock site: the bar stays at the edge it is made for, and its
    // gripper moves it only among that edge's rows.
    bar->setAllowedAreas(areaFor(dwStyle));
    // A parent that is no QMainWindow has no toolbar areas, so the bar then stays a plain child
    // widget.
    if (auto* window = qobject_cast<QMainWindow*>(pParentWnd->GetSafeHwnd()))
        window->addToolBar(areaFor(dwStyle), bar);
    // The old tracker and tooltip go before new ones are made, so a second call does not leave two
    // filters reporting the same pointer.
    delete m_tracker;
    m_tracker = new ButtonTracker(*this, bar);
    CTooltipManager::DeleteToolTip(m_pToolTip);
    if (dwStyle & CBRS_TOOLTIPS)
        CTooltipManager::CreateToolTip(m_pToolTip, this, AFX_TOOLTIP_TYPE_TOOLBAR);
    return true;
}

QWidget* CMFCToolBar::CreateWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    auto* bar = new ToolBarWindow(parent);
    // QMainWindow's saveState and restoreState recognise toolbars by object name, so the name is
    // built from the bar's ID and must stay the same between runs and differ between bars.
    bar->setObjectName(QStringLiteral("MFCToolBar-%1").arg(m_nID));
    bar->setMovable(cs.style & CBRS_GRIPPER);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return bar;
}

// A locked bar would refuse customisation; the frame loads its bar unlocked.
bool CMFCToolBar::LoadToolBar(UINT uiResID, UINT, UINT, bool, UINT, UINT, UINT)
{
    auto* bar = qobject_cast<ToolBarWindow*>(m_hWnd.data());
    const std::optional<CToolBarData> data = AfxLoadToolBarData(uiResID);
    const QImage images = AfxLoadBitmap(uiResID);
    // The checks come before any member changes, so a failed load leaves the present buttons and
    // images as they were.
    if (!bar || !data || images.isNull())
        return false;
    const QSize buttonSize(data->wWidth, data->wHeight);
    m_imageSize = buttonSize;
    m_resourceItems.assign(data->items.begin(), data->items.end());
    m_images.clear();
    // Counts pictures, not items, since separators take no place in the bitmap. With a width of
    // 16, the items 101, separator, 102 give 101 the picture at x = 0 and 102 the one at x = 16.
    int image = 0;
    for (const UINT nID : m_resourceItems) {
        // Every pixel is drawn as it is: the images have no transparent colour.
        if (nID != ID_SEPARATOR)
            m_images[nID] = QPixmap::fromImage(images.copy(QRect(QPoint(image++ * data->wWidth, 0), buttonSize)));
    }
    if (!m_images.empty())
        bar->setSampleButton(m_images.begin()->second, AfxLoadCommandName(m_images.begin()->first));
    // Must follow the filling of m_resourceItems and m_images, because the buttons are built from
    // both.
    RestoreOriginalState();
    return true;
}

// A button's picture at the bar's icon size for each screen's pixel ratio, smoothly scaled:
// on a dense screen it fills its place sharp, not blown up pixel by pixel.
static QIcon buttonIcon(const QPixmap& image, const QSize& iconSize)
{
    // The ratio 1.0 is present whatever the screens report; the others are added once each,
    // however many screens share them.
    QList<qreal> ratios{1.0};
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (!ratios.contains(screen->devicePixelRatio()))
            ratios << screen->devicePixelRatio();
    }
    QIcon icon;
    for (const qreal ratio : ratios) {
        // An icon of 16 x 16 at ratio 1.5 becomes 24 x 24 pixels; setting that ratio on the pixmap
        // makes it still count as 16 x 16 in layout.
        QPixmap scaled = image.scaled((QSizeF(iconSize) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        icon.addPixmap(scaled);
    }
    return icon;
}

// The records carry no QAction, so a caller can edit the list and hand it back to SetButtons.
std::vector<CButtonRecord> CMFCToolBar::GetButtons() const
{
    std::vector<CButtonRecord> buttons;
    for (const Button& button : m_buttons)
        buttons.push_back({button.nID, button.flags});
    return buttons;
}

// Replaces the whole content of the bar. m_buttons may end up shorter than the list passed in,
// since stray separators are dropped, so indices into that list need not hold afterwards. Without
// a widget nothing changes.
void CMFCToolBar::SetButtons(const std::vector<CButtonRecord>& buttons)
{
    auto* bar = qobject_cast<QToolBar*>(m_hWnd.data());
    if (!bar)
        return;
    // Both lists are emptied together: m_buttons points to the bar's actions and must match them
    // in order.
    bar->clear();
    m_buttons.clear();
    // Large icons double the resource's size, so 16 x 15 becomes 32 x 30.
    const QSize iconSize = m_bLargeIcons ? m_imageSize * 2 : m_imageSize;
    bar->setIconSize(iconSize);
    for (const CButtonRecord& record : WithoutStraySeparators(buttons)) {
        if (record.nID == ID_SEPARATOR) {
            m_buttons.push_back({ID_SEPARATOR, 0, bar->addSeparator()});
            continue;
        }
        const auto image = m_images.find(record.nID);
        // A copy for the lambda below, which runs long after the loop's record is gone.
        const UINT nID = record.nID;
        // A command without a picture still gets a button, with an empty icon and its name as
        // text.
        QAction* action = bar->addAction(image == m_images.end() ? QIcon() : buttonIcon(image->second, iconSize),
                                         AfxLoadCommandName(nID));
        // The frame is looked up at the time of the click, so the button follows the bar if its
        // parent frame changes. The bar as context ends the connection with the widget.
        QObject::connect(action, &QAction::triggered, bar, [this, nID] {
            AddCommandUsage(nID);
            if (CFrameWnd* frame = GetParentFrame())
                frame->SendMessage(WM_COMMAND, nID);
        });
        m_buttons.push_back({nID, record.flags, action});
    }
}

QPixmap CMFCToolBar::GetCommandImage(UINT nID) const
{
    const auto image = m_images.find(nID);
    return image == m_images.end() ? QPixmap() : image->second;
}

// The mode is shared: it makes IsDragPress accept plain presses on any bar and opens the bars that
// have a window to commands dropped from a list. Moving a button does not depend on the accepted
// drops, because the tracker follows the mouse itself.
void CMFCToolBar::SetCustomizeMode(bool bSet)
{
    m_bCustomizeMode = bSet;
    for (CMFCToolBar* pToolBar : m_allToolbars) {
        if (pToolBar->m_hWnd)
            pToolBar->m_hWnd->setAcceptDrops(bSet);
    }
}

// In customise mode any left press picks a button up; outside it, Alt must be held and quick
// customisation be switched on.
bool CMFCToolBar::IsDragPress(Qt::KeyboardModifiers modifiers)
{
    return m_bCustomizeMode || (m_bAltCustomization && (modifiers & Qt::AltModifier));
}

// Finishes a drag begun on this bar: the button goes to the visible bar under globalPos, which may
// be this one, or is removed if there is none.
void CMFCToolBar::MoveButton(int index, const QPoint& globalPos)
{
    // The call arrives deferred, and the bar may have been rebuilt with fewer buttons since the
    // index was taken.
    if (index < 0 || index >= int(m_buttons.size()))
        return;
    for (CMFCToolBar* target : m_allToolbars) {
        QWidget* bar = target->m_hWnd;
        if (bar && bar->isVisible() && bar->rect().contains(bar->mapFromGlobal(globalPos))) {
            // These two shared values tell DropCommand that it is moving an existing button; with
            // m_pDragSource null it inserts a new one. DropCommand clears the pointer when done.
            m_pDragSource = this;
            m_nDragIndex = index;
            target->DropCommand(m_buttons[size_t(index)].nID, bar->mapFromGlobal(globalPos));
            return;
        }
    }
    // Dropped off every bar: the button goes.
    std::vector<CButtonRecord> buttons = GetButtons();
    buttons.erase(buttons.begin() + index);
    SetButtons(buttons);
}

// Serves three cases: a move within this bar, a move from another bar, and a new command from a
// list. The insertion point is measured before any rebuild, while the widgets still lie where the
// user saw them.
bool CMFCToolBar::DropCommand(UINT nID, const QPoint& pos)
{
    std::vector<CButtonRecord> buttons = GetButtons();
    int at = InsertionIndex(pos);
    CButtonRecord moved{nID};
    if (m_pDragSource == this) {
        moved = buttons[size_t(m_nDragIndex)];
        buttons.erase(buttons.begin() + m_nDragIndex);
        // Taking the button out shifts those behind it down by one. Dragging A in A B C D to just
        // before C gives at = 2; without A that place is 1, and the result is B A C D.
        if (at > m_nDragIndex)
            --at;
    } else if (m_pDragSource) {
        // The button leaves its old bar before it appears here, and that bar is rebuilt on its
        // own.
        std::vector<CButtonRecord> source = m_pDragSource->GetButtons();
        source.erase(source.begin() + m_nDragIndex);
        m_pDragSource->SetButtons(source);
    }
    buttons.insert(buttons.begin() + at, moved);
    SetButtons(buttons);
    // Left set, it would make the next command dropped from a list look like a move and take a
    // button away.
    m_pDragSource = nullptr;
    return true;
}

// Before the first button whose middle lies beyond pos along the bar.
int CMFCToolBar::InsertionIndex(const QPoint& pos) const
{
    const auto* bar = qobject_cast<const QToolBar*>(m_hWnd.data());
    if (!bar)
        return 0;
    const bool bVertical = bar->orientation() == Qt::Vertical;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const QWidget* widget = bar->widgetForAction(m_buttons[i].action);
        // With button centres at 11 and 35, a drop at x = 30 gives 1, between the two. Past the
        // last centre the loop falls through to the end position.
        if (widget && (bVertical ? pos.y() < widget->geometry().center().y() : pos.x() < widget->geometry().center().x()))
            return int(i);
    }
    return int(m_buttons.size());
}

void CMFCToolBar::SetLargeIcons(bool bValue)
{
    // Loading the options at every start sets the value read before the bars were made.
    if (bValue == m_bLargeIcons)
        return;
    m_bLargeIcons = bValue;
    // Passing each bar its own records keeps the arrangement while the icons are made anew; the
    // flag must be set first, as SetButtons reads it.
    for (CMFCToolBar* pToolBar : m_allToolbars)
        pToolBar->SetButtons(pToolBar->GetButtons());
}

void CMFCToolBar::EnableTextLabels(bool bEnable)
{
    m_bTextLabels = bEnable;
    if (auto* bar = qobject_cast<QToolBar*>(m_hWnd.data()))
        bar->setToolButtonStyle(bEnable ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
}

// Rebuilds the bar from the resource's items, which drops the user's changes on screen; the stored
// state is not touched.
void CMFCToolBar::RestoreOriginalState()
{
    std::vector<CButtonRecord> buttons;
    for (const UINT nID : m_resourceItems)
        buttons.push_back({nID});
    SetButtons(buttons);
}

// Lets the frame's routing decide the state of each command button through a temporary adapter
// around its action; separators have no command to ask about.
void CMFCToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, bool bDisableIfNoHndler)
{
    for (const Button& button : m_buttons) {
        if (button.nID == ID_SEPARATOR)
            continue;
        CActionCmdUI state(button.action);
        state.m_nID = button.nID;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

int CMFCToolBar::indexOf(const QAction* action) const
{
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i].action == action)
            return int(i);
    }
    return -1;
}

// An unknown or null action yields ID_SEPARATOR, so callers need one test for "no command".
UINT CMFCToolBar::commandOf(const QAction* action) const
{
    for (const Button& button : m_buttons) {
        if (button.action == action)
            return button.nID;
    }
    return ID_SEPARATOR;
}

void CMFCToolBar::OnButtonEnter(UINT nID)
{
    if (nID != ID_SEPARATOR && (GetStyle() & CBRS_FLYBY))
        ShowCommandMessageString(nID);
}

void CMFCToolBar::OnButtonLeave()
{
    if (m_pToolTip)
        m_pToolTip->Pop();
    // The idle text returns only if a prompt of this bar is showing, so leaving a button does not
    // wipe out another message.
    if (m_bPromptShown)
        ShowCommandMessageString(static_cast<UINT>(-1));
}

void CMFCToolBar::OnButtonHover(UINT nID, QAction* action)
{
    // A command without a string has no tooltip.
    const QString label = AfxLoadCommandName(nID);
    // The option is read at each hover, so switching tooltips off takes effect without making the
    // control anew.
    if (!m_pToolTip || !m_bShowTooltips || nID == ID_SEPARATOR || label.isEmpty())
        return;
    m_pToolTip->SetDescription(AfxLoadCommandPrompt(nID));
    const auto* bar = qobject_cast<QToolBar*>(m_hWnd.data());
    m_pToolTip->SetImage(action && bar ? action->icon().pixmap(bar->iconSize()) : QPixmap());
    // The description and image are set first so that they belong to the tooltip being shown. The
    // label "Build" with F7 assigned reads "Build (F7)".
    m_pToolTip->Show(m_bShowShortcutKeys ? label + shortcutOf(nID) : label, QCursor::pos());
}

// " (F7)" for the first key of the frame's table that sends nID; empty without one.
QString CMFCToolBar::shortcutOf(UINT nID) const
{
    if (const CFrameWnd* frame = GetTopLevelFrame()) {
        for (const ACCEL& accel : frame->GetAccelerators()) {
            if (accel.cmd == nID)
                return u" ("_s + AfxAcceleratorText(accel) + u')';
        }
    }
    return QString();
}

void CMFCToolBar::OnButtonPress()
{
    if (m_pToolTip)
        m_pToolTip->Pop();
}

void CMFCToolBar::ShowCommandMessageString(UINT nID)
{
    CFrameWnd* frame = GetTopLevelFrame();
    if (!frame)
        return;
    // The value -1 stands for "no command": it clears the flag and selects the idle message.
    // Without a frame the flag stays as it was, since nothing was shown.
    m_bPromptShown = nID != static_cast<UINT>(-1);
    frame->SetMessageText(m_bPromptShown ? nID : AFX_IDS_IDLEMESSAGE);
}

// Null before the window exists or when the parent is no QMainWindow; callers take that as "not
// docked".
QMainWindow* CMFCToolBar::mainWindow() const
{
    return qobject_cast<QMainWindow*>(m_hWnd ? m_hWnd->parentWidget() : nullptr);
}

// The frame's layout record normally puts the bar back; without one it goes to its stored edge.
void CMFCToolBar::SetDockState()
{
    // A recent alignment of zero means that none is known, and the bar stays where it is.
    if (m_dwRecentAlignment && m_dwRecentAlignment != GetCurrentAlignment())
        DockAtEdge(m_dwRecentAlignment, false);
    CBasePane::SetDockState();
}

void CMFCToolBar::DockAtEdge(DWORD dwAlignment, bool bNewRow)
{
    QMainWindow* window = mainWindow();
    auto* bar = static_cast<QToolBar*>(m_hWnd.data());
    // An edge that an earlier version let the user dock at is no dock site now.
    if (!window || !bar->isAreaAllowed(areaFor(dwAlignment)))
        return;
    // The break goes in first: it ends the last row of that edge, so the bar added next starts a
    // new one.
    if (bNewRow)
        window->addToolBarBreak(areaFor(dwAlignment));
    window->addToolBar(areaFor(dwAlignment), bar);
}

DWORD CMFCToolBar::GetCurrentAlignment() const
{
    const QMainWindow* window = mainWindow();
    if (!window)
        return CBasePane::GetCurrentAlignment();
    switch (window->toolBarArea(static_cast<QToolBar*>(m_hWnd.data()))) {
    case Qt::LeftToolBarArea:
        return CBRS_ALIGN_LEFT;
    case Qt::RightToolBarArea:
        return CBRS_ALIGN_RIGHT;
    case Qt::BottomToolBarArea:
        return CBRS_ALIGN_BOTTOM;
    // Also covers a bar that the main window has not placed in any area.
    default:
        return CBRS_ALIGN_TOP;
    }
}

// Rows at an edge are told apart by their distance from the window's centre.
int CMFCToolBar::GetRowIndex() const
{
    const QMainWindow* window = mainWindow();
    if (!window)
        return 0;
    // Rows are counted inwards from the window's edge. Two bottom rows at y = 500 and y = 530 sort
    // to 0 and 1; counted from the far side, the row at 530 becomes 0 and the one at 500 becomes
    // 1.
    const DWORD alignment = GetCurrentAlignment();
    const bool bVertical = alignment & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    const auto across = [bVertical](const QWidget* bar) { return bVertical ? bar->x() : bar->y(); };
    const bool bFromFar = alignment & (CBRS_ALIGN_RIGHT | CBRS_ALIGN_BOTTOM);
    QList<int> rows;
    for (const CMFCToolBar* other : m_allToolbars) {
        // Bars side by side in one row share the same coordinate, so it is listed once.
        if (other->m_hWnd && other->m_hWnd->parentWidget() == window && other->GetCurrentAlignment() == alignment
            && !rows.contains(across(other->m_hWnd)))
            rows.append(across(other->m_hWnd));
    }
    std::sort(rows.begin(), rows.end());
    const int row = int(rows.indexOf(across(m_hWnd)));
    return bFromFar ? int(rows.size()) - 1 - row : row;
}

bool CMFCToolBar::SaveState(const QString& strProfileName, int nIndex, UINT uiID)
{
    if (nIndex == -1)
        nIndex = int(m_nID);
    CSettingsStore store(false, false);
    if (!store.CreateKey(StateKey(strProfileName, u"MFCToolBar"_s, nIndex, uiID)))
        return false;
    store.Write(u"Name"_s, GetWindowText());
    store.Write(u"Buttons"_s, WriteButtonRecords(GetButtons()));
    // The resource's present items are stored beside the user's buttons, so that a later LoadState
    // can tell what the program changed from what the user changed.
    if (const CWinAppEx* pApp = AfxGetAppEx(); pApp && pApp->IsResourceSmartUpdate())
        store.Write(u"OriginalItems"_s, WriteCommandList(m_resourceItems));
    store.Close();
    return CBasePane::SaveState(strProfileName, nIndex, uiID);
}

bool CMFCToolBar::LoadState(const QString& strProfileName, int nIndex, UINT uiID)
{
    if (nIndex == -1)
        nIndex = int(m_nID);
    CSettingsStore store(false, true);
    if (store.Open(StateKey(strProfileName, u"MFCToolBar"_s, nIndex, uiID))) {
        QByteArray data;
        // A missing or unreadable record gives nullopt, and the bar keeps the buttons it already
        // has.
        auto buttons = store.Read(u"Buttons"_s, data) ? ReadButtonRecords(data) : std::nullopt;
        const auto original = store.Read(u"OriginalItems"_s, data) ? ReadCommandList(data) : std::nullopt;
        // A program update that changed the resource keeps the user's arrangement.
        if (const CWinAppEx* pApp = AfxGetAppEx(); buttons && original && pApp && pApp->IsResourceSmartUpdate())
            buttons = CarryOverButtons(*buttons, *original, m_resourceItems);
        // Rebuilding is skipped when the saved arrangement is the one already on the bar.
        if (buttons && *buttons != GetButtons())
            SetButtons(*buttons);
    }
    return CBasePane::LoadState(strProfileName, nIndex, uiID);
}

// Sets the flag directly and rebuilds nothing, which suits a call made before the bars get their
// buttons.
void CMFCToolBar::LoadLargeIconsState(const QString& strProfileName)
{
    m_bLargeIcons = CSettingsStore::ReadValueAt(strProfileName + u"\\MFCToolBarParameters"_s, u"LargeIcons"_s, int(m_bLargeIcons)) != 0;
}

bool CMFCToolBar::LoadParameters(const QString& strProfileName)
{
    CSettingsStore store(false, true);
    if (!store.Open(strProfileName + u"\\MFCToolBarParameters"_s))
        return false;
    // The present setting serves as the default, so an entry missing from the key leaves its
    // option unchanged.
    const auto read = [&store](const QString& name, bool bDefault) {
        int value = bDefault;
        store.Read(name, value);
        return value != 0;
    };
    m_bShowTooltips = read(u"Tooltips"_s, m_bShowTooltips);
    m_bShowShortcutKeys = read(u"ShortcutKeys"_s, m_bShowShortcutKeys);
    SetLargeIcons(read(u"LargeIcons"_s, m_bLargeIcons));
    // Only an animation the menus know; any other number leaves the option as it is.
    int animation = CMFCPopupMenu::GetAnimationType();
    if (store.Read(u"MenuAnimation"_s, animation) && CMFCPopupMenu::IsAnimationType(animation))
        CMFCPopupMenu::SetAnimationType(CMFCPopupMenu::ANIMATION_TYPE(animation));
    CMFCMenuBar::SetRecentlyUsedMenus(read(u"RecentlyUsedMenus"_s, CMFCMenuBar::IsRecentlyUsedMenus()));
    CMFCPopupMenu::EnableMenuShadows(read(u"MenuShadows"_s, CMFCPopupMenu::AreMenuShadowsEnabled()));
    CMFCMenuBar::SetShowAllMenusAfterDelay(read(u"ShowAllMenusAfterDelay"_s, CMFCMenuBar::IsShowAllMenusAfterDelay()));
    QByteArray usage;
    if (store.Read(u"CommandsUsage"_s, usage))
        m_UsageCount.Deserialize(usage);
    return true;
}

// Options owned by the menu classes are fetched through their accessors and written as numbers;
// flags become 0 or 1.
bool CMFCToolBar::SaveParameters(const QString& strProfileName)
{
    CSettingsStore store(false, false);
    if (!store.CreateKey(strProfileName + u"\\MFCToolBarParameters"_s))
        return false;
    store.Write(u"Tooltips"_s, int(m_bShowTooltips));
    store.Write(u"ShortcutKeys"_s, int(m_bShowShortcutKeys));
    store.Write(u"LargeIcons"_s, int(m_bLargeIcons));
    store.Write(u"MenuAnimation"_s, int(CMFCPopupMenu::GetAnimationType()));
    store.Write(u"RecentlyUsedMenus"_s, int(CMFCMenuBar::IsRecentlyUsedMenus()));
    store.Write(u"MenuShadows"_s, int(CMFCPopupMenu::AreMenuShadowsEnabled()));
    store.Write(u"ShowAllMenusAfterDelay"_s, int(CMFCMenuBar::IsShowAllMenusAfterDelay()));
    return store.Write(u"CommandsUsage"_s, m_UsageCount.Serialize());
}
