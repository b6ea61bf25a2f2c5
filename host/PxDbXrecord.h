// An xrecord: an object that holds a result-buffer chain of data.
#pragma once

class PxDbDxfFiler;

#include "PxDbObject.h"

struct PxResBuf;

class PxDbXrecord : public PxDbObject {
    PXRX_DECLARE_MEMBERS(PxDbXrecord)

    ~PxDbXrecord() override;

    // A copy of the data the caller releases with pxutRelRb; null (and eOk) when empty.
    Vstl::ErrorStatus rbChain(PxResBuf*& chain) const;
    Vstl::ErrorStatus setFromRbChain(const PxResBuf* chain);
    bool isXlateReferences() const;
    Vstl::ErrorStatus setXlateReferences(bool translate);

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    PxResBuf* data_ = nullptr;
    bool xlateReferences_ = true;
};
