#include "io/VstlDwgWriter.h"

#include "PxDbEntity.h"
#include "PxDbProxyObject.h"
#include "PxRxClass.h"
#include "db/VstlIdKindFiling.h"
#include "io/VstlDbFilePart.h"
#include "io/VstlDwgFileFiler.h"
#include "io/VstlDwgFormat.h"
#include "io/VstlDxfProxyData.h"

#include <algorithm>

namespace {

// Building a std::string from a null pointer is undefined, so a null text becomes an empty one.
std::string textOf(const char* text) {
    return text != nullptr ? text : "";
}

// A proxy files the part its host base class knows, then the original's bytes unchanged and
// the ids it refers to, in their order.
template <typename Proxy, typename Base> void writeProxy(const Proxy* proxy, PxDbDwgFiler* filer) {
    proxy->Base::dwgOutFields(filer);
    const PxDbProxyData& data = proxy->proxyData();
    filer->writeBytes(data.data.data(), static_cast<std::uint32_t>(data.data.size()));
    for (int i = 0; i < data.references.length() && i < data.referenceKinds.length(); ++i)
        vstlWriteIdOfKind(filer, data.references[i],
                          static_cast<PxDb::ObjectIdKind>(data.referenceKinds[i]));
}

// The proxy data of an object that stands for its original class in the file: a proxy made
// from a drawing file or a module's object. Proxies read from DXF keep DXF items; they file as
// proxies.
const PxDbProxyData* originalsData(const PxDbObject* object) {
    const PxDbProxyData* data = nullptr;
    if (const auto* entity = PxDbProxyEntity::cast(object))
        data = &entity->proxyData();
    else if (const auto* proxy = PxDbProxyObject::cast(object))
        data = &proxy->proxyData();
    // A proxy that names no class (made by hand) files as what it is.
    if (data == nullptr || data->originalClassName.IsEmpty() ||
        VstlDxfProxyData::holdsDxfItems(*data))
        return nullptr;
    return data;
}

// classOf makes its choice through originalsData too, so the class named in the table and the
// fields written here agree. Proxies it rejects are written by their own dwgOutFields.
void writeFields(const PxDbObject* object, PxDbDwgFiler* filer) {
    if (originalsData(object) == nullptr)
        object->dwgOutFields(filer);
    else if (const auto* entity = PxDbProxyEntity::cast(object))
        writeProxy<PxDbProxyEntity, PxDbEntity>(entity, filer);
    else
        writeProxy<PxDbProxyObject, PxDbObject>(PxDbProxyObject::cast(object), filer);
}

} // namespace

std::vector<std::uint8_t> VstlDwgWriter::write(const PxDbDatabase& database,
                                               PxDb::DwgVersion version,
                                               const PxDbDatabase::FileHistory& history,
                                               const std::vector<std::uint8_t>& preview) {
    VstlDwgFileFiler filer(&database);
    filer.setDwgVersion(version);
    filer.writeBytes(VstlDwgFormat::kMagic, sizeof VstlDwgFormat::kMagic);
    filer.writeUInt32(VstlDwgFormat::kFormatVersion);
    filer.writeUInt64(0); // the length, known at the end
    filer.writeInt32(static_cast<std::int32_t>(version));
    filer.writeUInt32(static_cast<std::uint32_t>(preview.size()));
    filer.writeBytes(preview.data(), static_cast<std::uint32_t>(preview.size()));
    VstlDbFilePart::write(database, filer, history);
    VstlDwgWriter writer(database, filer);
    writer.collectClasses();
    writer.writeClasses();
    writer.writeObjects();
    const std::uint64_t length = static_cast<std::uint64_t>(filer.tell()) + 4;
    filer.seek(8 + 4, PxDb::kSeekFromStart);
    filer.writeUInt64(length);
    filer.seek(0, PxDb::kSeekFromEnd);
    const std::vector<std::uint8_t>& bytes = filer.bytes();
    filer.writeUInt32(VstlDwgFormat::crc32(bytes.data(), bytes.size()));
    return filer.takeBytes();
}

