// Shared fixtures of the database tests: a small entity class, a database with the default
// drawing, and reactors that write every notification into one log.
#pragma once

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbDatabaseReactor.h"
#include "PxDbDwgFiler.h"
#include "PxDbEntity.h"
#include "PxDbMain.h"
#include "PxDbObjectReactor.h"
#include "PxResBuf.h"
#include "PxRxClass.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// An entity with one filed value.
class TestEntity : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(TestEntity)

    double value() const { return value_; }
    Vstl::ErrorStatus setValue(double value) {
        if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
            return es;
        value_ = value;
        recordGraphicsModified();
        return Vstl::eOk;
    }
    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override {
        PxDbEntity::dwgOutFields(filer);
        filer->writeDouble(value_);
        return filer->filerStatus();
    }
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override {
        PxDbEntity::dwgInFields(filer);
        filer->readDouble(&value_);
        return filer->filerStatus();
    }

private:
    double value_ = 0.0;
};

using Log = std::vector<std::string>;

// Names an object in the log by its class and handle.
std::string describe(const PxDbObject* object);

class LoggingDatabaseReactor : public PxDbDatabaseReactor {
public:
    explicit LoggingDatabaseReactor(Log& log) : log_(log) {}
    void objectAppended(const PxDbDatabase*, const PxDbObject* o) override;
    void objectUnAppended(const PxDbDatabase*, const PxDbObject* o) override;
    void objectReAppended(const PxDbDatabase*, const PxDbObject* o) override;
    void objectOpenedForModify(const PxDbDatabase*, const PxDbObject* o) override;
    void objectModified(const PxDbDatabase*, const PxDbObject* o) override;
    void objectErased(const PxDbDatabase*, const PxDbObject* o, bool erased) override;
    void headerSysVarWillChange(const PxDbDatabase*, const char* name) override;
    void headerSysVarChanged(const PxDbDatabase*, const char* name, bool success) override;
    void goodbye(const PxDbDatabase*) override;

private:
    Log& log_;
};

class LoggingEntityReactor : public PxDbEntityReactor {
public:
    explicit LoggingEntityReactor(Log& log) : log_(log) {}
    void cancelled(const PxDbObject* o) override;
    void erased(const PxDbObject* o, bool erasing) override;
    void goodbye(const PxDbObject* o) override;
    void openedForModify(const PxDbObject* o) override;
    void modified(const PxDbObject* o) override;
    void modifyUndone(const PxDbObject* o) override;
    void modifiedXData(const PxDbObject* o) override;
    void unappended(const PxDbObject* o) override;
    void reappended(const PxDbObject* o) override;
    void objectClosed(const PxDbObjectId id) override;
    void modifiedGraphics(const PxDbEntity* e) override;

private:
    Log& log_;
};

// A persistent reactor: a database object that logs what the objects it watches send.
class LoggingPersistentReactor : public PxDbObject {
    PXRX_DECLARE_MEMBERS(LoggingPersistentReactor)

    static Log* log;
    void erased(const PxDbObject* o, bool erasing) override;
    void openedForModify(const PxDbObject* o) override;
    void modified(const PxDbObject* o) override;
    void objectClosed(const PxDbObjectId id) override;
    void modifiedGraphics(const PxDbEntity* e) override;
};

// Each test gets the test classes and a fresh default drawing.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new entity appended to model space, closed; its id.
    PxDbObjectId addEntity(double value = 0.0);
    // The same, left open for write.
    TestEntity* appendOpenEntity(double value = 0.0);

    std::unique_ptr<PxDbDatabase> db;
    Log log;
};
