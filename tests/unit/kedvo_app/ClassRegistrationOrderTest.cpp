/*
 * Checks the module's runtime classes against a table through one cycle of registering and
 * unregistering. After registration each row's class has to be found by name, below the expected
 * parent. Rows with a DXF name are also checked for their filing names and for creating an object
 * of their own class. The cycle ends by expecting the names to be gone again.
 */
#include "PxRxClass.h"
#include "PxRxDictionary.h"
#include "PxRxObject.h"
#include "ap/VstlDocumentClasses.h"
#include "app/KedvoClassRegistration.h"

#include <gtest/gtest.h>

namespace {

// One expected class. A null dxfName also exempts the class from the creation check.
struct ClassRow {
    const char* name;
    const char* parent;
    const char* dxfName; // null: not filed
};

// Every runtime class of the module, in registration order.
const ClassRow kRows[] = {
    {"KedvoPersistentObjReactor", "PxDbObject", "KEDVO_PERSISTENT_OBJ_REACTOR"},
    {"KedvoPersistentEntReactor", "KedvoPersistentObjReactor", "KEDVO_PERSISTENT_ENT_REACTOR"},
    {"KedvoTransientObjReactor", "PxDbObjectReactor", nullptr},
    {"KedvoTransientEntReactor", "PxDbEntityReactor", nullptr},
    {"KedvoAppEditorReactor", "PxEditorReactor", nullptr},
    {"KedvoDwgFiler", "PxDbDwgFiler", nullptr},
    {"KedvoReferenceFiler", "PxDbDwgFiler", nullptr},
    {"KedvoGiContext", "PxGiContext", nullptr},
    {"KedvoGiSubEntityTraits", "PxGiSubEntityTraits", nullptr},
    {"KedvoGiWorldGeometry", "PxGiWorldGeometry", nullptr},
    {"KedvoGiWorldDraw", "PxGiWorldDraw", nullptr},
    {"KedvoDbDictRecord", "PxDbObject", "KEDVO_DICT_RECORD"},
    {"KedvoDbEntity", "PxDbEntity", "KEDVO_ENTITY"},
    {"KedvoDbVemtaLogo", "KedvoDbEntity", "KEDVO_VEMTA_LOGO"},
    {"KedvoDbVemtaLogoStyle", "KedvoDbDictRecord", "KEDVO_VEMTA_LOGO_STYLE"},
    {"KedvoDatabaseReactor", "PxDbDatabaseReactor", nullptr},
    {"KedvoDLinkerReactor", "PxRxDLinkerReactor", nullptr},
    {"KedvoDocumentReactor", "PxApDocManagerReactor", nullptr},
    {"KedvoEditorReactor", "PxEditorReactor", nullptr},
    {"KedvoEventReactor", "PxRxEventReactor", nullptr},
    {"KedvoLayoutManagerReactor", "PxDbLayoutManagerReactor", nullptr},
    {"KedvoLongTransactionReactor", "PxApLongTransactionReactor", nullptr},
    {"KedvoTransactionReactor", "PxTransactionReactor", nullptr},
};

TEST(ModuleClasses, AllTwentyThreeRegisterBelowTheirParentsAndGoAwayAgain) {
    // The host's document classes are the parents of the document monitors.
    vstlRegisterDocumentClasses();
    kedvoRegisterClasses();
    // Follows both registrations, so that the parent links read below cover the new classes.
    pxrxBuildClassHierarchy();
    for (const ClassRow& row : kRows) {
        const PxRxClass* rxClass = pxrxClassNamed(row.name);
        ASSERT_NE(rxClass, nullptr) << row.name;
        ASSERT_NE(rxClass->myParent(), nullptr) << row.name;
        EXPECT_STREQ(rxClass->myParent()->name(), row.parent);
        // For example, KedvoGiContext is done after its parent check, while KedvoDbEntity goes on
        // to its DXF name, its application name and a trial object.
        if (row.dxfName == nullptr)
            continue;
        EXPECT_STREQ(rxClass->dxfName(), row.dxfName);
        EXPECT_STREQ(rxClass->appName(), "Kedvo");
        // The object is never added to a database, so the test owns it and deletes it.
        PxRxObject* made = rxClass->create();
        ASSERT_NE(made, nullptr) << row.name;
        // Catches a class whose factory makes an object of another class, such as its parent.
        EXPECT_EQ(made->isA(), rxClass);
        delete made;
    }
    kedvoUnregisterClasses();
    // Looks the classes up by name again, since the class pointers from the first loop must not be
    // used once the classes are unregistered.
    for (const ClassRow& row : kRows)
        EXPECT_EQ(pxrxClassNamed(row.name), nullptr) << row.name;
}

} // namespace
