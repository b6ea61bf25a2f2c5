// A drawing with something of every kind a file must keep, shared by the file tests.
#pragma once

#include "IoTestSupport.h"

#include "PxDb2dPolyline.h"
#include "PxDb3dPolyline.h"
#include "PxDb3dSolid.h"
#include "PxDbArc.h"
#include "PxDbAttribute.h"
#include "PxDbAttributeDefinition.h"
#include "PxDbBlockReference.h"
#include "PxDbCircle.h"
#include "PxDbDictionary.h"
#include "PxDbDimension.h"
#include "PxDbEllipse.h"
#include "PxDbFace.h"
#include "PxDbGroup.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbLeader.h"
#include "PxDbLine.h"
#include "PxDbMInsertBlock.h"
#include "PxDbMText.h"
#include "PxDbPoint.h"
#include "PxDbPolyline.h"
#include "PxDbRay.h"
#include "PxDbRegAppTableRecord.h"
#include "PxDbShape.h"
#include "PxDbSolid.h"
#include "PxDbSpline.h"
#include "PxDbSymbolTable.h"
#include "PxDbText.h"
#include "PxDbTrace.h"
#include "PxDbViewport.h"
#include "PxDbXline.h"
#include "PxDbXrecord.h"
#include "PxResBuf.h"
#include "PxRxDictionary.h"

