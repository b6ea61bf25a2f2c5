// What the monitor tests share: a document whose drawing is current, the module's monitor
// classes registered, lines added to it and the texts the lines are built from.
#pragma once

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbLine.h"
#include "PxDbMain.h"
#include "ScriptedInput.h"
#include "ap/VstlDocManager.h"
#include "reactors/KedvoDatabaseReactor.h"
#include "reactors/KedvoPersistentEntReactor.h"
#include "reactors/KedvoPersistentObjReactor.h"
#include "reactors/KedvoTransientEntReactor.h"
#include "reactors/KedvoTransientObjReactor.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>

inline void registerMonitorClasses() {
    KedvoPersistentObjReactor::rxInit();
    KedvoPersistentEntReactor::rxInit();
    KedvoTransientObjReactor::rxInit();
    KedvoTransientEntReactor::rxInit();
    KedvoDatabaseReactor::rxInit();
}

// The host's hexadecimal handle text of an object.
inline std::string hexHandle(PxDbObjectId id) {
    char text[32] = "";
    std::snprintf(text, sizeof text, "%" PRIX64, id.handle().value());
    return text;
}

inline std::string padded(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// "\n<tag padded to 15> : " + body: the start of every monitor line.
inline std::string lineStart(const std::string& tag) {
    return "\n" + padded(tag, 15) + " : ";
}

class DrawingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerMonitorClasses(); }
    void SetUp() override {
        vstlDocManager().appContextNewDocument(nullptr);
        database = pxdbHostApplicationServices()->workingDatabase();
    }
    void TearDown() override { vstlDocManager().closeAll(); }

    // A line appended to model space, closed.
    PxDbObjectId addLine(PxDbDatabase* into = nullptr) {
        PxDbDatabase* target = into != nullptr ? into : database;
        PxDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(pxdbOpenObject(space, target->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
        auto* line = new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(10, 0, 0));
        PxDbObjectId id;
        EXPECT_EQ(space->appendPxDbEntity(id, line), Vstl::eOk);
        line->close();
        space->close();
        return id;
    }

    template <typename T = PxDbObject> T* open(PxDbObjectId id, PxDb::OpenMode mode) {
        T* object = nullptr;
        EXPECT_EQ(pxdbOpenObject(object, id, mode, true), Vstl::eOk);
        return object;
    }

    // Moves a line's start point and closes it: opened for modify, modified, closed.
    void moveStart(PxDbObjectId id) {
        auto* line = open<PxDbLine>(id, PxDb::kForWrite);
        line->setStartPoint(PxGePoint3d(1, 2, 3));
        line->close();
    }

    PxDbDatabase* database = nullptr;
};
