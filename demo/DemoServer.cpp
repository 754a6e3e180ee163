// Entry of tavelin-demo-server: serves the demo portal on 127.0.0.1 until SIGTERM or SIGINT.
#include "LoopbackHttpServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <cstring>
#include <sys/signalfd.h>

using namespace Qt::StringLiterals;

// Exit status 1 means the system refused something, the signal descriptor or the port; 2 means an
// argument was wrong.
int main(int argc, char* argv[])
{
    // Blocked before any thread exists, so the ending signals reach only the descriptor below
    // and the event loop can end in order instead of the process dying in a handler.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGTERM);
    sigaddset(&endSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
    const int signalFd = signalfd(-1, &endSignals, SFD_CLOEXEC | SFD_NONBLOCK);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"tavelin-demo-server"_s);
    QTextStream err(stderr);
    if (signalFd < 0) {
        err << "tavelin-demo-server: cannot watch for signals: " << strerror(errno) << Qt::endl;
        return 1;
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Serves the demo film portal on 127.0.0.1."_s);
    parser.addHelpOption();
    const QCommandLineOption portOption(u"port"_s, u"Port to listen on; 0 picks a free one."_s, u"N"_s, u"8610"_s);
    const QCommandLineOption rootOption(u"root"_s, u"Folder to serve."_s, u"DIR"_s, QStringLiteral(TAVELIN_DEMO_SITE));
    parser.addOptions({portOption, rootOption});
    // Ends the program itself for --help and for unknown options, so the code below sees just a
    // command line that parsed.
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // toUInt clears portOk for empty, negative or non-numeric text. The range check catches the
    // rest: 70000 would otherwise become 4464 in the cast to quint16.
    if (!portOk || port > 65535) {
        err << "tavelin-demo-server: --port takes a number from 0 to 65535" << Qt::endl;
        return 2;
    }
    const QString root = QDir(parser.value(rootOption)).absolutePath();
    // A relative folder was resolved against the current directory; isDir turns down a missing
    // path and a plain file alike.
    if (!QFileInfo(root).isDir()) {
        err << "tavelin-demo-server: no folder " << root << Qt::endl;
        return 2;
    }

    LoopbackHttpServer server;
    // Set before listening, so the first request already finds the folder.
    server.serveDirectory(root);
    if (!server.listen(quint16(port))) {
        err << "tavelin-demo-server: cannot listen on 127.0.0.1:" << port << ": " << server.errorString() << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << "Serving " << root << " at " << server.url(u"/"_s).toString() << Qt::endl;

    // A pending signal makes the descriptor readable, which fires the notifier and quits the event
    // loop; main then returns and destroys the server in order. The signal is not read, since one
    // is enough to end.
    QSocketNotifier onSignal(signalFd, QSocketNotifier::Read);
    QObject::connect(&onSignal, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    return app.exec();
}