namespace {

// Record is named by the caller, while Table is deduced from the type of the unnamed function
// pointer parameter. Callers therefore pass a null pointer cast to the right signature; it is
// never called. The returned id stays usable after the record and its table have been closed.
template <typename Record, typename Table>
PxDbObjectId addRecord(PxDbDatabase& database, Table* (*)(), const char* name) {
    Table* table = nullptr;
    // EXPECT is used rather than ASSERT because this function returns a value, and the fatal
    // macros can only return from a void function.
    EXPECT_EQ(database.getSymbolTable(table, PxDb::kForWrite), Vstl::eOk);
    auto* record = new Record;
    record->setName(name);
    PxDbObjectId id;
    EXPECT_EQ(table->add(id, record), Vstl::eOk);
    record->close();
    table->close();
    return id;
}

// Takes over the chain: it is released whether or not the object could be opened, so callers can
// pass the result of pxutBuildList straight in and must not use it afterwards. When the open
// fails, its status is returned and nothing is set.
Vstl::ErrorStatus setXData(PxDbObjectId id, PxResBuf* chain) {
    PxDbObject* object = nullptr;
    Vstl::ErrorStatus es = pxdbOpenObject(object, id, PxDb::kForWrite);
    if (es == Vstl::eOk) {
        es = object->setXData(chain);
        object->close();
    }
    pxutRelRb(chain);
    return es;
}

// Lets a point array be written in braces inside a constructor call, which keeps the entity lists
// below as single expressions. An empty list gives an empty array.
PxGePoint3dArray pointsOf(std::initializer_list<PxGePoint3d> points) {
    PxGePoint3dArray array;
    for (const PxGePoint3d& point : points)
        array.append(point);
    return array;
}

PxGeDoubleArray valuesOf(std::initializer_list<double> values) {
    PxGeDoubleArray array;
    for (double value : values)
        array.append(value);
    return array;
}

// Appends each entity to the block record and closes it; false when one could not be added.
bool appendAll(PxDbObjectId spaceId, const std::vector<PxDbEntity*>& entities) {
    PxDbBlockTableRecord* space = nullptr;
    if (pxdbOpenObject(space, spaceId, PxDb::kForWrite) != Vstl::eOk)
        return false;
    bool added = true;
    for (PxDbEntity* entity : entities) {
        // One refusal does not stop the loop, so the entities after it are still appended. An
        // appended entity is closed and a refused one deleted, which means the caller must not go
        // on using its pointers in either case.
        if (space->appendPxDbEntity(entity) == Vstl::eOk) {
            entity->close();
        } else {
            added = false;
            delete entity;
        }
    }
    space->close();
    return added;
}

// Adds an empty block that appendAll can then fill through the returned id. The record and the
// table are both closed here, so appendAll can open the record for writing itself.
PxDbObjectId addBlockRecord(PxDbDatabase& database, const char* name) {
    PxDbBlockTable* table = nullptr;
    EXPECT_EQ(pxdbOpenObject(table, database.blockTableId(), PxDb::kForWrite), Vstl::eOk);
    auto* block = new PxDbBlockTableRecord;
    block->setName(name);
    PxDbObjectId id;
    EXPECT_EQ(table->add(id, block), Vstl::eOk);
    block->close();
    table->close();
    return id;
}

// Expects a new object that is still open: it is closed here once it has its entry, so the caller
// has to finish changing it before the call.
PxDbObjectId addToNamedDictionary(PxDbDatabase& database, const char* key, PxDbObject* object) {
    PxDbDictionary* dictionary = nullptr;
    EXPECT_EQ(pxdbOpenObject(dictionary, database.namedObjectsDictionaryId(), PxDb::kForWrite),
              Vstl::eOk);
    PxDbObjectId id;
    EXPECT_EQ(dictionary->setAt(key, object, id), Vstl::eOk);
    object->close();
    dictionary->close();
    return id;
}

class RichDrawingTest : public IoTest {
protected:
    // A drawing with something of every kind the file must keep: records of several tables,
    // xdata, an extension dictionary, an xrecord, a group, an erased entity, references between
    // objects and changed header variables and properties.
    void buildRichDrawing() {
        // The id is kept because three later steps need it: the xdata, the first entity's
        // reference and the current layer.
        const PxDbObjectId walls = addRecord<PxDbLayerTableRecord>(
            *db, static_cast<PxDbLayerTable* (*)()>(nullptr), "Walls");
        // The application name is registered before the first xdata that carries it.
        // giveXDataToEntitiesOf relies on the same record.
        addRecord<PxDbRegAppTableRecord>(*db, static_cast<PxDbRegAppTable* (*)()>(nullptr),
                                         "IOAPP");
        // The list is made of pairs of a code and a value, closed by a single 0. It holds a
        // string, the integer 12 and the real 2.5 under the application name, so values of several
        // types have to come back.
        ASSERT_EQ(
            setXData(walls, pxutBuildList(1001, "IOAPP", 1000, "text", 1070, 12, 1040, 2.5, 0)),
            Vstl::eOk);
        first = addEntity(*db, 1.25, walls);
        // The second entity is handed the id of the first, as the first was handed that of the
        // layer, so the drawing has a reference from one entity to another as well as one to a
        // table record.
        const PxDbObjectId second = addEntity(*db, -7.5, first);
        const PxDbObjectId erased = addEntity(*db, 3.0, PxDbObjectId::kNull);
        PxDbObject* object = nullptr;
        // The entity is erased only after it has been added, so the database holds an object
        // marked as erased rather than none at all.
        ASSERT_EQ(pxdbOpenObject(object, erased, PxDb::kForWrite), Vstl::eOk);
        ASSERT_EQ(object->erase(), Vstl::eOk);
        object->close();
        ASSERT_EQ(pxdbOpenObject(object, second, PxDb::kForWrite), Vstl::eOk);
        ASSERT_EQ(object->createExtensionDictionary(), Vstl::eOk);
        object->close();

        auto* xrecord = new PxDbXrecord;
        // The chain is released here after the xrecord has been filled from it; unlike setXData,
        // this call does not take the chain over.
        PxResBuf* data = pxutBuildList(1, "kept", 40, 0.5, 70, 3, 0);
        xrecord->setFromRbChain(data);
        pxutRelRb(data);
        addToNamedDictionary(*db, "IO_XRECORD", xrecord);
        auto* group = new PxDbGroup("a group");
        PxDbDictionary* groups = nullptr;
        ASSERT_EQ(pxdbOpenObject(groups, db->groupDictionaryId(), PxDb::kForWrite), Vstl::eOk);
        PxDbObjectId groupId;
        // The group enters the dictionary before its members are appended, and stays open for
        // writing until both are in.
        ASSERT_EQ(groups->setAt("PAIR", group, groupId), Vstl::eOk);
        group->append(first);
        group->append(second);
        group->close();
        groups->close();

        ASSERT_EQ(db->setLtscale(2.5), Vstl::eOk);
        ASSERT_EQ(db->setClayer(walls), Vstl::eOk);
        ASSERT_EQ(db->setProjectName("tower"), Vstl::eOk);
    }

