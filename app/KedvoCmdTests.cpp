/*
 * Gathers the module's test commands in one table and adds them, in table order, to the command
 * group it is given. The handlers are defined elsewhere, and this code only pairs each with a
 * global name, a local name and flags. A new test needs its header included and a row added;
 * nothing else here changes.
 */
#include "app/KedvoCmdTests.h"

#include "inspect/KedvoUiDlgColor.h"
#include "instruments/KedvoTestDwgFiler.h"
#include "instruments/KedvoTestWorldDraw.h"
#include "testcommands/EntMakeDbox.h"
#include "testcommands/KedvoTestDatabaseOps.h"
#include "testcommands/KedvoTestExtDict.h"
#include "testcommands/KedvoTestGeometry.h"
#include "testcommands/KedvoTestXdata.h"
#include "testcommands/KedvoUiDlgObjState.h"
#include "testcommands/KedvoUiDlgSelSet.h"
#include "testcommands/KedvoUiDlgTestCurve.h"
#include "testcommands/KedvoUiTdmTransDbClones.h"
#include "testcommands/TblMakeDbox.h"
#include "testcommands/XformDbox.h"

namespace {
// Registration order.
const KedvoCommandEntry kCommands[] = {
    {"KedvoTestState", "TestState", 0, kedvoTestState},
    {"KedvoTestXform", "TestXform", 0, kedvoTestXform},
    {"KedvoTestEntMake", "TestEntMake", 0, kedvoTestEntMake},
    {"KedvoTestTblMake", "TestTblMake", 0, kedvoTestTblMake},
    {"KedvoTestExtents", "TestExtents", 0, kedvoTestExtents},
    {"KedvoTestIntersect", "TestIntersect", 0, kedvoTestIntersect},
    {"KedvoTestGetGripPoints", "TestGetGripPoints", 0, kedvoTestGetGripPoints},
    {"KedvoTestGetStretchPoints", "TestGetStretchPoints", 0, kedvoTestGetStretchPoints},
    {"KedvoTestGetOsnapPoints", "TestGetOsnapPoints", 0, kedvoTestGetOsnapPoints},
    {"KedvoTestExtDictAdd", "TestExtDictAdd", 0, kedvoTestExtDictAdd},
    {"KedvoTestExtDictRemove", "TextExtDictRemove", 0, kedvoTestExtDictRemove},
    {"KedvoTestTransDbClones", "TestTransDbClones", 0, kedvoTestTransDbClones},
    {"KedvoTestXdata", "TestXdata", 0, kedvoTestXdata},
    {"KedvoTestColor", "TestColor", 0, kedvoTestColor},
    {"KedvoTestCurve", "TestCurve", 0, kedvoTestCurve},
    {"KedvoTestPruge", "TestPurge", 0, kedvoTestPurge},
    {"KedvoTestCountHardRefs", "TestCountHardRefs", 0, kedvoTestCountHardRefs},
    {"KedvoTestWblockCloneObjects", "TestWblockCloneObjects", 0, kedvoTestWblockCloneObjects},
    {"KedvoTestWorldDraw", "TestWorldDraw", 0, kedvoTestWorldDraw},
    {"KedvoTestDwgFiler", "TestDwgFiler", 0, kedvoTestDwgFiler},
    // The selection set test starts from the pick-first set.
    {"KedvoTestSelSet", "TestSelSet", 2, kedvoTestSelSet},
};
} // namespace

// Nothing is kept from this call and there is no matching removal here, because the application
// object removes the whole group by name at unload.
void KedvoCmdTests::registerCommands(PxEdCommandStack* commandStack, const char* groupName) {
    // The array converts to a span that carries its own length, so the number of rows is not
    // written down anywhere and cannot fall out of step with the table.
    kedvoAddCommands(commandStack, groupName, kCommands);
}
