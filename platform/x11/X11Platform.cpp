/*
 * Sets Qt's platform variable to xcb when DISPLAY is non-empty; this must come first, as
 * QApplication's constructor reads the variable.
 */
#include "X11Platform.h"
#include <QByteArray>
#include <cstring>

void AfxUseTheX11Platform(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
}
