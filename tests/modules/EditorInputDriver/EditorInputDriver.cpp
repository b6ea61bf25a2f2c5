// A module built only for the tests: each command calls one of the host's input functions
// with control bits and keywords, and prints the reply code and what came back, so scripts
// can drive every kind of reply through the console.
#include "PxDbEntity.h"
#include "PxDbMain.h"
#include "PxEdCommandStack.h"
#include "PxEdInput.h"
#include "PxEdSelectionSet.h"
#include "PxEdSystemVariables.h"
#include "PxResBuf.h"
#include "PxRxApp.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>
#include <string>

namespace {

// Registration and removal both use this name, so unloading takes away exactly the commands that
// were added under it.
constexpr const char* kGroup = "EDITOR_INPUT_DRIVER";
// Local keywords with global names of their own: "L" or "Links" answers Left, "_Right" the
// global of Rechts.
constexpr const char* kSideKeywords = "Links Rechts _ Left Right";

const char* codeName(int code) {
    switch (code) {
    case PxEd::kNormal:
        return "RTNORM";
    case PxEd::kNone:
        return "RTNONE";
    case PxEd::kError:
        return "RTERROR";
    case PxEd::kCancel:
        return "RTCAN";
    case PxEd::kRejected:
        return "RTREJ";
    case PxEd::kFailed:
        return "RTFAIL";
    case PxEd::kKeyword:
        return "RTKWORD";
    default:
        return "?";
    }
}

// The reply line: the code, and the value or the keyword that came instead.
void report(int code, const std::string& value) {
    std::string shown = value;
    // A keyword reply carries no value of the called function, so callers pass an empty string for
    // it and the text is fetched here, in one place.
    if (code == PxEd::kKeyword) {
        char keyword[64] = "";
        pxedGetInput(keyword, sizeof keyword);
        shown = std::string("keyword \"") + keyword + "\"";
    }
    pxutPrintf("\n=> %d %s%s%s", code, codeName(code), shown.empty() ? "" : " ", shown.c_str());
}

// Values within rounding of zero print as 0.
double tidy(double value) {
    // Without this %g would print "-0" or something like "6.12e-17" where a script expects 0. The
    // bound is absolute, so a genuine value of 5e-10 also prints as 0.
    return std::fabs(value) < 1e-9 ? 0.0 : value;
}

std::string pointText(const PxPoint point) {
    // Six significant digits need at most 13 characters, as in -1.23457e-308, so three of them
    // with brackets and commas fit easily.
    char text[96];
    std::snprintf(text, sizeof text, "(%g,%g,%g)", tidy(point[0]), tidy(point[1]), tidy(point[2]));
    return text;
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", tidy(value));
    return text;
}

void drivePoint() {
    PxPoint point = {0, 0, 0};
    // The control bits and keywords are set before the input call they are meant for, so no other
    // input call may come between the two.
    pxedInitGet(0, kSideKeywords);
    int code = pxedGetPoint(nullptr, "\nPoint or [Links/Rechts]: ", point);
    report(code, code == PxEd::kNormal ? pointText(point) : "");
}

void driveCorner() {
    PxPoint base = {1, 1, 0};
    PxPoint corner = {0, 0, 0};
    pxedInitGet(PxEd::kInitNoNull, nullptr);
    int code = pxedGetCorner(base, "\nOpposite corner from 1,1: ", corner);
    report(code, code == PxEd::kNormal ? pointText(corner) : "");
}

void driveDistance() {
    PxPoint base = {0, 0, 0};
    double distance = 0;
    pxedInitGet(PxEd::kInitNoNegative | PxEd::kInitNoZero, "Double");
    int code = pxedGetDist(base, "\nDistance from 0,0 or [Double]: ", &distance);
    report(code, code == PxEd::kNormal ? number(distance) : "");
}

void driveAngle() {
    double angle = 0;
    pxedInitGet(0, nullptr);
    int code = pxedGetAngle(nullptr, "\nAngle: ", &angle);
    // The angle arrives in radians: a reply of pi/2 prints as "90 degrees".
    report(code, code == PxEd::kNormal ? number(angle * 180 / std::numbers::pi) + " degrees" : "");
}

void driveOrient() {
    PxPoint base = {0, 0, 0};
    double angle = 0;
    int code = pxedGetOrient(base, "\nOrientation from 0,0: ", &angle);
    report(code, code == PxEd::kNormal ? number(angle * 180 / std::numbers::pi) + " degrees" : "");
}

void driveInteger() {
    int value = 0;
    pxedInitGet(PxEd::kInitNoNull | PxEd::kInitNoZero, "Done");
    int code = pxedGetInt("\nNon-zero count or [Done]: ", &value);
    report(code, code == PxEd::kNormal ? std::to_string(value) : "");
}

void driveReal() {
    double value = 0;
    pxedInitGet(PxEd::kInitNoNegative, nullptr);
    int code = pxedGetReal("\nNon-negative number <none>: ", &value);
    report(code, code == PxEd::kNormal ? number(value) : "");
}

void driveString() {
    char text[128] = "";
    // The 1 lets the text contain spaces; driveSSGet passes 0 for its mode string. The quotes in
    // the report make leading and trailing spaces, and an empty text, visible.
    int code = pxedGetString(1, "\nText with spaces: ", text, sizeof text);
    report(code, code == PxEd::kNormal ? std::string("\"") + text + "\"" : "");
}

void driveKeyword() {
    char keyword[32] = "";
    pxedInitGet(PxEd::kInitNoNull, "Ja Nein _ Yes No");
    // Here a keyword is the normal result and lands in the buffer, so report does not have to
    // fetch it. With this list "Ja" prints as global "Yes".
    int code = pxedGetKword("\nAnswer [Ja/Nein]: ", keyword, sizeof keyword);
    report(code, code == PxEd::kNormal ? std::string("global \"") + keyword + "\"" : "");
}

void driveArbitrary() {
    PxPoint point = {0, 0, 0};
    // No keywords are listed: text that is not a point is meant to come back under the keyword
    // code, and report then prints it.
    pxedInitGet(PxEd::kInitArbitrary, nullptr);
    int code = pxedGetPoint(nullptr, "\nPoint or any text: ", point);
    report(code, code == PxEd::kNormal ? pointText(point) : "");
}

std::string entityText(const PxName name) {
    PxDbObjectId id;
    PxDbEntity* entity = nullptr;
    // The open is tried only once the name has given an id; a failure of either step yields the
    // placeholder, with nothing left to close.
    if (pxdbGetObjectId(id, name) != Vstl::eOk ||
        pxdbOpenObject(entity, id, PxDb::kForRead) != Vstl::eOk)
        return "(no entity)";
    // The class name is copied into the string first, so the text no longer depends on the entity
    // once that is closed.
    std::string text = entity->isA()->name();
    entity->close();
    return text;
}

// Gives -1 when the variable cannot be read, so a failed lookup still shows up in the transcript.
int errnoValue() {
    PxResBuf value{};
    if (pxedGetVar("ERRNO", &value) != PxEd::kNormal)
        return -1;
    return value.resval.int16;
}

void driveEntSel() {
    PxName name = {0, 0};
    PxPoint point = {0, 0, 0};
    pxedInitGet(0, "Next");
    int code = pxedEntSel("\nPick an entity or [Next]: ", name, point);
    // The error code alone does not say why a pick failed, so ERRNO is added to it. A keyword
    // takes the last branch, where report supplies the text.
    report(code, code == PxEd::kNormal  ? entityText(name) + " at " + pointText(point)
                 : code == PxEd::kError ? "errno " + std::to_string(errnoValue())
                                        : "");
}

void driveNEntSel() {
    PxName name = {0, 0};
    PxPoint point = {0, 0, 0};
    // Left without a value, so it may be read only after a normal reply.
    double transform[4][4];
    PxResBuf* containers = nullptr;
    int code = pxedNEntSelP("\nPick a nested entity: ", name, point, 0, transform, &containers);
    std::string value;
    if (code == PxEd::kNormal) {
        int depth = 0;
        // One node stands for one enclosing reference, so an entity with no container counts 0.
        for (PxResBuf* node = containers; node != nullptr; node = node->next)
            ++depth;
        // The translation sits in the fourth column of the matrix: one that only moves by (5,3)
        // prints "offset 5,3".
        value = entityText(name) + " in " + std::to_string(depth) + " reference(s), offset " +
                number(transform[0][3]) + "," + number(transform[1][3]);
    }
    // The list is released whatever the reply code was, and only after its nodes have been
    // counted.
    pxutRelRb(containers);
    report(code, value);
}

// A filter chain built node by node (group code 0 would end pxutBuildList).
PxResBuf* textNode(int code, const char* value) {
    PxResBuf* node = pxutNewRb(code);
    pxutNewString(value, node->resval.string);
    return node;
}

PxResBuf* chainOf(std::initializer_list<PxResBuf*> nodes) {
    PxResBuf* head = nullptr;
    PxResBuf* tail = nullptr;
    // The conditional picks the pointer to fill: head for the first node, the previous node's next
    // for the others. For nodes A and B, head becomes A, then A's next becomes B. The caller
    // releases the whole chain through head.
    for (PxResBuf* node : nodes) {
        (head == nullptr ? head : tail->next) = node;
        tail = node;
    }
    return head;
}

// The filters SSFILTER offers: every line, every circle on layer "0", or either.
PxResBuf* filterNamed(const std::string& name) {
    if (name == "Lines")
        return chainOf({textNode(0, "LINE")});
    if (name == "Circles")
        return chainOf({textNode(0, "CIRCLE"), textNode(8, "0")});
    // Conditions side by side must all hold, so alternatives need the -4 brackets around them.
    // With no code 8 node, this one takes circles on other layers too, unlike "Circles".
    if (name == "Either")
        return chainOf(
            {textNode(-4, "<or"), textNode(0, "LINE"), textNode(0, "CIRCLE"), textNode(-4, "or>")});
    // "None" ends here, and so does an empty name; the null chain means no filter.
    return nullptr;
}

void reportSet(int code, const PxName set) {
    // Without a normal reply there is no set to count or free. After one, this function takes over
    // the set and frees it last, once its members have been read.
    if (code != PxEd::kNormal) {
        report(code, "");
        return;
    }
    long length = 0;
    pxedSSLength(set, &length);
    std::string value = std::to_string(length) + " selected:";
    for (long i = 0; i < length; ++i) {
        PxName entity = {0, 0};
        pxedSSName(set, i, entity);
        value += " " + entityText(entity);
    }
    report(code, value);
    pxedSSFree(set);
}

// SSFILTER: a mode string and a filter, then the dialogue (or the mode's own points).
void driveSSGet() {
    char mode[32] = "";
    // Only a cancel stops the command. A bare RETURN leaves the mode empty, which is turned into a
    // null pointer for pxedSSGet below.
    if (pxedGetString(0, "\nMode string (RETURN for the dialogue): ", mode, sizeof mode) ==
        PxEd::kCancel)
        return;
    char filter[16] = "None";
    pxedInitGet(0, "None Lines Circles Either");
    int reply =
        pxedGetKword("\nFilter [None/Lines/Circles/Either] <None>: ", filter, sizeof filter);
    if (reply == PxEd::kCancel)
        return;
    PxResBuf* chain = filterNamed(filter);
    PxName set = {0, 0};
    int code = pxedSSGet(*mode == '\0' ? nullptr : mode, nullptr, nullptr, chain, set);
    // The chain belongs to this function, not to the selection set, and is released on every path
    // that built it.
    pxutRelRb(chain);
    reportSet(code, set);
}

// SSWINDOW: "_W" or "_C" between two points given first, as a program would.
void driveSSWindow() {
    // The keyword is written from the second character on, behind the underscore: a reply of "C"
    // turns "_W" into "_C". The size passed is one less for the same reason.
    char mode[8] = "_W";
    pxedInitGet(PxEd::kInitNoNull, "W C");
    if (pxedGetKword("\nWindow or crossing [W/C]: ", mode + 1, sizeof mode - 1) != PxEd::kNormal)
        return;
    PxPoint first = {0, 0, 0};
    PxPoint second = {0, 0, 0};
    // The second corner is asked for only once the first is known, since it is picked relative to
    // it.
    if (pxedGetPoint(nullptr, "\nFirst corner: ", first) != PxEd::kNormal ||
        pxedGetCorner(first, "\nOther corner: ", second) != PxEd::kNormal)
        return;
    PxName set = {0, 0};
    // The set is filled before reportSet starts, and as PxName is an array, passing its address,
    // the order in which the two arguments are evaluated does not matter.
    reportSet(pxedSSGet(mode, first, second, nullptr, set), set);
}

// SSKEYWORD: the dialogue with keywords and other input handed to callbacks.
PxResBuf* onKeyword(const char* input) {
    pxutPrintf("\n(keyword callback: %s)", input);
    return nullptr;
}

PxResBuf* onOther(const char* input) {
    pxutPrintf("\n(other input callback: %s)", input);
    return nullptr;
}

void driveSSKeyword() {
    // Both callbacks must be in place before the selection starts, as its mode string asks for
    // them. They are cleared right after it, so that later selections do not reach them and no
    // pointer into this module outlives its unloading.
    pxedSSSetKwordCallbackPtr(onKeyword);
    pxedSSSetOtherCallbackPtr(onOther);
    PxName set = {0, 0};
    // The keyword list goes into the argument that carries the second corner in driveSSWindow.
    int code = pxedSSGet("_:K:?", nullptr, "Mark Clear", nullptr, set);
    pxedSSSetKwordCallbackPtr(nullptr);
    pxedSSSetOtherCallbackPtr(nullptr);
    reportSet(code, set);
}

// TRANSPOINT: a point of the current UCS in world coordinates and back.
void driveTrans() {
    PxPoint point = {0, 0, 0};
    if (pxedGetPoint(nullptr, "\nPoint in the UCS: ", point) != PxEd::kNormal)
        return;
    PxResBuf ucs{};
    // A coordinate system is named by an integer code in a result buffer: 1 for the current UCS, 0
    // for the world.
    ucs.restype = PxRb::kInt16;
    ucs.resval.int16 = 1;
    PxResBuf world{};
    world.restype = PxRb::kInt16;
    world.resval.int16 = 0;
    PxPoint inWorld = {0, 0, 0};
    PxPoint back = {0, 0, 0};
    // The 0 before the result marks a point rather than a displacement, so the UCS origin counts.
    // With an unrotated UCS at (10,0,0), (1,2,0) gives world (11,2,0), and the way back gives
    // (1,2,0) again.
    int code = pxedTrans(point, &ucs, &world, 0, inWorld);
    pxedTrans(inWorld, &world, &ucs, 0, back);
    report(code, "world " + pointText(inWorld) + ", back " + pointText(back));
}

struct Command {
    const char* name;
    PxRxFunctionPtr function;
};

// A new command needs only its function and a row here; the loop in pxrxEntryPoint registers
// whatever the table holds, using the name as both global and local name.
const Command kCommands[] = {
    {"GETPOINT", drivePoint},   {"GETCORNER", driveCorner},  {"GETDIST", driveDistance},
    {"GETANGLE", driveAngle},   {"GETORIENT", driveOrient},  {"GETINT", driveInteger},
    {"GETREAL", driveReal},     {"GETSTRING", driveString},  {"GETKWORD", driveKeyword},
    {"GETANY", driveArbitrary}, {"ENTSEL", driveEntSel},     {"NENTSEL", driveNEntSel},
    {"SSFILTER", driveSSGet},   {"SSWINDOW", driveSSWindow}, {"SSKEYWORD", driveSSKeyword},
    {"TRANSPOINT", driveTrans},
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
        // The commands point to functions of this module, so they have to be gone before its code
        // is.
        pxedRegCmds()->removeGroup(kGroup);
        return PxRx::kRetOK;
    default:
        return PxRx::kRetOK;
    }
}
