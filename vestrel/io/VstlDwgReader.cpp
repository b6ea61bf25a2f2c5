/*
 * Turns the bytes of a drawing file into the objects of a database, going forward through them
 * once after the checksum has passed. The static read checks the preamble, steps over the preview
 * and lets readAll take the header part, the class table and the object records in that order,
 * since each record names its class by an index into the table. The main filer walks the whole
 * stream, while a second one, confined to a single record, reads that object's fields. A class
 * that is not registered yields proxies that carry the original data along. A fault found after
 * the preamble and preview checks empties the database.
 */
#include "io/VstlDwgReader.h"

#include "PxDbEntity.h"
#include "PxDbProxyObject.h"
#include "PxRxClass.h"
#include "PxRxDictionary.h"
#include "db/VstlFieldCheck.h"
#include "io/VstlDbFilePart.h"
#include "io/VstlDwgFileFiler.h"
#include "io/VstlDwgFormat.h"

#include <algorithm>
#include <cstring>

namespace {

// Copies the bytes because a value may lie at an offset its type is not aligned for, such as the
// 8-byte length at offset 12. The caller makes sure that sizeof(T) bytes exist there.
template <typename T> T readRaw(const std::uint8_t* bytes, std::size_t at) {
    T value{};
    std::memcpy(&value, bytes + at, sizeof value);
    return value;
}

bool isKnownVersion(std::int32_t version) {
    return version >= PxDb::kDwgVer13 && version <= PxDb::kDwgCurrent;
}

// A proxy reads the part its host base class knows and keeps the rest unchanged: the bytes, and
// the ids with their kinds.
template <typename Proxy, typename Base>
void readProxy(Proxy* proxy, VstlDwgFileFiler* filer, std::size_t size, PxDbProxyData data) {
    // The qualified call reads the host base class's part alone; a virtual call would end in the
    // proxy's own override.
    proxy->Base::dwgInFields(filer);
    if (filer->filerStatus() != Vstl::eOk)
        return;
    const std::int64_t at = filer->tell();
    // Keeps the subtraction below from wrapping round to a huge size.
    if (at < 0 || static_cast<std::size_t>(at) > size) {
        filer->setFilerStatus(Vstl::eDwgNotRecoverable);
        return;
    }
    // What the base class left belongs to the original: of a 200-byte record with 60 bytes read,
    // 140 are kept. Taking them all also brings the filer to the record's end, which readFields
    // demands.
    data.data.assign(size - static_cast<std::size_t>(at), 0);
    filer->readBytes(data.data.data(), static_cast<std::uint32_t>(data.data.size()));
    const std::vector<VstlFiledReference>& references = filer->references();
    // Starts behind the ids the base class took: of 5 ids with 2 read, those at 2, 3 and 4 are
    // kept. The ids and their kinds are parallel lists and must grow together, as the writer pairs
    // them by index.
    for (std::size_t i = filer->referencesRead(); i < references.size(); ++i) {
        data.references.append(references[i].id);
        data.referenceKinds.append(static_cast<int>(references[i].kind));
    }
    proxy->setProxyData(data);
}

} // namespace

// Fills in what the class table knows; readProxy adds the bytes and ids. The writer needs the
// original class name to file the proxy under its class again, and readClasses lets no empty name
// through.
PxDbProxyData VstlDwgReader::proxyDataOf(const ClassEntry& entry) {
    PxDbProxyData data;
    data.originalClassName = entry.name;
    data.originalDxfName = entry.dxfName;
    data.applicationDescription = entry.appName;
    data.proxyFlags = entry.proxyFlags;
    return data;
}

Vstl::ErrorStatus VstlDwgReader::read(PxDbDatabase& database,
                                      const std::vector<std::uint8_t>& bytes) {
    return read(database, bytes.data(), bytes.size());
}

