/*
 * Files object ids as handle numbers and turns them back into ids of the database being read. Ids
 * take one of two paths: among the other bytes, or, after keepReferencesApart, through
 * references_, which writeId appends to and readId consumes by position. writeReferences and
 * readReferences carry such a list through the byte stream. Handles are resolved while the list is
 * read, so readId later hands out finished ids.
 */
#include "io/VstlDwgFileFiler.h"

#include "db/VstlFieldCheck.h"

#include "PxDbDatabase.h"

#include <cstring>

namespace {

// A reference takes a kind byte and a handle; a count above what is left is damage.
constexpr std::size_t kReferenceSize = 1 + 8;

} // namespace

Vstl::ErrorStatus VstlDwgFileFiler::dwgVersion(PxDb::DwgVersion& version,
                                               PxDb::MaintenanceReleaseVersion& maintenance) const {
    version = version_;
    maintenance = PxDb::kMReleaseCurrent;
    return Vstl::eOk;
}

bool VstlDwgFileFiler::ours(const PxDbObjectId& id) const {
    // A reference into another database cannot be kept in this drawing's file.
    return !id.isNull() && id.database() == database_;
}

Vstl::ErrorStatus VstlDwgFileFiler::writeId(const PxDbObjectId& id, PxDb::ObjectIdKind kind) {
    if (apart_) {
        // An id of another database still gets an entry, a null one. Leaving it out would shift
        // every later id by one place for the reader.
        references_.push_back({kind, ours(id) ? id : PxDbObjectId::kNull});
        return filerStatus();
    }
    return writeUInt64(ours(id) ? id.handle().value() : 0);
}

// Handle 0 stands for the null id. A filer made for writing has no readInto_ and also yields null.
Vstl::ErrorStatus VstlDwgFileFiler::idOfHandle(std::uint64_t value, PxDbObjectId* id) {
    *id = PxDbObjectId::kNull;
    if (value == 0 || readInto_ == nullptr)
        return Vstl::eOk;
    return readInto_->getPxDbObjectId(*id, true, PxDbHandle(value));
}

// The kind is not compared with the stored one: position alone decides which id is returned, so a
// class must read its ids in the order it wrote them.
Vstl::ErrorStatus VstlDwgFileFiler::readId(PxDbObjectId* id, PxDb::ObjectIdKind) {
    if (apart_) {
        if (filerStatus() != Vstl::eOk)
            return filerStatus();
        if (nextReference_ >= references_.size()) {
            setFilerStatus(Vstl::eEndOfFile);
            return filerStatus();
        }
        *id = references_[nextReference_++].id;
        return Vstl::eOk;
    }
    std::uint64_t value = 0;
    if (Vstl::ErrorStatus es = readUInt64(&value); es != Vstl::eOk)
        return es;
    return idOfHandle(value, id);
}

void VstlDwgFileFiler::writeReferences(const std::vector<VstlFiledReference>& references) {
    writeUInt32(static_cast<std::uint32_t>(references.size()));
    for (const VstlFiledReference& reference : references) {
        writeUInt8(static_cast<std::uint8_t>(reference.kind));
        writeUInt64(ours(reference.id) ? reference.id.handle().value() : 0);
    }
}

Vstl::ErrorStatus VstlDwgFileFiler::readReferences(std::vector<VstlFiledReference>& references) {
    references.clear();
    std::uint32_t count = 0;
    if (Vstl::ErrorStatus es = readUInt32(&count); es != Vstl::eOk)
        return es;
    const std::size_t left = contentSize() - static_cast<std::size_t>(tell());
    // Dividing what is left avoids a product that could overflow, and refuses a bad count before
    // memory is reserved. With 20 bytes left, 20 / 9 allows 2 references, so a count of 3 fails.
    if (count > left / kReferenceSize) {
        setFilerStatus(Vstl::eEndOfFile);
        return filerStatus();
    }
    // The bytes are all there (checked above): each reference is taken from them directly.
    const std::uint8_t* at = content() + tell();
    references.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i, at += kReferenceSize) {
        const std::uint8_t kind = at[0];
        std::uint64_t handle = 0;
        // The handle starts one byte into the entry and may be unaligned, hence the copy.
        std::memcpy(&handle, at + 1, sizeof handle);
        if (kind > static_cast<std::uint8_t>(PxDb::ObjectIdKind::kSoftPointer)) {
            setFilerStatus(Vstl::eInvalidInput);
            return filerStatus();
        }
        VstlFiledReference reference{static_cast<PxDb::ObjectIdKind>(kind), {}};
        if (Vstl::ErrorStatus es = idOfHandle(handle, &reference.id); es != Vstl::eOk) {
            setFilerStatus(es);
            return es;
        }
        references.push_back(reference);
    }
    // The loop read through its own pointer, so the filer's position still stands after the count.
    // Three references move it on by 27 bytes.
    seek(static_cast<std::int64_t>(count * kReferenceSize), PxDb::kSeekFromCurrent);
    return filerStatus();
}

Vstl::ErrorStatus VstlDwgFileFiler::readString(CString& value) {
    if (Vstl::ErrorStatus es = VstlDbMemoryFiler::readString(value); es != Vstl::eOk)
        return es;
    // Built with the stored length, so that the search sees a NUL inside the text instead of
    // ending at it.
    const std::string_view text(value.GetString(), static_cast<std::size_t>(value.GetLength()));
    const std::size_t nul = text.find('\0');
    if (nul == std::string_view::npos)
        return Vstl::eOk;
    if (!vstlFieldOutOfDomain("a text", "\"" + std::string(text.substr(0, nul)) + "\\0...\"")) {
        setFilerStatus(Vstl::eDwgNeedsRecovery);
        return filerStatus();
    }
    // For a text of A, B, NUL, C the NUL is at 2 and "AB" is kept.
    value = value.Left(static_cast<int>(nul));
    return Vstl::eOk;
}
