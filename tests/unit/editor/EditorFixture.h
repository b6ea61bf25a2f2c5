// A drawing in the current document with a few lines and circles, for the picking and
// selection tests.
#pragma once

#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbCircle.h"
#include "PxDbDatabase.h"
#include "PxDbLine.h"
#include "PxDbMain.h"
#include "PxEdSelectionSet.h"
#include "PxRxDictionary.h"
#include "ap/VstlDocManager.h"
#include "ed/VstlSelectionSets.h"

#include <gtest/gtest.h>

#include <vector>

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The host's runtime and its classes, as the host starts them.
        pxrxSysRegistry();
        vstlDocManager().appContextNewDocument(nullptr);
        db = pxDocManagerPtr()->curDocument()->database();
    }
    void TearDown() override {
        vstlSelectionSets().forget(db);
        vstlDocManager().closeAll();
    }

    PxDbObjectId add(PxDbEntity* entity) {
        PxDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
        entity->setDatabaseDefaults(db);
        PxDbObjectId id;
        EXPECT_EQ(space->appendPxDbEntity(id, entity), Vstl::eOk);
        space->close();
        entity->close();
        return id;
    }
    PxDbObjectId line(double x1, double y1, double x2, double y2) {
        return add(new PxDbLine(PxGePoint3d(x1, y1, 0), PxGePoint3d(x2, y2, 0)));
    }
    PxDbObjectId circle(double x, double y, double radius) {
        return add(new PxDbCircle(PxGePoint3d(x, y, 0), PxGeVector3d::kZAxis, radius));
    }

    // The ids of a selection set by legacy name, in set order.
    static std::vector<PxDbObjectId> idsOf(const PxName set) {
        std::vector<PxDbObjectId> ids;
        long length = 0;
        EXPECT_EQ(pxedSSLength(set, &length), 5100);
        for (long i = 0; i < length; ++i) {
            PxName name = {0, 0};
            EXPECT_EQ(pxedSSName(set, i, name), 5100);
            PxDbObjectId id;
            EXPECT_EQ(pxdbGetObjectId(id, name), Vstl::eOk);
            ids.push_back(id);
        }
        return ids;
    }

    PxDbDatabase* db = nullptr;
};
