/*
 * Turns what an object files into a flat list of groups, in filing order. The values it keeps pass
 * through one of three helpers, for text, numbers and points, which append a record and report
 * success.
 */
#include "ed/VstlDxfGroupRecorder.h"

#include "PxDbHandle.h"
#include "PxResBuf.h"

Vstl::ErrorStatus VstlDxfGroupRecorder::writeItem(const PxResBuf& item) {
    switch (pxutRbValueKind(item.restype)) {
    case PxRb::ValueKind::kReal:
        return number(item.restype, item.resval.real);
    case PxRb::ValueKind::kPoint:
        return point(item.restype,
                     PxGePoint3d(item.resval.point[0], item.resval.point[1], item.resval.point[2]));
    case PxRb::ValueKind::kInt16:
        return number(item.restype, item.resval.int16);
    case PxRb::ValueKind::kInt32:
        return number(item.restype, item.resval.int32);
    case PxRb::ValueKind::kString:
        return writeString(item.restype, item.resval.string);
    case PxRb::ValueKind::kNone:
    case PxRb::ValueKind::kName:
    case PxRb::ValueKind::kBinary:
        // These kinds leave no record but still answer eOk, so the object's filing is not taken as
        // failed.
        return Vstl::eOk;
    }
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDxfGroupRecorder::writeObjectId(int groupCode, const PxDbObjectId& id) {
    // A null id keeps this initial text and is recorded as "0"; other ids are recorded as their
    // handle's text.
    char text[32] = "0";
    if (!id.isNull())
        id.handle().getIntoAsciiBuffer(text, sizeof text);
    return writeString(groupCode, text);
}

Vstl::ErrorStatus VstlDxfGroupRecorder::writeString(int code, const char* value) {
    VstlDxfGroup group;
    group.code = code;
    group.kind = VstlDxfGroup::Kind::kText;
    // Null is stored as empty text, since a std::string cannot be assigned from a null pointer.
    group.text = value == nullptr ? "" : value;
    groups.push_back(std::move(group));
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDxfGroupRecorder::number(int code, double value) {
    // The kind stays at its default, kNumber.
    VstlDxfGroup group;
    group.code = code;
    group.number = value;
    groups.push_back(std::move(group));
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDxfGroupRecorder::point(int code, const PxGePoint3d& value) {
    VstlDxfGroup group;
    group.code = code;
    group.kind = VstlDxfGroup::Kind::kPoint;
    group.point = value;
    groups.push_back(std::move(group));
    return Vstl::eOk;
}
