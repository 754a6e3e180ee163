#include "PageCompositing.h"
#include <QByteArray>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

namespace {

// The renderer's name, from the context the application shares with the web engine; empty
// when there is no OpenGL to be had.
QByteArray openGlRenderer()
{
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    if (!shared)
        return {};
    QOffscreenSurface surface;
    surface.setFormat(shared->format());
    surface.create();
    QOpenGLContext context;
    context.setShareContext(shared);
    context.setFormat(shared->format());
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface))
        return {};
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    QByteArray renderer(name ? name : "");
    context.doneCurrent();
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
    // A scene graph the user names is taken as named.
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
    const QByteArray renderer = openGlRenderer();
    if (renderer.isEmpty() || isSoftwareRasteriser(renderer))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
