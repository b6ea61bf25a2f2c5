#include "PxDbLinetypeTableRecord.h"

#include "PxRxClass.h"
#include "db/VstlDbFields.h"
#include "db/VstlDxfOwnFields.h"

PXRX_DXF_DEFINE_MEMBERS(PxDbLinetypeTableRecord, PxDbSymbolTableRecord, PxDb::kDwgCurrent, 0, 0,
                        "LTYPE", nullptr)

Vstl::ErrorStatus PxDbLinetypeTableRecord::comments(const char*& text) const {
    assertReadEnabled();
    // The text stays owned by the record, so copy it if it must outlive a later setComments.
    text = comments_.GetString();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbLinetypeTableRecord::setComments(const char* text) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    comments_ = text;
    return Vstl::eOk;
}

double PxDbLinetypeTableRecord::patternLength() const {
    return patternLength_;
}

// Zero is allowed. The value is stored as given and is not compared with the sum of the dash
// lengths, so callers changing dashes must keep it in step themselves.
Vstl::ErrorStatus PxDbLinetypeTableRecord::setPatternLength(double length) {
    if (length < 0.0)
        return Vstl::eNegativeValueNotAllowed;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    patternLength_ = length;
    return Vstl::eOk;
}

bool PxDbLinetypeTableRecord::isScaledToFit() const {
    return scaledToFit_;
}

Vstl::ErrorStatus PxDbLinetypeTableRecord::setIsScaledToFit(bool scaledToFit) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    scaledToFit_ = scaledToFit;
    return Vstl::eOk;
}

int PxDbLinetypeTableRecord::numDashes() const {
    return static_cast<int>(dashes_.size());
}

// The limit of 12 matches the one dwgInFields enforces; raising only one would let a record be
// written that cannot be read back.
Vstl::ErrorStatus PxDbLinetypeTableRecord::setNumDashes(int count) {
    if (count < 0 || count > 12)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // Growing keeps existing dashes and adds default ones; going from 4 to 2 discards the last two
    // with their shapes and texts.
    dashes_.resize(static_cast<std::size_t>(count));
    return Vstl::eOk;
}

// Never returns null: a bad index yields one shared default dash, so the getters can read a member
// without checking. They therefore cannot tell a bad index from a dash holding default values;
// compare with numDashes() where that matters.
const PxDbLinetypeTableRecord::Dash* PxDbLinetypeTableRecord::dashAt(int index) const {
    static const Dash kPlain;
    if (index < 0 || index >= numDashes())
        return &kPlain;
    return &dashes_[static_cast<std::size_t>(index)];
}

// Sets status on every path and returns a pointer only when it is eOk. The index is checked first,
// so a bad one never requests write access. The pointer is good only until the dashes are resized.
PxDbLinetypeTableRecord::Dash* PxDbLinetypeTableRecord::writableDashAt(int index,
                                                                       Vstl::ErrorStatus& status) {
    if (index < 0 || index >= numDashes()) {
        status = Vstl::eInvalidIndex;
        return nullptr;
    }
    status = assertWriteEnabled();
    return status == Vstl::eOk ? &dashes_[static_cast<std::size_t>(index)] : nullptr;
}

// Accessor pairs of the per-dash values.
#define PXDB_DASH_ACCESSORS(TYPE, GET, SET, MEMBER)                                                \
    TYPE PxDbLinetypeTableRecord::GET(int index) const {                                           \
        return dashAt(index)->MEMBER;                                                              \
    }                                                                                              \
    Vstl::ErrorStatus PxDbLinetypeTableRecord::SET(int index, TYPE value) {                        \
        Vstl::ErrorStatus status = Vstl::eOk;                                                      \
        if (Dash* dash = writableDashAt(index, status))                                            \
            dash->MEMBER = value;                                                                  \
        return status;                                                                             \
    }
