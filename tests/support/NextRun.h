// A test that spans a restart of the program. Its first part runs in the test's process and
// ends as the program ends; the same test function then runs again in a new process of the test
// binary, marked as the next run, on the same display and the same store file, and checks what
// the restarted program shows.
#pragma once
#include <QCoreApplication>
#include <QProcess>
#include <QTest>

namespace NextRun {

inline constexpr char kMark[] = "TAVELIN_TEST_NEXT_RUN";

// Whether this process is the next run of the test function.
inline bool isThisRun() { return qEnvironmentVariableIsSet(kMark); }

// Runs the current test function (and its data row) again as the next run; true when it passes.
inline bool passes()
{
    QString function = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        function += u':' + QString::fromUtf8(QTest::currentDataTag());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kMark), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QCoreApplication::applicationFilePath(), {function});
    return process.waitForFinished(180000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace NextRun