Vstl::ErrorStatus VstlDwgReader::read(PxDbDatabase& database, const std::uint8_t* bytes,
                                      std::size_t count,
                                      const std::function<void(std::size_t)>& release) {
    PxDb::DwgVersion version = PxDb::kDwgCurrent;
    if (Vstl::ErrorStatus es = checkPreamble(bytes, count, version); es != Vstl::eOk)
        return es;
    std::uint32_t formatVersion = 0;
    std::memcpy(&formatVersion, bytes + sizeof VstlDwgFormat::kMagic, sizeof formatVersion);
    // The checksum is not part of the stream. checkHeader has made sure that preamble and checksum
    // both fit, so the differences taken from here do not wrap.
    const std::size_t streamEnd = count - VstlDwgFormat::kChecksumSize;
    std::size_t streamStart = VstlDwgFormat::kPreambleSize;
    // The preview is for browsers; reading the drawing steps over it.
    if (formatVersion >= VstlDwgFormat::kPreviewVersion) {
        // The length field itself must fit before it is read, which also keeps the subtraction of
        // 4 below from wrapping. With 100 bytes in the stream, a preview may take at most 96.
        if (streamEnd - streamStart < 4)
            return Vstl::eDwgNotRecoverable;
        const auto previewLength = readRaw<std::uint32_t>(bytes, streamStart);
        if (previewLength > streamEnd - streamStart - 4)
            return Vstl::eDwgNotRecoverable;
        streamStart += 4 + previewLength;
    }
    // The filer's positions count from streamStart, not from the start of the file.
    VstlDwgFileFiler filer(&database, bytes + streamStart, streamEnd - streamStart);
    filer.setDwgVersion(version);
    VstlDwgReader reader(database, filer);
    reader.inlineIds_ = formatVersion <= VstlDwgFormat::kInlineIdsVersion;
    reader.release_ = release;
    const Vstl::ErrorStatus es = vstlReadChecked([&] {
        return VstlDbFilePart::withoutUndo(database, [&reader] { return reader.readAll(); });
    });
    // Objects read before the fault are already in the database, so it has to be cleared. The
    // returns above come before anything is put into it.
    if (es != Vstl::eOk) {
        VstlDbFilePart::clear(database);
        return es;
    }
    database.fileHistory().originalFileVersion = version;
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDwgReader::checkHeader(const std::uint8_t* bytes, std::size_t available,
                                             std::uint64_t fileSize) {
    constexpr std::size_t kMagicSize = sizeof VstlDwgFormat::kMagic;
    // The size is tested first so that memcmp stays within the available bytes.
    if (available < kMagicSize || std::memcmp(bytes, VstlDwgFormat::kMagic, kMagicSize) != 0)
        return Vstl::eNotThatKindOfFile;
    if (available < VstlDwgFormat::kPreambleSize ||
        fileSize < VstlDwgFormat::kPreambleSize + VstlDwgFormat::kChecksumSize)
        return Vstl::eEndOfFile;
    if (readRaw<std::uint32_t>(bytes, kMagicSize) > VstlDwgFormat::kFormatVersion)
        return Vstl::eInvalidFileVersion;
    const auto length = readRaw<std::uint64_t>(bytes, kMagicSize + 4);
    // A file cut short and one with extra bytes get different statuses: with a recorded length of
    // 1000, 900 bytes give eEndOfFile and 1100 give eBadFileHeader.
    if (length > fileSize)
        return Vstl::eEndOfFile;
    if (length < fileSize)
        return Vstl::eBadFileHeader;
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDwgReader::checkPreamble(const std::uint8_t* bytes, std::size_t count,
                                               PxDb::DwgVersion& version) {
    constexpr std::size_t kMagicSize = sizeof VstlDwgFormat::kMagic;
    if (Vstl::ErrorStatus es = checkHeader(bytes, count, count); es != Vstl::eOk)
        return es;
    const std::size_t crcAt = count - VstlDwgFormat::kChecksumSize;
    // Covers everything ahead of the checksum, the recorded length included, so the writer must
    // fill in the length before it computes this value.
    if (VstlDwgFormat::crc32(bytes, crcAt) != readRaw<std::uint32_t>(bytes, crcAt))
        return Vstl::eDwgCRCError;
    // Behind the magic come the format version (4 bytes) and the length (8 bytes): with the
    // magic's 8 bytes, the drawing version is at offset 20.
    const auto code = readRaw<std::int32_t>(bytes, kMagicSize + 4 + 8);
    if (!isKnownVersion(code))
        return Vstl::eInvalidDwgVersion;
    version = static_cast<PxDb::DwgVersion>(code);
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDwgReader::readAll() {
    VstlFieldCheck::current()->setObject("Header");
    VstlDbFilePart::read(database_, filer_);
    if (filer_.filerStatus() != Vstl::eOk)
        return Vstl::eBadFileHeader;
    if (Vstl::ErrorStatus es = readClasses(); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = readObjects(); es != Vstl::eOk)
        return es;
    // Bytes left over behind the last object mean that the counts and the contents disagree.
    if (filer_.tell() != static_cast<std::int64_t>(filer_.contentSize()))
        return Vstl::eDwgNotRecoverable;
    return VstlDbFilePart::hasSoundStandardIds(database_) ? Vstl::eOk : Vstl::eDwgNotRecoverable;
}

// Gives null also for a class that cannot make objects or does not derive from the base the file's
// entity flag calls for. The objects are then read as proxies instead of being refused.
const PxRxClass* VstlDwgReader::registeredClass(const char* name, bool entity) {
    const auto* rxClass = static_cast<const PxRxClass*>(pxrxClassDictionary()->at(name));
    if (rxClass == nullptr || rxClass->constructor() == nullptr)
        return nullptr;
    const PxRxClass* base = entity ? PxDbEntity::desc() : PxDbObject::desc();
    return rxClass->isDerivedFrom(base) ? rxClass : nullptr;
}

Vstl::ErrorStatus VstlDwgReader::readClasses() {
    VstlFieldCheck::current()->setObject("Class table");
    std::uint32_t count = 0;
    filer_.readUInt32(&count);
    // Tested before the resize, so a damaged count cannot claim memory for its entries.
    if (count > VstlDwgFormat::kMaxClasses)
        return Vstl::eDwgNotRecoverable;
    classes_.resize(count);
    for (ClassEntry& entry : classes_) {
        filer_.readString(entry.name);
        filer_.readString(entry.dxfName);
        filer_.readString(entry.appName);
        filer_.readInt32(&entry.proxyFlags);
        filer_.readBool(&entry.entity);
        if (filer_.filerStatus() != Vstl::eOk || entry.name.IsEmpty())
            return Vstl::eDwgNotRecoverable;
        entry.rxClass = registeredClass(entry.name, entry.entity);
    }
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDwgReader::readObjects() {
    std::uint32_t count = 0;
    filer_.readUInt32(&count);
    // A damaged count cannot take more room than the bytes left can hold objects.
    const std::size_t left = filer_.contentSize() - static_cast<std::size_t>(filer_.tell());
    // Only the reservation is capped. The loop still goes by the stored count, and one that is too
    // high fails in readObject when the bytes run out.
    VstlDbFilePart::reserveHandles(
        database_, std::min<std::size_t>(count, left / VstlDwgFormat::kSmallestObjectSize));
    // The objects' records are read in order: what lies behind the one read next is done with.
    constexpr std::size_t kReleaseStep = 4u << 20;
    std::size_t released = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(filer_.tell());
        // Tested between objects, when no record is in use. If the first call comes at 5 MiB, the
        // next comes at 9 MiB or later.
        if (release_ && at - released >= kReleaseStep) {
            // The position does not count a preview, so with one the number told falls short of
            // the bytes really read, which holds back some of them but gives up none too early.
            release_(VstlDwgFormat::kPreambleSize + at);
            released = at;
        }
        if (Vstl::ErrorStatus es = readObject(); es != Vstl::eOk)
            return es;
    }
    // With a count of 0 the loop makes no check, so a filer that failed on the count itself shows
    // up here.
    return filer_.filerStatus() == Vstl::eOk ? Vstl::eOk : Vstl::eDwgNotRecoverable;
}

std::unique_ptr<PxDbObject> VstlDwgReader::newObject(ClassEntry& entry) {
    if (entry.rxClass == nullptr) {
        if (entry.entity)
            return std::make_unique<PxDbProxyEntity>();
        return std::make_unique<PxDbProxyObject>();
    }
    // The first object of a class goes through cast, and its type is remembered in the entry;
    // later ones of exactly that type skip the cast.
    PxRxObject* made = entry.rxClass->create();
    // An object of the type the class made before is a database object as that one was.
    if (made != nullptr && entry.objectType != nullptr && typeid(*made) == *entry.objectType)
        return std::unique_ptr<PxDbObject>(static_cast<PxDbObject*>(made));
    PxDbObject* object = PxDbObject::cast(made);
    if (object == nullptr) {
        // The object is not a database object and no one else owns it yet.
        delete made;
        return nullptr;
    }
    entry.objectType = &typeid(*made);
    return std::unique_ptr<PxDbObject>(object);
}

Vstl::ErrorStatus VstlDwgReader::readObject() {
    std::uint32_t classIndex = 0;
    std::uint64_t handle = 0;
    bool erased = false;
    std::uint32_t size = 0;
    filer_.readUInt32(&classIndex);
    filer_.readUInt64(&handle);
    filer_.readBool(&erased);
    filer_.readUInt32(&size);
    const std::int64_t at = filer_.tell();
    const std::size_t left = filer_.contentSize() - static_cast<std::size_t>(at);
    // Nothing from the record is used before these tests: with 3 classes the index must be 0 to 2,
    // and the fields must lie within the bytes left.
    if (filer_.filerStatus() != Vstl::eOk || classIndex >= classes_.size() || handle == 0 ||
        size > left || size > VstlDwgFormat::kMaxObjectSize)
        return Vstl::eDwgNotRecoverable;
    PxDbStub* stub = database_.stubOf(PxDbHandle(handle));
    // A stub without an object is accepted: its handle is known already, and this record supplies
    // the object.
    if (stub != nullptr && stub->object != nullptr)
        return Vstl::eDwgNotRecoverable; // two objects with one handle
    ClassEntry& entry = classes_[classIndex];
    std::unique_ptr<PxDbObject> object = newObject(entry);
    if (object == nullptr)
        return Vstl::eDwgNotRecoverable;
    VstlFieldCheck::current()->setObject(handle, entry.name);
    const Record record{filer_.content() + at, size};
    // The ids are stored behind the fields but are needed while the fields are read, so the main
    // filer steps over the fields and fetches the ids first.
    filer_.seek(size, PxDb::kSeekFromCurrent);
    if (!inlineIds_ && filer_.readReferences(references_) != Vstl::eOk)
        return Vstl::eDwgNotRecoverable;
    if (Vstl::ErrorStatus es = readFields(object.get(), entry, record); es != Vstl::eOk)
        return es;
    // An erased object is not drawn or used: one that RECOVER left out stays in the file so.
    bool leaveOut = false;
    if (Vstl::ErrorStatus es = erased ? Vstl::eOk : vstlCheckReadObject(object.get(), leaveOut);
        es != Vstl::eOk)
        return es;
    erased = erased || leaveOut;
    if (stub == nullptr) {
        PxDbObjectId id;
        database_.getPxDbObjectId(id, true, PxDbHandle(handle));
        stub = id.stub();
    }
    // Ownership passes to the database here; on the returns above, the unique_ptr frees the
    // object.
    VstlDbFilePart::adopt(database_, object.release(), stub, erased);
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDwgReader::readFields(PxDbObject* object, const ClassEntry& entry,
                                            const Record& record) {
    const std::size_t size = record.size;
    // Taken before the list is moved into the filer, as its size cannot be relied on afterwards.
    const std::size_t numReferences = references_.size();
    VstlDwgFileFiler filer(&database_, record.fields, record.size);
    if (!inlineIds_)
        filer.keepReferencesApart(std::move(references_));
    const Vstl::ErrorStatus es = readFields(object, entry, filer, size, numReferences);
    // The buffer serves the next object.
    if (!inlineIds_)
        references_ = filer.takeReferences();
    return es;
}

Vstl::ErrorStatus VstlDwgReader::readFields(PxDbObject* object, const ClassEntry& entry,
                                            VstlDwgFileFiler& filer, std::size_t size,
                                            std::size_t numReferences) {
    PxDb::MaintenanceReleaseVersion maintenance = PxDb::kMReleaseCurrent;
    PxDb::DwgVersion version = PxDb::kDwgCurrent;
    // The record's filer must read by the file's version, not the current one, since it is a filer
    // of its own.
    filer_.dwgVersion(version, maintenance);
    filer.setDwgVersion(version);
    // A class reads all of its ids; a proxy keeps those its base class does not read.
    if (entry.rxClass != nullptr) {
        // If 3 ids are stored and the class reads 2, its fields were not understood as written.
        // Inline ids lie among the fields, so there is no separate count to compare.
        if (object->dwgInFields(&filer) == Vstl::eOk && !inlineIds_ &&
            filer.referencesRead() != numReferences)
            return Vstl::eDwgNotRecoverable;
    } else if (auto* proxyEntity = PxDbProxyEntity::cast(object))
        readProxy<PxDbProxyEntity, PxDbEntity>(proxyEntity, &filer, size, proxyDataOf(entry));
    else
        readProxy<PxDbProxyObject, PxDbObject>(PxDbProxyObject::cast(object), &filer, size,
                                               proxyDataOf(entry));
    // An object must read exactly its own fields.
    if (filer.filerStatus() != Vstl::eOk || filer.tell() != static_cast<std::int64_t>(size))
        return Vstl::eDwgNotRecoverable;
    return Vstl::eOk;
}
