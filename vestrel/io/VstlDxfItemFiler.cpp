#include "io/VstlDxfItemFiler.h"

#include "PxDbDwgFiler.h"
#include "PxDbObjectId.h"
#include "PxDbStub.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "io/VstlDxfText.h"

#include <climits>

PxRxClass* VstlDxfItemFiler::isA() const {
    return PxDbDxfFiler::desc();
}

namespace {

// A filer reading from a source takes at most this many items from it at once, and keeps no
// more than this many items read before the next one (and the last few of them).
constexpr std::size_t kItemBatch = 4096;
constexpr std::size_t kKeptBehind = 16;

} // namespace

void VstlDxfItemFiler::dropItemsReadLongAgo() {
    if (source_ == nullptr || next_ < kItemBatch)
        return;
    const std::size_t dropped = next_ - kKeptBehind;
    items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(dropped));
    next_ -= dropped;
}

const VstlDxfItem* VstlDxfItemFiler::readNext() {
    dropItemsReadLongAgo();
    if (status_ != Vstl::eOk || !has(next_))
        return nullptr;
    const VstlDxfItem& item = items_[next_];
    if (item.code == 0 || (item.code == 1001 && !readingXData_))
        return nullptr;
    ++next_;
    return &item;
}

Vstl::ErrorStatus VstlDxfItemFiler::readItem(PxResBuf* out) {
    const VstlDxfItem* next = readNext();
    if (next == nullptr)
        return status_ != Vstl::eOk ? status_ : Vstl::eEndOfFile;
    const VstlDxfItem& item = *next;
    *out = PxResBuf{};
    out->restype = item.code;
    // Texts and chunks stay owned by the filer until it is deleted.
    switch (pxutRbValueKind(item.code)) {
    case PxRb::ValueKind::kReal:
        out->resval.real = item.values[0];
        break;
    case PxRb::ValueKind::kPoint:
        for (int i = 0; i < 3; ++i)
            out->resval.point[i] = item.values[i];
        break;
    case PxRb::ValueKind::kInt16:
        out->resval.int16 = static_cast<std::int16_t>(item.number);
        break;
    case PxRb::ValueKind::kInt32:
        out->resval.int32 = item.number;
        break;
    case PxRb::ValueKind::kString:
        out->resval.string = const_cast<char*>(item.text.c_str());
        break;
    case PxRb::ValueKind::kName:
        // A legacy name: the stub's address and its handle, as pxdbGetVezName makes it.
        out->resval.name[0] = static_cast<long>(reinterpret_cast<std::intptr_t>(item.stub));
        out->resval.name[1] =
            item.stub != nullptr ? static_cast<long>(item.stub->handle.value()) : 0;
        break;
    case PxRb::ValueKind::kBinary:
        out->resval.binary.length = static_cast<std::int16_t>(item.binary.size());
        out->resval.binary.bytes = const_cast<char*>(item.binary.data());
        break;
    case PxRb::ValueKind::kNone:
        break;
    }
    return Vstl::eOk;
}

// Steps back one item of any code. At the start of the list it refuses and leaves status_ alone.
Vstl::ErrorStatus VstlDxfItemFiler::pushBackItem() {
    if (next_ == 0)
        return Vstl::eInvalidInput;
    --next_;
    return Vstl::eOk;
}

// Passes the marker only on a match, so a caller may try another name at the same place. The end
// and a null name are ruled out before the text is compared.
bool VstlDxfItemFiler::atSubclassData(const char* subClassName) {
    if (atEOF() || items_[next_].code != 100 || subClassName == nullptr ||
        items_[next_].text != subClassName)
        return false;
    ++next_;
    return true;
}

// Stops in front of the code 0 item, so a second call moves nothing. Xdata is skipped along with
// the fields.
void VstlDxfItemFiler::skipToNextObject() {
    while (!atEndOfObject())
        ++next_;
}

// Returns copies, xdata included, and leaves the list itself whole. With the cursor at 3 and the
// next code 0 at 7, items 3 to 6 are returned and the cursor ends at 7.
std::vector<VstlDxfItem> VstlDxfItemFiler::takeObjectItems() {
    const std::size_t first = next_;
    skipToNextObject();
    return {items_.begin() + static_cast<std::ptrdiff_t>(first),
            items_.begin() + static_cast<std::ptrdiff_t>(next_)};
}

// Takes the kind from the item's own code, so the kind check in add passes by itself; the range
// check and an earlier error still apply.
Vstl::ErrorStatus VstlDxfItemFiler::appendItem(const VstlDxfItem& item) {
    return add(item.code, pxutRbValueKind(item.code), item);
}