// The entity flag comes from the object itself in both cases, so it tells the reader which kind of
// proxy to make if the class is unknown there.
VstlDwgWriter::ClassEntry VstlDwgWriter::classOf(const PxDbObject* object) {
    if (const PxDbProxyData* data = originalsData(object))
        return {data->originalClassName.GetString(), data->originalDxfName.GetString(),
                data->applicationDescription.GetString(), data->proxyFlags,
                PxDbEntity::cast(object) != nullptr};
    const PxRxClass* rxClass = object->isA();
    return {rxClass->name(), textOf(rxClass->dxfName()), textOf(rxClass->appName()),
            rxClass->proxyFlags(), PxDbEntity::cast(object) != nullptr};
}

void VstlDwgWriter::collectClasses() {
    // Objects in handle order: the same drawing always gives the same file.
    for (const PxDbStub& stub : VstlDbFilePart::stubs(database_)) {
        if (stub.isResident())
            objects_.push_back(&stub);
    }
    std::sort(objects_.begin(), objects_.end(), [](const PxDbStub* a, const PxDbStub* b) {
        return a->handle.value() < b->handle.value();
    });
    objectClass_.reserve(objects_.size());
    for (const PxDbStub* stub : objects_)
        objectClass_.push_back(classIndexOf(stub->object));
}

std::uint32_t VstlDwgWriter::classIndexOf(const PxDbObject* object) {
    // A proxy files under its original class; any other object under its runtime class.
    const bool ownClass = originalsData(object) == nullptr;
    if (ownClass) {
        if (auto known = runtimeClassIndex_.find(object->isA()); known != runtimeClassIndex_.end())
            return known->second;
    }
    ClassEntry entry = classOf(object);
    auto [found, added] =
        classIndex_.emplace(entry.name, static_cast<std::uint32_t>(classes_.size()));
    if (added)
        classes_.push_back(std::move(entry));
    if (ownClass)
        runtimeClassIndex_.emplace(object->isA(), found->second);
    return found->second;
}

// The order of the five values must match readClasses, because nothing in the stream labels them.
void VstlDwgWriter::writeClasses() {
    filer_.writeUInt32(static_cast<std::uint32_t>(classes_.size()));
    for (const ClassEntry& entry : classes_) {
        filer_.writeString(entry.name.c_str());
        filer_.writeString(entry.dxfName.c_str());
        filer_.writeString(entry.appName.c_str());
        filer_.writeInt32(entry.proxyFlags);
        filer_.writeBool(entry.entity);
    }
}

void VstlDwgWriter::writeObjects() {
    filer_.writeUInt32(static_cast<std::uint32_t>(objects_.size()));
    // One filer for every object's fields, emptied between them.
    VstlDwgFileFiler fields(&database_);
    PxDb::DwgVersion version = PxDb::kDwgCurrent;
    PxDb::MaintenanceReleaseVersion maintenance = PxDb::kMReleaseCurrent;
    filer_.dwgVersion(version, maintenance);
    fields.setDwgVersion(version);
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        filer_.writeUInt32(objectClass_[i]);
        writeObject(*objects_[i], fields);
    }
}

void VstlDwgWriter::writeObject(const PxDbStub& stub, VstlDwgFileFiler& fields) {
    filer_.writeUInt64(stub.handle.value());
    filer_.writeBool(stub.erased);
    fields.clearForWriting();
    // The list of the previous object's ids keeps its room for this one's.
    std::vector<VstlFiledReference> references = fields.takeReferences();
    references.clear();
    fields.keepReferencesApart(std::move(references));
    writeFields(stub.object, &fields);
    filer_.writeUInt32(VstlDwgFileFiler::size(fields.bytes()));
    filer_.append(fields.bytes());
    filer_.writeReferences(fields.references());
}
