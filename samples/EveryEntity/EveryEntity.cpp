// The sample drawing's module: MAKESAMPLE appends one entity of every entity class of the
// host to the current space, each in its own square of a grid so that none overlaps another.
#include "PxDb2dPolyline.h"
#include "PxDb3dPolyline.h"
#include "PxDb3dSolid.h"
#include "PxDbArc.h"
#include "PxDbAttribute.h"
#include "PxDbAttributeDefinition.h"
#include "PxDbBlockBegin.h"
#include "PxDbBlockEnd.h"
#include "PxDbBlockReference.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbBody.h"
#include "PxDbCircle.h"
#include "PxDbDatabase.h"
#include "PxDbDimStyleTableRecord.h"
#include "PxDbDimension.h"
#include "PxDbEllipse.h"
#include "PxDbFace.h"
#include "PxDbFcf.h"
#include "PxDbHatch.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbImage.h"
#include "PxDbLeader.h"
#include "PxDbLine.h"
#include "PxDbMInsertBlock.h"
#include "PxDbMText.h"
#include "PxDbMain.h"
#include "PxDbMline.h"
#include "PxDbOle2Frame.h"
#include "PxDbOleFrame.h"
#include "PxDbPoint.h"
#include "PxDbPolyFaceMesh.h"
#include "PxDbPolygonMesh.h"
#include "PxDbPolyline.h"
#include "PxDbProxyObject.h"
#include "PxDbRay.h"
#include "PxDbRegion.h"
#include "PxDbSequenceEnd.h"
#include "PxDbShape.h"
#include "PxDbSolid.h"
#include "PxDbSpline.h"
#include "PxDbSymbolTable.h"
#include "PxDbText.h"
#include "PxDbTrace.h"
#include "PxDbVertex.h"
#include "PxDbViewport.h"
#include "PxDbXline.h"
#include "PxEdCommandStack.h"
#include "PxRxApp.h"
#include "PxRxClass.h"
#include "PxRxDictionary.h"
#include "PxUtPrintf.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The command is registered under this group and removed by it at unload, so both places must use
// the same name.
constexpr const char* kGroup = "EVERYENTITY";
// The block and the dimension style are looked up by these names before they are created, so a
// later run in the same drawing reuses them.
constexpr const char* kBlockName = "SAMPLE_BLOCK";
constexpr const char* kDimensionStyle = "SAMPLE";
constexpr double kPi = 3.14159265358979323846;
// Each entity is drawn within the square (0,0)-(8,8) of its cell; cells are 10 apart.
constexpr double kCellSize = 10.0;
// Used by place and again by the slab in addMeshes, which must both reach the same cell.
constexpr int kColumns = 8;

// Where the sample goes: the drawing, its current space (open for write) and the next cell.
struct Sheet {
    // The sheet does not own these pointers; makeSample opens the space and closes it at the end.
    PxDbDatabase* database = nullptr;
    PxDbBlockTableRecord* space = nullptr;
    // Counts the cells handed out, including those whose entity could not be appended. It is also
    // the index of the next cell, so the latest entity sits in cell placed - 1.
    int placed = 0;
    int failed = 0;
};

// Short form for points in cell coordinates, flat unless a height is given.
PxGePoint3d p(double x, double y, double z = 0.0) {
    return {x, y, z};
}

// Moves the entity into the next cell and appends it; the entity stays open for write so the
// caller can finish it (attributes, dimension blocks) and close it. Null when appending failed.
template <typename T> T* place(Sheet& sheet, T* entity) {
    // Holds the new entity until the drawing has taken it, so the failure return below deletes it.
    std::unique_ptr<T> owned(entity);
    const int cell = sheet.placed++;
    // Cells fill from left to right and rows run downwards. Cell 10, for example, has column 10 %
    // 8 = 2 and row 10 / 8 = 1, which gives the offset (20, -10).
    const PxGeVector3d offset((cell % kColumns) * kCellSize, -(cell / kColumns) * kCellSize, 0.0);
    entity->setDatabaseDefaults(sheet.database);
    entity->transformBy(PxGeMatrix3d::translation(offset));
    if (Vstl::ErrorStatus es = sheet.space->appendPxDbEntity(entity); es != Vstl::eOk) {
        // The class name is read here while the entity still exists; it is deleted on return.
        pxutPrintf("\nCould not add a %s: %s", entity->isA()->name(), vstlErrorStatusText(es));
        ++sheet.failed;
        return nullptr;
    }
    // The database owns the entity from here on, so the unique_ptr has to let go of it without
    // deleting.
    return owned.release();
}

