// The built program (TAVELIN_PROGRAM) run in a process of its own, as a user starts it: for a
// first run whose store the test's own run of the program then reads.
#pragma once
#include "StackReport.h"
#include "WindowManagerRequests.h"
#include <QProcess>
#include <QTest>

namespace BuiltProgram {

// Starts the program in process, or another command that becomes the program (in the same
// process); the window manager's window for it, or 0 when none came.
inline unsigned long start(QProcess& process, const QString& command = QStringLiteral(TAVELIN_PROGRAM),
                           const QStringList& arguments = {})
{
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(command, arguments);
    if (!process.waitForStarted())
        return 0;
    QList<unsigned long> windows;
    (void)QTest::qWaitFor([&] { return !(windows = WindowManagerRequests::windowsOf(process.processId())).isEmpty(); }, 60000);
    if (windows.isEmpty())
        StackReport::write(process.processId());
    return windows.isEmpty() ? 0 : windows.first();
}

} // namespace BuiltProgram
