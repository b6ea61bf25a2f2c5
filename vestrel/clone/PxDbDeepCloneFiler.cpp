/*
 * Records the object references that an object files while also keeping everything it writes.
 * Values go straight to an in-memory buffer that the read methods read back. Id writes pass
 * through collect first, which appends the id and its kind to references_ in filing order. Two
 * separate cursors then walk that one list, one stopping at ownership ids and the other at hard
 * pointers, so either walk can run without disturbing the other. File the object first and walk
 * afterwards.
 */
#include "PxDbDeepCloneFiler.h"

#include "PxRxClass.h"
#include "db/VstlDbMemoryFiler.h"

// Defined here rather than in the header, so the memory filer stays a private detail of this
// source file.
class PxDbDeepCloneFiler::Buffer : public VstlDbMemoryFiler {
public:
    explicit Buffer(PxDb::FilerType type) : VstlDbMemoryFiler(type) {}
};

PXRX_NO_CONS_DEFINE_MEMBERS(PxDbDeepCloneFiler, PxDbDwgFiler)

PxDbDeepCloneFiler::PxDbDeepCloneFiler(PxDb::FilerType type)
    : buffer_(std::make_unique<Buffer>(type)) {}

// Defaulted here because destroying the buffer needs the full type of Buffer, which is known only
// in this file.
PxDbDeepCloneFiler::~PxDbDeepCloneFiler() = default;

// Null ids are left out, so neither walk hands one back. Repeats are kept: an id filed twice is
// returned twice, and callers that need unique ids must filter them.
void PxDbDeepCloneFiler::collect(const PxDbObjectId& id, PxDb::ObjectIdKind kind) {
    if (!id.isNull())
        references_.push_back({id, kind});
}

namespace {

bool isOwnership(PxDb::ObjectIdKind kind) {
    return kind == PxDb::ObjectIdKind::kHardOwnership || kind == PxDb::ObjectIdKind::kSoftOwnership;
}

} // namespace

// Looks ahead without moving nextOwned_. With a hard pointer A and then a soft ownership B on
// file, the scan starts at 0 and finds B at 1. Once getNextOwnedObject has returned B, the cursor
// is 2 and the answer is false.
bool PxDbDeepCloneFiler::moreOwnedObjects() const {
    for (std::size_t i = nextOwned_; i < references_.size(); ++i) {
        if (isOwnership(references_[i].kind))
            return true;
    }
    return false;
}

// Consumes entries up to and including the next ownership id, hard or soft. Pointers passed on the
// way are skipped for this walk only. At the end it returns false and leaves id as it was.
bool PxDbDeepCloneFiler::getNextOwnedObject(PxDbObjectId& id) {
    while (nextOwned_ < references_.size()) {
        const Reference& reference = references_[nextOwned_++];
        if (isOwnership(reference.kind)) {
            id = reference.id;
            return true;
        }
    }
    return false;
}

// Takes hard pointers alone. Hard ownership ids belong to the other walk, and soft pointers come
// out of neither.
bool PxDbDeepCloneFiler::getNextHardObject(PxDbObjectId& id) {
    while (nextHard_ < references_.size()) {
        const Reference& reference = references_[nextHard_++];
        if (reference.kind == PxDb::ObjectIdKind::kHardPointer) {
            id = reference.id;
            return true;
        }
    }
    return false;
}

// Only the read position of the buffer goes back. Both reference cursors stay where they are, so
// this does not restart a walk.
void PxDbDeepCloneFiler::rewind() {
    buffer_->rewind();
}

// Status lives in the buffer alone. collect does not consult it, so ids written after a failure
// are still recorded.
Vstl::ErrorStatus PxDbDeepCloneFiler::filerStatus() const {
    return buffer_->filerStatus();
}
PxDb::FilerType PxDbDeepCloneFiler::filerType() const {
    return buffer_->filerType();
}
void PxDbDeepCloneFiler::setFilerStatus(Vstl::ErrorStatus status) {
    buffer_->setFilerStatus(status);
}
void PxDbDeepCloneFiler::resetFilerStatus() {
    buffer_->resetFilerStatus();
}

// The reference is recorded before the write and whatever the write returns. A null id is dropped
// by collect but still reaches the buffer, which keeps later reads in step with what was written.
#define VSTL_CLONE_FILER_ID(READ, WRITE, KIND)                                                     \
    Vstl::ErrorStatus PxDbDeepCloneFiler::READ(PxDbObjectId* id) {                                 \
        return buffer_->READ(id);                                                                  \
    }                                                                                              \
    Vstl::ErrorStatus PxDbDeepCloneFiler::WRITE(const PxDbObjectId& id) {                          \
        collect(id, PxDb::ObjectIdKind::KIND);                                                     \
        return buffer_->WRITE(id);                                                                 \
    }