// Each line defines a getter and a setter for one dash member. The setter assigns only if it gets
// a dash, and otherwise passes back the reason, eInvalidIndex or the write failure.
PXDB_DASH_ACCESSORS(double, dashLengthAt, setDashLengthAt, length)
PXDB_DASH_ACCESSORS(PxDbObjectId, shapeStyleAt, setShapeStyleAt, shapeStyle)
PXDB_DASH_ACCESSORS(int, shapeNumberAt, setShapeNumberAt, shapeNumber)
PXDB_DASH_ACCESSORS(double, shapeScaleAt, setShapeScaleAt, shapeScale)
PXDB_DASH_ACCESSORS(bool, shapeIsUcsOrientedAt, setShapeIsUcsOrientedAt, ucsOriented)
PXDB_DASH_ACCESSORS(double, shapeRotationAt, setShapeRotationAt, shapeRotation)
#undef PXDB_DASH_ACCESSORS

PxGeVector2d PxDbLinetypeTableRecord::shapeOffsetAt(int index) const {
    return dashAt(index)->shapeOffset;
}

Vstl::ErrorStatus PxDbLinetypeTableRecord::setShapeOffsetAt(int index, const PxGeVector2d& offset) {
    Vstl::ErrorStatus status = Vstl::eOk;
    if (Dash* dash = writableDashAt(index, status))
        dash->shapeOffset = offset;
    return status;
}

// Unlike the other dash getters, this one reports a bad index, with the text set to null, instead
// of falling back to a default dash.
Vstl::ErrorStatus PxDbLinetypeTableRecord::textAt(int index, const char*& text) const {
    text = nullptr;
    if (index < 0 || index >= numDashes())
        return Vstl::eInvalidIndex;
    text = dashes_[static_cast<std::size_t>(index)].text.GetString();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbLinetypeTableRecord::setTextAt(int index, const char* text) {
    Vstl::ErrorStatus status = Vstl::eOk;
    if (Dash* dash = writableDashAt(index, status))
        dash->text = text;
    return status;
}

Vstl::ErrorStatus PxDbLinetypeTableRecord::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbSymbolTableRecord::dwgOutFields(filer);
    filer->writeString(comments_);
    filer->writeDouble(patternLength_);
    filer->writeBool(scaledToFit_);
    filer->writeInt32(static_cast<std::int32_t>(dashes_.size()));
    // The order of these eight fields is the format: dwgInFields reads them by position, so a
    // field added or moved here must be matched there.
    for (const Dash& dash : dashes_) {
        filer->writeDouble(dash.length);
        filer->writeHardPointerId(dash.shapeStyle);
        filer->writeInt32(dash.shapeNumber);
        filer->writeVector2d(dash.shapeOffset);
        filer->writeDouble(dash.shapeScale);
        filer->writeBool(dash.ucsOriented);
        filer->writeDouble(dash.shapeRotation);
        filer->writeString(dash.text);
    }
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbLinetypeTableRecord::dwgInFields(PxDbDwgFiler* filer) {
    PxDbSymbolTableRecord::dwgInFields(filer);
    filer->readString(comments_);
    filer->readDouble(&patternLength_);
    filer->readBool(&scaledToFit_);
    std::int32_t count = 0;
    filer->readInt32(&count);
    // Checked before any storage is set aside, so a damaged count cannot cause a huge allocation.
    // The error is put on the filer itself, so whatever uses it next sees the failure too, and the
    // existing dashes stay as they were.
    if (count < 0 || count > 12) {
        filer->setFilerStatus(Vstl::eInvalidInput);
        return filer->filerStatus();
    }
    // Starts from default dashes, so nothing from an earlier pattern survives in a record that is
    // read again.
    dashes_.assign(static_cast<std::size_t>(count), Dash());
    // The filer status is not tested inside the loop; the count is at most 12, so a failed read
    // costs little and the final status reports it.
    for (Dash& dash : dashes_) {
        filer->readDouble(&dash.length);
        filer->readHardPointerId(&dash.shapeStyle);
        filer->readInt32(&dash.shapeNumber);
        filer->readVector2d(&dash.shapeOffset);
        filer->readDouble(&dash.shapeScale);
        filer->readBool(&dash.ucsOriented);
        filer->readDouble(&dash.shapeRotation);
        filer->readString(dash.text);
    }
    return filer->filerStatus();
}

VSTL_DXF_FIELDS_FROM_DWG(PxDbLinetypeTableRecord, PxDbSymbolTableRecord)
