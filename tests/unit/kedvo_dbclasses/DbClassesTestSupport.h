// What the custom class tests share: a document whose drawing is current, the module's
// custom classes registered, and small helpers to open, file and store objects.
#pragma once

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbMain.h"
#include "ap/VstlDocManager.h"
#include "dbclasses/KedvoDbDictRecord.h"
#include "dbclasses/KedvoDbEntity.h"
#include "dbclasses/KedvoDbVemtaLogo.h"
#include "dbclasses/KedvoDbVemtaLogoStyle.h"
#include "util/KedvoTools.h"

#include <gtest/gtest.h>

inline void registerCustomClasses() {
    KedvoDbDictRecord::rxInit();
    KedvoDbVemtaLogoStyle::rxInit();
    KedvoDbEntity::rxInit();
    KedvoDbVemtaLogo::rxInit();
}

class CustomClassTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerCustomClasses(); }
    void SetUp() override {
        vstlDocManager().appContextNewDocument(nullptr);
        database = pxdbHostApplicationServices()->workingDatabase();
    }
    void TearDown() override { vstlDocManager().closeAll(); }

    template <typename T = PxDbObject> T* open(PxDbObjectId id, PxDb::OpenMode mode) {
        T* object = nullptr;
        EXPECT_EQ(pxdbOpenObject(object, id, mode, true), Vstl::eOk);
        return object;
    }

    // A style stored under name in the style dictionary of the database, closed.
    PxDbObjectId addStyle(const char* name, const char* label, PxDbDatabase* into = nullptr) {
        PxDbDictionary* styles = KedvoTools::openOrCreateNamedDictionary(
            KedvoDbVemtaLogoStyle::kDictionaryName, into != nullptr ? into : database);
        auto* style = new KedvoDbVemtaLogoStyle;
        EXPECT_EQ(style->setLabel(label), Vstl::eOk);
        PxDbObjectId id;
        EXPECT_EQ(styles->setAt(name, style, id), Vstl::eOk);
        style->close();
        styles->close();
        return id;
    }

    PxDbDatabase* database = nullptr;
};
