#include "CrashedPageReloader.h"
#include <QTimer>
#include <QWebEnginePage>

CrashedPageReloader::CrashedPageReloader(QWebEnginePage* page)
    : QObject(page)
{
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            [page](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                // The reload, which starts a new renderer, waits until the engine has finished
                // reporting the old one's end.
                if (status != QWebEnginePage::NormalTerminationStatus)
                    QTimer::singleShot(0, page, [page] { page->triggerAction(QWebEnginePage::Reload); });
            });
}
