// The "Commands" page: the commands by category, each with its image; the chosen one's
// prompt shows below, and a command dragged onto a toolbar becomes a button there.
#pragma once
#include <QWidget>

class CFrameWnd;

class CCustomizeCommandsPage : public QWidget {
public:
    explicit CCustomizeCommandsPage(const CFrameWnd* pFrame, QWidget* parent = nullptr);
};
