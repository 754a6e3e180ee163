// What the framework hands a frame while it creates it: the view class and the document.
#pragma once

struct CRuntimeClass;
class CDocument;

struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
};