// For entities that are complete before they are appended. Those that need more work afterwards
// call place and close themselves.
template <typename T> void placeAndClose(Sheet& sheet, T* entity) {
    if (T* placed = place(sheet, entity))
        placed->close();
}

// All coordinates here and in the other add functions are relative to the cell; place moves the
// finished entity.
void addCurves(Sheet& sheet) {
    placeAndClose(sheet, new PxDbLine(p(1, 1), p(7, 7)));
    // Angles are in radians: the upper half circle runs from (7, 3) over (4, 6) to (1, 3).
    placeAndClose(sheet, new PxDbArc(p(4, 3), 3.0, 0.0, kPi));
    placeAndClose(sheet, new PxDbCircle(p(4, 4), PxGeVector3d::kZAxis, 3.0));
    placeAndClose(sheet,
                  new PxDbEllipse(p(4, 4), PxGeVector3d::kZAxis, PxGeVector3d(3, 1, 0), 0.5));
    auto* polyline = new PxDbPolyline();
    polyline->addVertexAt(0, PxGePoint2d(1, 1));
    // The bulge is the tangent of a quarter of the arc's angle and belongs to the segment that
    // starts at this vertex. Here 0.5 bends the side from (7, 1) to (7, 7) into an arc of about
    // 106 degrees.
    polyline->addVertexAt(1, PxGePoint2d(7, 1), 0.5);
    polyline->addVertexAt(2, PxGePoint2d(7, 7));
    polyline->addVertexAt(3, PxGePoint2d(1, 7));
    polyline->setClosed(true);
    placeAndClose(sheet, polyline);

    PxGePoint3dArray zigzag;
    for (const PxGePoint3d& point : {p(1, 1), p(3, 7), p(5, 1), p(7, 7)})
        zigzag.append(point);
    placeAndClose(sheet, new PxDb2dPolyline(PxDb::k2dSimplePoly, zigzag));
    // Each corner lies 2 higher than the one before, so the four points do not share a plane and
    // really need a 3D polyline.
    PxGePoint3dArray climb;
    for (const PxGePoint3d& point : {p(1, 1, 0), p(7, 1, 2), p(7, 7, 4), p(1, 7, 6)})
        climb.append(point);
    placeAndClose(sheet, new PxDb3dPolyline(PxDb::k3dSimplePoly, climb));

    auto* ray = new PxDbRay();
    ray->setBasePoint(p(1, 1));
    // The direction must have length 1, so (1, 1, 0) is first reduced to about (0.707, 0.707, 0).
    ray->setUnitDir(PxGeVector3d(1, 1, 0).normal());
    placeAndClose(sheet, ray);
    auto* xline = new PxDbXline();
    xline->setBasePoint(p(4, 4));
    xline->setUnitDir(PxGeVector3d(1, -2, 0).normal());
    placeAndClose(sheet, xline);

    PxGePoint3dArray fitPoints;
    for (const PxGePoint3d& point : {p(1, 4), p(3, 7), p(5, 1), p(7, 4)})
        fitPoints.append(point);
    placeAndClose(sheet, new PxDbSpline(fitPoints));
    auto* leader = new PxDbLeader();
    for (const PxGePoint3d& point : {p(1, 1), p(4, 6), p(7, 6)})
        leader->appendVertex(point);
    placeAndClose(sheet, leader);
}

