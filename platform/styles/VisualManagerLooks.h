// The look table: the colour table of each visual manager class that has a look of its own.
#pragma once
#include "VisualLook.h"

struct CRuntimeClass;

// The look of a visual manager's class: its own row, or that of its nearest base with one.
VisualLook LookOfManagerClass(const CRuntimeClass* pClass);