VSTL_CLONE_FILER_ID(readHardOwnershipId, writeHardOwnershipId, kHardOwnership)
VSTL_CLONE_FILER_ID(readSoftOwnershipId, writeSoftOwnershipId, kSoftOwnership)
VSTL_CLONE_FILER_ID(readHardPointerId, writeHardPointerId, kHardPointer)
VSTL_CLONE_FILER_ID(readSoftPointerId, writeSoftPointerId, kSoftPointer)
#undef VSTL_CLONE_FILER_ID

#define VSTL_CLONE_FILER_VALUE(READ, WRITE, READ_TYPE, WRITE_TYPE)                                 \
    Vstl::ErrorStatus PxDbDeepCloneFiler::READ(READ_TYPE value) {                                  \
        return buffer_->READ(value);                                                               \
    }                                                                                              \
    Vstl::ErrorStatus PxDbDeepCloneFiler::WRITE(WRITE_TYPE value) {                                \
        return buffer_->WRITE(value);                                                              \
    }
VSTL_CLONE_FILER_VALUE(readInt8, writeInt8, std::int8_t*, std::int8_t)
VSTL_CLONE_FILER_VALUE(readString, writeString, CString&, const CString&)
VSTL_CLONE_FILER_VALUE(readString, writeString, char**, const char*)
VSTL_CLONE_FILER_VALUE(readBChunk, writeBChunk, PxBinaryChunk*, const PxBinaryChunk&)
VSTL_CLONE_FILER_VALUE(readPxDbHandle, writePxDbHandle, PxDbHandle*, const PxDbHandle&)
VSTL_CLONE_FILER_VALUE(readInt64, writeInt64, std::int64_t*, std::int64_t)
VSTL_CLONE_FILER_VALUE(readInt32, writeInt32, std::int32_t*, std::int32_t)
VSTL_CLONE_FILER_VALUE(readInt16, writeInt16, std::int16_t*, std::int16_t)
VSTL_CLONE_FILER_VALUE(readUInt64, writeUInt64, std::uint64_t*, std::uint64_t)
VSTL_CLONE_FILER_VALUE(readUInt32, writeUInt32, std::uint32_t*, std::uint32_t)
VSTL_CLONE_FILER_VALUE(readUInt16, writeUInt16, std::uint16_t*, std::uint16_t)
VSTL_CLONE_FILER_VALUE(readUInt8, writeUInt8, std::uint8_t*, std::uint8_t)
VSTL_CLONE_FILER_VALUE(readBoolean, writeBoolean, BOOL*, BOOL)
VSTL_CLONE_FILER_VALUE(readBool, writeBool, bool*, bool)
VSTL_CLONE_FILER_VALUE(readDouble, writeDouble, double*, double)
VSTL_CLONE_FILER_VALUE(readPoint2d, writePoint2d, PxGePoint2d*, const PxGePoint2d&)
VSTL_CLONE_FILER_VALUE(readPoint3d, writePoint3d, PxGePoint3d*, const PxGePoint3d&)
VSTL_CLONE_FILER_VALUE(readVector2d, writeVector2d, PxGeVector2d*, const PxGeVector2d&)
VSTL_CLONE_FILER_VALUE(readVector3d, writeVector3d, PxGeVector3d*, const PxGeVector3d&)
VSTL_CLONE_FILER_VALUE(readScale3d, writeScale3d, PxGeScale3d*, const PxGeScale3d&)
VSTL_CLONE_FILER_VALUE(readAddress, writeAddress, void**, const void*)
#undef VSTL_CLONE_FILER_VALUE

Vstl::ErrorStatus PxDbDeepCloneFiler::readBytes(void* buffer, std::uint32_t count) {
    return buffer_->readBytes(buffer, count);
}
// Raw bytes are not searched for references, so an id has to go through one of the four id writers
// to be seen by the walks.
Vstl::ErrorStatus PxDbDeepCloneFiler::writeBytes(const void* buffer, std::uint32_t count) {
    return buffer_->writeBytes(buffer, count);
}
// Moves within the buffer only. Ids written again after seeking back are appended to references_ a
// second time instead of replacing the earlier entries.
Vstl::ErrorStatus PxDbDeepCloneFiler::seek(std::int64_t offset, int method) {
    return buffer_->seek(offset, method);
}
std::int64_t PxDbDeepCloneFiler::tell() const {
    return buffer_->tell();
}
