// The Office 2007 look, in one of four colour schemes.
#pragma once
#include "MFCVisualManagerOffice2003.h"
#include <QString>

class CMFCVisualManagerOffice2007 : public CMFCVisualManagerOffice2003 {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    enum Style { Office2007_LunaBlue, Office2007_ObsidianBlack, Office2007_Aqua, Office2007_Silver };
    // Chooses the colour scheme from its style description; without one the scheme stays.
    static bool SetStyle(Style style, const QString& lpszPath = QString());

private:
    static inline Style m_Style = Office2007_LunaBlue;
};
