#include "io/VstlDxfDrawing.h"

#include "db/VstlFieldCheck.h"

#include "PxDbEntity.h"
#include "PxDbProxyObject.h"
#include "PxDbStub.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "PxRxDictionary.h"
#include "io/VstlDbFilePart.h"
#include "io/VstlDxfDwgAdapter.h"
#include "io/VstlDxfText.h"

#include <algorithm>
#include <memory>
#include <set>
#include <typeinfo>
#include <unordered_set>

namespace {

const char* textOf(const char* text) {
    return text != nullptr ? text : "";
}

// Handle order makes the output independent of the order in which the stubs are stored. Erased
// objects are included; stubs without a resident object are not, since the callers use the object.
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

// Opens the section only; the caller must write the closing ENDSEC.
void writeSection(VstlDxfItemFiler& filer, const char* name) {
    filer.writeString(0, "SECTION");
    filer.writeString(2, name);
}

// A proxy read from DXF stands for its original class in the file; null for other objects.
const PxDbProxyData* dxfProxyData(const PxDbObject* object) {
    const PxDbProxyData* data = nullptr;
    if (const auto* entity = PxDbProxyEntity::cast(object))
        data = &entity->proxyData();
    else if (const auto* proxy = PxDbProxyObject::cast(object))
        data = &proxy->proxyData();
    // For a proxy without DXF items this is null, and classOf and writeObject then both treat it
    // as an ordinary object.
    return data != nullptr && VstlDxfProxyData::holdsDxfItems(*data) ? data : nullptr;
}

// Serves both the class section and the start of each object, so the two names match when the file
// is read.
VstlDxfProxyData::Original classOf(const PxDbObject* object) {
    const bool entity = PxDbEntity::cast(object) != nullptr;
    if (const PxDbProxyData* data = dxfProxyData(object))
        return {data->originalClassName.GetString(), data->originalDxfName.GetString(),
                data->applicationDescription.GetString(), data->proxyFlags, entity};
    const PxRxClass* rxClass = object->isA();
    return {rxClass->name(), textOf(rxClass->dxfName()), textOf(rxClass->appName()),
            rxClass->proxyFlags(), entity};
}

void writeClasses(VstlDxfItemFiler& filer, const std::vector<const PxDbStub*>& objects) {
    writeSection(filer, "CLASSES");
    std::set<std::string> written;
    // Runtime classes whose objects stand for themselves and whose entry is written: the
    // objects after the first of such a class need no look at their names.
    std::unordered_set<const PxRxClass*> plainWritten;
    for (const PxDbStub* stub : objects) {
        if (plainWritten.contains(stub->object->isA()))
            continue;
        if (dxfProxyData(stub->object) == nullptr)
            plainWritten.insert(stub->object->isA());
        const VstlDxfProxyData::Original entry = classOf(stub->object);
        if (!written.insert(entry.className).second)
            continue;
        filer.writeString(0, "CLASS");
        filer.writeString(1, entry.className.c_str());
        filer.writeString(2, entry.dxfName.c_str());
        filer.writeString(3, entry.appName.c_str());
        filer.writeInt32(90, entry.proxyFlags);
        filer.writeBool(290, entry.entity);
    }
    filer.writeString(0, "ENDSEC");
}

Vstl::ErrorStatus writeObject(const PxDbStub& stub, VstlDxfItemFiler& filer) {
    const PxDbProxyData* data = dxfProxyData(stub.object);
    filer.writeString(0, data != nullptr ? data->originalClassName.GetString()
                                         : stub.object->isA()->name());
    if (stub.erased)
        filer.writeString(999, "erased");
    if (data != nullptr)
        return VstlDxfProxyData::write(*stub.object, *data, filer);
    return stub.object->dxfOut(&filer);
}

// The values of a class entry, after its name.
void readClassEntry(VstlDxfItemFiler& filer, VstlDxfProxyData::Original& entry) {
    // Runs until the filer gives no further item. The values may come in any order and other codes
    // are skipped; the fresh PxResBuf keeps one item's value from showing up in the next.
    for (PxResBuf item{}; filer.readItem(&item) == Vstl::eOk; item = PxResBuf{}) {
        // resval is a union, so its string may be used only when the code stands for a string. For
        // code 90 the text stays empty and int32 is read instead.
        const char* text = pxutRbValueKind(item.restype) == PxRb::ValueKind::kString
                               ? textOf(item.resval.string)
                               : "";
        if (item.restype == 2)
            entry.dxfName = text;
        else if (item.restype == 3)
            entry.appName = text;
        else if (item.restype == 90)
            entry.proxyFlags = item.resval.int32;
        else if (item.restype == 290)
            entry.entity = item.resval.int16 != 0;
    }
}

} // namespace

