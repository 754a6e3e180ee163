// The web browser control's interfaces, as the program's views call them: the browser, its
// events, and the command target of the page's document.
#pragma once
#include "AfxTypes.h"
#include "ComResults.h"
#include <QString>
#include <QUuid>
#include <QVariant>

using VARIANT_BOOL = short;
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;
using GUID = QUuid;
using ULONG = quint32;

// The command group of the HTML document's editing commands, and three of its commands.
inline const GUID CGID_MSHTML{0xde4ba900, 0x59ca, 0x11cf, 0x95, 0x92, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00};
constexpr DWORD IDM_COPY = 15;
constexpr DWORD IDM_CUT = 16;
constexpr DWORD IDM_PASTE = 26;

constexpr DWORD OLECMDF_SUPPORTED = 0x1;
constexpr DWORD OLECMDF_ENABLED = 0x2;
constexpr DWORD OLECMDEXECOPT_DODEFAULT = 0;
constexpr DWORD OLECMDEXECOPT_DONTPROMPTUSER = 2;
constexpr HRESULT OLECMDERR_E_NOTSUPPORTED = static_cast<HRESULT>(0x80040100);
constexpr HRESULT OLECMDERR_E_DISABLED = static_cast<HRESULT>(0x80040101);
constexpr HRESULT OLECMDERR_E_UNKNOWNGROUP = static_cast<HRESULT>(0x80040104);

struct OLECMD {
    ULONG cmdID;
    DWORD cmdf;
};

class IOleCommandTarget {
public:
    virtual ~IOleCommandTarget() = default;
    virtual HRESULT QueryStatus(const GUID* pguidCmdGroup, ULONG cCmds, OLECMD prgCmds[]) = 0;
    virtual HRESULT Exec(const GUID* pguidCmdGroup, DWORD nCmdID, DWORD nCmdexecopt, QVariant* pvaIn,
                         QVariant* pvaOut) = 0;
};

// The page's document; its editing commands go through its command target.
class IHTMLDocument2 : public IOleCommandTarget {
public:
};

// The events a browser raises to its host: the one its host acts on, the status text.
class DWebBrowserEvents2 {
public:
    virtual ~DWebBrowserEvents2() = default;
    virtual void StatusTextChange(const QString& text) = 0;
};

class IWebBrowser2 {
public:
    virtual ~IWebBrowser2() = default;
    virtual HRESULT Navigate2(const QVariant& url, const QVariant& flags, const QVariant& targetFrameName,
                              const QVariant& postData, const QVariant& headers) = 0;
    virtual HRESULT GoBack() = 0;
    virtual HRESULT GoForward() = 0;
    virtual HRESULT Refresh() = 0;
    virtual HRESULT put_Silent(VARIANT_BOOL bSilent) = 0;
    // The current page's document; S_FALSE and no document while the control holds none.
    virtual HRESULT get_Document(IHTMLDocument2** ppDocument) = 0;
};