    // One entity of every registered entity class, most with values of their own: the curves
    // (polylines with their vertices), texts, a block with an attribute definition inserted with
    // its attribute, solids, faces, a viewport, dimensions, and a default-made entity of every
    // other class the runtime knows.
    void addEveryEntityKind() {
        // The order matters: the block and its contents come before the insert that refers to it,
        // and the insert is in model space before its attribute is appended.
        const PxDbObjectId model = db->modelSpaceId();
        ASSERT_TRUE(appendAll(model, curveEntities()));
        ASSERT_TRUE(appendAll(model, vertexPolylines()));
        const PxDbObjectId parts = addBlockRecord(*db, "PARTS");
        ASSERT_TRUE(appendAll(
            parts, {new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0)),
                    new PxDbAttributeDefinition(PxGePoint3d(0, 1, 0), "M6", "SIZE", "Size?")}));
        auto* insert = new PxDbBlockReference(PxGePoint3d(10, 10, 0), parts);
        insert->setRotation(0.5);
        ASSERT_TRUE(appendAll(model, {insert}));
        // appendAll has closed the insert and returns no ids, so it is found again as the last
        // entity of model space. Nothing may be appended to that space between the two calls, or
        // another entity would be opened here.
        ASSERT_EQ(pxdbOpenObject(insert, lastEntityOf(model), PxDb::kForWrite), Vstl::eOk);
        auto* attribute = new PxDbAttribute(PxGePoint3d(10, 11, 0), "M8", "SIZE");
        ASSERT_EQ(insert->appendAttribute(attribute), Vstl::eOk);
        attribute->close();
        insert->close();
        // The block id is passed on because the list contains a second kind of insert, which needs
        // an existing block too.
        ASSERT_TRUE(appendAll(model, otherEntities(parts)));
        auto* viewport = new PxDbViewport;
        viewport->setCenterPoint(PxGePoint3d(5, 4, 0));
        viewport->setWidth(8.0);
        viewport->setHeight(6.0);
        ASSERT_TRUE(appendAll(db->paperSpaceId(), {viewport}));
        addDefaultEntities();
    }

    // Gives every entity of the space xdata of the application "IOAPP" (which must exist).
    void giveXDataToEntitiesOf(PxDbObjectId spaceId) {
        // The ids are gathered first and the space is closed before any entity is opened for
        // writing, so the changes do not happen under a running iterator.
        PxDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(pxdbOpenObject(space, spaceId, PxDb::kForRead), Vstl::eOk);
        PxDbObjectIdArray ids;
        PxDbBlockTableRecordIterator* it = nullptr;
        space->newIterator(it);
        for (PxDbObjectId id; !it->done(); it->step())
            if (it->getEntityId(id) == Vstl::eOk)
                ids.append(id);
        delete it;
        space->close();
        // The real number differs per entity, 0.25 times its index: the first gets 0.0 and the
        // third 0.5. Xdata that ended up on the wrong entity would thus be noticed.
        for (int i = 0; i < ids.length(); ++i)
            EXPECT_EQ(setXData(ids[i],
                               pxutBuildList(1001, "IOAPP", 1000, "on entity", 1040, 0.25 * i, 0)),
                      Vstl::eOk);
    }

    // Set by buildRichDrawing; until that has run it does not name an entity.
    PxDbObjectId first;

