// The application object: configures the framework, registers the document template and
// the edit popup, and takes About and the navigation commands.
#pragma once
#include "WinAppEx.h"

class CTavelinApp : public CWinAppEx {
public:
    CTavelinApp();
    ~CTavelinApp() override;

    bool InitInstance() override;
    int ExitInstance() override;
    void PreLoadState() override;

    UINT m_nVisualStyle = 0;
    bool m_bHighColorToolbar;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

    void OnAboutCommand();
    void OnNavBack();
    void OnNavForward();
    void OnNavReload();
};

extern CTavelinApp theApp;
