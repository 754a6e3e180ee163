#include "WindowStyles.h"
#include "DialogStyles.h"
#include "MotifHints.h"
#include "StyleBits.h"
#include "Wnd.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// What each style bit of a top-level window turns into in Qt's window flags; the window manager
// is told the rest (MotifHints.h).
struct StyleBit {
    DWORD style;
    Qt::WindowFlags flags;
};

constexpr StyleBit styleBits[] = {
    {WS_CAPTION, Qt::WindowTitleHint},
    {WS_SYSMENU, Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint},
    {WS_MINIMIZEBOX, Qt::WindowMinimizeButtonHint},
    {WS_MAXIMIZEBOX, Qt::WindowMaximizeButtonHint},
};

// Qt writes its own hints, which always allow resizing, whenever it makes the native window
// anew (as it does when a web view joins the window): put ours back each time.
class MotifHintsKeeper : public QObject {
public:
    MotifHintsKeeper(QWidget* widget, DWORD style) : QObject(widget), m_style(style) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
            AfxSetMotifHints(static_cast<QWidget*>(watched)->internalWinId(), m_style);
        return false;
    }

private:
    DWORD m_style;
};

// A dialog (a dialog's own window, or one with a dialog frame), or any window with an owner, is
// one that window managers keep above the window it belongs to, without a taskbar entry: clicks
// on the frame must not bury it.
Qt::WindowFlags topLevelFlags(DWORD style, bool dialog)
{
    Qt::WindowFlags flags = (dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint;
    for (const StyleBit& bit : styleBits) {
        if (style & bit.style)
            flags |= bit.flags;
    }
    return flags;
}

QRect defaultTopLevelGeometry()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size(std::min(1024, area.width() * 4 / 5), std::min(720, area.height() * 4 / 5));
    return QRect(area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size);
}

} // namespace

void AfxApplyWindowStyles(QWidget* widget, const CREATESTRUCT& cs)
{
    const bool child = cs.style & WS_CHILD;
    // A pop-up without a caption (a tooltip, a menu) stays the kind of window its widget is:
    // no frame, no placement of its own.
    const bool bareWindow = (cs.style & WS_POPUP) && (cs.style & WS_CAPTION) != WS_CAPTION;
    if (!child && !bareWindow) {
        const bool dialog = cs.hwndParent || widget->windowType() == Qt::Dialog || (cs.style & DS_MODALFRAME);
        widget->setWindowFlags(topLevelFlags(cs.style, dialog));
        QRect geometry = defaultTopLevelGeometry();
        if (cs.x != CW_USEDEFAULT && cs.cx != CW_USEDEFAULT)
            geometry = QRect(cs.x, cs.y, cs.cx, cs.cy);
        widget->setGeometry(geometry);
        // A main window's X11 window is made as it is first shown, at the place its placement
        // gives it by then: Weston's window manager takes a window's place from where it was
        // made, and drops a move asked for before it is shown. A dialog's is made at once.
        if (dialog)
            widget->winId();
        AfxSetMotifHints(widget->internalWinId(), cs.style);
        new MotifHintsKeeper(widget, cs.style);
        // Taskbars show the icon text when there is one: keep it the caption, as it is elsewhere.
        QObject::connect(widget, &QWidget::windowTitleChanged, widget, &QWidget::setWindowIconText);
    } else if (cs.cx > 0 && cs.cy > 0) {
        widget->setGeometry(cs.x, cs.y, cs.cx, cs.cy);
    }
    if (!cs.lpszName.isNull())
        widget->setWindowTitle(cs.lpszName);
}
