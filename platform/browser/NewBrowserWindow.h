// A plain window that a control opens for a page's new-window request (a link with a target,
// a click that opens a window): a control of its own, with the opener's silence, owned by the
// opener so that its input passes through the opener's windows and it closes with it; placed over
// the opener's window as a desktop cascades a program's windows.
#pragma once
#include "WebBrowserControl.h"

class NewBrowserWindow : public WebBrowserControl {
    Q_OBJECT
public:
    explicit NewBrowserWindow(WebBrowserControl* opener);

private:
    void cascadeFrom(const QWidget* openerWindow);
};