// A block of a circle, a line and an attribute definition for the references to show.
PxDbObjectId sampleBlock(Sheet& sheet) {
    PxDbBlockTable* table = nullptr;
    if (sheet.database->getBlockTable(table, PxDb::kForWrite) != Vstl::eOk)
        return PxDbObjectId::kNull;
    PxDbObjectId id;
    // A block left by an earlier run is used as it is. Otherwise the table, open for write, takes
    // a new record below.
    if (table->getAt(kBlockName, id) == Vstl::eOk) {
        table->close();
        return id;
    }
    auto* block = new PxDbBlockTableRecord();
    block->setName(kBlockName);
    // A record that the table refused has no owner and is deleted here. The table is closed on
    // every path out of this function.
    if (table->add(id, block) != Vstl::eOk) {
        delete block;
        table->close();
        return PxDbObjectId::kNull;
    }
    table->close();
    // The parts are drawn around the origin, the point that a reference places. A reference at (4,
    // 4) thus shows the circle of radius 2 between 2 and 6 in its cell.
    PxDbEntity* parts[] = {new PxDbCircle(p(0, 0), PxGeVector3d::kZAxis, 2.0),
                           new PxDbLine(p(-2, -2), p(2, 2)),
                           new PxDbAttributeDefinition(p(-1.5, -3), "?", "TAG", "Tag")};
    for (PxDbEntity* part : parts) {
        part->setDatabaseDefaults(sheet.database);
        // A part that the block accepts belongs to the database and is only closed; a refused one
        // is still ours to delete. The remaining parts are tried either way.
        if (block->appendPxDbEntity(part) == Vstl::eOk)
            part->close();
        else
            delete part;
    }
    block->close();
    return id;
}

// The reference must already have been placed, because its transform then includes the cell
// offset. Position and tag repeat those of the definition in sampleBlock.
void addAttribute(PxDbBlockReference& reference, const char* text) {
    auto* attribute = new PxDbAttribute(p(-1.5, -3), text, "TAG");
    attribute->setPropertiesFrom(&reference);
    // Takes the attribute from block to drawing coordinates. For a reference at (4, 4) with no
    // further offset, (-1.5, -3) becomes (2.5, 1).
    attribute->transformBy(reference.blockTransform());
    if (reference.appendAttribute(attribute) == Vstl::eOk)
        attribute->close();
    else
        delete attribute;
}

void addTextsAndBlocks(Sheet& sheet) {
    placeAndClose(sheet, new PxDbPoint(p(4, 4)));
    placeAndClose(sheet, new PxDbText(p(1, 4), "Text", PxDbObjectId::kNull, 1.0));
    placeAndClose(sheet, new PxDbAttributeDefinition(p(1, 4), "Value", "ATTDEF", "Prompt"));
    auto* mtext = new PxDbMText();
    mtext->setLocation(p(1, 7));
    mtext->setTextHeight(0.8);
    mtext->setWidth(6.0);
    mtext->setContents("Multiline text wraps");
    placeAndClose(sheet, mtext);

    const PxDbObjectId block = sampleBlock(sheet);
    // The reference stays open after place so that the attribute can be added to it, and is closed
    // afterwards. When place fails there is no reference and both steps are skipped.
    if (auto* reference = place(sheet, new PxDbBlockReference(p(4, 4), block))) {
        addAttribute(*reference, "A1");
        reference->close();
    }
    auto* array = new PxDbMInsertBlock(p(2, 2), block, 2, 2, 4.0, 4.0);
    // At 0.8 the block's circle is 3.2 across, so neighbours fit the spacing of 4.0.
    array->setScaleFactors(PxGeScale3d(0.8, 0.8, 0.8));
    placeAndClose(sheet, array);
    placeAndClose(sheet, new PxDbShape(p(2, 2), 4.0, "SHAPE"));
}

