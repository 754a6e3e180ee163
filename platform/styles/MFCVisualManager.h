// Draws the frame, bars and menus in one visual style; one manager is in use per process,
// made from the default manager class.
#pragma once
#include "Object.h"
#include "VisualLook.h"

struct CMFCToolTipInfo;

class CMFCVisualManager : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    // Replaces the manager in use by one of pRTI's class, applies it to the running
    // program's windows and puts docking back to standard.
    static void SetDefaultManager(const CRuntimeClass* pRTI);
    static CMFCVisualManager* GetInstance();
    // The class the manager in use is made from.
    static const CRuntimeClass* GetDefaultManager();

    // The look of the tooltips of kind nType in this style: a manager with its own look
    // writes it into params and returns true; the base keeps the record it is given.
    virtual bool GetToolTipInfo(CMFCToolTipInfo& params, UINT nType = static_cast<UINT>(-1));

    // The colour table this manager draws with: its class's in the look table, or its nearest
    // base's there; the base's is the classic grey of Windows 2000.
    virtual VisualLook GetLook() const;

protected:
    // Gives the application the look of this manager: its Qt style and palette.
    void ApplyLook();
};
