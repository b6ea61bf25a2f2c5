// The fixture of the external-reference tests: drawing files in a temporary folder, xref
// blocks naming them.
#pragma once

#include "PxDbBlockReference.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbCircle.h"
#include "PxDbDatabase.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

// Gives each test a new temporary folder and the helpers to fill it with drawings and to build
// xref blocks in memory. The helpers close each object they open before they return, so a later
// call can open the same tables again.
class XrefTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vestrel-xref-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer itself, so it needs a writable string,
        // and the real folder name is known only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload reports failure without throwing, so a folder that cannot be
        // removed does not fail the test.
        fs::remove_all(folder_, ignored);
    }

    std::string file(const std::string& name) const { return (folder_ / name).string(); }

    // A drawing with a circle on a layer of its own and xref blocks to the files (with their
    // references), saved under name.
    void saveDrawing(const std::string& name, const std::string& layer,
                     const std::vector<std::pair<std::string, bool>>& xrefs) {
        // The drawing exists only in memory until saveAs. Each block is named after its target
        // without the extension, so inner.dwg gives a block named inner, and the target is stored
        // exactly as passed.
        PxDbDatabase database;
        addLayerAndCircle(database, layer);
        for (const auto& [target, overlay] : xrefs)
            attach(database, fs::path(target).stem().string(), target, overlay);
        ASSERT_EQ(database.saveAs(file(name).c_str()), Vstl::eOk);
    }

    // The fatal checks leave only this function, not the test that called it.
    static void addLayerAndCircle(PxDbDatabase& database, const std::string& layerName) {
        PxDbLayerTable* layers = nullptr;
        ASSERT_EQ(database.getLayerTable(layers, PxDb::kForWrite), Vstl::eOk);
        auto* layer = new PxDbLayerTableRecord();
        layer->setName(layerName.c_str());
        PxDbObjectId layerId;
        // Adding the layer yields the id that the circle needs below, so the layer has to come
        // first.
        ASSERT_EQ(layers->add(layerId, layer), Vstl::eOk);
        layer->close();
        layers->close();
        auto* circle = new PxDbCircle(PxGePoint3d(0, 0, 0), PxGeVector3d::kZAxis, 1.0);
        circle->setLayer(layerId);
        append(database, circle);
    }

    // Closes the entity after adding it to model space, so the caller must not go on using the
    // pointer.
    static void append(PxDbDatabase& database, PxDbEntity* entity) {
        PxDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(pxdbOpenObject(space, database.modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
        ASSERT_EQ(space->appendPxDbEntity(entity), Vstl::eOk);
        entity->close();
        space->close();
    }

    // An xref block of the name naming the file, and a reference to it.
    static PxDbObjectId attach(PxDbDatabase& database, const std::string& name,
                               const std::string& path, bool overlay = false) {
        // Non-fatal checks are used because the function returns a value, and the ASSERT macros
        // work only in functions returning void.
        PxDbBlockTable* blocks = nullptr;
        EXPECT_EQ(database.getBlockTable(blocks, PxDb::kForWrite), Vstl::eOk);
        auto* block = new PxDbBlockTableRecord();
        block->setName(name.c_str());
        block->setIsFromExternalReference(true);
        block->setIsFromOverlayReference(overlay);
        block->setPathName(path.c_str());
        PxDbObjectId id;
        EXPECT_EQ(blocks->add(id, block), Vstl::eOk);
        block->close();
        blocks->close();
        // The block alone would only be a definition; this reference places it in model space.
        append(database, new PxDbBlockReference(PxGePoint3d::kOrigin, id));
        return id;
    }

    // Gives the drawing loaded for an xref block. The record is closed before the return, so the
    // caller gets the database without an open object to look after.
    static PxDbDatabase* shownBy(PxDbObjectId block) {
        PxDbBlockTableRecord* record = nullptr;
        EXPECT_EQ(pxdbOpenObject(record, block, PxDb::kForRead), Vstl::eOk);
        PxDbDatabase* shown = record->xrefDatabase();
        record->close();
        return shown;
    }

    // Layers that come from an xref are asked for by their full name, such as ROOMS|Walls.
    static bool hasLayer(PxDbDatabase& database, const char* name) {
        PxDbLayerTable* layers = nullptr;
        EXPECT_EQ(database.getLayerTable(layers, PxDb::kForRead), Vstl::eOk);
        const bool found = layers->has(name);
        layers->close();
        return found;
    }

    fs::path folder_;
};
