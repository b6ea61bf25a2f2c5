// Shared fixtures of the file tests: an entity class with a value and a reference, a
// comparison of the filed fields of two databases, and a scratch folder.
#pragma once

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbDwgFiler.h"
#include "PxDbEntity.h"
#include "PxDbMain.h"
#include "PxRxClass.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// An entity with a filed value and a hard pointer to another object; its DXF filing is that
// of its DWG fields.
class IoEntity : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(IoEntity)

    double value() const { return value_; }
    PxDbObjectId target() const { return target_; }
    Vstl::ErrorStatus set(double value, PxDbObjectId target) {
        if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
            return es;
        value_ = value;
        target_ = target;
        return Vstl::eOk;
    }
    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override {
        PxDbEntity::dwgOutFields(filer);
        filer->writeDouble(value_);
        filer->writeHardPointerId(target_);
        return filer->filerStatus();
    }
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override {
        PxDbEntity::dwgInFields(filer);
        filer->readDouble(&value_);
        filer->readHardPointerId(&target_);
        return filer->filerStatus();
    }
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    double value_ = 0.0;
    PxDbObjectId target_;
};

// The differences between two databases, one line each: objects present in one only, of
// another class, erased in one only, or with other filed fields (ids compared by handle), and
// the database's own filed part (properties, standard ids, header variables). Empty when equal.
std::vector<std::string> databaseDifferences(const PxDbDatabase& first, const PxDbDatabase& second);

class IoTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new entity in model space, closed; its id.
    PxDbObjectId addEntity(PxDbDatabase& database, double value, PxDbObjectId target);
    std::string path(const char* name) const { return (folder / name).string(); }
    // A database read from a file; null (and the status) when the read failed.
    std::unique_ptr<PxDbDatabase> readBack(const std::string& file, Vstl::ErrorStatus& es) const;

    std::filesystem::path folder;
    std::unique_ptr<PxDbDatabase> db;
};
