// Filing of one field of a field table, by the field's type, and of result-buffer chains.
// The field tables of the host classes expand into calls of these.
#pragma once

#include "PxDbCmColor.h"
#include "PxDbDate.h"
#include "PxDbDwgFiler.h"
#include "db/VstlFieldCheck.h"

#include <type_traits>

struct PxResBuf;

// Overloads pick the filer call from the field's declared type. Neither a type nor a field name is
// filed, so each overload needs a vstlFileIn partner that reads the same width, and fields must be
// read in the order they were written. Changing a field's type changes the stored form.
inline void vstlFileOut(PxDbDwgFiler* f, bool v) {
    f->writeBool(v);
}
// Whether plain char is signed depends on the platform, so it is filed through a fixed 8-bit type.
inline void vstlFileOut(PxDbDwgFiler* f, char v) {
    f->writeInt8(static_cast<std::int8_t>(v));
}
inline void vstlFileOut(PxDbDwgFiler* f, std::uint8_t v) {
    f->writeUInt8(v);
}
inline void vstlFileOut(PxDbDwgFiler* f, std::int16_t v) {
    f->writeInt16(v);
}
inline void vstlFileOut(PxDbDwgFiler* f, std::uint16_t v) {
    f->writeUInt16(v);
}
inline void vstlFileOut(PxDbDwgFiler* f, std::int32_t v) {
    f->writeInt32(v);
}
inline void vstlFileOut(PxDbDwgFiler* f, double v) {
    f->writeDouble(v);
}
inline void vstlFileOut(PxDbDwgFiler* f, const CString& v) {
    f->writeString(v);
}
inline void vstlFileOut(PxDbDwgFiler* f, const PxGePoint2d& v) {
    f->writePoint2d(v);
}
inline void vstlFileOut(PxDbDwgFiler* f, const PxGePoint3d& v) {
    f->writePoint3d(v);
}
inline void vstlFileOut(PxDbDwgFiler* f, const PxGeVector2d& v) {
    f->writeVector2d(v);
}
inline void vstlFileOut(PxDbDwgFiler* f, const PxGeVector3d& v) {
    f->writeVector3d(v);
}
// Ids in a field table are filed as hard pointers; a field needing another kind of reference
// cannot go through this overload.
inline void vstlFileOut(PxDbDwgFiler* f, const PxDbObjectId& v) {
    f->writeHardPointerId(v);
}
// Only the colour index is filed; anything else the colour object may hold is not carried over.
inline void vstlFileOut(PxDbDwgFiler* f, const PxCmColor& v) {
    f->writeUInt16(v.colorIndex());
}
// A date travels as one 64-bit millisecond count.
inline void vstlFileOut(PxDbDwgFiler* f, const PxDbDate& v) {
    f->writeInt64(v.asMilliseconds());
}
// Enums take 32 bits whatever their underlying type, so one based on an 8-bit type still occupies
// four bytes.
template <typename E>
requires std::is_enum_v<E>
void vstlFileOut(PxDbDwgFiler* f, E v) {
    f->writeInt32(static_cast<std::int32_t>(v));
}

inline void vstlFileIn(PxDbDwgFiler* f, bool& v) {
    f->readBool(&v);
}
inline void vstlFileIn(PxDbDwgFiler* f, char& v) {
    std::int8_t value = 0;
    if (f->readInt8(&value) == Vstl::eOk)
        v = static_cast<char>(value);
}
inline void vstlFileIn(PxDbDwgFiler* f, std::uint8_t& v) {
    f->readUInt8(&v);
}
inline void vstlFileIn(PxDbDwgFiler* f, std::int16_t& v) {
    f->readInt16(&v);
}
inline void vstlFileIn(PxDbDwgFiler* f, std::uint16_t& v) {
    f->readUInt16(&v);
}
inline void vstlFileIn(PxDbDwgFiler* f, std::int32_t& v) {
    f->readInt32(&v);
}
inline void vstlFileIn(PxDbDwgFiler* f, double& v) {
    f->readDouble(&v);
}
inline void vstlFileIn(PxDbDwgFiler* f, CString& v) {
    f->readString(v);
}
inline void vstlFileIn(PxDbDwgFiler* f, PxGePoint2d& v) {
    f->readPoint2d(&v);
}
inline void vstlFileIn(PxDbDwgFiler* f, PxGePoint3d& v) {
    f->readPoint3d(&v);
}
inline void vstlFileIn(PxDbDwgFiler* f, PxGeVector2d& v) {
    f->readVector2d(&v);
}
inline void vstlFileIn(PxDbDwgFiler* f, PxGeVector3d& v) {
    f->readVector3d(&v);
}
inline void vstlFileIn(PxDbDwgFiler* f, PxDbObjectId& v) {
    f->readHardPointerId(&v);
}
inline void vstlFileIn(PxDbDwgFiler* f, PxCmColor& v) {
    std::uint16_t index = 0;
    if (f->readUInt16(&index) == Vstl::eOk)
        v.setColorIndex(index);
}
inline void vstlFileIn(PxDbDwgFiler* f, PxDbDate& v) {
    std::int64_t milliseconds = -1;
    if (f->readInt64(&milliseconds) == Vstl::eOk)
        v.setFromMilliseconds(milliseconds);
}

// Reads a field and takes the value when it lies in the field's domain (finite, and
// check(value); an enum's number is checked before it becomes an enum value). A value outside
// is reported to the field check in force and, unless that repairs, fails the filer with
// eDwgNeedsRecovery; the field then keeps its value.
template <typename T, typename Check>
void vstlFileInField(PxDbDwgFiler* f, const char* name, T& field, Check check) {
    if constexpr (std::is_enum_v<T>) {
        std::int32_t number = 0;
        if (f->readInt32(&number) != Vstl::eOk)
            return;
        if (!vstlTakeEnumNumber(name, field, number, check))
            f->setFilerStatus(Vstl::eDwgNeedsRecovery);
    } else {
        T value = field;
        vstlFileIn(f, value);
        if (f->filerStatus() != Vstl::eOk)
            return;
        if (!vstlTakeFieldValue(name, field, value, check))
            f->setFilerStatus(Vstl::eDwgNeedsRecovery);
    }
}

// A field table's CHECK as a test of a value (or of an enum's number).
#define VSTL_FIELD_CHECK(CHECK)                                                                    \
    []([[maybe_unused]] const auto& v) { return static_cast<bool>(CHECK); }

// Expansions of a field table: X(TYPE, GET, SET, DEFAULT, CHECK).
#define VSTL_FILE_OUT_FIELD(TYPE, GET, SET, DEFAULT, CHECK) vstlFileOut(filer, GET##_);
#define VSTL_FILE_IN_FIELD(TYPE, GET, SET, DEFAULT, CHECK)                                         \
    vstlFileInField(filer, #GET, GET##_, VSTL_FIELD_CHECK(CHECK));

// A chain as a count and, per node, its type code and value.
void vstlFileOutRbChain(PxDbDwgFiler* filer, const PxResBuf* chain);
// Reads a chain written by vstlFileOutRbChain; null for an empty one or on a filer error.
PxResBuf* vstlFileInRbChain(PxDbDwgFiler* filer);
