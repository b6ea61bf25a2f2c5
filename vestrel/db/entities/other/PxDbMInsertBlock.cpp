#include "PxDbMInsertBlock.h"

#include "PxGiWorldDraw.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/other/VstlBlockWalk.h"
#include "db/entities/other/VstlEntityFiling.h"
#include "db/entities/other/VstlEntityPoints.h"

// The DXF record name is INSERT, so the subclass marker written in dxfOutFields is what names the
// array form.
PXRX_DXF_DEFINE_MEMBERS(PxDbMInsertBlock, PxDbBlockReference, PxDb::kDwgCurrent, 0, 0, "INSERT",
                        nullptr)

PxDbMInsertBlock::PxDbMInsertBlock(const PxGePoint3d& position, PxDbObjectId blockTableRecord,
                                   std::int16_t columns, std::int16_t rows, double columnSpacing,
                                   double rowSpacing)
    : PxDbBlockReference(position, blockTableRecord), columns_(columns < 1 ? 1 : columns),
      rows_(rows < 1 ? 1 : rows), columnSpacing_(columnSpacing), rowSpacing_(rowSpacing) {}

std::int16_t PxDbMInsertBlock::columns() const {
    assertReadEnabled();
    return columns_;
}

// Counts below 1 are refused and the old value stays, whereas the constructor raises them to 1. A
// count of 0 would make every cell loop run zero times.
Vstl::ErrorStatus PxDbMInsertBlock::setColumns(std::int16_t columns) {
    if (columns < 1)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    columns_ = columns;
    recordGraphicsModified();
    return Vstl::eOk;
}

std::int16_t PxDbMInsertBlock::rows() const {
    assertReadEnabled();
    return rows_;
}

Vstl::ErrorStatus PxDbMInsertBlock::setRows(std::int16_t rows) {
    if (rows < 1)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    rows_ = rows;
    recordGraphicsModified();
    return Vstl::eOk;
}

// With a single cell the grid offset is zero, so the entity is placed just like a plain block
// reference.
bool PxDbMInsertBlock::treatAsPxDbBlockRefForExplode() const {
    return rows_ == 1 && columns_ == 1;
}

// Row 2, column 3 with column spacing 10 and row spacing 5 is shifted 30 along the rotated X axis
// and 10 along the Y axis. The shift is applied after the block's own transform, so the block's
// scale factors do not stretch the spacings.
PxGeMatrix3d PxDbMInsertBlock::cellTransform(int row, int column) const {
    const PxGeVector3d xAxis = vstlPlaneDirection(normal(), rotation());
    const PxGeVector3d yAxis = normal().crossProduct(xAxis);
    const PxGeVector3d offset = xAxis * (column * columnSpacing_) + yAxis * (row * rowSpacing_);
    return PxGeMatrix3d::translation(offset) * blockTransform();
}

bool PxDbMInsertBlock::worldDraw(PxGiWorldDraw* worldDraw) {
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            // A true result ends both loops at once, leaving the remaining cells undrawn.
            if (drawBlock(worldDraw, cellTransform(row, column)))
                return true;
        }
    }
    return true;
}

Vstl::ErrorStatus PxDbMInsertBlock::getGeomExtents(PxDbExtents& extents) const {
    // Starts from an empty box, so extents left over in the caller's variable cannot leak into the
    // union of the cells.
    extents = PxDbExtents();
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column)
            addBlockExtents(extents, cellTransform(row, column));
    }
    // An empty block shows the position; a block whose entities show nothing (a reference
    // to itself, cut off) shows nothing.
    if (extents.isEmpty() && vstlBlockHasEntities(blockTableRecord()))
        return Vstl::eInvalidExtents;
    // Still empty here means the block has no entities, so the box shrinks to the insertion point.
    if (extents.isEmpty())
        extents.addPoint(position());
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbMInsertBlock::transformBy(const PxGeMatrix3d& transform) {
    // The spacings are lengths along the block's axes; only a uniform scale keeps the grid.
    if (Vstl::ErrorStatus es = vstlCheckUniform(transform); es != Vstl::eOk)
        return es;
    // The base part goes first: if it fails, the spacings are still unscaled and match the old
    // placement.
    if (Vstl::ErrorStatus es = PxDbBlockReference::transformBy(transform); es != Vstl::eOk)
        return es;
    const double factor = transform.scale();
    columnSpacing_ *= factor;
    // cellTransform derives the row axis as normal cross column axis, which a mirror leaves
    // pointing against the mirrored rows. The negative spacing cancels that: with factor 2,
    // spacing 5 becomes 10, or -10 under a mirror.
    rowSpacing_ *= transform.det() < 0.0 ? -factor : factor;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbMInsertBlock::explode(PxArray<PxDbEntity*>& entities) const {
    // Without a block there is nothing to copy, so this returns before any cell is visited.
    if (blockTableRecord().isNull())
        return Vstl::eNullObjectId;
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            if (Vstl::ErrorStatus es = explodeBlock(entities, cellTransform(row, column));
                es != Vstl::eOk)
                return es;
        }
    }
    return Vstl::eOk;
}

void PxDbMInsertBlock::list() const {
    PxDbBlockReference::list();
    pxutPrintf("\n  columns %d  rows %d  column spacing %s  row spacing %s", columns_, rows_,
               vstlListDistance(columnSpacing_).c_str(), vstlListDistance(rowSpacing_).c_str());
}

Vstl::ErrorStatus PxDbMInsertBlock::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbBlockReference::dwgOutFields(filer);
    PXDB_MINSERT_FIELDS(VSTL_ENTITY_DWG_OUT)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbMInsertBlock::dwgInFields(PxDbDwgFiler* filer) {
    PxDbBlockReference::dwgInFields(filer);
    // The counts are checked only after a successful read, so an earlier filer error is not
    // replaced by eInvalidInput.
    PXDB_MINSERT_FIELDS(VSTL_ENTITY_DWG_IN)
    if (filer->filerStatus() == Vstl::eOk && (columns_ < 1 || rows_ < 1))
        filer->setFilerStatus(Vstl::eInvalidInput);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbMInsertBlock::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbBlockReference::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbMInsertBlock");
    PXDB_MINSERT_FIELDS(VSTL_ENTITY_DXF_OUT)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbMInsertBlock::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbBlockReference::dxfInFields(filer); es != Vstl::eOk)
        return es;
    Vstl::ErrorStatus status =
        vstlDxfReadSubclass(filer, "PxDbMInsertBlock", [this](const PxResBuf& item) {
            PXDB_MINSERT_FIELDS(VSTL_ENTITY_DXF_IN)
            return false;
        });
    // Checked once the whole subclass is read, since columns and rows arrive as separate items.
    if (status == Vstl::eOk && (columns_ < 1 || rows_ < 1))
        return Vstl::eInvalidInput;
    return status;
}
