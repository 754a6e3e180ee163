// The Visual Studio 2005 look.
#pragma once
#include "MFCVisualManagerOffice2003.h"

// Changes only the colours of its base; tooltip filling is inherited and follows this table.
class CMFCVisualManagerVS2005 : public CMFCVisualManagerOffice2003 {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;
    VisualLook GetLook() const override;
};
