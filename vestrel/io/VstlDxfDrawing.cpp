#include "io/VstlDxfDrawing.h"

#include "PxDbEntity.h"
#include "PxDbStub.h"
#include "PxRxClass.h"
#include "PxRxDictionary.h"
#include "io/VstlDbFilePart.h"
#include "io/VstlDxfDwgAdapter.h"
#include "io/VstlDxfText.h"

#include <algorithm>
#include <memory>
#include <set>

namespace {

const char* textOf(const char* text) {
    return text != nullptr ? text : "";
}

std::vector<const PxDbStub*> objectsInHandleOrder(const PxDbDatabase& database) {
    std::vector<const PxDbStub*> objects;
    for (const PxDbStub& stub : VstlDbFilePart::stubs(database)) {
        if (stub.isResident())
            objects.push_back(&stub);
    }
    std::sort(objects.begin(), objects.end(), [](const PxDbStub* a, const PxDbStub* b) {
        return a->handle.value() < b->handle.value();
    });
    return objects;
}

void writeSection(VstlDxfItemFiler& filer, const char* name) {
    filer.writeString(0, "SECTION");
    filer.writeString(2, name);
}

void writeClasses(VstlDxfItemFiler& filer, const std::vector<const PxDbStub*>& objects) {
    writeSection(filer, "CLASSES");
    std::set<const PxRxClass*> written;
    for (const PxDbStub* stub : objects) {
        const PxRxClass* rxClass = stub->object->isA();
        if (!written.insert(rxClass).second)
            continue;
        filer.writeString(0, "CLASS");
        filer.writeString(1, rxClass->name());
        filer.writeString(2, textOf(rxClass->dxfName()));
        filer.writeString(3, textOf(rxClass->appName()));
        filer.writeInt32(90, rxClass->proxyFlags());
        filer.writeBool(290, PxDbEntity::cast(stub->object) != nullptr);
    }
    filer.writeString(0, "ENDSEC");
}

} // namespace

Vstl::ErrorStatus VstlDxfDrawing::write(const PxDbDatabase& database, VstlDxfItemFiler& filer) {
    writeSection(filer, "HEADER");
    VstlDxfDwgAdapter header(&filer, 0);
    VstlDbFilePart::write(database, header, database.fileHistory());
    filer.writeString(0, "ENDSEC");
    const std::vector<const PxDbStub*> objects = objectsInHandleOrder(database);
    writeClasses(filer, objects);
    writeSection(filer, "OBJECTS");
    for (const PxDbStub* stub : objects) {
        filer.writeString(0, stub->object->isA()->name());
        if (stub->erased)
            filer.writeString(999, "erased");
        if (Vstl::ErrorStatus es = stub->object->dxfOut(&filer); es != Vstl::eOk)
            return es;
    }
    filer.writeString(0, "ENDSEC");
    filer.writeString(0, "EOF");
    return filer.filerStatus();
}

Vstl::ErrorStatus VstlDxfDrawing::read(PxDbDatabase& database, VstlDxfItemFiler& filer) {
    VstlDxfDrawing reader(database, filer);
    const Vstl::ErrorStatus es =
        VstlDbFilePart::withoutUndo(database, [&reader] { return reader.readAll(); });
    if (es != Vstl::eOk)
        VstlDbFilePart::clear(database);
    return es;
}

bool VstlDxfDrawing::readObjectStart(const char* name) {
    std::string found;
    return filer_.takeObjectStart(found) && found == name;
}

bool VstlDxfDrawing::readSectionStart(const char* name) {
    PxResBuf item{};
    return readObjectStart("SECTION") && filer_.readItem(&item) == Vstl::eOk && item.restype == 2 &&
           std::string(item.resval.string) == name;
}