void VstlDxfItemFiler::pullObject() {
    // Items are read in place at the end of the list, not moved there.
    for (std::size_t taken = 0; source_ != nullptr && taken < kItemBatch; ++taken) {
        VstlDxfItem& item = items_.emplace_back();
        if (!source_->next(item)) {
            items_.pop_back();
            source_ = nullptr;
            return;
        }
        if (item.code == 0)
            return;
    }
}

bool VstlDxfItemFiler::takeObjectStart(std::string& name) {
    if (atEOF() || items_[next_].code != 0)
        return false;
    // Items from a source are kept only from the current object's start on.
    if (source_ != nullptr && next_ > 0) {
        items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(next_));
        next_ = 0;
    }
    name = items_[next_++].text;
    return true;
}

bool VstlDxfItemFiler::accepts(int groupCode, PxRb::ValueKind kind) {
    if (status_ != Vstl::eOk)
        return false;
    if (groupCode < -5 || groupCode > 1071 || pxutRbValueKind(groupCode) != kind) {
        status_ = Vstl::eInvalidInput;
        return false;
    }
    return true;
}

Vstl::ErrorStatus VstlDxfItemFiler::add(int groupCode, PxRb::ValueKind kind, VstlDxfItem item) {
    if (!accepts(groupCode, kind))
        return status_;
    item.code = static_cast<std::int16_t>(groupCode);
    if (text_ != nullptr)
        text_->write(item);
    else
        items_.push_back(std::move(item));
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDxfItemFiler::addNumber(int groupCode, std::int32_t value) {
    const PxRb::ValueKind kind = pxutRbValueKind(groupCode);
    if (kind == PxRb::ValueKind::kInt16 && (value < INT16_MIN || value > UINT16_MAX))
        return status_ = Vstl::eInvalidInput;
    if (kind == PxRb::ValueKind::kInt16)
        value = static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    if (!accepts(groupCode, kind == PxRb::ValueKind::kInt16 ? kind : PxRb::ValueKind::kInt32))
        return status_;
    if (text_ != nullptr) {
        text_->writeNumber(groupCode, value);
        return Vstl::eOk;
    }
    VstlDxfItem item;
    item.code = static_cast<std::int16_t>(groupCode);
    item.number = value;
    items_.push_back(std::move(item));
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDxfItemFiler::addTriple(int groupCode, double x, double y, double z) {
    if (!accepts(groupCode, PxRb::ValueKind::kPoint))
        return status_;
    if (text_ != nullptr) {
        text_->writePoint(groupCode, x, y, z);
        return Vstl::eOk;
    }
    VstlDxfItem item;
    item.code = static_cast<std::int16_t>(groupCode);
    item.values[0] = x;
    item.values[1] = y;
    item.values[2] = z;
    items_.push_back(std::move(item));
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDxfItemFiler::addText(int groupCode, std::string_view text) {
    if (!accepts(groupCode, PxRb::ValueKind::kString))
        return status_;
    if (text_ != nullptr) {
        text_->writeText(groupCode, text);
        return Vstl::eOk;
    }
    VstlDxfItem item;
    item.code = static_cast<std::int16_t>(groupCode);
    item.text = text;
    items_.push_back(std::move(item));
    return Vstl::eOk;
}

// Copies texts and bytes out of the node, so the item does not depend on the node's memory. A null
// string becomes an empty text, and a chunk of length 0 or less an empty one.
Vstl::ErrorStatus VstlDxfItemFiler::writeItem(const PxResBuf& node) {
    VstlDxfItem item;
    const PxRb::ValueKind kind = pxutRbValueKind(node.restype);
    switch (kind) {
    case PxRb::ValueKind::kReal:
        item.values[0] = node.resval.real;
        break;
    case PxRb::ValueKind::kPoint:
        for (int i = 0; i < 3; ++i)
            item.values[i] = node.resval.point[i];
        break;
    case PxRb::ValueKind::kInt16:
        item.number = node.resval.int16;
        break;
    case PxRb::ValueKind::kInt32:
        item.number = node.resval.int32;
        break;
    case PxRb::ValueKind::kString:
        item.text = node.resval.string != nullptr ? node.resval.string : "";
        break;
    case PxRb::ValueKind::kName:
        item.stub = reinterpret_cast<PxDbStub*>(static_cast<std::intptr_t>(node.resval.name[0]));
        break;
    case PxRb::ValueKind::kBinary:
        if (node.resval.binary.length > 0)
            item.binary.assign(node.resval.binary.bytes,
                               node.resval.binary.bytes + node.resval.binary.length);
        break;
    // Without a kind there is no member to copy, so the node is refused.
    case PxRb::ValueKind::kNone:
        return status_ = Vstl::eInvalidResBuf;
    }
    return add(node.restype, kind, std::move(item));
}

Vstl::ErrorStatus VstlDxfItemFiler::writeObjectId(int groupCode, const PxDbObjectId& id) {
    if (!accepts(groupCode, PxRb::ValueKind::kName))
        return status_;
    if (text_ != nullptr) {
        text_->writeHandle(groupCode, id.stub());
        return Vstl::eOk;
    }
    VstlDxfItem item;
    item.code = static_cast<std::int16_t>(groupCode);
    item.stub = id.stub();
    items_.push_back(std::move(item));
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDxfItemFiler::writeInt8(int groupCode, std::int8_t value) {
    return addNumber(groupCode, value);
}
Vstl::ErrorStatus VstlDxfItemFiler::writeInt16(int groupCode, std::int16_t value) {
    return addNumber(groupCode, value);
}
Vstl::ErrorStatus VstlDxfItemFiler::writeInt32(int groupCode, std::int32_t value) {
    return addNumber(groupCode, value);
}
Vstl::ErrorStatus VstlDxfItemFiler::writeUInt16(int groupCode, std::uint16_t value) {
    return addNumber(groupCode, value);
}
// Keeps the bits, not the sign: 4294967295 is stored as -1 and becomes 4294967295 again when cast
// back to unsigned.
Vstl::ErrorStatus VstlDxfItemFiler::writeUInt32(int groupCode, std::uint32_t value) {
    return addNumber(groupCode, static_cast<std::int32_t>(value));
}
Vstl::ErrorStatus VstlDxfItemFiler::writeBool(int groupCode, bool value) {
    return addNumber(groupCode, value ? 1 : 0);
}

Vstl::ErrorStatus VstlDxfItemFiler::writeString(int groupCode, const char* value) {
    return addText(groupCode, value != nullptr ? value : "");
}

Vstl::ErrorStatus VstlDxfItemFiler::writeDouble(int groupCode, double value, int) {
    if (!accepts(groupCode, PxRb::ValueKind::kReal))
        return status_;
    if (text_ != nullptr) {
        text_->writeReal(groupCode, value);
        return Vstl::eOk;
    }
    VstlDxfItem item;
    item.code = static_cast<std::int16_t>(groupCode);
    item.values[0] = value;
    items_.push_back(std::move(item));
    return Vstl::eOk;
}
Vstl::ErrorStatus VstlDxfItemFiler::writeAngle(int groupCode, double value, int precision) {
    return writeDouble(groupCode, value, precision);
}
Vstl::ErrorStatus VstlDxfItemFiler::writePoint2d(int groupCode, const PxGePoint2d& v, int) {
    return addTriple(groupCode, v.x, v.y, 0.0);
}
Vstl::ErrorStatus VstlDxfItemFiler::writePoint3d(int groupCode, const PxGePoint3d& v, int) {
    return addTriple(groupCode, v.x, v.y, v.z);
}
Vstl::ErrorStatus VstlDxfItemFiler::writeVector2d(int groupCode, const PxGeVector2d& v, int) {
    return addTriple(groupCode, v.x, v.y, 0.0);
}
Vstl::ErrorStatus VstlDxfItemFiler::writeVector3d(int groupCode, const PxGeVector3d& v, int) {
    return addTriple(groupCode, v.x, v.y, v.z);
}
Vstl::ErrorStatus VstlDxfItemFiler::writeScale3d(int groupCode, const PxGeScale3d& v, int) {
    return addTriple(groupCode, v.sx, v.sy, v.sz);
}

Vstl::ErrorStatus VstlDxfItemFiler::writeBinaryChunk(int groupCode, const PxBinaryChunk& value) {
    const bool hasBytes = value.length > 0 && value.bytes != nullptr;
    if (text_ != nullptr) {
        if (accepts(groupCode, PxRb::ValueKind::kBinary))
            text_->writeBinary(groupCode, value.bytes,
                               hasBytes ? static_cast<std::size_t>(value.length) : 0);
        return status_;
    }
    VstlDxfItem item;
    if (hasBytes)
        item.binary.assign(value.bytes, value.bytes + value.length);
    return add(groupCode, PxRb::ValueKind::kBinary, std::move(item));
}

// Code 100 is the one atSubclassData looks for.
Vstl::ErrorStatus VstlDxfItemFiler::writeSubclassMarker(const char* subClassName) {
    return writeString(100, subClassName);
}
