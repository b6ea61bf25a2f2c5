#include "io/VstlDxfDwgAdapter.h"

#include "PxDbDxfFiler.h"
#include "PxResBuf.h"
#include "io/VstlDxfItemFiler.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <typeinfo>

namespace {

// The group code of each value kind.
enum Code {
    // The names matter as much as the numbers: the macros below paste k in front of a method's
    // value name to find its code. The numbers are what next compares, so changing one makes items
    // already written under the old code unreadable.
    kString = 1,
    kPoint2d = 10,
    kPoint3d = 11,
    kVector2d = 12,
    kVector3d = 13,
    kScale3d = 14,
    kDouble = 40,
    kInt16 = 70,
    kUInt16 = 71,
    kInt32 = 90,
    kUInt32 = 91,
    kHandle = 105,
    kInt8 = 280,
    kUInt8 = 281,
    kBool = 290,
    kBoolean = 291,
    kInt64 = 300,
    kUInt64 = 301,
    kAddress = 302,
    kSoftPointer = 330,
    kHardPointer = 340,
    kSoftOwnership = 350,
    kHardOwnership = 360,
    kBinary = 1004,
};

// Has to fit the signed 16-bit length of a PxBinaryChunk, whose largest value is 32767.
constexpr std::uint32_t kChunkSize = 32000;

// A result buffer's value (not a binary chunk's) as an item.
VstlDxfItem itemOf(const PxResBuf& value) {
    VstlDxfItem item;
    item.code = value.restype;
    switch (pxutRbValueKind(value.restype)) {
    case PxRb::ValueKind::kReal:
        item.values[0] = value.resval.real;
        break;
    case PxRb::ValueKind::kPoint:
        std::copy(value.resval.point, value.resval.point + 3, item.values);
        break;
    case PxRb::ValueKind::kInt16:
        item.number = value.resval.int16;
        break;
    case PxRb::ValueKind::kInt32:
        item.number = value.resval.int32;
        break;
    case PxRb::ValueKind::kString:
        item.text = value.resval.string != nullptr ? value.resval.string : "";
        break;
    case PxRb::ValueKind::kName:
        item.stub = reinterpret_cast<PxDbStub*>(static_cast<std::intptr_t>(value.resval.name[0]));
        break;
    case PxRb::ValueKind::kBinary:
    case PxRb::ValueKind::kNone:
        break;
    }
    return item;
}

} // namespace

VstlDxfDwgAdapter::VstlDxfDwgAdapter(PxDbDxfFiler* dxf, std::vector<std::uint8_t> prefix)
    : dxf_(dxf), prefix_(PxDb::kCopyFiler, std::move(prefix)) {
    // The host's item filer hands out its items as they are kept (the class is final).
    if (dxf != nullptr && typeid(*dxf) == typeid(VstlDxfItemFiler))
        items_ = static_cast<VstlDxfItemFiler*>(dxf);
}

// Answers with the base class's descriptor, so by its runtime class the adapter is a plain DWG
// filer.
PxRxClass* VstlDxfDwgAdapter::isA() const {
    return PxDbDwgFiler::desc();
}

// Compares the read position with the size of the prefix, so the change from prefix to items
// happens by itself when the last byte is consumed: with 12 bytes, a position of 12 gives false.
// The reader must therefore consume exactly the bytes that were put in. An adapter made for
// writing has an empty prefix.
bool VstlDxfDwgAdapter::inPrefix() const {
    return prefix_.tell() < static_cast<std::int64_t>(prefix_.bytes().size());
}

// Each write method calls this exactly once per value, whatever number of items the value takes;
// otherwise a count from one pass would not fit as the skip of another.
bool VstlDxfDwgAdapter::emit() {
    // Counted before the tests, so skipped values and those of a null dxf_ count too. With skip_
    // at 2, the first two calls give false and the third, with count_ at 3, is the first to be
    // written.
    ++count_;
    return dxf_ != nullptr && count_ > skip_ && status_ == Vstl::eOk;
}

// The item is consumed even when its code is wrong; it is not pushed back. The end of the object
// also ends up here as eBadDxfSequence, because the caller asked for a value that has to exist.
bool VstlDxfDwgAdapter::next(int code, PxResBuf& item) {
    // After a failure no further item is taken, so one mismatch cannot shift later values into the
    // wrong fields.
    if (status_ != Vstl::eOk)
        return false;
    const Vstl::ErrorStatus es = dxf_->readItem(&item);
    if (es != Vstl::eOk || item.restype != code) {
        status_ = Vstl::eBadDxfSequence;
        return false;
    }
    return true;
}

