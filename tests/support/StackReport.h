// What a program that stopped answering was doing: every thread's stack, written to the test's
// error output by gdb when the machine has it, so that a rare hang leaves more than a timeout.
#pragma once
#include <QProcess>
#include <QStandardPaths>

namespace StackReport {

inline void write(qint64 pid)
{
    const QString gdb = QStandardPaths::findExecutable(QStringLiteral("gdb"));
    if (gdb.isEmpty() || pid <= 0)
        return;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QStringLiteral("/dev/stderr"));
    process.start(gdb, {QStringLiteral("-p"), QString::number(pid), QStringLiteral("-batch"), QStringLiteral("-ex"),
                        QStringLiteral("thread apply all bt 25")});
    process.waitForFinished(60000);
}

} // namespace StackReport
