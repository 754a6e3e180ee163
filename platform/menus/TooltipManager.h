// Holds, per kind of tooltip, the tooltip control class and the look it is given, and makes
// the tooltip controls of the bars.
#pragma once
#include "MFCToolTipInfo.h"
#include "Object.h"
#include <map>
#include <memory>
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

    // Deletes a control that CreateToolTip made; the manager no longer restyles it.
    struct ToolTipDeleter {
        void operator()(CMFCToolTipCtrl* pToolTip) const;
    };
    using ToolTip = std::unique_ptr<CMFCToolTipCtrl, ToolTipDeleter>;

    // Makes a tooltip control for pWndParent of the class and with the look set for kind nType
    // in the application's manager; without a manager or a class, a plain CMFCToolTipCtrl.
    // Null when the control could not be made.
    static ToolTip CreateToolTip(CWnd* pWndParent, UINT nType);

private:
    static CTooltipManager* forApplication();

    struct Kind {
        const CRuntimeClass* pClass = nullptr;
        CMFCToolTipInfo params;
    };
    std::map<UINT, Kind> m_kinds; // by kind bit
    std::vector<CMFCToolTipCtrl*> m_controls; // made here and not yet deleted
};
