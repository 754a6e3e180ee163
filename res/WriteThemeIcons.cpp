// Build step: writes the frame icon into an icon theme tree at every theme size, scaled from
// the embedded icon group as the register switches scale it.
// Usage: tavelin_theme_icons <data dir> <icon name>
#include "ShellRegistration.h"
#include "resource.h"
#include <QGuiApplication>

int main(int argc, char* argv[])
{
    // Icons hold pixmaps, which need a GUI application; a build has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        qWarning("usage: %s <data dir> <icon name>", qPrintable(args.value(0)));
        return 2;
    }
    return AfxWriteThemeIcons(IDR_FRAME, args.at(1), args.at(2)) ? 0 : 1;
}