void addSurfaces(Sheet& sheet) {
    // The third and fourth corners run in the same direction as the first two, not around the
    // outline. Listing them in outline order would give a bow tie instead of a square.
    placeAndClose(sheet, new PxDbSolid(p(1, 1), p(7, 1), p(1, 7), p(7, 7)));
    placeAndClose(sheet, new PxDbTrace(p(1, 2), p(7, 1), p(1, 6), p(7, 7)));
    // The far side lies 2 higher than the near one, so the face is tilted.
    auto* face = new PxDbFace(p(1, 1), p(7, 1), p(7, 7, 2), p(1, 7, 2));
    face->makeEdgeInvisibleAt(2);
    placeAndClose(sheet, face);
    auto* viewport = new PxDbViewport();
    viewport->setCenterPoint(p(4, 4));
    viewport->setWidth(7.0);
    viewport->setHeight(5.0);
    placeAndClose(sheet, viewport);
    auto* box = new PxDb3dSolid();
    // Creating the box can fail, in which case it is deleted without using up a cell. On success
    // it is moved towards the middle of the cell before place adds the cell's offset.
    if (box->createBox(4, 4, 4) == Vstl::eOk) {
        box->transformBy(PxGeMatrix3d::translation(PxGeVector3d(4, 4, 2)));
        placeAndClose(sheet, box);
    } else {
        delete box;
    }
}

// The standard style four times as large, so that the dimensions read well in their cells.
PxDbObjectId sampleDimensionStyle(Sheet& sheet) {
    PxDbDimStyleTable* table = nullptr;
    if (sheet.database->getDimStyleTable(table, PxDb::kForWrite) != Vstl::eOk)
        return PxDbObjectId::kNull;
    PxDbObjectId id;
    // placeDimension asks for the style for every dimension: the first call creates it and later
    // ones find it by name.
    if (table->getAt(kDimensionStyle, id) != Vstl::eOk) {
        auto* style = new PxDbDimStyleTableRecord();
        style->setName(kDimensionStyle);
        style->setDimscale(4.0);
        if (table->add(id, style) == Vstl::eOk)
            style->close();
        else
            delete style;
    }
    table->close();
    return id;
}

// The dimension block is computed only once the dimension is in the drawing and at its final
// position, hence the call after place and before close.
template <typename T> void placeDimension(Sheet& sheet, T* dimension) {
    dimension->setDimensionStyle(sampleDimensionStyle(sheet));
    if (T* placed = place(sheet, dimension)) {
        placed->recomputeDimensionBlock();
        placed->close();
    }
}

void addDimensions(Sheet& sheet) {
    // The aligned dimension measures the straight distance from (1, 2) to (7, 5), about 6.71. The
    // rotated one at angle 0 measures only along x, from 1 to 7, which is 6.
    placeDimension(sheet, new PxDbAlignedDimension(p(1, 2), p(7, 5), p(6, 7)));
    placeDimension(sheet, new PxDbRotatedDimension(0.0, p(1, 2), p(7, 4), p(4, 6)));
    placeDimension(sheet, new PxDb3PointAngularDimension(p(1, 1), p(7, 1), p(5, 6), p(6, 4)));
    placeDimension(sheet,
                   new PxDb2LineAngularDimension(p(1, 1), p(7, 1), p(1, 1), p(5, 6), p(5, 3)));
    placeDimension(sheet, new PxDbDiametricDimension(p(6.5, 4), p(1.5, 4), 1.0));
    placeDimension(sheet, new PxDbRadialDimension(p(4, 4), p(6, 6), 1.0));
    auto* ordinate = new PxDbOrdinateDimension(true, p(3, 2), p(3, 6));
    // The ordinate is taken along x from this origin, so the point at x = 3 reads 2. The origin is
    // set before place so that the cell move applies to the complete dimension.
    ordinate->setOrigin(p(1, 1));
    placeDimension(sheet, ordinate);
}

