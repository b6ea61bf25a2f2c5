/*
 * Reads annotation sizes from a dimension style and multiplies them by its overall scale, falling
 * back to built-in defaults.
 */
#include "db/entities/other/VstlDimStyleValues.h"

#include "PxDbDatabase.h"
#include "PxDbDimStyleTableRecord.h"
#include "PxDbMain.h"

VstlDimStyleValues vstlDimStyleValues(PxDbObjectId styleId, const PxDbDatabase* database) {
    VstlDimStyleValues values;
    if (styleId.isNull() && database != nullptr)
        styleId = database->dimstyle();
    PxDbDimStyleTableRecord* style = nullptr;
    if (styleId.isNull() || pxdbOpenObject(style, styleId, PxDb::kForRead) != Vstl::eOk)
        return values;
    // A scale of 0 leaves the sizes as written.
    const double scale = style->dimscale() > 0.0 ? style->dimscale() : 1.0;
    // With a scale of 2, a text height of 0.18 becomes 0.36. The defaults returned above are not
    // scaled.
    values.textHeight = style->dimtxt() * scale;
    values.gap = style->dimgap() * scale;
    values.arrowSize = style->dimasz() * scale;
    values.extensionOffset = style->dimexo() * scale;
    values.extensionBeyond = style->dimexe() * scale;
    style->close();
    return values;
}
