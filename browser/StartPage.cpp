#include "StartPage.h"
#include "AfxWin.h"
#include "ProgramSettings.h"
#include "WinApp.h"
#include <QUrl>

using namespace Qt::StringLiterals;

QString PortalStartPage()
{
    QString host = QStringLiteral(TAVELIN_PORTAL_HOST);
    if (CWinApp* pApp = AfxGetApp()) {
        const QString stored = pApp->GetProfileValue(Stored::PortalHost).trimmed();
        // Only a bare host (with an optional port) is taken: the setting cannot change the
        // scheme, the path or the query of the start page.
        const QUrl probe(u"http://"_s + stored + u'/');
        if (!stored.isEmpty() && probe.isValid() && probe.path() == u"/"_s && probe.query().isEmpty()
            && probe.userInfo().isEmpty() && probe.authority().compare(stored, Qt::CaseInsensitive) == 0)
            host = stored;
    }
    return u"http://"_s + host + u"/?re=app&ver=1.0"_s;
}
