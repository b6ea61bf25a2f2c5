/*
 * Swaps live objects for proxies and proxies for live objects while their stubs, and so their ids,
 * stay the same. objectsOf collects the objects of one module, makeProxies replaces those still
 * resident, and resurrect goes through the open databases and turns back each proxy whose class
 * can read it. A proxy keeps the host base class's fields as its own and the rest as raw bytes and
 * references; proxyOf makes this cut and resurrected joins the parts again.
 */
#include "io/VstlProxyObjects.h"

#include "PxDbDatabase.h"
#include "PxDbDatabaseReactor.h"
#include "PxDbMain.h"
#include "PxDbProxyObject.h"
#include "PxRxClass.h"
#include "PxRxDictionary.h"
#include "db/VstlDbObjectState.h"
#include "io/VstlDbFilePart.h"
#include "io/VstlDwgFileFiler.h"
#include "io/VstlDxfProxyData.h"

#include <memory>

namespace {

// An object's filed fields with the ids kept apart, as a drawing file records them.
struct Filed {
    std::vector<std::uint8_t> bytes;
    std::vector<VstlFiledReference> references;
};

template <typename File> Filed filedWith(const PxDbObject* object, File file) {
    VstlDwgFileFiler filer(object->database());
    // This must come before the filing, so that the ids go into the reference list and not into
    // the bytes.
    filer.keepReferencesApart();
    file(&filer);
    return {filer.takeBytes(), filer.takeReferences()};
}

// The part a proxy keeps itself: the host base class's fields.
Filed baseFields(const PxDbObject* object, bool entity) {
    // The qualified calls bypass the object's own override and file the base part alone. proxyOf
    // uses the length of this output as the place to cut.
    return filedWith(object, [&](PxDbDwgFiler* filer) {
        if (entity)
            static_cast<const PxDbEntity*>(object)->PxDbEntity::dwgOutFields(filer);
        else
            object->PxDbObject::dwgOutFields(filer);
    });
}

// Puts replacement in the place of the stub's object, which is deleted.
void replace(PxDbStub* stub, PxDbObject* replacement) {
    // An object that is still open is counted out first, because it is deleted without being
    // closed.
    if (VstlDbObjectState::isOpen(stub->object))
        VstlDbObjectState::countOpen(stub->object, -1);
    delete stub->object;
    // Cleared so that the stub does not point to the deleted object while attach works on it.
    stub->object = nullptr;
    VstlDbObjectState::attach(replacement, stub);
    replacement->close();
}

template <typename Proxy, typename Base>
std::unique_ptr<PxDbObject> proxyOf(const VstlProxyObjects::Noted& noted) {
    // Relies on the class filing its base fields first. If the base gives 40 bytes and 3
    // references and the whole object 100 bytes and 5 references, the proxy's data are bytes 40 to
    // 99 and references 3 and 4.
    const PxDbObject* object = noted.stub->object;
    Filed all = filedWith(object, [&](PxDbDwgFiler* filer) { object->dwgOutFields(filer); });
    const Filed base = baseFields(object, noted.entity);
    auto proxy = std::make_unique<Proxy>();
    VstlDwgFileFiler in(noted.stub->database, all.bytes);
    in.keepReferencesApart(all.references);
    // Reads just the base fields from the front of the bytes. The rest stays unread in this filer
    // and goes into the proxy's data below.
    proxy->Base::dwgInFields(&in);
    PxDbProxyData data;
    data.originalClassName = noted.className.c_str();
    data.originalDxfName = noted.dxfName.c_str();
    data.applicationDescription = noted.appName.c_str();
    data.proxyFlags = noted.proxyFlags;
    data.data.assign(all.bytes.begin() + static_cast<std::ptrdiff_t>(base.bytes.size()),
                     all.bytes.end());
    for (std::size_t i = base.references.size(); i < all.references.size(); ++i) {
        data.references.append(all.references[i].id);
        data.referenceKinds.append(static_cast<int>(all.references[i].kind));
    }
    proxy->setProxyData(data);
    return proxy;
}

const char* textOf(const char* text) {
    return text != nullptr ? text : "";
}

// The object a proxy stands for, when its class is registered again; null otherwise.
std::unique_ptr<PxDbObject> resurrected(const PxDbObject* proxy, const PxDbProxyData& data,
                                        bool entity) {
    const auto* rxClass = static_cast<const PxRxClass*>(
        pxrxClassDictionary()->at(data.originalClassName.GetString()));
    // A class without a constructor cannot make an object. The class must also share the proxy's
    // host base, because the base fields are filed and read in that base's form.
    if (rxClass == nullptr || rxClass->constructor() == nullptr ||
        !rxClass->isDerivedFrom(entity ? PxDbEntity::desc() : PxDbObject::desc()))
        return nullptr;
    PxRxObject* made = rxClass->create();
    std::unique_ptr<PxDbObject> object(PxDbObject::cast(made));
    if (object == nullptr) {
        // The cast failed, so the unique_ptr holds nothing and the made object must be deleted
        // here.
        delete made;
        return nullptr;
    }
    // Data in the form of DXF items cannot go through the binary filer below, so they take their
    // own way back.
    if (VstlDxfProxyData::holdsDxfItems(data))
        return VstlDxfProxyData::resurrect(*proxy, data, std::move(object), entity);
    // Undoes the cut of proxyOf: the base fields as the proxy has them now, then the kept bytes,
    // with the references in the same order.
    Filed filed = baseFields(proxy, entity);
    filed.bytes.insert(filed.bytes.end(), data.data.begin(), data.data.end());
    for (int i = 0; i < data.references.length() && i < data.referenceKinds.length(); ++i)
        filed.references.push_back(
            {static_cast<PxDb::ObjectIdKind>(data.referenceKinds[i]), data.references[i]});
    // Both counts are taken before the moves below empty the vectors.
    const std::size_t size = filed.bytes.size();
    const std::size_t numReferences = filed.references.size();
    VstlDwgFileFiler in(proxy->database(), std::move(filed.bytes));
    in.keepReferencesApart(std::move(filed.references));
    object->dwgInFields(&in);
    // The class must read exactly what was kept. A good status alone is not enough: bytes or
    // references left over mean that it files its fields differently, and then the proxy stays.
    if (in.filerStatus() != Vstl::eOk || in.tell() != static_cast<std::int64_t>(size) ||
        in.referencesRead() != numReferences)
        return nullptr;
    return object;
}

// The result points into the proxy itself and ends with it. entity is set only when a proxy is
// found.
const PxDbProxyData* proxyDataOf(const PxDbObject* object, bool& entity) {
    if (const auto* proxy = PxDbProxyEntity::cast(object)) {
        entity = true;
        return &proxy->proxyData();
    }
    if (const auto* proxy = PxDbProxyObject::cast(object)) {
        entity = false;
        return &proxy->proxyData();
    }
    return nullptr;
}

} // namespace

