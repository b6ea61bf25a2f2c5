// Plot settings and layouts.
#include "PxDbDwgFiler.h"
#include "PxDbLayout.h"
#include "PxRxClass.h"
#include "db/VstlDbFields.h"
#include "db/VstlDxfOwnFields.h"

PXRX_DXF_DEFINE_MEMBERS(PxDbPlotSettings, PxDbObject, PxDb::kDwgCurrent, 0, 0, "PLOTSETTINGS",
                        nullptr)
PXRX_DXF_DEFINE_MEMBERS(PxDbLayout, PxDbPlotSettings, PxDb::kDwgCurrent, 0, 0, "LAYOUT", nullptr)

// The fields in filing order; a file's names are taken as they stand (only setters refuse "").
#define VSTL_PLOT_SETTINGS_FIELDS(X)                                                               \
    X(CString, name, , , (true))                                                                   \
    X(CString, styleSheet, , , (true))                                                             \
    X(bool, modelType, , , (true))                                                                 \
    X(bool, plotViewportBorders, , , (true))                                                       \
    X(bool, plotPlotStyles, , , (true))

namespace {

// Stores a value after the write check.
template <typename T> Vstl::ErrorStatus setChecked(PxDbObject* object, T& member, const T& value) {
    // A failed check leaves the member as it was and its status goes to the caller. The value
    // itself is not examined, so setters must validate it beforehand.
    if (Vstl::ErrorStatus es = object->assertWriteEnabled(); es != Vstl::eOk)
        return es;
    member = value;
    return Vstl::eOk;
}

} // namespace

Vstl::ErrorStatus PxDbPlotSettings::getPlotSettingsName(const char*& name) const {
    // The pointer leads into the object's own string and is good only until the name changes or
    // the object goes away.
    name = name_.GetString();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPlotSettings::setPlotSettingsName(const char* name) {
    // Tested before the write check, so a bad name gives eInvalidInput even when the object is not
    // open for write.
    if (name == nullptr || *name == '\0')
        return Vstl::eInvalidInput;
    return setChecked(this, name_, CString(name));
}

bool PxDbPlotSettings::modelType() const {
    return modelType_;
}
bool PxDbPlotSettings::plotViewportBorders() const {
    return plotViewportBorders_;
}
Vstl::ErrorStatus PxDbPlotSettings::setPlotViewportBorders(bool plot) {
    return setChecked(this, plotViewportBorders_, plot);
}
bool PxDbPlotSettings::plotPlotStyles() const {
    return plotPlotStyles_;
}
Vstl::ErrorStatus PxDbPlotSettings::setPlotPlotStyles(bool plot) {
    return setChecked(this, plotPlotStyles_, plot);
}
const char* PxDbPlotSettings::getCurrentStyleSheet() const {
    return styleSheet_.GetString();
}
Vstl::ErrorStatus PxDbPlotSettings::setCurrentStyleSheet(const char* styleSheet) {
    return setChecked(this, styleSheet_, CString(styleSheet));
}

Vstl::ErrorStatus PxDbPlotSettings::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbObject::dwgOutFields(filer);
    VSTL_PLOT_SETTINGS_FIELDS(VSTL_FILE_OUT_FIELD)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbPlotSettings::dwgInFields(PxDbDwgFiler* filer) {
    PxDbObject::dwgInFields(filer);
    VSTL_PLOT_SETTINGS_FIELDS(VSTL_FILE_IN_FIELD)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbLayout::getLayoutName(const char*& name) const {
    name = layoutName_.GetString();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbLayout::setLayoutName(const char* name) {
    if (name == nullptr || *name == '\0')
        return Vstl::eInvalidInput;
    return setChecked(this, layoutName_, CString(name));
}

PxDbObjectId PxDbLayout::getBlockTableRecordId() const {
    return block_;
}
Vstl::ErrorStatus PxDbLayout::setBlockTableRecordId(PxDbObjectId blockId) {
    return setChecked(this, block_, blockId);
}
int PxDbLayout::getTabOrder() const {
    return tabOrder_;
}
Vstl::ErrorStatus PxDbLayout::setTabOrder(int order) {
    // Zero is the lowest order accepted; -1 is refused and the old order stays. Other layouts are
    // not consulted, so equal orders are not noticed here.
    if (order < 0)
        return Vstl::eInvalidInput;
    // T is deduced from both arguments, so the value must have exactly the member's type.
    return setChecked(this, tabOrder_, static_cast<std::int32_t>(order));
}
bool PxDbLayout::getTabSelected() const {
    return tabSelected_;
}
Vstl::ErrorStatus PxDbLayout::setTabSelected(bool selected) {
    // Changes this layout's flag alone; the flags of other layouts stay as they are.
    return setChecked(this, tabSelected_, selected);
}

Vstl::ErrorStatus PxDbLayout::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbPlotSettings::dwgOutFields(filer);
    filer->writeString(layoutName_);
    // Filed as a soft pointer, since the layout refers to its block without owning it.
    filer->writeSoftPointerId(block_);
    filer->writeInt32(tabOrder_);
    filer->writeBool(tabSelected_);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbLayout::dwgInFields(PxDbDwgFiler* filer) {
    PxDbPlotSettings::dwgInFields(filer);
    filer->readString(layoutName_);
    filer->readSoftPointerId(&block_);
    filer->readInt32(&tabOrder_);
    filer->readBool(&tabSelected_);
    return filer->filerStatus();
}

VSTL_DXF_FIELDS_FROM_DWG(PxDbPlotSettings, PxDbObject)

VSTL_DXF_FIELDS_FROM_DWG(PxDbLayout, PxDbPlotSettings)
