// The sections of the entity classes in KedvoUiTdcDbObjectBase's class chain.
#include "inspect/KedvoUiTdcDbObjectBase.h"

#include "PxDb3dSolid.h"
#include "PxDbBlockBegin.h"
#include "PxDbBlockEnd.h"
#include "PxDbBlockReference.h"
#include "PxDbBody.h"
#include "PxDbCurve.h"
#include "PxDbDimension.h"
#include "PxDbEntity.h"
#include "PxDbExtents.h"
#include "PxDbFace.h"
#include "PxDbFcf.h"
#include "PxDbFrame.h"
#include "PxDbHatch.h"
#include "PxDbImage.h"
#include "PxDbMInsertBlock.h"
#include "PxDbMText.h"
#include "PxDbMline.h"
#include "PxDbPoint.h"
#include "PxDbPolyFaceMesh.h"
#include "PxDbPolygonMesh.h"
#include "PxDbProxyObject.h"
#include "PxDbRegion.h"
#include "PxDbSequenceEnd.h"
#include "PxDbShape.h"
#include "PxDbSolid.h"
#include "PxDbText.h"
#include "PxDbTrace.h"
#include "PxDbVertex.h"
#include "PxDbViewport.h"
#include "PxGePlane.h"
#include "PxResBuf.h"
#include "inspect/KedvoClassCast.h"
#include "util/KedvoText.h"

namespace {

// True when the entity hands out its own clone for dragging (the clone is not kept).
bool clonesForDragging(PxDbEntity* entity) {
    // A real clone is made just to answer the question. It belongs to this function, so it is
    // deleted before returning; a null result counts as a no.
    PxDbEntity* clone = entity->cloneMeForDragging();
    if (clone == nullptr)
        return false;
    delete clone;
    return true;
}

} // namespace

void KedvoUiTdcDbObjectBase::addClassSection(PxDbEntity* entity) {
    CString text;
    addSectionHeader("PxDbEntity");
    addSymbolNameRow("Layer", entity->layerId());
    addFieldValue("Color", KedvoText::colorIndexText(entity->colorIndex(), text));
    addSymbolNameRow("Linetype", entity->linetypeId());
    addFieldValue("Lineweight", KedvoText::lineWeightText(entity->lineWeight(), text));
    addFieldValue("Linetype Scale", KedvoText::distanceText(entity->linetypeScale(), text));
    char* plotStyle = entity->plotStyleName();
    addFieldValue("Plot Style", plotStyle);
    pxutDelBuffer(plotStyle);
    addBoolRow("Visible", entity->visibility() == PxDb::kVisible);
    addSymbolNameRow("Block", entity->blockId());
    addBoolRow("Is Planar", entity->isPlanar());
    addBoolRow("Clone For Dragging", clonesForDragging(entity));
    addEntityChain(entity);
}

// Each branch must pass on the cast pointer, not entity: overload resolution works on the static
// type, and entity would lead back to the PxDbEntity overload, which calls this method again. A
// new entity class can be added to one of the three chain methods, but ahead of the tests for its
// own base classes, because a base class test would match it first.
void KedvoUiTdcDbObjectBase::addEntityChain(PxDbEntity* entity) {
    if (auto* solid = kedvoKindOf<PxDb3dSolid>(entity))
        addClassSection(solid);
    else if (auto* begin = kedvoKindOf<PxDbBlockBegin>(entity))
        addClassSection(begin);
    else if (auto* end = kedvoKindOf<PxDbBlockEnd>(entity))
        addClassSection(end);
    else if (auto* reference = kedvoKindOf<PxDbBlockReference>(entity))
        addClassSection(reference);
    else if (auto* body = kedvoKindOf<PxDbBody>(entity))
        addClassSection(body);
    else if (auto* curve = kedvoKindOf<PxDbCurve>(entity))
        addClassSection(curve);
    else if (auto* dimension = kedvoKindOf<PxDbDimension>(entity))
        addClassSection(dimension);
    else
        addPlainEntityChain(entity);
}

// The entity classes after dimensions, in the same test order.
void KedvoUiTdcDbObjectBase::addPlainEntityChain(PxDbEntity* entity) {
    // PxDbFaceRecord is tested in this method, before PxDbVertex in addLaterEntityChain, so a face
    // record gets its own section and never reaches the vertex test.
    if (auto* face = kedvoKindOf<PxDbFace>(entity))
        addClassSection(face);
    else if (auto* record = kedvoKindOf<PxDbFaceRecord>(entity))
        addClassSection(record);
    else if (auto* fcf = kedvoKindOf<PxDbFcf>(entity))
        addClassSection(fcf);
    else if (auto* frame = kedvoKindOf<PxDbFrame>(entity))
        addClassSection(frame);
    else if (auto* hatch = kedvoKindOf<PxDbHatch>(entity))
        addClassSection(hatch);
    else if (auto* image = kedvoKindOf<PxDbImage>(entity))
        addClassSection(image);
    else if (auto* mline = kedvoKindOf<PxDbMline>(entity))
        addClassSection(mline);
    else if (auto* mtext = kedvoKindOf<PxDbMText>(entity))
        addClassSection(mtext);
    else if (auto* point = kedvoKindOf<PxDbPoint>(entity))
        addClassSection(point);
    else if (auto* faceMesh = kedvoKindOf<PxDbPolyFaceMesh>(entity))
        addClassSection(faceMesh);
    else if (auto* polygonMesh = kedvoKindOf<PxDbPolygonMesh>(entity))
        addClassSection(polygonMesh);
    else
        addLaterEntityChain(entity);
}

