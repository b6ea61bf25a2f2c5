#include "io/VstlDwgWriter.h"

#include "PxDbEntity.h"
#include "PxDbProxyObject.h"
#include "PxRxClass.h"
#include "io/VstlDbFilePart.h"
#include "io/VstlDwgFileFiler.h"
#include "io/VstlDwgFormat.h"

#include <algorithm>

namespace {

std::string textOf(const char* text) {
    return text != nullptr ? text : "";
}

// A proxy files the part its host base class knows, then the original's bytes unchanged.
template <typename Proxy, typename Base> void writeProxy(const Proxy* proxy, PxDbDwgFiler* filer) {
    proxy->Base::dwgOutFields(filer);
    const std::vector<std::uint8_t>& data = proxy->proxyData().data;
    filer->writeBytes(data.data(), static_cast<std::uint32_t>(data.size()));
}

void writeFields(const PxDbObject* object, PxDbDwgFiler* filer) {
    if (const auto* entity = PxDbProxyEntity::cast(object))
        writeProxy<PxDbProxyEntity, PxDbEntity>(entity, filer);
    else if (const auto* proxy = PxDbProxyObject::cast(object))
        writeProxy<PxDbProxyObject, PxDbObject>(proxy, filer);
    else
        object->dwgOutFields(filer);
}

} // namespace

std::vector<std::uint8_t> VstlDwgWriter::write(const PxDbDatabase& database,
                                               PxDb::DwgVersion version,
                                               const PxDbDatabase::FileHistory& history) {
    VstlDwgFileFiler filer(&database);
    filer.setDwgVersion(version);
    filer.writeBytes(VstlDwgFormat::kMagic, sizeof VstlDwgFormat::kMagic);
    filer.writeUInt32(VstlDwgFormat::kFormatVersion);
    filer.writeUInt64(0); // the length, known at the end
    filer.writeInt32(static_cast<std::int32_t>(version));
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

VstlDwgWriter::ClassEntry VstlDwgWriter::classOf(const PxDbObject* object) {
    if (const auto* entity = PxDbProxyEntity::cast(object)) {
        const PxDbProxyData& data = entity->proxyData();
        return {data.originalClassName.GetString(), data.originalDxfName.GetString(),
                data.applicationDescription.GetString(), data.proxyFlags, true};
    }
    if (const auto* proxy = PxDbProxyObject::cast(object)) {
        const PxDbProxyData& data = proxy->proxyData();
        return {data.originalClassName.GetString(), data.originalDxfName.GetString(),
                data.applicationDescription.GetString(), data.proxyFlags, false};
    }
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
    for (const PxDbStub* stub : objects_) {
        ClassEntry entry = classOf(stub->object);
        auto [found, added] =
            classIndex_.emplace(entry.name, static_cast<std::uint32_t>(classes_.size()));
        if (added)
            classes_.push_back(std::move(entry));
        objectClass_.push_back(found->second);
    }
}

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
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        filer_.writeUInt32(objectClass_[i]);
        writeObject(*objects_[i]);
    }
}

void VstlDwgWriter::writeObject(const PxDbStub& stub) {
    filer_.writeUInt64(stub.handle.value());
    filer_.writeBool(stub.erased);
    const std::int64_t lengthAt = filer_.tell();
    filer_.writeUInt32(0);
    writeFields(stub.object, &filer_);
    const std::int64_t end = filer_.tell();
    filer_.seek(lengthAt, PxDb::kSeekFromStart);
    filer_.writeUInt32(static_cast<std::uint32_t>(end - lengthAt - 4));
    filer_.seek(end, PxDb::kSeekFromStart);
}
