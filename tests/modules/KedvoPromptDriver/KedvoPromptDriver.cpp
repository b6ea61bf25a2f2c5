// A module built only for the tests: its commands run the Kedvo prompt classes and tools on
// the command line and print what they returned, so scripts can check them against real
// input.
#include "PxDbCircle.h"
#include "PxDbLayerTableRecord.h"
#include "PxEdCommandStack.h"
#include "PxRxApp.h"
#include "PxUtPrintf.h"
#include "util/KedvoPromptTools.h"
#include "util/KedvoUiPrAngle.h"
#include "util/KedvoUiPrDist.h"
#include "util/KedvoUiPrEntity.h"
#include "util/KedvoUiPrInt.h"
#include "util/KedvoUiPrKeyWord.h"
#include "util/KedvoUiPrPoint.h"
#include "util/KedvoUiPrString.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace {

// Shared by every command here, so unloading can drop them all with one removeGroup call.
constexpr const char* kGroup = "KEDVO_PROMPT_DRIVER";

// A value outside the four cases gives "?", so the printed line keeps its form whatever a prompt
// returns.
const char* resultName(KedvoUiPrBase::PromptResult result) {
    switch (result) {
    case KedvoUiPrBase::kCancel:
        return "kCancel";
    case KedvoUiPrBase::kNone:
        return "kNone";
    case KedvoUiPrBase::kKeyword:
        return "kKeyword";
    case KedvoUiPrBase::kOk:
        return "kOk";
    }
    return "?";
}

// Prints one line in a fixed form for a script to compare. The caller passes the value as text
// because each prompt class has its own value type. The keyword is read from the prompt itself, so
// call this only after execute().
void report(KedvoUiPrBase& prompt, KedvoUiPrBase::PromptResult result, const char* value) {
    pxutPrintf("\n=> %s, value %s, keyword \"%s\"", resultName(result), value,
               prompt.keyWordPicked());
}

// The value is printed whatever the result was. After a keyword or a cancel it shows what the
// prompt object holds then, not a number that was typed.
void testInt() {
    KedvoUiPrInt prompt("Count [Done]", KedvoUiPrInt::kRange);
    prompt.setRange(1, 10);
    prompt.setKeyWords("Done");
    KedvoUiPrBase::PromptResult result = prompt.execute();
    CString value;
    value.Format("%d", prompt.value());
    report(prompt, result, value);
}

// The default of 5 lies outside the range 1 to 3, so answering with the default shows how the
// prompt treats a default that its own range would not admit.
void testIntDefault() {
    KedvoUiPrIntDef prompt("Copies", KedvoUiPrInt::kRange, 5);
    prompt.setRange(1, 3);
    KedvoUiPrBase::PromptResult result = prompt.execute();
    CString value;
    value.Format("%d", prompt.value());
    report(prompt, result, value);
}

void testDistance() {
    KedvoUiPrDist prompt("Radius", KedvoUiPrDist::kNoNegNoZero);
    KedvoUiPrBase::PromptResult result = prompt.execute();
    CString value;
    value.Format("%g", prompt.value());
    report(prompt, result, value);
}

// The prompt works in radians and the report in degrees, so the default of pi / 2 is printed as 90
// degrees.
void testAngle() {
    KedvoUiPrAngleDef prompt("Rotation", std::numbers::pi / 2);
    KedvoUiPrBase::PromptResult result = prompt.execute();
    CString value;
    value.Format("%g degrees", prompt.value() * 180 / std::numbers::pi);
    report(prompt, result, value);
}

void testPoint() {
    KedvoUiPrPoint prompt("Point or RETURN");
    prompt.setAllowNone(true);
    KedvoUiPrBase::PromptResult result = prompt.execute();
    CString value;
    value.Format("%g,%g,%g", prompt.value().x, prompt.value().y, prompt.value().z);
    report(prompt, result, value);
}

// Both halves of the keyword list hold the same two words, so the report reads the same whichever
// half a match comes from. The default is the short form "N", and the keyword printed shows what
// the prompt makes of it.
void testKeyword() {
    KedvoUiPrKeyWordDef prompt("Continue? [Yes/No]", "Yes No _ Yes No", "N");
    KedvoUiPrBase::PromptResult result = prompt.execute();
    report(prompt, result, "-");
}

// The value is printed inside quotes so that an empty label or spaces at its ends can be seen in
// the output.
void testString() {
    KedvoUiPrStringDef prompt("Label", true, "Corvanta");
    KedvoUiPrBase::PromptResult result = prompt.execute();
    CString value;
    value.Format("\"%s\"", prompt.value());
    report(prompt, result, value);
}

// The tool returns an int and not a PromptResult, so the code is printed as a number. The answer
// is set beforehand to keep the printed line defined even if the call leaves it untouched.
void testYesNo() {
    bool answer = false;
    int result = KedvoTools::promptYesNo("Redefine it? ", true, answer);
    pxutPrintf("\n=> %d, answer %s", result, answer ? "Yes" : "No");
}

void testNewLayer() {
    CString name;
    int result =
        KedvoTools::promptNewSymbolName("New layer name", PxDbLayerTableRecord::desc(), name);
    pxutPrintf("\n=> %d, name \"%s\"", result, name.GetString());
}

void testEntity() {
    KedvoUiPrEntity prompt("Select a circle", nullptr);
    prompt.addAllowedClass(PxDbCircle::desc());
    prompt.setCheckLockedLayer(true);
    KedvoUiPrBase::PromptResult result = prompt.execute();
    CString value;
    value.Format("picked at %g,%g", prompt.pickPoint().x, prompt.pickPoint().y);
    report(prompt, result, value);
}

struct Command {
    const char* name;
    PxRxFunctionPtr function;
};

// The registration loop reads this table, so a new test command needs just a function and a row
// here.
const Command kCommands[] = {
    {"TESTINT", testInt},       {"TESTINTDEF", testIntDefault}, {"TESTDIST", testDistance},
    {"TESTANGLE", testAngle},   {"TESTPOINT", testPoint},       {"TESTKWORD", testKeyword},
    {"TESTSTRING", testString}, {"TESTYESNO", testYesNo},       {"TESTNEWLAYER", testNewLayer},
    {"TESTENTITY", testEntity},
};

} // namespace

PXRX_EXPORT int pxrxGetApiVersion() {
    return PXRX_API_VERSION;
}

PXRX_EXPORT PxRx::AppRetCode pxrxEntryPoint(PxRx::AppMsgCode msg, void* pkt) {
    switch (msg) {
    case PxRx::kInitAppMsg:
        pxrxUnlockApplication(pkt);
        for (const Command& command : kCommands)
            pxedRegCmds()->addCommand(kGroup, command.name, command.name, PxRx::kCmdModal,
                                      command.function);
        return PxRx::kRetOK;
    case PxRx::kUnloadAppMsg:
        // The commands point at functions inside this module, so they have to go before its code
        // is unloaded.
        pxedRegCmds()->removeGroup(kGroup);
        return PxRx::kRetOK;
    default:
        return PxRx::kRetOK;
    }
}
