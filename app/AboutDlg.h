// The About box: the program's name, version and copyright, from dialog IDD_ABOUT; nothing
// beyond closing.
#pragma once
#include "DialogEx.h"

class CAboutDlg : public CDialogEx {
public:
    CAboutDlg();
    ~CAboutDlg() override;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;
};
