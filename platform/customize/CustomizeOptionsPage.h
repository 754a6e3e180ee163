// The "Options" page: the options of all toolbars and menus kept with the toolbar options
// (ScreenTips, shortcut keys in them, large icons, and the menu bar's personalised menus, shown
// disabled when the frame has no menu bar for them to act on).
#pragma once
#include <QWidget>

class CFrameWnd;

class CCustomizeOptionsPage : public QWidget {
public:
    explicit CCustomizeOptionsPage(const CFrameWnd* pFrame, QWidget* parent = nullptr);
};
