// A page whose renderer no longer answers (a script in an endless loop, a loop of dialogs)
// keeps the user's Reload, Back and new addresses from ever replacing it. When the user asks
// such a page for something else, its renderer is ended and what was asked is carried out on
// the renderer that the engine starts anew; while it does not answer the user's input, the
// host says so.
#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

class CrashedPageReloader;
class WebBrowserPage;

class HungPageGuard : public QObject {
    Q_OBJECT
public:
    // How long a page may take to answer before it counts as not answering.
    static constexpr int kAnswerMs = 2000;

    HungPageGuard(WebBrowserPage* page, CrashedPageReloader* reloader);

    // The user asked for action, which has been started: if the page neither answers nor
    // shows anything new in time, its renderer is ended and action runs again.
    void Asked(const std::function<void()>& action);

private:
    // Asks the page's renderer a question that only a renderer free to run answers.
    void ask();
    void noAnswer();

    WebBrowserPage* m_page;
    CrashedPageReloader* m_reloader;
    QTimer m_deadline;
    quint64 m_question = 0;           // the latest question; earlier answers are late
    std::function<void()> m_asked;    // what the user asked for, while it waits on the page
};
