#include "app/KedvoCmdTests.h"

#include "instruments/KedvoTestDwgFiler.h"
#include "instruments/KedvoTestWorldDraw.h"
#include "testcommands/KedvoTestExtDict.h"
#include "testcommands/KedvoTestGeometry.h"
#include "testcommands/KedvoUiDlgTestCurve.h"
#include "testcommands/KedvoUiTdmTransDbClones.h"

namespace {
// Registration order.
const KedvoCommandEntry kCommands[] = {
    {"KedvoTestExtents", "TestExtents", 0, kedvoTestExtents},
    {"KedvoTestIntersect", "TestIntersect", 0, kedvoTestIntersect},
    {"KedvoTestGetGripPoints", "TestGetGripPoints", 0, kedvoTestGetGripPoints},
    {"KedvoTestGetStretchPoints", "TestGetStretchPoints", 0, kedvoTestGetStretchPoints},
    {"KedvoTestGetOsnapPoints", "TestGetOsnapPoints", 0, kedvoTestGetOsnapPoints},
    {"KedvoTestExtDictAdd", "TestExtDictAdd", 0, kedvoTestExtDictAdd},
    {"KedvoTestExtDictRemove", "TextExtDictRemove", 0, kedvoTestExtDictRemove},
    {"KedvoTestTransDbClones", "TestTransDbClones", 0, kedvoTestTransDbClones},
    {"KedvoTestCurve", "TestCurve", 0, kedvoTestCurve},
    {"KedvoTestWorldDraw", "TestWorldDraw", 0, kedvoTestWorldDraw},
    {"KedvoTestDwgFiler", "TestDwgFiler", 0, kedvoTestDwgFiler},
};
} // namespace

void KedvoCmdTests::registerCommands(PxEdCommandStack* commandStack, const char* groupName) {
    kedvoAddCommands(commandStack, groupName, kCommands);
}
