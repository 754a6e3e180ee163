#include "ScreenSaverInhibition.h"
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The desktops' services that take an inhibition, in the order they are asked: the first that
// answers holds it.
struct InhibitionService {
    QString name; // on the bus, and its interface
    QString path;
    QString release;
    bool gnome; // GNOME's call takes a window and flags as well
};

const InhibitionService kServices[] = {
    {u"org.gnome.SessionManager"_s, u"/org/gnome/SessionManager"_s, u"Uninhibit"_s, true},
    {u"org.freedesktop.ScreenSaver"_s, u"/org/freedesktop/ScreenSaver"_s, u"UnInhibit"_s, false},
};

// GNOME's flag for keeping the session from going idle.
constexpr uint kInhibitIdle = 8;

} // namespace

struct ScreenSaverInhibition::Request {
    QString reason;
    std::size_t service = 0; // the one asked, or last asked
    std::optional<uint> cookie;
    bool wanted = true;

    void ask(const std::shared_ptr<Request>& self);
    void releaseHeld();
};

void ScreenSaverInhibition::Request::ask(const std::shared_ptr<Request>& self)
{
    const InhibitionService& to = kServices[service];
    QDBusMessage call = QDBusMessage::createMethodCall(to.name, to.path, to.name, u"Inhibit"_s);
    // A service the session does not run is not started for this.
    call.setAutoStartService(false);
    const QString application = QGuiApplication::desktopFileName().isEmpty() ? QGuiApplication::applicationName()
                                                                             : QGuiApplication::desktopFileName();
    if (to.gnome)
        call << application << 0u << reason << kInhibitIdle;
    else
        call << application << reason;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [self](QDBusPendingCallWatcher* answered) {
        answered->deleteLater();
        const QDBusPendingReply<uint> reply = *answered;
        if (reply.isError()) {
            if (self->wanted && ++self->service < std::size(kServices))
                self->ask(self);
            return;
        }
        self->cookie = reply.value();
        if (!self->wanted)
            self->releaseHeld();
    });
}

void ScreenSaverInhibition::Request::releaseHeld()
{
    if (!cookie)
        return;
    const InhibitionService& to = kServices[service];
    QDBusMessage call = QDBusMessage::createMethodCall(to.name, to.path, to.name, to.release);
    call << *std::exchange(cookie, std::nullopt);
    call.setAutoStartService(false);
    QDBusConnection::sessionBus().send(call);
}

ScreenSaverInhibition::ScreenSaverInhibition(const QString& reason)
    : m_request(std::make_shared<Request>())
{
    m_request->reason = reason;
    if (QDBusConnection::sessionBus().isConnected())
        m_request->ask(m_request);
}

ScreenSaverInhibition::~ScreenSaverInhibition()
{
    m_request->wanted = false;
    m_request->releaseHeld();
}
