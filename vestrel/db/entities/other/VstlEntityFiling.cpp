/*
 * Moves single field values between an entity and a DXF filer, choosing the filer call by the C++
 * type of the value. On the way in, each overload compares the value kind of the item's group code
 * with the kind its type needs and leaves the field untouched on a mismatch. Bool and unsigned
 * 16-bit fields are read through the 32-bit overload. The subclass loop drives the reading: it
 * fetches items one at a time and hands them to a callback, which normally picks a field by code
 * and calls one of these overloads.
 */
#include "db/entities/other/VstlEntityFiling.h"

#include "PxDbStub.h"

#include <cstring>
#include <limits>

namespace {

bool isKind(const PxResBuf& item, PxRb::ValueKind kind) {
    return pxutRbValueKind(item.restype) == kind;
}

} // namespace

void vstlDxfOut(PxDbDxfFiler* filer, int code, bool value) {
    filer->writeBool(code, value);
}

void vstlDxfOut(PxDbDxfFiler* filer, int code, std::int16_t value) {
    filer->writeInt16(code, value);
}

void vstlDxfOut(PxDbDxfFiler* filer, int code, std::int32_t value) {
    // The group code, not the C++ type, decides the width, so an int or enum field filed under a
    // 16-bit code is narrowed. A value for such a code has to fit in -32768 to 32767.
    if (pxutRbValueKind(code) == PxRb::ValueKind::kInt16)
        filer->writeInt16(code, static_cast<std::int16_t>(value));
    else
        filer->writeInt32(code, value);
}

void vstlDxfOut(PxDbDxfFiler* filer, int code, std::uint16_t value) {
    filer->writeUInt16(code, value);
}

void vstlDxfOut(PxDbDxfFiler* filer, int code, double value) {
    filer->writeDouble(code, value);
}

void vstlDxfOut(PxDbDxfFiler* filer, int code, const CString& value) {
    filer->writeString(code, value.GetString());
}

void vstlDxfOut(PxDbDxfFiler* filer, int code, const PxGePoint2d& value) {
    filer->writePoint2d(code, value);
}

void vstlDxfOut(PxDbDxfFiler* filer, int code, const PxGePoint3d& value) {
    filer->writePoint3d(code, value);
}

void vstlDxfOut(PxDbDxfFiler* filer, int code, const PxGeVector2d& value) {
    filer->writeVector2d(code, value);
}

void vstlDxfOut(PxDbDxfFiler* filer, int code, const PxGeVector3d& value) {
    filer->writeVector3d(code, value);
}

void vstlDxfOut(PxDbDxfFiler* filer, int code, const PxDbObjectId& value) {
    filer->writeObjectId(code, value);
}

bool vstlDxfIn(const PxResBuf& item, bool& value) {
    std::int32_t number = 0;
    if (!vstlDxfIn(item, number))
        return false;
    // Any nonzero number counts as true, so 2 reads as true as well as 1.
    value = number != 0;
    return true;
}

bool vstlDxfIn(const PxResBuf& item, std::int16_t& value) {
    if (!isKind(item, PxRb::ValueKind::kInt16))
        return false;
    value = item.resval.int16;
    return true;
}

bool vstlDxfIn(const PxResBuf& item, std::int32_t& value) {
    // Both widths are accepted because the write side picks the width from the code; a 16-bit item
    // is widened with its sign.
    if (isKind(item, PxRb::ValueKind::kInt16))
        value = item.resval.int16;
    else if (isKind(item, PxRb::ValueKind::kInt32))
        value = item.resval.int32;
    else
        return false;
    return true;
}

bool vstlDxfIn(const PxResBuf& item, std::uint16_t& value) {
    std::int32_t number = 0;
    if (!vstlDxfIn(item, number))
        return false;
    // The cast undoes the sign of a 16-bit item: 40000 held as the signed value -25536 comes back
    // as 40000.
    value = static_cast<std::uint16_t>(number);
    return true;
}

bool vstlDxfIn(const PxResBuf& item, double& value) {
    if (!isKind(item, PxRb::ValueKind::kReal))
        return false;
    value = item.resval.real;
    return true;
}

bool vstlDxfIn(const PxResBuf& item, CString& value) {
    if (!isKind(item, PxRb::ValueKind::kString))
        return false;
    // A null string pointer is a valid item and gives an empty string instead of a failure.
    value = item.resval.string == nullptr ? "" : item.resval.string;
    return true;
}

bool vstlDxfIn(const PxResBuf& item, PxGePoint2d& value) {
    if (!isKind(item, PxRb::ValueKind::kPoint))
        return false;
    value.set(item.resval.point[0], item.resval.point[1]);
    return true;
}

bool vstlDxfIn(const PxResBuf& item, PxGePoint3d& value) {
    if (!isKind(item, PxRb::ValueKind::kPoint))
        return false;
    value.set(item.resval.point[0], item.resval.point[1], item.resval.point[2]);
    return true;
}

bool vstlDxfIn(const PxResBuf& item, PxGeVector2d& value) {
    if (!isKind(item, PxRb::ValueKind::kPoint))
        return false;
    value.set(item.resval.point[0], item.resval.point[1]);
    return true;
}

bool vstlDxfIn(const PxResBuf& item, PxGeVector3d& value) {
    if (!isKind(item, PxRb::ValueKind::kPoint))
        return false;
    value.set(item.resval.point[0], item.resval.point[1], item.resval.point[2]);
    return true;
}

bool vstlDxfIn(const PxResBuf& item, PxDbObjectId& value) {
    if (!isKind(item, PxRb::ValueKind::kName))
        return false;
    // A DXF filer hands an id over as its stub in the name's first word.
    value =
        PxDbObjectId(reinterpret_cast<PxDbStub*>(static_cast<std::intptr_t>(item.resval.name[0])));
    return true;
}

Vstl::ErrorStatus vstlDxfReadSubclass(PxDbDxfFiler* filer, const char* subclassName,
                                      const std::function<bool(const PxResBuf&)>& take) {
    if (!filer->atSubclassData(subclassName))
        return Vstl::eBadDxfSequence;
    for (;;) {
        PxResBuf item{};
        Vstl::ErrorStatus status = filer->readItem(&item);
        // An object may end without another marker, so the end of the object or of the file is the
        // normal finish of its last subclass.
        if (status == Vstl::eEndOfObject || status == Vstl::eEndOfFile)
            return Vstl::eOk;
        if (status != Vstl::eOk)
            return status;
        // Code 100 starts the next subclass. The item is already consumed here, so it is pushed
        // back; otherwise the derived class would not find its own marker when it calls this
        // function.
        if (item.restype == 100) {
            filer->pushBackItem();
            return Vstl::eOk;
        }
        // False covers both an unknown code and a known code with the wrong kind of value. Fields
        // taken before the failure keep their new values.
        if (!take(item))
            return Vstl::eBadDxfSequence;
    }
}
