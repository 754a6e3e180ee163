// The document of a page as its host sees it: the command target of the editing commands (Cut,
// Copy, Paste), enabled as a browser's document reports them.
#pragma once
#include "ComResults.h"
#include "WebBrowser.h"
#include <QWebEnginePage>
#include <optional>

class HtmlDocument : public IHTMLDocument2 {
public:
    explicit HtmlDocument(QWebEnginePage* page);

    HRESULT QueryStatus(const GUID* pguidCmdGroup, ULONG cCmds, OLECMD prgCmds[]) override;
    HRESULT Exec(const GUID* pguidCmdGroup, DWORD nCmdID, DWORD nCmdexecopt, QVariant* pvaIn,
                 QVariant* pvaOut) override;

private:
    static std::optional<QWebEnginePage::WebAction> webAction(DWORD nCmdID);
    bool isEnabled(QWebEnginePage::WebAction action) const;

    QWebEnginePage* m_page;
};
