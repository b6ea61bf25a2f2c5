// The vertex classes of the complex polylines, and the sequence end.
#include "PxDbVertex.h"

#include "PxDbDxfFiler.h"
#include "PxDbSequenceEnd.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/other/VstlEntityFiling.h"
#include "db/entities/other/VstlEntityPoints.h"

// The base vertex and both derived vertex classes are registered under the one DXF name VERTEX, so
// the record name alone does not tell a 2D vertex from a 3D one. The subclass markers written in
// the dxfOutFields methods carry that difference.
PXRX_DXF_DEFINE_MEMBERS(PxDbVertex, PxDbEntity, PxDb::kDwgCurrent, 0, 0, "VERTEX", nullptr)
PXRX_DXF_DEFINE_MEMBERS(PxDb2dVertex, PxDbVertex, PxDb::kDwgCurrent, 0, 0, "VERTEX", nullptr)
PXRX_DXF_DEFINE_MEMBERS(PxDb3dPolylineVertex, PxDbVertex, PxDb::kDwgCurrent, 0, 0, "VERTEX",
                        nullptr)
PXRX_DXF_DEFINE_MEMBERS(PxDbSequenceEnd, PxDbEntity, PxDb::kDwgCurrent, 0, 0, "SEQEND", nullptr)

PxDbVertex::PxDbVertex() = default;
PxDbVertex::~PxDbVertex() = default;

// Writes the entity data first and then the marker that dxfInFields looks for in the same place.
// There are no fields behind the marker here; a derived class adds its own marker and fields after
// this call.
Vstl::ErrorStatus PxDbVertex::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbVertex");
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbVertex::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    // Data that does not stand at the PxDbVertex marker after the entity part ends the read with
    // eBadDxfSequence. Derived readers call this method first and pass the error on before they
    // touch their own fields.
    return filer->atSubclassData("PxDbVertex") ? Vstl::eOk : Vstl::eBadDxfSequence;
}

PxDb2dVertex::PxDb2dVertex(const PxGePoint3d& position, double bulge, double startWidth,
                           double endWidth, double tangent)
    : position_(position), startWidth_(startWidth), endWidth_(endWidth), bulge_(bulge),
      tangent_(tangent) {}

// The vertex position is the sole grip. The two integer arrays are left as they came in.
Vstl::ErrorStatus PxDb2dVertex::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                              PxIntArray&) const {
    gripPoints.append(position_);
    return Vstl::eOk;
}

void PxDb2dVertex::list() const {
    PxDbEntity::list();
    pxutPrintf("\n  at point  %s", vstlListPoint(position_).c_str());
    pxutPrintf("\n  starting width %s  ending width %s  bulge %s",
               vstlListDistance(startWidth_).c_str(), vstlListDistance(endWidth_).c_str(),
               vstlListNumber(bulge_).c_str());
}

// The field table is expanded once for writing here and once for reading in dwgInFields, so both
// sides go through the fields in the same order. DWG data carries no markers in these methods,
// which makes that order, with the base class first, the thing that keeps a file readable.
Vstl::ErrorStatus PxDb2dVertex::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbVertex::dwgOutFields(filer);
    PXDB_2DVERTEX_FIELDS(VSTL_ENTITY_DWG_OUT)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDb2dVertex::dwgInFields(PxDbDwgFiler* filer) {
    PxDbVertex::dwgInFields(filer);
    PXDB_2DVERTEX_FIELDS(VSTL_ENTITY_DWG_IN)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDb2dVertex::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbVertex::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDb2dVertex");
    // The fields have to follow their marker, since the reader looks for them under the name
    // PxDb2dVertex.
    PXDB_2DVERTEX_FIELDS(VSTL_ENTITY_DXF_OUT)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDb2dVertex::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbVertex::dxfInFields(filer); es != Vstl::eOk)
        return es;
    // Each group of the subclass is offered to the field table. Reaching the false at the end
    // means that no table entry took the group.
    return vstlDxfReadSubclass(filer, "PxDb2dVertex", [this](const PxResBuf& item) {
        PXDB_2DVERTEX_FIELDS(VSTL_ENTITY_DXF_IN)
        return false;
    });
}

Vstl::ErrorStatus PxDb3dPolylineVertex::transformBy(const PxGeMatrix3d& transform) {
    // The write check comes first, so an entity that is not open for writing keeps its position
    // and records no graphics change.
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    position_.transformBy(transform);
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDb3dPolylineVertex::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                                      PxIntArray&) const {
    gripPoints.append(position_);
    return Vstl::eOk;
}

// Indices refer to the order in which getGripPoints appends, so with its one point the vertex
// answers to index 0. The helper gets the address of position_ and moves the member itself, which
// is why write access is checked before the call.
Vstl::ErrorStatus PxDb3dPolylineVertex::moveGripPointsAt(const PxIntArray& indices,
                                                         const PxGeVector3d& offset) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    recordGraphicsModified();
    return vstlMovePointsAt({&position_}, indices, offset);
}

void PxDb3dPolylineVertex::list() const {
    PxDbEntity::list();
    pxutPrintf("\n  at point  %s", vstlListPoint(position_).c_str());
}

// Follows the same scheme as the 2D vertex: base class data first, then one table shared by writer
// and reader.
Vstl::ErrorStatus PxDb3dPolylineVertex::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbVertex::dwgOutFields(filer);
    PXDB_3DPOLYLINEVERTEX_FIELDS(VSTL_ENTITY_DWG_OUT)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDb3dPolylineVertex::dwgInFields(PxDbDwgFiler* filer) {
    PxDbVertex::dwgInFields(filer);
    PXDB_3DPOLYLINEVERTEX_FIELDS(VSTL_ENTITY_DWG_IN)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDb3dPolylineVertex::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbVertex::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDb3dPolylineVertex");
    PXDB_3DPOLYLINEVERTEX_FIELDS(VSTL_ENTITY_DXF_OUT)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDb3dPolylineVertex::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbVertex::dxfInFields(filer); es != Vstl::eOk)
        return es;
    return vstlDxfReadSubclass(filer, "PxDb3dPolylineVertex", [this](const PxResBuf& item) {
        PXDB_3DPOLYLINEVERTEX_FIELDS(VSTL_ENTITY_DXF_IN)
        return false;
    });
}

// Files the entity data alone, with no subclass marker, so the reader does not look for one
// either.
Vstl::ErrorStatus PxDbSequenceEnd::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbSequenceEnd::dxfInFields(PxDbDxfFiler* filer) {
    return PxDbEntity::dxfInFields(filer);
}
