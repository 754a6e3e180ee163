#include "HtmlDocument.h"
#include "ComResults.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QWebEngineView>

HtmlDocument::HtmlDocument(QWebEnginePage* page)
    : m_page(page)
{
}

HRESULT HtmlDocument::QueryStatus(const GUID* pguidCmdGroup, ULONG cCmds, OLECMD prgCmds[])
{
    if (!pguidCmdGroup || *pguidCmdGroup != CGID_MSHTML)
        return OLECMDERR_E_UNKNOWNGROUP;
    for (ULONG i = 0; i < cCmds; ++i) {
        const std::optional<QWebEnginePage::WebAction> action = webAction(prgCmds[i].cmdID);
        prgCmds[i].cmdf = action ? OLECMDF_SUPPORTED | (isEnabled(*action) ? OLECMDF_ENABLED : 0) : 0;
    }
    return S_OK;
}

HRESULT HtmlDocument::Exec(const GUID* pguidCmdGroup, DWORD nCmdID, DWORD, QVariant*, QVariant*)
{
    if (!pguidCmdGroup || *pguidCmdGroup != CGID_MSHTML)
        return OLECMDERR_E_UNKNOWNGROUP;
    const std::optional<QWebEnginePage::WebAction> action = webAction(nCmdID);
    if (!action)
        return OLECMDERR_E_NOTSUPPORTED;
    if (!isEnabled(*action))
        return OLECMDERR_E_DISABLED;
    m_page->triggerAction(*action);
    return S_OK;
}

std::optional<QWebEnginePage::WebAction> HtmlDocument::webAction(DWORD nCmdID)
{
    switch (nCmdID) {
    case IDM_COPY:
        return QWebEnginePage::Copy;
    case IDM_CUT:
        return QWebEnginePage::Cut;
    case IDM_PASTE:
        return QWebEnginePage::Paste;
    default:
        return std::nullopt;
    }
}

// Copy needs a selection; Cut a selection inside the editable field that has the focus; Paste
// that field and text on the clipboard. A hidden field (a password) gives none of its text away.
bool HtmlDocument::isEnabled(QWebEnginePage::WebAction action) const
{
    // The engine keeps what the page last told it of its focus and selection as the input-method
    // state of the widget showing the page: a menu that is opening reads it without a wait.
    const QWebEngineView* view = QWebEngineView::forPage(m_page);
    const QWidget* input = view ? view->focusProxy() : nullptr;
    const bool inField = input && input->inputMethodQuery(Qt::ImEnabled).toBool();
    const bool hidden = inField && (input->inputMethodQuery(Qt::ImHints).toInt() & Qt::ImhHiddenText);
    switch (action) {
    case QWebEnginePage::Copy:
        return m_page->hasSelection() && !hidden;
    case QWebEnginePage::Cut:
        return inField && !hidden && !input->inputMethodQuery(Qt::ImCurrentSelection).toString().isEmpty();
    case QWebEnginePage::Paste:
        return inField && !QGuiApplication::clipboard()->text().isEmpty();
    default:
        return false;
    }
}
