// The Visual Studio 2008 look.
#pragma once
#include "MFCVisualManagerVS2005.h"

// Returns a whole table of its own, so no VS2005 colour carries over.
class CMFCVisualManagerVS2008 : public CMFCVisualManagerVS2005 {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;
    VisualLook GetLook() const override;
};