void addFrames(Sheet& sheet) {
    auto* fcf = new PxDbFcf("{\\Fgdt;j}%%v{\\Fgdt;n}0.05{\\Fgdt;m}%%vA%%vB\n{\\Fgdt;t}%%v0.02%%vA",
                            p(1, 5), PxGeVector3d::kZAxis, PxGeVector3d::kXAxis);
    // Scaling about the frame's own insertion point enlarges it without moving that point.
    fcf->transformBy(PxGeMatrix3d::scaling(4.0, p(1, 5)));
    placeAndClose(sheet, fcf);

    // A small colour ramp: red across, blue up.
    constexpr std::uint32_t kWidth = 8;
    // With 8 by 6 pixels both ramps stay within a byte: x * 32 reaches 224 at most, and 255 - y *
    // 40 falls no lower than 55.
    constexpr std::uint32_t kHeight = 6;
    std::vector<PxGiPixelBGRA32> pixels;
    // Pixels are stored row by row, 48 in all, as setImage receives only the two sizes and a
    // pointer.
    for (std::uint32_t y = 0; y < kHeight; ++y) {
        for (std::uint32_t x = 0; x < kWidth; ++x)
            pixels.push_back({static_cast<std::uint8_t>(255 - y * 40), 96,
                              static_cast<std::uint8_t>(x * 32), 255});
    }
    auto* image = new PxDbImage();
    image->setOrientation(p(1, 1), PxGeVector3d(6, 0, 0), PxGeVector3d(0, 4.5, 0));
    image->setImage(kWidth, kHeight, pixels.data());
    placeAndClose(sheet, image);

    // The corners go around the rectangle from the upper left, and both frames use them.
    const PxDbFrameRectangle rectangle{p(1, 6), p(7, 6), p(7, 1), p(1, 1)};
    const char item[] = "sample item";
    auto* ole = new PxDbOleFrame();
    ole->setPosition(rectangle);
    // sizeof counts the closing zero too, so 12 bytes are passed for the 11 characters.
    ole->setItemData(item, sizeof item);
    placeAndClose(sheet, ole);
    auto* ole2 = new PxDbOle2Frame();
    ole2->setPosition(rectangle);
    ole2->setItemData(item, sizeof item);
    ole2->setUserType("Picture");
    ole2->setLinkName("sample.png");
    placeAndClose(sheet, ole2);
}

void addHatchAndRegions(Sheet& sheet) {
    auto* hatch = new PxDbHatch();
    hatch->setPattern(PxDbHatch::kPreDefined, "ANSI31");
    hatch->setPatternScale(8.0);
    PxGePoint2dArray corners;
    for (const PxGePoint2d& corner :
         {PxGePoint2d(1, 1), PxGePoint2d(7, 1), PxGePoint2d(7, 7), PxGePoint2d(1, 7)})
        corners.append(corner);
    // One bulge per corner, in the same order. The third belongs to the edge from (7, 7) to (1,
    // 7), so only the top side is an arc.
    PxGeDoubleArray bulges;
    for (double bulge : {0.0, 0.0, 0.4, 0.0})
        bulges.append(bulge);
    hatch->appendLoop(PxDbHatch::kExternal | PxDbHatch::kPolyline, corners, bulges);
    // The pattern is worked out from the loop, so the loop has to be there first.
    hatch->evaluateHatch();
    placeAndClose(sheet, hatch);

    // A ring: a circle with a hole.
    PxDbCircle outer(p(4, 4), PxGeVector3d::kZAxis, 3.0);
    PxDbCircle inner(p(4, 4), PxGeVector3d::kZAxis, 1.5);
    // The array only borrows the two circles; they are local objects that stay out of the drawing
    // and vanish at the end of the function.
    PxDbVoidPtrArray curves;
    curves.append(&outer);
    curves.append(&inner);
    PxDbVoidPtrArray regions;
    if (PxDbRegion::createFromCurves(curves, regions) == Vstl::eOk && regions.length() > 0) {
        // The regions come back as new objects that no database owns. The first goes into the
        // drawing and any others are deleted.
        placeAndClose(sheet, static_cast<PxDbRegion*>(regions[0]));
        for (int i = 1; i < regions.length(); ++i)
            delete static_cast<PxDbRegion*>(regions[i]);
    }

    // A pyramid on a square.
    PxGePoint3dArray apexAndBase;
    for (const PxGePoint3d& point : {p(1, 1), p(7, 1), p(7, 7), p(1, 7), p(4, 4, 5)})
        apexAndBase.append(point);
    // Each face is a corner count followed by that many indexes, starting from 0. The first, 4 0 3
    // 2 1, is the base, listed so that it faces down; the four triangles each join a base edge to
    // the apex, index 4.
    const PxArray<std::int32_t> faces = {4, 0, 3, 2, 1, 3, 0, 1, 4, 3, 1,
                                         2, 4, 3, 2, 3, 4, 3, 3, 0, 4};
    auto* body = new PxDbBody();
    body->setFaces(apexAndBase, faces);
    placeAndClose(sheet, body);
}