Vstl::ErrorStatus VstlDxfDrawing::readAll() {
    if (Vstl::ErrorStatus es = readHeader(); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = readClasses(); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = readObjects(); es != Vstl::eOk)
        return es;
    return VstlDbFilePart::hasSoundStandardIds(database_) ? Vstl::eOk : Vstl::eBadDxfFile;
}

Vstl::ErrorStatus VstlDxfDrawing::readHeader() {
    if (!readSectionStart("HEADER"))
        return Vstl::eBadDxfFile;
    VstlDxfDwgAdapter header(&filer_, std::vector<std::uint8_t>());
    VstlDbFilePart::read(database_, header);
    if (header.filerStatus() != Vstl::eOk || !filer_.atEndOfObject() || !readObjectStart("ENDSEC"))
        return Vstl::eBadDxfFile;
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDxfDrawing::readClasses() {
    if (!readSectionStart("CLASSES"))
        return Vstl::eBadDxfFile;
    std::string next;
    while (filer_.takeObjectStart(next) && next == "CLASS") {
        PxResBuf item{};
        if (filer_.readItem(&item) != Vstl::eOk || item.restype != 1)
            return Vstl::eBadDxfFile;
        const std::string name = item.resval.string;
        const auto* rxClass =
            static_cast<const PxRxClass*>(pxrxClassDictionary()->at(name.c_str()));
        // Classes that are not registered or cannot be made: their objects cannot be read.
        if (rxClass != nullptr && rxClass->constructor() != nullptr &&
            rxClass->isDerivedFrom(PxDbObject::desc()))
            classes_[name] = rxClass;
        filer_.skipToNextObject();
    }
    return next == "ENDSEC" ? Vstl::eOk : Vstl::eBadDxfFile;
}

Vstl::ErrorStatus VstlDxfDrawing::readObjects() {
    if (!readSectionStart("OBJECTS"))
        return Vstl::eBadDxfFile;
    std::string next;
    while (filer_.takeObjectStart(next) && next != "ENDSEC") {
        if (Vstl::ErrorStatus es = readObject(next); es != Vstl::eOk)
            return es;
    }
    if (next != "ENDSEC" || !readObjectStart("EOF") || !filer_.atEOF())
        return Vstl::eBadDxfFile;
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDxfDrawing::readObject(const std::string& className) {
    auto found = classes_.find(className);
    if (found == classes_.end())
        return Vstl::eBadDxfFile;
    const VstlDxfItem* first = filer_.peek();
    const bool erased = first != nullptr && first->code == 999 && first->text == "erased";
    PxResBuf item{};
    if (erased)
        filer_.readItem(&item);
    const VstlDxfItem* handleItem = filer_.peek();
    if (handleItem == nullptr || handleItem->code != 5)
        return Vstl::eBadDxfFile;
    const PxDbHandle handle(handleItem->text.c_str());
    if (handle.isNull())
        return Vstl::eBadDxfFile;
    PxDbObjectId id;
    if (database_.getPxDbObjectId(id, true, handle) != Vstl::eOk || id.stub()->object != nullptr)
        return Vstl::eBadDxfFile;
    PxRxObject* made = found->second->create();
    std::unique_ptr<PxDbObject> object(PxDbObject::cast(made));
    if (object == nullptr) {
        delete made;
        return Vstl::eBadDxfFile;
    }
    if (object->dxfIn(&filer_) != Vstl::eOk || !filer_.atEndOfObject())
        return Vstl::eBadDxfFile;
    VstlDbFilePart::adopt(database_, object.release(), id.stub(), erased);
    return Vstl::eOk;
}

Vstl::ErrorStatus vstlDxfReadText(PxDbDatabase& database, const std::string& text) {
    std::vector<VstlDxfItem> items;
    if (VstlDxfText::read(text, &database, items) != Vstl::eOk) {
        VstlDbFilePart::clear(database);
        return Vstl::eBadDxfFile;
    }
    VstlDxfItemFiler filer(&database, std::move(items));
    return VstlDxfDrawing::read(database, filer);
}