std::vector<VstlProxyObjects::Noted> VstlProxyObjects::objectsOf(const void* appId) {
    std::vector<Noted> noted;
    const PxArray<PxDbDatabase*>& databases = pxdbActiveDatabaseArray();
    for (int i = 0; i < databases.length(); ++i) {
        for (const PxDbStub& stub : VstlDbFilePart::stubs(*databases[i])) {
            if (!stub.isResident())
                continue;
            const PxRxClass* rxClass = stub.object->isA();
            // A null appId matches nothing; otherwise it would pick up the classes registered
            // without one.
            if (rxClass == nullptr || rxClass->appId() != appId || appId == nullptr)
                continue;
            // Names are copied into strings, since the notes are used later and should not depend
            // on the class descriptor.
            noted.push_back({const_cast<PxDbStub*>(&stub), rxClass->name(),
                             textOf(rxClass->dxfName()), textOf(rxClass->appName()),
                             rxClass->proxyFlags(), PxDbEntity::cast(stub.object) != nullptr});
        }
    }
    return noted;
}

void VstlProxyObjects::makeProxies(const std::vector<Noted>& objects) {
    for (const Noted& noted : objects) {
        // The object may have gone from memory since it was noted.
        if (!noted.stub->isResident())
            continue;
        std::unique_ptr<PxDbObject> proxy = noted.entity
                                                ? proxyOf<PxDbProxyEntity, PxDbEntity>(noted)
                                                : proxyOf<PxDbProxyObject, PxDbObject>(noted);
        replace(noted.stub, proxy.release());
    }
}

void VstlProxyObjects::resurrect(const char* appName) {
    const PxArray<PxDbDatabase*>& databases = pxdbActiveDatabaseArray();
    for (int i = 0; i < databases.length(); ++i) {
        PxDbDatabase* database = databases[i];
        PxDbObjectIdArray ids;
        for (const PxDbStub& stub : VstlDbFilePart::stubs(*database)) {
            bool entity = false;
            // Open proxies are passed over, because replace would delete an object that is in use.
            const PxDbProxyData* data = stub.isResident() && !VstlDbObjectState::isOpen(stub.object)
                                            ? proxyDataOf(stub.object, entity)
                                            : nullptr;
            if (data == nullptr)
                continue;
            std::unique_ptr<PxDbObject> object = resurrected(stub.object, *data, entity);
            if (object == nullptr)
                continue;
            auto* target = const_cast<PxDbStub*>(&stub);
            // The old proxy is deleted here, and data with it, so neither may be used after this.
            replace(target, object.release());
            ids.append(PxDbObjectId(target));
        }
        // Reactors are told once per database, after the walk over its stubs is done, and only
        // when at least one proxy was turned back.
        if (ids.length() > 0)
            database->notifyReactors([&](PxDbDatabaseReactor& r) {
                r.proxyResurrectionCompleted(database, appName, ids);
            });
    }
}
