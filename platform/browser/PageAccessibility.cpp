/*
 * Decides once per process whether to set the variable that turns on the web engine's
 * accessibility, asking the session bus only when the variable is unset. It must run before the
 * engine reads its environment.
 */
#include "PageAccessibility.h"
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusVariant>

using namespace Qt::StringLiterals;

namespace {

constexpr char kVariable[] = "QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY";

// Only a bus that runs already is asked: asking would start one on a desktop without any.
bool assistiveTechnologyRuns()
{
    const QDBusConnection session = QDBusConnection::sessionBus();
    const QString bus = u"org.a11y.Bus"_s;
    if (!session.isConnected() || !session.interface()->isServiceRegistered(bus).value())
        return false;
    QDBusInterface status(bus, u"/org/a11y/bus"_s, u"org.freedesktop.DBus.Properties"_s, session);
    const auto enabled = [&status](const QString& property) {
        const QDBusReply<QDBusVariant> reply = status.call(u"Get"_s, u"org.a11y.Status"_s, property);
        // A failed call counts as off, so a missing property never blocks the other.
        return reply.isValid() && reply.value().variant().toBool();
    };
    return enabled(u"ScreenReaderEnabled"_s) || enabled(u"IsEnabled"_s);
}

} // namespace

void AfxChoosePageAccessibility()
{
    static const bool chosen = [] {
        // Set to any value, even an empty one, the variable is left alone.
        if (!qEnvironmentVariableIsSet(kVariable) && assistiveTechnologyRuns())
            qputenv(kVariable, "1");
        return true;
    }();
    Q_UNUSED(chosen);
}
