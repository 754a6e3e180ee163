// Holds, per kind of tooltip, the tooltip control class and the look it is given, and makes
// the tooltip controls of the bars.
#pragma once
#include "MFCToolTipInfo.h"
#include "Object.h"
#include <map>
#include <vector>

class CMFCToolTipCtrl;
class CWnd;

class CTooltipManager : public CObject {
public:
    // Sets class and look for every kind whose bit is in nTypes; the controls of those kinds
    // that exist already take the new look.
    void SetTooltipParams(UINT nTypes, const CRuntimeClass* pRTC = nullptr, const CMFCToolTipInfo* pParams = nullptr);
    const CRuntimeClass* tooltipClass(UINT nType) const;
    CMFCToolTipInfo tooltipParams(UINT nType) const;

    // Makes a tooltip control for pWndParent of the class and with the look set for kind nType
    // in the application's manager; without a manager or a class, a plain CMFCToolTipCtrl.
    static bool CreateToolTip(CMFCToolTipCtrl*& pToolTip, CWnd* pWndParent, UINT nType);
    // Destroys a control that CreateToolTip made, and sets the pointer to null.
    static void DeleteToolTip(CMFCToolTipCtrl*& pToolTip);

private:
    static CTooltipManager* forApplication();

    struct Kind {
        const CRuntimeClass* pClass = nullptr;
        CMFCToolTipInfo params;
    };
    std::map<UINT, Kind> m_kinds; // by kind bit
    std::vector<CMFCToolTipCtrl*> m_controls; // made here and not yet deleted
};
