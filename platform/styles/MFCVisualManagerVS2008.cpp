#include "MFCVisualManagerVS2008.h"

const CRuntimeClass CMFCVisualManagerVS2008::runtimeClass = CRuntimeClass::dynamic<CMFCVisualManagerVS2008>("CMFCVisualManagerVS2008", &CMFCVisualManagerVS2005::runtimeClass);

const CRuntimeClass* CMFCVisualManagerVS2008::GetRuntimeClass() const { return &runtimeClass; }