Vstl::ErrorStatus VstlDxfDrawing::write(const PxDbDatabase& database, VstlDxfItemFiler& filer) {
    writeSection(filer, "HEADER");
    // The database's own part is written through a drawing filer; the adapter turns those calls
    // into DXF items.
    VstlDxfDwgAdapter header(&filer, 0);
    VstlDbFilePart::write(database, header, database.fileHistory());
    filer.writeString(0, "ENDSEC");
    const std::vector<const PxDbStub*> objects = objectsInHandleOrder(database);
    writeClasses(filer, objects);
    writeSection(filer, "OBJECTS");
    for (const PxDbStub* stub : objects) {
        if (Vstl::ErrorStatus es = writeObject(*stub, filer); es != Vstl::eOk)
            return es;
    }
    filer.writeString(0, "ENDSEC");
    filer.writeString(0, "EOF");
    // The single writes above are not checked, so a fault in them is reported here.
    return filer.filerStatus();
}

Vstl::ErrorStatus VstlDxfDrawing::read(PxDbDatabase& database, VstlDxfItemFiler& filer) {
    VstlDxfDrawing reader(database, filer);
    const Vstl::ErrorStatus es = vstlReadChecked([&] {
        return VstlDbFilePart::withoutUndo(database, [&reader] { return reader.readAll(); });
    });
    if (es != Vstl::eOk)
        VstlDbFilePart::clear(database);
    return es;
}

// The start is consumed even when its name is another one, so the callers treat false as a fault
// and do not try a second name.
bool VstlDxfDrawing::readObjectStart(const char* name) {
    std::string found;
    return filer_.takeObjectStart(found) && found == name;
}

