#include "PageCompositing.h"
#include <QByteArray>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <utility>

namespace {

// The renderer's name, read through the context the application shares with the web engine;
// empty when there is no OpenGL to be had.
QByteArray openGlRenderer()
{
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    if (!shared)
        return {};
    QOffscreenSurface surface;
    surface.setFormat(shared->format());
    surface.create();
    if (!surface.isValid() || !shared->makeCurrent(&surface))
        return {};
    const auto* name = reinterpret_cast<const char*>(shared->functions()->glGetString(GL_RENDERER));
    QByteArray renderer(name ? name : "");
    shared->doneCurrent();
    return renderer;
}

bool isSoftwareRasteriser(const QByteArray& renderer)
{
    static const char* const kSoftware[] = {"llvmpipe", "softpipe", "Software Rasterizer"};
    for (const char* name : kSoftware) {
        if (renderer.contains(name))
            return true;
    }
    return false;
}

} // namespace

void AfxChoosePageCompositing()
{
    static bool chosen = false;
    if (std::exchange(chosen, true))
        return;
    // A scene graph the user names is taken as named.
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
    const QByteArray renderer = openGlRenderer();
    if (renderer.isEmpty() || isSoftwareRasteriser(renderer))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
