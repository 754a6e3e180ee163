// What the program's main window looked like and what the store held at the moment the
// window was first shown, before the user could see any of it.
#pragma once
#include "ProfileStore.h"
#include "TavelinApp.h"
#include "Wnd.h"
#include <QApplication>
#include <QEvent>
#include <QWidget>

class FirstShow : public QObject {
public:
    FirstShow() { qApp->installEventFilter(this); }

    bool seen = false;
    QString store;
    Qt::WindowStates state;
    QRect normal;
    UINT visualStyle = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QWidget* window = theApp.m_pMainWnd ? theApp.m_pMainWnd->GetSafeHwnd() : nullptr;
        if (!seen && event->type() == QEvent::Show && watched == window) {
            seen = true;
            store = QString::fromUtf8(ProfileStore::contentsOf());
            state = window->windowState();
            normal = window->normalGeometry();
            visualStyle = theApp.m_nVisualStyle;
        }
        return false;
    }
};
