#include "PxDbMlineStyle.h"

#include "PxRxClass.h"
#include "db/VstlDbFields.h"

#include "db/VstlDxfOwnFields.h"
#include <algorithm>

PXRX_DXF_DEFINE_MEMBERS(PxDbMlineStyle, PxDbObject, PxDb::kDwgCurrent, 0, 0, "MLINESTYLE", nullptr)

namespace {

// Enforced both when an element is added and when a style is read: a 17th element is refused, and
// so is a stream that announces more than 16.
constexpr int kMaxElements = 16;

} // namespace

void PxDbMlineStyle::initMlineStyle() {
    if (assertWriteEnabled() != Vstl::eOk)
        return;
    name_ = "";
    description_ = "";
    fillColor_ = PxCmColor();
    filled_ = false;
    // Both angles are pi/2 radians, which is 90 degrees.
    startAngle_ = endAngle_ = 1.5707963267948966;
    // Listed from the higher offset to the lower, the order addElement relies on.
    elements_ = {{0.5, PxCmColor(), PxDbObjectId::kNull}, {-0.5, PxCmColor(), PxDbObjectId::kNull}};
}

const char* PxDbMlineStyle::name() const {
    return name_.GetString();
}

Vstl::ErrorStatus PxDbMlineStyle::setName(const char* name) {
    // A style can have an empty name only from initMlineStyle or from a stream, not through this
    // setter.
    if (name == nullptr || *name == '\0')
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    name_ = name;
    return Vstl::eOk;
}

const char* PxDbMlineStyle::description() const {
    return description_.GetString();
}

Vstl::ErrorStatus PxDbMlineStyle::setDescription(const char* description) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    description_ = description;
    return Vstl::eOk;
}

// Generates a getter and a setter for one field. CHECK is an expression over the new value v and
// runs before assertWriteEnabled, so a rejected value does not mark the object as modified.
#define PXDB_MLINE_ACCESSORS(TYPE, GET, SET, MEMBER, CHECK)                                        \
    TYPE PxDbMlineStyle::GET() const {                                                             \
        return MEMBER;                                                                             \
    }                                                                                              \
    Vstl::ErrorStatus PxDbMlineStyle::SET(TYPE v) {                                                \
        if (!(CHECK))                                                                              \
            return Vstl::eInvalidInput;                                                            \
        if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)                          \
            return es;                                                                             \
        MEMBER = v;                                                                                \
        return Vstl::eOk;                                                                          \
    }
// The angles are in radians and must lie strictly between 0 and about pi: 1.57 is accepted, while
// 0.0 and 3.15 give eInvalidInput. A NaN fails both comparisons and is refused too.
PXDB_MLINE_ACCESSORS(bool, filled, setFilled, filled_, true)
PXDB_MLINE_ACCESSORS(double, startAngle, setStartAngle, startAngle_, v > 0.0 && v < 3.14159266)
PXDB_MLINE_ACCESSORS(double, endAngle, setEndAngle, endAngle_, v > 0.0 && v < 3.14159266)
#undef PXDB_MLINE_ACCESSORS

PxCmColor PxDbMlineStyle::fillColor() const {
    return fillColor_;
}

Vstl::ErrorStatus PxDbMlineStyle::setFillColor(const PxCmColor& color) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    fillColor_ = color;
    return Vstl::eOk;
}

int PxDbMlineStyle::numElements() const {
    return static_cast<int>(elements_.size());
}

Vstl::ErrorStatus PxDbMlineStyle::addElement(int& index, double offset, const PxCmColor& color,
                                             PxDbObjectId linetypeId) {
    // Stays -1 on each failure path, so the caller cannot mistake it for a valid position.
    index = -1;
    if (numElements() >= kMaxElements)
        return Vstl::eOutOfRange;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // Finds the first element with a smaller offset and inserts in front of it. With offsets 0.5
    // and -0.5, adding 0.0 gives index 1. Adding another 0.5 also gives index 1, because equal
    // offsets keep their order of arrival. If no offset is smaller, the element goes to the end.
    auto position = std::find_if(elements_.begin(), elements_.end(),
                                 [offset](const Element& e) { return e.offset < offset; });
    // Worked out before the insert, which can invalidate the iterator. Elements from this position
    // on move up by one, so indexes a caller obtained earlier may no longer fit.
    index = static_cast<int>(position - elements_.begin());
    elements_.insert(position, Element{offset, color, linetypeId});
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbMlineStyle::getElementAt(int index, double& offset, PxCmColor& color,
                                               PxDbObjectId& linetypeId) const {
    if (index < 0 || index >= numElements())
        return Vstl::eInvalidIndex;
    const Element& element = elements_[static_cast<std::size_t>(index)];
    offset = element.offset;
    color = element.color;
    linetypeId = element.linetype;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbMlineStyle::removeElementAt(int index) {
    if (index < 0 || index >= numElements())
        return Vstl::eInvalidIndex;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // Later elements move down by one, so remove several from the highest index to the lowest. The
    // list may become empty.
    elements_.erase(elements_.begin() + index);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbMlineStyle::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbObject::dwgOutFields(filer);
    filer->writeString(name_);
    filer->writeString(description_);
    vstlFileOut(filer, fillColor_);
    filer->writeBool(filled_);
    filer->writeDouble(startAngle_);
    filer->writeDouble(endAngle_);
    filer->writeInt32(numElements());
    for (const Element& element : elements_) {
        filer->writeDouble(element.offset);
        vstlFileOut(filer, element.color);
        filer->writeHardPointerId(element.linetype);
    }
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbMlineStyle::dwgInFields(PxDbDwgFiler* filer) {
    PxDbObject::dwgInFields(filer);
    filer->readString(name_);
    filer->readString(description_);
    vstlFileIn(filer, fillColor_);
    filer->readBool(&filled_);
    filer->readDouble(&startAngle_);
    filer->readDouble(&endAngle_);
    std::int32_t count = 0;
    filer->readInt32(&count);
    // Checked before the cast to size_t, where a negative count would turn into a huge one. The
    // elements keep their old values on this path, but the name, description, fill and angles have
    // already been read.
    if (count < 0 || count > kMaxElements) {
        filer->setFilerStatus(Vstl::eInvalidInput);
        return filer->filerStatus();
    }
    // Replaces the old list with default elements for the loop to fill. They keep the order of the
    // stream and are not sorted here.
    elements_.assign(static_cast<std::size_t>(count), Element());
    for (Element& element : elements_) {
        filer->readDouble(&element.offset);
        vstlFileIn(filer, element.color);
        filer->readHardPointerId(&element.linetype);
    }
    return filer->filerStatus();
}

VSTL_DXF_FIELDS_FROM_DWG(PxDbMlineStyle, PxDbObject)
