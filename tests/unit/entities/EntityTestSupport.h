// Shared fixtures of the entity tests: a default drawing, filing round trips through the
// memory filer and through the host's DXF item filer, and drawing into a display list.
#pragma once

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbEntity.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxRxClass.h"
#include "gi/VstlDisplayList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class EntityTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Appends the entity to model space (closed afterwards); its id.
    PxDbObjectId addToModelSpace(PxDbEntity* entity);
    // A new block of that name with the entities (all closed); its id.
    PxDbObjectId addBlock(const char* name, std::vector<PxDbEntity*> entities,
                          const PxGePoint3d& origin = PxGePoint3d::kOrigin);

    std::unique_ptr<PxDbDatabase> db;
};

// The entity's DWG fields, read into a new object of its class; the copy's fields are
// expected to file exactly as the original's.
std::unique_ptr<PxDbEntity> dwgRoundTrip(const PxDbEntity& entity);
// The same through the class's own DXF items (dxfOutFields / dxfInFields).
std::unique_ptr<PxDbEntity> dxfRoundTrip(const PxDbEntity& entity);
// The same through the whole object's DXF items, as a DXF file files it.
std::unique_ptr<PxDbEntity> hostDxfRoundTrip(const PxDbEntity& entity, PxDbDatabase* database);
// The display list of the entity's drawing.
VstlDisplayList drawnList(PxDbEntity& entity);

// Compares points and vectors within 1e-9.
void expectNear(const PxGePoint3d& actual, const PxGePoint3d& expected);
void expectNear(const PxGeVector3d& actual, const PxGeVector3d& expected);
