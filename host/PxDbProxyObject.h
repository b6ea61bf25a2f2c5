// Proxies: objects and entities of a class that is not loaded. They keep the original
// object's filed data unchanged so that it survives until the class returns.
#pragma once

class PxDbDxfFiler;

#include "CString.h"
#include "PxDbEntity.h"
#include "PxDbObject.h"

#include <cstdint>
#include <vector>

// The original object's identity and its filed data: bytes and the ids it referred to.
class PxDbProxyData {
public:
    enum ProxyFlags {
        kNoOperation = 0,
        kEraseAllowed = 0x1,
        kTransformAllowed = 0x2,
        kColorChangeAllowed = 0x4,
        kLayerChangeAllowed = 0x8,
        kLinetypeChangeAllowed = 0x10,
        kLinetypeScaleChangeAllowed = 0x20,
        kVisibilityChangeAllowed = 0x40,
        kCloningAllowed = 0x80,
        kMergeReplace = 0x100,
        kMergeMangleName = 0x200,
        kAllButCloningAllowed = 0x7F,
        kAllAllowedBits = 0x3FF,
    };

    CString originalClassName;
    CString originalDxfName;
    CString applicationDescription;
    int proxyFlags = kNoOperation;
    std::vector<std::uint8_t> data;
    PxDbObjectIdArray references;
    // One of PxDb::ObjectIdKind per reference, as int.
    PxIntArray referenceKinds;

    Vstl::ErrorStatus fileOut(PxDbDwgFiler* filer) const;
    Vstl::ErrorStatus fileIn(PxDbDwgFiler* filer);
};

class PxDbProxyObject : public PxDbObject {
    PXRX_DECLARE_MEMBERS(PxDbProxyObject)

    bool isAProxy() const override { return true; }
    const char* originalClassName() const;
    const char* originalDxfName() const;
    const char* applicationDescription() const;
    int proxyFlags() const;
    Vstl::ErrorStatus getReferences(PxDbObjectIdArray& ids, PxIntArray& types) const;
    const PxDbProxyData& proxyData() const { return proxy_; }
    // Host use: filled when an object becomes a proxy.
    Vstl::ErrorStatus setProxyData(const PxDbProxyData& data);

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

protected:
    // Erasing is allowed only when the original class allowed it (kEraseAllowed).
    Vstl::ErrorStatus subErase(bool erasing) override;

private:
    using BaseClass = PxDbObject;
    PxDbProxyData proxy_;
};

class PxDbProxyEntity : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbProxyEntity)

    bool isAProxy() const override { return true; }
    const char* originalClassName() const;
    const char* originalDxfName() const;
    const char* applicationDescription() const;
    int proxyFlags() const;
    Vstl::ErrorStatus getReferences(PxDbObjectIdArray& ids, PxIntArray& types) const;
    const PxDbProxyData& proxyData() const { return proxy_; }
    Vstl::ErrorStatus setProxyData(const PxDbProxyData& data);

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

protected:
    Vstl::ErrorStatus subErase(bool erasing) override;

private:
    using BaseClass = PxDbEntity;
    PxDbProxyData proxy_;
};