void addMeshes(Sheet& sheet) {
    // A slab: eight corners and six faces.
    auto* slab = place(sheet, new PxDbPolyFaceMesh());
    // The mesh was moved to its cell while it was still empty, so its vertices have to be given
    // the cell offset themselves.
    if (slab != nullptr) {
        // The same formula as in place, with placed - 1 because place has already counted this
        // mesh.
        const PxGeVector3d offset = PxGeVector3d(((sheet.placed - 1) % kColumns) * kCellSize,
                                                 -((sheet.placed - 1) / kColumns) * kCellSize, 0.0);
        for (const PxGePoint3d& corner :
             {p(1, 2), p(7, 2), p(7, 6), p(1, 6), p(1, 2, 2), p(7, 2, 2), p(7, 6, 2), p(1, 6, 2)}) {
            auto* vertex = new PxDbPolyFaceMeshVertex(corner + offset);
            if (slab->appendVertex(vertex) == Vstl::eOk)
                vertex->close();
            else
                delete vertex;
        }
        // Mesh faces number their vertices from 1 in the order appended above: 1 to 4 are the
        // lower corners, 5 to 8 the upper ones.
        const std::int16_t faces[6][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 6, 5},
                                          {3, 4, 8, 7}, {4, 1, 5, 8}, {2, 3, 7, 6}};
        for (const auto& face : faces) {
            auto* record = new PxDbFaceRecord(face[0], face[1], face[2], face[3]);
            if (slab->appendFaceRecord(record) == Vstl::eOk)
                record->close();
            else
                delete record;
        }
        slab->close();
    }

    // A 3 by 3 grid bent up in the middle.
    PxGePoint3dArray grid;
    // Nine points, row by row, at 1, 4 and 7 in both directions. Only the middle one, (4, 4), is
    // raised, to 3.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            grid.append(p(1 + 3 * column, 1 + 3 * row, row == 1 && column == 1 ? 3.0 : 0.0));
    }
    placeAndClose(sheet, new PxDbPolygonMesh(PxDb::kSimpleMesh, 3, 3, grid));

    auto* mline = new PxDbMline();
    mline->setScale(0.5);
    for (const PxGePoint3d& point : {p(1, 1), p(4, 7), p(7, 1)})
        mline->appendSeg(point);
    placeAndClose(sheet, mline);
}

// The classes of the current space's entities.
std::set<const PxRxClass*> classesIn(const PxDbBlockTableRecord& space) {
    std::set<const PxRxClass*> classes;
    for (PxDbObjectId id : space.entityIds()) {
        PxDbEntity* entity = nullptr;
        // An entity that cannot be opened is passed over, so its class counts as present only if
        // another entity has it.
        if (pxdbOpenObject(entity, id, PxDb::kForRead) != Vstl::eOk)
            continue;
        // Stores the exact class. An entity of a derived class does not stand for its base class.
        classes.insert(entity->isA());
        entity->close();
    }
    return classes;
}

