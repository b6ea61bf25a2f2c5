/*
 * Checks the runtime class descriptors of the monitor classes against a table of expected values,
 * then checks that registration can be repeated and undone. Rows with a DXF name describe classes
 * that drawings can hold, so their descriptors must also give an application name, a version and a
 * working constructor; the other rows must have no constructor. Both tests start with
 * registerMonitorClasses, and the second calls it again after removing two descriptors, so the
 * classes are registered when it ends.
 */
#include "PxRxClass.h"
#include "ReactorTestSupport.h"

namespace {

struct ClassRow {
    PxRxClass* (*desc)();
    const char* name;
    const char* parent;
    const char* dxfName; // null: not filed
    int dwgVersion;
    int maintVersion;
};

// The module's registration rows of the monitor classes.
const ClassRow kRows[] = {
    {KedvoPersistentObjReactor::desc, "KedvoPersistentObjReactor", "PxDbObject",
     "KEDVO_PERSISTENT_OBJ_REACTOR", 31, 125},
    {KedvoPersistentEntReactor::desc, "KedvoPersistentEntReactor", "KedvoPersistentObjReactor",
     "KEDVO_PERSISTENT_ENT_REACTOR", 31, 125},
    {KedvoTransientObjReactor::desc, "KedvoTransientObjReactor", "PxDbObjectReactor", nullptr, 0,
     0},
    {KedvoTransientEntReactor::desc, "KedvoTransientEntReactor", "PxDbEntityReactor", nullptr, 0,
     0},
    {KedvoDatabaseReactor::desc, "KedvoDatabaseReactor", "PxDbDatabaseReactor", nullptr, 0, 0},
};

TEST(MonitorClasses, RegisterUnderTheirOwnNamesBelowTheHostInterface) {
    registerMonitorClasses();
    for (const ClassRow& row : kRows) {
        const PxRxClass* rxClass = row.desc();
        ASSERT_NE(rxClass, nullptr) << row.name;
        EXPECT_STREQ(rxClass->name(), row.name);
        ASSERT_NE(rxClass->myParent(), nullptr) << row.name;
        EXPECT_STREQ(rxClass->myParent()->name(), row.parent);
        EXPECT_EQ(rxClass->proxyFlags(), 0) << row.name;
        if (row.dxfName == nullptr) {
            EXPECT_EQ(rxClass->dxfName(), nullptr) << row.name;
            EXPECT_EQ(rxClass->constructor(), nullptr) << row.name;
            continue;
        }
        EXPECT_STREQ(rxClass->dxfName(), row.dxfName);
        EXPECT_STREQ(rxClass->appName(), "Kedvo");
        // Both start at 0, which differs from the expected 31 and 125, so a getClassVersion that
        // wrote nothing would fail the checks.
        int dwgVersion = 0;
        int maintVersion = 0;
        rxClass->getClassVersion(dwgVersion, maintVersion);
        EXPECT_EQ(dwgVersion, row.dwgVersion) << row.name;
        EXPECT_EQ(maintVersion, row.maintVersion) << row.name;
        PxRxObject* made = rxClass->create();
        ASSERT_NE(made, nullptr) << row.name;
        EXPECT_EQ(made->isA(), rxClass);
        // The cast also holds for the entity class, which derives from KedvoPersistentObjReactor.
        // A new monitor must start with an empty list.
        EXPECT_TRUE(KedvoPersistentObjReactor::cast(made)->attachedIds().isEmpty());
        delete made;
    }
}

TEST(MonitorClasses, RegisteringTwiceKeepsTheDescriptorAndRemovalTakesItAway) {
    registerMonitorClasses();
    const PxRxClass* before = KedvoDatabaseReactor::desc();
    KedvoDatabaseReactor::rxInit();
    EXPECT_EQ(KedvoDatabaseReactor::desc(), before);
    // The derived class goes first, because its descriptor names KedvoPersistentObjReactor as its
    // parent.
    KedvoPersistentEntReactor::rxUninit();
    KedvoPersistentObjReactor::rxUninit();
    EXPECT_EQ(pxrxClassNamed("KedvoPersistentEntReactor"), nullptr);
    EXPECT_EQ(pxrxClassNamed("KedvoPersistentObjReactor"), nullptr);
    registerMonitorClasses();
    ASSERT_NE(KedvoPersistentEntReactor::desc(), nullptr);
    EXPECT_STREQ(KedvoPersistentEntReactor::desc()->myParent()->name(),
                 "KedvoPersistentObjReactor");
}

} // namespace