private:
    // The entities are new and belong to no database yet. appendAll takes them over, closing or
    // deleting each as it goes through the list.
    static std::vector<PxDbEntity*> curveEntities() {
        auto* polyline = new PxDbPolyline;
        // The first vertex has three further values of its own while the other two use the
        // defaults, so both forms occur in one polyline.
        polyline->addVertexAt(0, PxGePoint2d(0, 0), 0.5, 0.1, 0.2);
        polyline->addVertexAt(1, PxGePoint2d(4, 0));
        polyline->addVertexAt(2, PxGePoint2d(4, 3));
        auto* ray = new PxDbRay;
        ray->setBasePoint(PxGePoint3d(1, 2, 3));
        ray->setUnitDir(PxGeVector3d(0, 1, 0));
        auto* xline = new PxDbXline;
        xline->setBasePoint(PxGePoint3d(-1, 0, 0));
        // setUnitDir is given a vector of length 1: (1, 1, 0) becomes about (0.7071, 0.7071, 0).
        // The ray's (0, 1, 0) needs no such step.
        xline->setUnitDir(PxGeVector3d(1, 1, 0).normalize());
        auto* leader = new PxDbLeader;
        leader->appendVertex(PxGePoint3d(0, 0, 0));
        leader->appendVertex(PxGePoint3d(0, 3, 0));
        leader->appendVertex(PxGePoint3d(4, 3, 0));
        // The three splines differ in how they are defined. The first passes through four points;
        // the second has degree 2, three control points, 3 + 2 + 1 = 6 knots and a middle weight
        // of 0.5; the third has four control points, five knots and an empty weight array.
        return {
            new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(3, 4, 0)),
            new PxDbCircle(PxGePoint3d(1, 1, 0), PxGeVector3d::kZAxis, 2.0),
            new PxDbArc(PxGePoint3d(0, 0, 0), 1.5, 0.25, 2.0),
            new PxDbEllipse(PxGePoint3d(2, 2, 0), PxGeVector3d::kZAxis, PxGeVector3d(3, 0, 0), 0.5),
            new PxDbSpline(pointsOf({{0, 0, 0}, {1, 2, 0}, {3, 1, 0}, {4, 4, 0}}), 4, 0.0),
            new PxDbSpline(2, true, false, false, pointsOf({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}),
                           valuesOf({0, 0, 0, 1, 1, 1}), valuesOf({1, 0.5, 1})),
            new PxDbSpline(3, false, true, true,
                           pointsOf({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}),
                           valuesOf({0, 1, 2, 3, 4}), PxGeDoubleArray()),
            polyline,
            ray,
            xline,
            leader};
    }

    // The first polyline is flat, while the last point of the second is (1, 1, 1), so a height
    // that got lost on the way would show.
    static std::vector<PxDbEntity*> vertexPolylines() {
        return {
            new PxDb2dPolyline(PxDb::k2dSimplePoly, pointsOf({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}),
                               1.5, true),
            new PxDb3dPolyline(PxDb::k3dSimplePoly, pointsOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 1}}))};
    }

    static std::vector<PxDbEntity*> otherEntities(PxDbObjectId block) {
        auto* mtext = new PxDbMText;
        mtext->setLocation(PxGePoint3d(1, 5, 0));
        // The doubled backslash is C++ escaping: the stored contents are two\Plines with a single
        // backslash, where \P is the paragraph break of multiline text.
        mtext->setContents("two\\Plines");
        mtext->setTextHeight(0.4);
        auto* solid = new PxDb3dSolid;
        // Three different sides, so that exchanged dimensions would not go unnoticed.
        solid->createBox(1, 2, 3);
        // The solid and the trace take their corners in zigzag order: the third point lies above
        // the first and the fourth above the second, not round the outline.
        return {new PxDbPoint(PxGePoint3d(1, 2, 3)),
                new PxDbText(PxGePoint3d(0, -2, 0), "Kedvo", PxDbObjectId::kNull, 0.5, 0.1),
                new PxDbMInsertBlock(PxGePoint3d(20, 0, 0), block, 2, 3, 1.5, 2.5),
                new PxDbSolid(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0), PxGePoint3d(0, 1, 0),
                              PxGePoint3d(1, 1, 0)),
                new PxDbTrace(PxGePoint3d(0, 0, 0), PxGePoint3d(2, 0, 0), PxGePoint3d(0, 1, 0),
                              PxGePoint3d(2, 1, 0)),
                new PxDbFace(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 1), PxGePoint3d(0, 1, 1)),
                mtext,
                solid,
                new PxDbAlignedDimension(PxGePoint3d(0, 0, 0), PxGePoint3d(4, 0, 0),
                                         PxGePoint3d(2, 1, 0), "<> mm"),
                new PxDbRotatedDimension(0.3, PxGePoint3d(0, 0, 0), PxGePoint3d(3, 4, 0),
                                         PxGePoint3d(1, 3, 0)),
                new PxDbShape(PxGePoint3d(3, 3, 0), 0.5, "BOX", 0.2)};
    }

    // Walks the whole space and lets each step overwrite the id, so the value left at the end is
    // that of the last entity. An empty space gives a default-made id.
    static PxDbObjectId lastEntityOf(PxDbObjectId spaceId) {
        PxDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(pxdbOpenObject(space, spaceId, PxDb::kForRead), Vstl::eOk);
        PxDbObjectId last;
        PxDbBlockTableRecordIterator* it = nullptr;
        space->newIterator(it);
        for (; !it->done(); it->step())
            it->getEntityId(last);
        delete it;
        space->close();
        return last;
    }

    // A default entity of every registered entity class that can be made and stand in model
    // space, so that classes added later are filed as well.
    void addDefaultEntities() {
        PxRxDictionaryIterator* it = pxrxClassDictionary()->newIterator();
        std::vector<PxDbEntity*> entities;
        for (; !it->done(); it->next()) {
            const auto* rxClass = static_cast<const PxRxClass*>(it->object());
            // Classes without a constructor function cannot be instantiated and are skipped.
            // create() returns a general runtime object, hence the cast before it is stored.
            if (rxClass->isDerivedFrom(PxDbEntity::desc()) && rxClass->constructor() != nullptr)
                entities.push_back(PxDbEntity::cast(rxClass->create()));
        }
        delete it;
        PxDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
        // A refusal is expected here and is no test failure, unlike in appendAll: a class whose
        // default entity cannot stand in model space is simply deleted again.
        for (PxDbEntity* entity : entities) {
            if (space->appendPxDbEntity(entity) == Vstl::eOk)
                entity->close();
            else
                delete entity;
        }
        space->close();
    }
};

} // namespace
