#include "FreedMemoryReturn.h"
#include <QWebEnginePage>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ReturnFreedMemoryAfterLoads(QWebEnginePage* page)
{
#if defined(__GLIBC__)
    // Queued: the engine lets go of the previous page's objects while it reports the load.
    QObject::connect(page, &QWebEnginePage::loadFinished, page, [] { malloc_trim(0); }, Qt::QueuedConnection);
#else
    Q_UNUSED(page);
#endif
}
