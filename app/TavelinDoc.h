// The empty document the framework's single-document machinery needs; it holds no data.
#pragma once
#include "Document.h"

class CTavelinDoc : public CDocument {
public:
    CTavelinDoc();
    ~CTavelinDoc() override;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    bool OnNewDocument() override;
    void Serialize(CArchive& ar) override;
};