// The end of the chain has no else branch: an entity that gets past the viewport test adds nothing
// more.
void KedvoUiTdcDbObjectBase::addLaterEntityChain(PxDbEntity* entity) {
    if (auto* proxy = kedvoKindOf<PxDbProxyEntity>(entity))
        addClassSection(proxy);
    else if (auto* region = kedvoKindOf<PxDbRegion>(entity))
        addClassSection(region);
    else if (auto* sequenceEnd = kedvoKindOf<PxDbSequenceEnd>(entity))
        addClassSection(sequenceEnd);
    else if (auto* shape = kedvoKindOf<PxDbShape>(entity))
        addClassSection(shape);
    else if (auto* solid2d = kedvoKindOf<PxDbSolid>(entity))
        addClassSection(solid2d);
    else if (auto* text = kedvoKindOf<PxDbText>(entity))
        addClassSection(text);
    else if (auto* trace = kedvoKindOf<PxDbTrace>(entity))
        addClassSection(trace);
    else if (auto* vertex = kedvoKindOf<PxDbVertex>(entity))
        addClassSection(vertex);
    else if (auto* viewport = kedvoKindOf<PxDbViewport>(entity))
        addClassSection(viewport);
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbBlockReference* reference) {
    addSectionHeader("PxDbBlockReference");
    addSymbolNameRow("Block Name", reference->blockTableRecord());
    addPointRow("Position", reference->position());
    // The scale factors are fetched once and split into three rows, so a block with unequal
    // scales, such as 1, 2 and 1, shows each axis separately.
    const PxGeScale3d scale = reference->scaleFactors();
    addDistanceRow("X Scale", scale.sx);
    addDistanceRow("Y Scale", scale.sy);
    addDistanceRow("Z Scale", scale.sz);
    addAngleRow("Rotation", reference->rotation());
    addPointRow("Normal", reference->normal());
    addBoolRow("Treat As BlockRef For Explode", reference->treatAsPxDbBlockRefForExplode());
    // PxDbMInsertBlock has no test in addEntityChain. It is a kind of block reference, so it
    // arrives here, gets the rows above and then adds its own section with the grid of columns and
    // rows.
    if (auto* insert = kedvoKindOf<PxDbMInsertBlock>(reference))
        addClassSection(insert);
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbMInsertBlock* insert) {
    addSectionHeader("PxDbMInsertBlock");
    addIntRow("Columns", insert->columns());
    addIntRow("Rows", insert->rows());
    addDistanceRow("Column Spacing", insert->columnSpacing());
    addDistanceRow("Row Spacing", insert->rowSpacing());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbCurve* curve) {
    CString text;
    addSectionHeader("PxDbCurve");
    addBoolRow("Is Closed", curve->isClosed());
    addBoolRow("Is Periodic", curve->isPeriodic());
    PxGePlane plane;
    PxDb::Planarity planarity = PxDb::kNonPlanar;
    curve->getPlane(plane, planarity);
    addFieldValue("Plane Type", KedvoText::planarityText(planarity, text));
    double area = 0.0;
    if (curve->getArea(area) == Vstl::eOk)
        addFieldValue("Area", KedvoText::distanceText(area, text));
    addCurveChain(curve);
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDb3dSolid* solid) {
    addSectionHeader("PxDb3dSolid");
    // The area has its own call and its own status, so it can appear even when the mass properties
    // below cannot be computed, and the other way round.
    double area = 0.0;
    if (solid->getArea(area) == Vstl::eOk)
        addDistanceRow("Area", area);
    double volume = 0.0;
    PxGePoint3d centroid;
    double moments[3], products[3], principalMoments[3], radii[3];
    PxGeVector3d axes[3];
    PxDbExtents extents;
    // One call fills all the mass properties. If it fails, none of the output variables is shown
    // and the section ends after the header and, where it was available, the area.
    if (solid->getMassProp(volume, centroid, moments, products, principalMoments, axes, radii,
                           extents) != Vstl::eOk)
        return;
    CString text;
    addDistanceRow("Volume", volume);
    addPointRow("Centroid", centroid);
    // The moments come as three plain doubles. They are packed into a vector so that vectorText
    // can format them as one value; the products, principal moments and radii below are treated
    // the same way.
    addFieldValue("Mom. Of Inertia",
                  KedvoText::vectorText(PxGeVector3d(moments[0], moments[1], moments[2]), text));
    addFieldValue("Prod. Of Inertia",
                  KedvoText::vectorText(PxGeVector3d(products[0], products[1], products[2]), text));
    addFieldValue(
        "Priciple Moments",
        KedvoText::vectorText(
            PxGeVector3d(principalMoments[0], principalMoments[1], principalMoments[2]), text));
    addFieldValue("Radii Gyration",
                  KedvoText::vectorText(PxGeVector3d(radii[0], radii[1], radii[2]), text));
    // This row serves as a heading for the three axes, whose labels start with spaces to set them
    // under it.
    addFieldValue("Principle Axes:", "");
    addPointRow("   X Axis", axes[0]);
    addPointRow("   Y Axis", axes[1]);
    addPointRow("   Z Axis", axes[2]);
    addPointRow("Extmin", extents.minPoint());
    addPointRow("Extmax", extents.maxPoint());
}

// The parameter has no name because it is not read: its type alone selects this overload, and the
// header is the whole section. The block end and sequence end overloads work the same way.
void KedvoUiTdcDbObjectBase::addClassSection(PxDbBlockBegin*) {
    addSectionHeader("PxDbBlockBegin");
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbBlockEnd*) {
    addSectionHeader("PxDbBlockEnd");
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbSequenceEnd*) {
    addSectionHeader("PxDbSequenceEnd");
}