const VstlDxfItem* VstlDxfDwgAdapter::madeItem(int code) {
    PxResBuf item{};
    if (!next(code, item))
        return nullptr;
    scratch_ = itemOf(item);
    return &scratch_;
}

const VstlDxfItem* VstlDxfDwgAdapter::nextItem(int code) {
    if (items_ == nullptr)
        return madeItem(code);
    if (status_ != Vstl::eOk)
        return nullptr;
    const VstlDxfItem* item = items_->readNext();
    if (item == nullptr || item->code != code) {
        status_ = Vstl::eBadDxfSequence;
        return nullptr;
    }
    return item;
}

Vstl::ErrorStatus VstlDxfDwgAdapter::readNumber(int code, std::int32_t& value) {
    const VstlDxfItem* item = nextItem(code);
    if (item == nullptr)
        return status_;
    value = pxutRbValueKind(code) == PxRb::ValueKind::kInt16
                ? static_cast<std::int16_t>(item->number)
                : item->number;
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDxfDwgAdapter::readTriple(int code, double (&values)[3]) {
    const VstlDxfItem* item = nextItem(code);
    if (item == nullptr)
        return status_;
    std::copy(item->values, item->values + 3, values);
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDxfDwgAdapter::readText(int code, std::string& text) {
    const VstlDxfItem* item = nextItem(code);
    if (item == nullptr)
        return status_;
    text = item->text.c_str(); // as a C text, like the result buffer's
    return Vstl::eOk;
}

// Shared by strings, handles, 64-bit integers and addresses, which differ only in the code and the
// text form. A skipped or merely counted value returns status_, which is eOk unless something
// failed before.
Vstl::ErrorStatus VstlDxfDwgAdapter::writeText(int code, const std::string& text) {
    return emit() ? dxf_->writeString(code, text.c_str()) : status_;
}

Vstl::ErrorStatus VstlDxfDwgAdapter::readId(int code, PxDbObjectId* id) {
    if (inPrefix()) {
        PxDbStub* stub = nullptr;
        prefix_.readAddress(reinterpret_cast<void**>(&stub));
        *id = PxDbObjectId(stub);
        return prefix_.filerStatus();
    }
    const VstlDxfItem* item = nextItem(code);
    if (item == nullptr)
        return status_;
    *id = PxDbObjectId(item->stub);
    return Vstl::eOk;
}

// The id goes to the DXF filer as an id, not as text; the filer decides how the item holds it.
Vstl::ErrorStatus VstlDxfDwgAdapter::writeId(int code, const PxDbObjectId& id) {
    return emit() ? dxf_->writeObjectId(code, id) : status_;
}

// Makes a read and write pair per id kind: HardPointer gives readHardPointerId and
// writeHardPointerId, both with kHardPointer. A new kind needs an enumerator of the matching name.
#define VSTL_ADAPTER_IDS(KIND)                                                                     \
    Vstl::ErrorStatus VstlDxfDwgAdapter::read##KIND##Id(PxDbObjectId* id) {                        \
        return readId(k##KIND, id);                                                                \
    }                                                                                              \
    Vstl::ErrorStatus VstlDxfDwgAdapter::write##KIND##Id(const PxDbObjectId& id) {                 \
        return writeId(k##KIND, id);                                                               \
    }
VSTL_ADAPTER_IDS(HardOwnership)
VSTL_ADAPTER_IDS(SoftOwnership)
VSTL_ADAPTER_IDS(HardPointer)
VSTL_ADAPTER_IDS(SoftPointer)
#undef VSTL_ADAPTER_IDS

// Integers that fit a DXF number item: TYPE, name, group code, DXF write call.
#define VSTL_ADAPTER_NUMBER(TYPE, NAME, WRITE)                                                     \
    Vstl::ErrorStatus VstlDxfDwgAdapter::read##NAME(TYPE* value) {                                 \
        if (inPrefix())                                                                            \
            return prefix_.read##NAME(value);                                                      \
        std::int32_t number = 0;                                                                   \
        if (readNumber(k##NAME, number) == Vstl::eOk)                                              \
            *value = static_cast<TYPE>(number);                                                    \
        return status_;                                                                            \
    }                                                                                              \
    Vstl::ErrorStatus VstlDxfDwgAdapter::write##NAME(TYPE value) {                                 \
        return emit() ? dxf_->WRITE(k##NAME, value) : status_;                                     \
    }
VSTL_ADAPTER_NUMBER(std::int8_t, Int8, writeInt16)
VSTL_ADAPTER_NUMBER(std::uint8_t, UInt8, writeInt16)
VSTL_ADAPTER_NUMBER(std::int16_t, Int16, writeInt16)
VSTL_ADAPTER_NUMBER(std::uint16_t, UInt16, writeUInt16)
VSTL_ADAPTER_NUMBER(std::int32_t, Int32, writeInt32)
VSTL_ADAPTER_NUMBER(std::uint32_t, UInt32, writeUInt32)
VSTL_ADAPTER_NUMBER(bool, Bool, writeBool)
VSTL_ADAPTER_NUMBER(BOOL, Boolean, writeInt16)
#undef VSTL_ADAPTER_NUMBER

// Points and vectors: TYPE, name, the members of the triple.
#define VSTL_ADAPTER_TRIPLE(TYPE, NAME, MAKE, X, Y, Z)                                             \
    Vstl::ErrorStatus VstlDxfDwgAdapter::read##NAME(TYPE* value) {                                 \
        if (inPrefix())                                                                            \
            return prefix_.read##NAME(value);                                                      \
        double v[3] = {0, 0, 0};                                                                   \
        if (readTriple(k##NAME, v) == Vstl::eOk)                                                   \
            *value = MAKE;                                                                         \
        return status_;                                                                            \
    }                                                                                              \
    Vstl::ErrorStatus VstlDxfDwgAdapter::write##NAME(const TYPE& value) {                          \
        return emit() ? dxf_->write##NAME(k##NAME, value) : status_;                               \
    }
VSTL_ADAPTER_TRIPLE(PxGePoint2d, Point2d, PxGePoint2d(v[0], v[1]), x, y, 0)
VSTL_ADAPTER_TRIPLE(PxGePoint3d, Point3d, PxGePoint3d(v[0], v[1], v[2]), x, y, z)
VSTL_ADAPTER_TRIPLE(PxGeVector2d, Vector2d, PxGeVector2d(v[0], v[1]), x, y, 0)
VSTL_ADAPTER_TRIPLE(PxGeVector3d, Vector3d, PxGeVector3d(v[0], v[1], v[2]), x, y, z)
VSTL_ADAPTER_TRIPLE(PxGeScale3d, Scale3d, PxGeScale3d(v[0], v[1], v[2]), sx, sy, sz)
#undef VSTL_ADAPTER_TRIPLE

Vstl::ErrorStatus VstlDxfDwgAdapter::readDouble(double* value) {
    if (inPrefix())
        return prefix_.readDouble(value);
    if (const VstlDxfItem* item = nextItem(kDouble))
        *value = item->values[0];
    return status_;
}

Vstl::ErrorStatus VstlDxfDwgAdapter::writeDouble(double value) {
    return emit() ? dxf_->writeDouble(kDouble, value) : status_;
}

Vstl::ErrorStatus VstlDxfDwgAdapter::readString(CString& value) {
    if (inPrefix())
        return prefix_.readString(value);
    std::string text;
    if (readText(kString, text) == Vstl::eOk)
        value = CString(text.c_str());
    return status_;
}

// Reads through the CString overload, which handles both prefix and items, then has pxutNewString
// put a copy in *value, since the local text ends with this call.
Vstl::ErrorStatus VstlDxfDwgAdapter::readString(char** value) {
    CString text;
    if (readString(text) != Vstl::eOk)
        return status_;
    return pxutNewString(text.GetString(), *value);
}

Vstl::ErrorStatus VstlDxfDwgAdapter::writeString(const CString& value) {
    return writeText(kString, value.GetString());
}

// A null pointer is filed as an empty text, so it still takes its place in the sequence and reads
// back as empty, not as null.
Vstl::ErrorStatus VstlDxfDwgAdapter::writeString(const char* value) {
    return writeText(kString, value != nullptr ? value : "");
}

Vstl::ErrorStatus VstlDxfDwgAdapter::readPxDbHandle(PxDbHandle* handle) {
    if (inPrefix())
        return prefix_.readPxDbHandle(handle);
    std::string text;
    if (readText(kHandle, text) == Vstl::eOk)
        *handle = PxDbHandle(text.c_str());
    return status_;
}

// The handle travels as its ASCII text, from which readPxDbHandle builds it again.
Vstl::ErrorStatus VstlDxfDwgAdapter::writePxDbHandle(const PxDbHandle& handle) {
    char text[32];
    handle.getIntoAsciiBuffer(text, sizeof text);
    return writeText(kHandle, text);
}

// 64-bit integers and addresses as decimal and hexadecimal texts.
Vstl::ErrorStatus VstlDxfDwgAdapter::readInt64(std::int64_t* value) {
    if (inPrefix())
        return prefix_.readInt64(value);
    std::string text;
    if (readText(kInt64, text) == Vstl::eOk)
        *value = std::strtoll(text.c_str(), nullptr, 10);
    return status_;
}

// Filed as text because a number item holds at most 32 bits: 4294967296 would not fit, but its
// decimal digits do.
Vstl::ErrorStatus VstlDxfDwgAdapter::writeInt64(std::int64_t value) {
    return writeText(kInt64, std::to_string(value));
}

Vstl::ErrorStatus VstlDxfDwgAdapter::readUInt64(std::uint64_t* value) {
    if (inPrefix())
        return prefix_.readUInt64(value);
    std::string text;
    if (readText(kUInt64, text) == Vstl::eOk)
        *value = std::strtoull(text.c_str(), nullptr, 10);
    return status_;
}

Vstl::ErrorStatus VstlDxfDwgAdapter::writeUInt64(std::uint64_t value) {
    return writeText(kUInt64, std::to_string(value));
}

Vstl::ErrorStatus VstlDxfDwgAdapter::readAddress(void** value) {
    if (inPrefix())
        return prefix_.readAddress(value);
    std::string text;
    if (readText(kAddress, text) == Vstl::eOk)
        *value = reinterpret_cast<void*>(std::strtoull(text.c_str(), nullptr, 16));
    return status_;
}

// Writes hexadecimal digits without a 0x prefix, to be read back in base 16: address 255 becomes
// "ff". The buffer has ample room for the 16 digits of a 64-bit address and the terminator.
Vstl::ErrorStatus VstlDxfDwgAdapter::writeAddress(const void* value) {
    char text[32];
    std::snprintf(text, sizeof text, "%" PRIxPTR, reinterpret_cast<std::uintptr_t>(value));
    return writeText(kAddress, text);
}

// From an item, the bytes are copied into a malloc buffer that the adapter does not keep, so
// whoever holds the chunk has to release it.
Vstl::ErrorStatus VstlDxfDwgAdapter::readBChunk(PxBinaryChunk* chunk) {
    if (inPrefix())
        return prefix_.readBChunk(chunk);
    PxResBuf item{};
    if (!next(kBinary, item))
        return status_;
    const std::int16_t length = item.resval.binary.length;
    chunk->length = length;
    // Asks for at least one byte because malloc(0) may return null, which would make an empty
    // chunk look like a failed allocation.
    chunk->bytes = static_cast<char*>(std::malloc(length > 0 ? length : 1));
    if (chunk->bytes == nullptr)
        return status_ = Vstl::eOutOfMemory;
    if (length > 0)
        std::memcpy(chunk->bytes, item.resval.binary.bytes, static_cast<std::size_t>(length));
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDxfDwgAdapter::writeBChunk(const PxBinaryChunk& chunk) {
    return emit() ? dxf_->writeBinaryChunk(kBinary, chunk) : status_;
}

// Gathers chunks until exactly count bytes are there. The chunks may be of other sizes than
// writeBytes makes, as long as their sum is count. A count of 0 takes no item, just as writeBytes
// writes none.
Vstl::ErrorStatus VstlDxfDwgAdapter::readBytes(void* buffer, std::uint32_t count) {
    if (inPrefix())
        return prefix_.readBytes(buffer, count);
    auto* bytes = static_cast<char*>(buffer);
    for (std::uint32_t done = 0; done < count;) {
        PxResBuf item{};
        if (!next(kBinary, item))
            return status_;
        // A negative length is treated as 0, so that the cast to unsigned cannot turn it into a
        // huge size.
        const auto length =
            static_cast<std::uint32_t>(std::max<std::int16_t>(item.resval.binary.length, 0));
        // An empty chunk would never move done forward, and a chunk longer than the rest would run
        // past the caller's buffer. With count 100 and done 80, a chunk of 21 bytes is refused.
        if (length == 0 || length > count - done)
            return status_ = Vstl::eBadDxfSequence;
        std::memcpy(bytes + done, item.resval.binary.bytes, length);
        done += length;
    }
    return status_;
}

// Splits the buffer into chunks: 70000 bytes become items of 32000, 32000 and 6000 bytes. emit is
// asked once for the whole buffer, so it counts as one value.
Vstl::ErrorStatus VstlDxfDwgAdapter::writeBytes(const void* buffer, std::uint32_t count) {
    if (!emit())
        return status_;
    const auto* bytes = static_cast<const char*>(buffer);
    for (std::uint32_t done = 0; done < count && status_ == Vstl::eOk;) {
        const std::uint32_t length = std::min(kChunkSize, count - done);
        // The const_cast is needed because the chunk's pointer is not const, though the chunk is
        // passed on for writing only.
        PxBinaryChunk chunk{static_cast<std::int16_t>(length), const_cast<char*>(bytes + done)};
        // Kept in status_, so a failed chunk ends the loop and stops the values after it.
        status_ = dxf_->writeBinaryChunk(kBinary, chunk);
        done += length;
    }
    return status_;
}
