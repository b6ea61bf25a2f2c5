// A multiple insert: a block reference repeated in rows and columns, the spacings measured
// along the reference's rotated axes.
#pragma once

#include "PxDbBlockReference.h"

#define PXDB_MINSERT_FIELDS(X)                                                                     \
    X(std::int16_t, columns, setColumns, 1, 70, (v >= 1))                                          \
    X(std::int16_t, rows, setRows, 1, 71, (v >= 1))                                                \
    X(double, columnSpacing, setColumnSpacing, 0.0, 44, (true))                                    \
    X(double, rowSpacing, setRowSpacing, 0.0, 45, (true))

class PxDbMInsertBlock : public PxDbBlockReference {
    PXRX_DECLARE_MEMBERS(PxDbMInsertBlock)

    PxDbMInsertBlock() = default;
    PxDbMInsertBlock(const PxGePoint3d& position, PxDbObjectId blockTableRecord,
                     std::int16_t columns, std::int16_t rows, double columnSpacing,
                     double rowSpacing);

    std::int16_t columns() const;
    Vstl::ErrorStatus setColumns(std::int16_t columns);
    std::int16_t rows() const;
    Vstl::ErrorStatus setRows(std::int16_t rows);
    PXDB_ENTITY_FIELD_ACCESSORS(double, columnSpacing, setColumnSpacing, 0.0, 44, (true))
    PXDB_ENTITY_FIELD_ACCESSORS(double, rowSpacing, setRowSpacing, 0.0, 45, (true))

    bool treatAsPxDbBlockRefForExplode() const override;
    bool worldDraw(PxGiWorldDraw* worldDraw) override;
    Vstl::ErrorStatus getGeomExtents(PxDbExtents& extents) const override;
    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    // Copies of the block's entities for every row and column.
    Vstl::ErrorStatus explode(PxArray<PxDbEntity*>& entities) const override;
    void list() const override;
    // The block transform of the copy in the row and column.
    PxGeMatrix3d cellTransform(int row, int column) const;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    PXDB_MINSERT_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
};
