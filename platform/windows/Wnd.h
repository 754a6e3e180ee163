// A window of the framework, carried by a Qt widget: creation steps, message dispatch through
// the class's table, parent/child relations and the few window operations the program uses.
//
// Lifetimes, one rule for every window object. Its creator owns it (as a member, on the stack,
// in a manager), unless its class owns itself: frames, views and the Customize dialog delete
// themselves in PostNcDestroy once their window has ended, and only then, never after a Create
// that failed, which leaves the object without a window and in its creator's hands. The object
// owns its widget; a widget that ends with its Qt parent ends its window with it. A window is
// never ended from inside an event it is receiving: every request to end one (the close box,
// the exit command, Escape or Close in a dialog, a closing owner) is posted as WM_CLOSE
// (PostMessage) and carried out from the event loop, where DestroyWindow ends the window at
// once. A window that points at its owner (the Customize dialog at its frame) ends with the
// owner's window, in the same turn, since a posted close would find the owner gone. After a
// call that may delete the object (DestroyWindow of a class that owns itself), nothing touches
// it again. Windows that are plain Qt widgets, with no object (popups, the windows a page opens,
// full screen), belong to their Qt parent and end with deleteLater.
#pragma once
#include "CmdTarget.h"
#include "MessageParams.h"
#include "RedrawFlags.h"
#include <QWidget>
#include <QPointer>
#include <QRect>
#include <QString>

class QWidget;
class CWnd;
class CFrameWnd;
struct CCreateContext;
struct CMenuTemplateItem;

// A place or size left to the window system to choose.
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
    // The frame's menu as loaded; no window here shows a menu bar, and the program's frame drops it.
    const std::vector<CMenuTemplateItem>* hMenu = nullptr;
    CWnd* hwndParent = nullptr;
    int cy = CW_USEDEFAULT;
    int cx = CW_USEDEFAULT;
    int y = CW_USEDEFAULT;
    int x = CW_USEDEFAULT;
    DWORD style = 0;
    QString lpszName;
    // The window class named at creation, for a PreCreateWindow to see; widgets have no classes.
    QString lpszClass;
    DWORD dwExStyle = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// One input event as the message loop offers it to the windows' pre-translation.
struct MSG {
    QWidget* hwnd = nullptr; // the widget the event is for
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    QPoint pt;                           // pointer position, screen coordinates
    Qt::KeyboardModifiers modifiers;     // modifier keys held with the event
};

class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    QWidget* GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandlePermanent(const QWidget* hWnd);
    // The window that owns a widget: the widget's own, or the nearest ancestor's.
    static CWnd* FromWidgetOrAncestor(const QWidget* widget);

    virtual bool PreCreateWindow(CREATESTRUCT& cs);
    virtual bool Create(const QString& lpszClassName, const QString& lpszWindowName, DWORD dwStyle,
                        const QRect& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
    bool CreateEx(DWORD dwExStyle, const QString& lpszClassName, const QString& lpszWindowName, DWORD dwStyle,
                  const QRect& rect, CWnd* pParentWnd, UINT nID, void* lpParam = nullptr);
    // As above, from a creation record that the caller has already prepared.
    bool CreateFromStruct(CREATESTRUCT& cs, UINT nID);
    virtual bool DestroyWindow();

    virtual bool PreTranslateMessage(MSG* pMsg);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Sends the message from the event loop, once the event being delivered is over; dropped if
    // the window has ended by then.
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, bool bDeep = true);

    CWnd* GetParent() const;
    // This window as a frame, or null. A frame answers for itself: the frames stand in the
    // layer above, which the windows do not see.
    virtual CFrameWnd* AsFrameWnd() { return nullptr; }
    CFrameWnd* GetParentFrame() const;
    CFrameWnd* GetTopLevelFrame() const;
    CWnd* GetDescendantWindow(UINT nID) const;
    DWORD GetStyle() const { return m_dwStyle; }
    UINT GetDlgCtrlID() const { return m_nID; }

    bool ShowWindow(int nCmdShow);
    void UpdateWindow();
    bool RedrawWindow(const QRect* lpRectUpdate = nullptr, const void* prgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_ERASE);
    bool IsWindowVisible() const;
    virtual void SetWindowText(const QString& strText);
    QString GetWindowText() const;
    void ClientToScreen(QPoint& point) const;
    void SetFocus();

protected:
    // Window procedure: the class's message table first, then the default handling.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual bool OnCommand(WPARAM wParam, LPARAM lParam);

    // The widget that carries this window; parent is the parent window's widget, if any.
    virtual QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* parent);
    virtual void OnClose();
    virtual void PostNcDestroy();

    QPointer<QWidget> m_hWnd;
    DWORD m_dwStyle = 0;
    UINT m_nID = 0;

private:
    friend class WndEventBridge;
    void Attach(QWidget* widget);
    void OnNcDestroy();
    static CWnd* findDescendant(const QWidget* parent, UINT nID);
};
