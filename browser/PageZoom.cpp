#include "PageZoom.h"
#include "AfxWin.h"
#include "ProgramSettings.h"
#include "WebBrowserControl.h"
#include "WinApp.h"

void KeepPageZoom(WebBrowserControl* control)
{
    CWinApp* pApp = AfxGetApp();
    if (!control || !pApp)
        return;
    control->setZoomPercent(pApp->GetProfileValue(Stored::PageZoom));
    // One keeper for the control, however often the view is updated anew.
    static QMetaObject::Connection kept;
    QObject::disconnect(kept);
    kept = QObject::connect(control, &WebBrowserControl::zoomChanged, control, [](int percent) {
        if (CWinApp* app = AfxGetApp())
            app->WriteProfileValue(Stored::PageZoom, percent);
    });
}