// Names every entity class of the host that the drawing lacks. Parts of other entities
// (vertices, face records, attributes, block begin and end, sequence ends) and proxies are
// not drawn on their own.
void reportMissingClasses(const PxDbBlockTableRecord& space) {
    // Everything in the current space counts, including entities that were there before the
    // command ran.
    const std::set<const PxRxClass*> present = classesIn(space);
    const PxRxClass* const parts[] = {PxDbVertex::desc(),      PxDbAttribute::desc(),
                                      PxDbBlockBegin::desc(),  PxDbBlockEnd::desc(),
                                      PxDbSequenceEnd::desc(), PxDbProxyEntity::desc()};
    int missing = 0;
    int checked = 0;
    // The iterator belongs to the caller, so a unique_ptr deletes it.
    std::unique_ptr<PxRxDictionaryIterator> entries(pxrxClassDictionary()->newIterator());
    for (; !entries->done(); entries->next()) {
        // Left out are entries that are not classes, classes that cannot be constructed, classes
        // that are not entities, names that do not begin with PxDb, and whatever derives from one
        // of the parts.
        const auto* aClass = PxRxClass::cast(entries->object());
        if (aClass == nullptr || aClass->constructor() == nullptr ||
            !aClass->isDerivedFrom(PxDbEntity::desc()) ||
            std::string(aClass->name()).rfind("PxDb", 0) != 0 ||
            std::any_of(std::begin(parts), std::end(parts),
                        [&](const PxRxClass* part) { return aClass->isDerivedFrom(part); }))
            continue;
        ++checked;
        if (present.count(aClass) == 0) {
            pxutPrintf("\nMAKESAMPLE: no %s in the drawing.", aClass->name());
            ++missing;
        }
    }
    if (missing == 0)
        pxutPrintf("\nMAKESAMPLE: all %d entity classes of the host are in the drawing.", checked);
}

// A run starts with a fresh sheet, so its counts and cells begin at 0.
void makeSample() {
    Sheet sheet;
    sheet.database = pxdbHostApplicationServices()->workingDatabase();
    if (sheet.database == nullptr || pxdbOpenObject(sheet.space, sheet.database->currentSpaceId(),
                                                    PxDb::kForWrite) != Vstl::eOk) {
        pxutPrintf("\nMAKESAMPLE: the current space cannot be opened.");
        return;
    }
    // The functions share the sheet, and their order decides which cell each entity gets.
    for (void (*add)(Sheet&) : {addCurves, addTextsAndBlocks, addSurfaces, addDimensions, addFrames,
                                addHatchAndRegions, addMeshes})
        add(sheet);
    // Entities that failed used up a cell but are not in the drawing: 40 placed with 2 failed
    // would be reported as 38. Vertices, attributes and block parts are not counted.
    pxutPrintf("\nMAKESAMPLE: %d entities added.", sheet.placed - sheet.failed);
    // The check reads the entity ids through the space, so it runs before the space is closed.
    reportMissingClasses(*sheet.space);
    sheet.space->close();
}

} // namespace

// The macro is fixed at compile time, so the result tells which API version the module was built
// against.
PXRX_EXPORT int pxrxGetApiVersion() {
    return PXRX_API_VERSION;
}

PXRX_EXPORT PxRx::AppRetCode pxrxEntryPoint(PxRx::AppMsgCode msg, void* pkt) {
    switch (msg) {
    case PxRx::kInitAppMsg:
        pxrxUnlockApplication(pkt);
        // The command points to a function inside this module, so it may exist only while the
        // module is loaded.
        pxedRegCmds()->addCommand(kGroup, "MAKESAMPLE", "MAKESAMPLE", PxRx::kCmdModal, makeSample);
        return PxRx::kRetOK;
    case PxRx::kUnloadAppMsg:
        // Removes the command by its group before the module's code goes away.
        pxedRegCmds()->removeGroup(kGroup);
        return PxRx::kRetOK;
    default:
        return PxRx::kRetOK;
    }
}
