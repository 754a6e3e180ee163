#include "HungPageGuard.h"
#include "CrashedPageReloader.h"
#include "WebBrowserPage.h"
#include <QWebEngineScript>
#include <csignal>
#include <sys/types.h>

using namespace Qt::StringLiterals;

HungPageGuard::HungPageGuard(WebBrowserPage* page, CrashedPageReloader* reloader)
    : QObject(page)
    , m_page(page)
    , m_reloader(reloader)
{
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(kAnswerMs);
    connect(&m_deadline, &QTimer::timeout, this, &HungPageGuard::noAnswer);
    // A renderer that shows a new page has answered, though the question asked of the page it
    // left may never be.
    const auto answered = [this] {
        m_deadline.stop();
        m_asked = nullptr;
    };
    connect(page, &QWebEnginePage::urlChanged, this, answered);
    connect(page, &QWebEnginePage::loadFinished, this, answered);
    connect(page, &WebBrowserPage::userInput, this, [this] {
        if (!m_deadline.isActive())
            ask();
    });
}

void HungPageGuard::Asked(const std::function<void()>& action)
{
    m_asked = action;
    ask();
}

void HungPageGuard::ask()
{
    const quint64 question = ++m_question;
    m_page->runJavaScript(u"0"_s, QWebEngineScript::ApplicationWorld, [this, question](const QVariant&) {
        if (question == m_question) {
            m_deadline.stop();
            m_asked = nullptr;
        }
    });
    m_deadline.start();
}

void HungPageGuard::noAnswer()
{
    const qint64 renderer = m_page->renderProcessPid();
    if (!m_asked || renderer <= 0) {
        m_page->say(u"此网页没有响应。点击“重新加载”或“后退”可结束它。"_s);
        return;
    }
    m_page->say(u"此网页没有响应，已将它结束。"_s);
    // The engine reports the renderer's end as a crash, whose recovery carries out the request.
    m_reloader->RecoverWith(std::exchange(m_asked, nullptr));
    ::kill(pid_t(renderer), SIGKILL);
}
