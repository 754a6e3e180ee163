// Whether a process has ended, or ends within ms. QProcess::waitForFinished() says false for a
// process that ended already, while the test was asking for something else.
#pragma once
#include <QProcess>

inline bool ProcessEnds(QProcess& process, int ms = 30000)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(ms);
}
