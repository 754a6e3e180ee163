// Draws the frame, bars and menus in one visual style; one manager is in use per process,
// made from the default manager class.
#pragma once
#include "Object.h"

class CMFCVisualManager : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    // Replaces the manager in use by one of pRTI's class, applies it to the running
    // program's windows and puts docking back to standard.
    static void SetDefaultManager(const CRuntimeClass* pRTI);
    static CMFCVisualManager* GetInstance();

protected:
    // Gives the application the look of this manager.
    virtual void ApplyLook();
};
