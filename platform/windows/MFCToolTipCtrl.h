// The framework's tooltip control class, named to the tooltip manager as the kind to create.
#pragma once
#include "Object.h"

class CMFCToolTipCtrl : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;
};
