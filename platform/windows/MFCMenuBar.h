// The frame's menu bar; a frame that never creates its window shows no menu.
#pragma once
#include "BasePane.h"

class CMFCMenuBar : public CBasePane {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;
};
