// Shows a page on the whole screen (a video player's full-screen mode) until the page leaves
// it or the user presses Escape.
#pragma once
#include <QWidget>

class QWebEnginePage;
class QWebEngineView;

class FullScreenWindow : public QWidget {
public:
    explicit FullScreenWindow(QWebEnginePage* page);

private:
    QWebEngineView* m_view;
};