bool VstlDxfDrawing::readSectionStart(const char* name) {
    PxResBuf item{};
    // The tests run from left to right: the string is looked at only once the item is known to
    // have code 2.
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
    VstlFieldCheck::current()->setObject("Header");
    VstlDbFilePart::read(database_, header);
    if (header.filerStatus() != Vstl::eOk || !filer_.atEndOfObject() || !readObjectStart("ENDSEC"))
        return Vstl::eBadDxfFile;
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDxfDrawing::readClasses() {
    if (!readSectionStart("CLASSES"))
        return Vstl::eBadDxfFile;
    std::string next;
    // The loop also takes the start that ends it, so next holds ENDSEC in a sound file and the
    // check after the loop needs no further reading.
    while (filer_.takeObjectStart(next) && next == "CLASS") {
        PxResBuf item{};
        // The name has to be the first item, because readClassEntry skips a code 1 that comes
        // later.
        if (filer_.readItem(&item) != Vstl::eOk || item.restype != 1)
            return Vstl::eBadDxfFile;
        VstlDxfProxyData::Original entry;
        entry.className = textOf(item.resval.string);
        readClassEntry(filer_, entry);
        const auto* rxClass =
            static_cast<const PxRxClass*>(pxrxClassDictionary()->at(entry.className.c_str()));
        // Depends on the entity flag that readClassEntry has just filled in. A registered class
        // that does not fit the flag is handled like an unknown one.
        const PxRxClass* base = entry.entity ? PxDbEntity::desc() : PxDbObject::desc();
        // Classes that are not registered or cannot be made: their objects become proxies.
        if (rxClass != nullptr && rxClass->constructor() != nullptr && rxClass->isDerivedFrom(base))
            classes_[entry.className] = rxClass;
        else if (!entry.className.empty())
            unknown_[entry.className] = entry;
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
    // After the section there may be nothing but EOF; items behind it make the file bad.
    if (next != "ENDSEC" || !readObjectStart("EOF") || !filer_.atEOF())
        return Vstl::eBadDxfFile;
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDxfDrawing::readObject(const std::string& className) {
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
    VstlFieldCheck::current()->setObject(handle.value(), className.c_str());
    Vstl::ErrorStatus es = Vstl::eOk;
    std::unique_ptr<PxDbObject> object = readObjectOf(className, es);
    if (object == nullptr)
        return es;
    bool leaveOut = false;
    if (es = erased ? Vstl::eOk : vstlCheckReadObject(object.get(), leaveOut); es != Vstl::eOk)
        return es;
    VstlDbFilePart::adopt(database_, object.release(), id.stub(), erased || leaveOut);
    return Vstl::eOk;
}

PxDbObject* VstlDxfDrawing::asObject(PxRxObject* made) {
    // An object of the type the last one had is a database object as that one was.
    if (made != nullptr && lastObjectType_ != nullptr && typeid(*made) == *lastObjectType_)
        return static_cast<PxDbObject*>(made);
    PxDbObject* object = PxDbObject::cast(made);
    lastObjectType_ = object != nullptr ? &typeid(*made) : nullptr;
    return object;
}

std::unique_ptr<PxDbObject> VstlDxfDrawing::readObjectOf(const std::string& className,
                                                         Vstl::ErrorStatus& es) {
    es = Vstl::eBadDxfFile;
    std::unique_ptr<PxDbObject> object;
    // Objects of one class mostly come in runs: the class of the last one is kept at hand.
    if (className != lastClassName_) {
        lastClassName_ = className;
        lastObjectType_ = nullptr;
        lastUnknown_ = unknown_.find(className);
        lastClass_ = classes_.find(className);
    }
    if (lastUnknown_ != unknown_.end()) {
        es = VstlDxfProxyData::read(lastUnknown_->second, filer_.takeObjectItems(), &database_,
                                    object);
        return object;
    }
    if (lastClass_ == classes_.end())
        return nullptr;
    PxRxObject* made = lastClass_->second->create();
    object.reset(asObject(made));
    if (object == nullptr) {
        delete made;
        return nullptr;
    }
    if (object->dxfIn(&filer_) != Vstl::eOk || !filer_.atEndOfObject())
        return nullptr;
    es = Vstl::eOk;
    return object;
}

Vstl::ErrorStatus vstlDxfReadText(PxDbDatabase& database, const std::string& text) {
    std::vector<VstlDxfItem> items;
    // The text reader is given the database too, so the database is cleared when it fails. Later
    // faults are cleared by VstlDxfDrawing::read itself.
    if (VstlDxfText::read(text, &database, items) != Vstl::eOk) {
        VstlDbFilePart::clear(database);
        return Vstl::eBadDxfFile;
    }
    VstlDxfItemFiler filer(&database, std::move(items));
    return VstlDxfDrawing::read(database, filer);
}

Vstl::ErrorStatus vstlDxfReadStream(PxDbDatabase& database, std::istream& in) {
    VstlDxfTextReader text(in, &database);
    VstlDxfItemFiler filer(&database, text);
    Vstl::ErrorStatus es = VstlDxfDrawing::read(database, filer);
    // Text that is not items anywhere in the file makes the whole file unsound.
    if (text.failed()) {
        VstlDbFilePart::clear(database);
        return Vstl::eBadDxfFile;
    }
    return es;
}

Vstl::ErrorStatus vstlDxfWriteStream(PxDbDatabase& database, std::ostream& out) {
    VstlDxfTextWriter text(out, &database);
    VstlDxfItemFiler filer(&database, text);
    Vstl::ErrorStatus es = VstlDxfDrawing::write(database, filer);
    if (es != Vstl::eOk)
        return es;
    return text.flush() ? Vstl::eOk : Vstl::eFileWriteError;
}
