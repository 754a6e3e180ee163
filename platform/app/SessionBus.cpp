#include "SessionBus.h"
#include <QFileInfo>
#include <QString>

using namespace Qt::StringLiterals;

void AfxUseOnlyTheSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // The user's bus, where the session keeps it: libdbus looks there itself.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime + u"/bus"_s).exists())
        return;
    // An address that leads nowhere, which libdbus takes as it is rather than starting a bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
