// Proxy objects and entities: the original's identity and filed data, kept unchanged.
#include "PxDbProxyObject.h"

#include "PxDbDwgFiler.h"
#include "PxRxClass.h"
#include "db/VstlDxfOwnFields.h"
#include "db/VstlIdKindFiling.h"

// Carries the class names, description, flags, raw bytes and id references of an object whose own
// class is represented by a proxy. The object and the entity version each hold a PxDbProxyData in
// proxy_, and one macro gives both the same methods. Filing runs the base class part first and
// then fileOut or fileIn, which must match item for item. References are kept as two parallel
// arrays, ids and kinds, whose lengths have to stay equal.
PXRX_DXF_DEFINE_MEMBERS(PxDbProxyObject, PxDbObject, PxDb::kDwgCurrent, 0, 0, "PROXY_OBJECT",
                        nullptr)
PXRX_DXF_DEFINE_MEMBERS(PxDbProxyEntity, PxDbEntity, PxDb::kDwgCurrent, 0, 0, "PROXY_ENTITY",
                        nullptr)

namespace {

// The largest byte count fileIn accepts, 67108864; exactly that many still pass.
constexpr std::int32_t kMaxProxyData = 64 * 1024 * 1024;

} // namespace

Vstl::ErrorStatus PxDbProxyData::fileOut(PxDbDwgFiler* filer) const {
    filer->writeString(originalClassName);
    filer->writeString(originalDxfName);
    filer->writeString(applicationDescription);
    filer->writeInt32(proxyFlags);
    filer->writeInt32(static_cast<std::int32_t>(data.size()));
    filer->writeBytes(data.data(), static_cast<std::uint32_t>(data.size()));
    filer->writeInt32(references.length());
    for (int i = 0; i < references.length(); ++i) {
        filer->writeInt32(referenceKinds[i]);
        vstlWriteIdOfKind(filer, references[i], static_cast<PxDb::ObjectIdKind>(referenceKinds[i]));
    }
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbProxyData::fileIn(PxDbDwgFiler* filer) {
    filer->readString(originalClassName);
    filer->readString(originalDxfName);
    filer->readString(applicationDescription);
    filer->readInt32(&proxyFlags);
    std::int32_t size = 0;
    filer->readInt32(&size);
    if (size < 0 || size > kMaxProxyData) {
        filer->setFilerStatus(Vstl::eInvalidInput);
        return filer->filerStatus();
    }
    data.assign(static_cast<std::size_t>(size), 0);
    filer->readBytes(data.data(), static_cast<std::uint32_t>(size));
    std::int32_t count = 0;
    filer->readInt32(&count);
    references.removeAll();
    referenceKinds.removeAll();
    for (std::int32_t i = 0; i < count && filer->filerStatus() == Vstl::eOk; ++i) {
        std::int32_t kind = 0;
        filer->readInt32(&kind);
        PxDbObjectId id;
        if (kind < 0 || kind > static_cast<int>(PxDb::ObjectIdKind::kSoftPointer)) {
            filer->setFilerStatus(Vstl::eInvalidInput);
            break;
        }
        vstlReadIdOfKind(filer, id, static_cast<PxDb::ObjectIdKind>(kind));
        references.append(id);
        referenceKinds.append(kind);
    }
    return filer->filerStatus();
}

#define PXDB_DEFINE_PROXY_ACCESSORS(CLASS)                                                         \
    const char* CLASS::originalClassName() const {                                                 \
        return proxy_.originalClassName;                                                           \
    }                                                                                              \
    const char* CLASS::originalDxfName() const {                                                   \
        return proxy_.originalDxfName;                                                             \
    }                                                                                              \
    const char* CLASS::applicationDescription() const {                                            \
        return proxy_.applicationDescription;                                                      \
    }                                                                                              \
    int CLASS::proxyFlags() const {                                                                \
        return proxy_.proxyFlags;                                                                  \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::getReferences(PxDbObjectIdArray& ids, PxIntArray& types) const {      \
        ids = proxy_.references;                                                                   \
        types = proxy_.referenceKinds;                                                             \
        return Vstl::eOk;                                                                          \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::setProxyData(const PxDbProxyData& data) {                             \
        if (data.references.length() != data.referenceKinds.length())                              \
            return Vstl::eInvalidInput;                                                            \
        if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)                          \
            return es;                                                                             \
        proxy_ = data;                                                                             \
        return Vstl::eOk;                                                                          \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::subErase(bool erasing) {                                              \
        if (erasing && (proxy_.proxyFlags & PxDbProxyData::kEraseAllowed) == 0)                    \
            return Vstl::eNotAllowedForThisProxy;                                                  \
        return CLASS::BaseClass::subErase(erasing);                                                \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::dwgOutFields(PxDbDwgFiler* filer) const {                             \
        CLASS::BaseClass::dwgOutFields(filer);                                                     \
        return proxy_.fileOut(filer);                                                              \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::dwgInFields(PxDbDwgFiler* filer) {                                    \
        CLASS::BaseClass::dwgInFields(filer);                                                      \
        return proxy_.fileIn(filer);                                                               \
    }
PXDB_DEFINE_PROXY_ACCESSORS(PxDbProxyObject)
PXDB_DEFINE_PROXY_ACCESSORS(PxDbProxyEntity)
#undef PXDB_DEFINE_PROXY_ACCESSORS

VSTL_DXF_FIELDS_FROM_DWG(PxDbProxyObject, PxDbObject)

VSTL_DXF_FIELDS_FROM_DWG(PxDbProxyEntity, PxDbEntity)
