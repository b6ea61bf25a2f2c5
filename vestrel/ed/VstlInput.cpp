/*
 * Reads typed answers from the command line and turns them into numbers, distances, angles,
 * colours, points, keywords or strings. A request takes the settings pxedInitGet left, notifies
 * the input context that it begins, runs a loop that interprets replies until one ends it, and
 * notifies the end with the result. The calls share vstlInputState(), which holds the pending bits
 * and keywords, the last keyword and the last point. So pxedInitGet must come right before the
 * request it is meant for, and pxedGetInput after one that answered kKeyword, before another
 * request replaces the keyword.
 */
#include "PxEdInput.h"

#include "PxEdInputContext.h"

#include "ed/VstlCommandLine.h"
#include "ed/VstlCommandProcessor.h"
#include "ed/VstlHostRequests.h"
#include "ed/VstlInputState.h"
#include "ed/VstlKeywordList.h"
#include "ed/VstlObjectSnap.h"
#include "ed/VstlSession.h"
#include "ed/VstlSystemVariables.h"
#include "rx/VstlDynamicLinker.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <optional>
#include <string>

namespace {

// What an interpreter makes of a reply that is neither empty nor a keyword.
struct Interpretation {
    bool accepted = false;
    std::string complaint; // printed when not accepted; the request is repeated
};

Interpretation accept() {
    return {true, {}};
}
Interpretation refuse(std::string complaint) {
    return {false, std::move(complaint)};
}

using Interpreter = std::function<Interpretation(const std::string& reply)>;

// Takes the control bits and keywords of pxedInitGet: they apply to one request.
struct RequestSettings {
    int bits;
    std::string keywordText;
    VstlKeywordList keywords;
    static RequestSettings take() {
        VstlInputState& state = vstlInputState();
        // Copied before the pending state is emptied. A request made inside another, such as the
        // second point of a distance, therefore starts without bits and keywords.
        RequestSettings settings{state.nextBits, state.nextKeywords,
                                 VstlKeywordList(state.nextKeywords)};
        state.nextBits = 0;
        state.nextKeywords.clear();
        return settings;
    }
    // The keyword list as the input-context notifications pass it: null when there is none.
    const char* keywordsOrNull() const {
        // Points into keywordText, so the settings object must outlive its use.
        return keywordText.empty() ? nullptr : keywordText.c_str();
    }
};

// The keyword of a keyword reply, null for any other reply.
const char* keywordPicked(int reply) {
    // Under kInitArbitrary this can be free text as well as a keyword from the list. The pointer
    // leads into the shared state and changes with the next keyword reply.
    return reply == PxEd::kKeyword ? vstlInputState().lastKeyword.c_str() : nullptr;
}

template <typename Notification> void notifyInputContext(Notification notification) {
    pxedCurrentInputContext()->notify(notification);
}

// A null base point is legal and means there is none, hence the optional.
std::optional<PxGePoint3d> asGePoint(const PxPoint point) {
    if (point == nullptr)
        return std::nullopt;
    return PxGePoint3d(point[0], point[1], point[2]);
}

// The address lies inside the caller's optional, which must live until the notification returns.
const PxGePoint3d* pointerTo(const std::optional<PxGePoint3d>& point) {
    return point ? &*point : nullptr;
}

// The common loop of every request: RETURN, cancel, keywords, then the interpreter.
int runRequest(const char* prompt, const RequestSettings& settings, const Interpreter& interpret,
               bool mentionKeywords = true) {
    VstlCommandLine& commandLine = vstlCommandLine();
    // The loop ends with a cancel, an allowed RETURN, a keyword or an accepted value; anything
    // else prints a complaint and prompts again.
    for (;;) {
        std::string reply;
        switch (commandLine.read(prompt == nullptr ? "" : prompt, reply)) {
        case VstlCommandLine::Reply::kCancel:
            vstlCommandProcessor().noteCancelled();
            return PxEd::kCancel;
        case VstlCommandLine::Reply::kEmpty:
            // With kInitNoNull an empty line just brings the prompt back, without a complaint.
            if ((settings.bits & PxEd::kInitNoNull) != 0)
                continue;
            return PxEd::kNone;
        case VstlCommandLine::Reply::kText:
            break;
        }
        // Keywords go before the interpreter, so a keyword "Red" in a colour request answers
        // kKeyword and not colour 1.
        if (std::optional<std::string> keyword = settings.keywords.match(reply)) {
            vstlInputState().lastKeyword = *keyword;
            return PxEd::kKeyword;
        }
        // An interpreter also stores the value it reads, through the references it captured.
        Interpretation interpretation = interpret(reply);
        if (interpretation.accepted)
            return PxEd::kNormal;
        // With kInitArbitrary, text the interpreter refuses is an answer and not an error: "abc"
        // to an integer request returns kKeyword and pxedGetInput then gives "abc".
        if ((settings.bits & PxEd::kInitArbitrary) != 0) {
            vstlInputState().lastKeyword = reply;
            return PxEd::kKeyword;
        }
        std::string complaint = interpretation.complaint;
        // With keywords set, "Invalid point" is printed as "Invalid point or option keyword."
        if (mentionKeywords && !settings.keywords.isEmpty())
            complaint += " or option keyword";
        commandLine.write("\n" + complaint + ".");
    }
}

// Zero and sign checks of numeric replies; an empty text means the value passes.
std::string signComplaint(double value, int bits) {
    bool noZero = (bits & PxEd::kInitNoZero) != 0;
    bool noNegative = (bits & PxEd::kInitNoNegative) != 0;
    // The combined case comes first so that it gets its own message. With both bits 0 and -2 fail
    // here; with kInitNoZero alone -2 passes, and with kInitNoNegative alone 0 passes.
    if (noZero && noNegative && value <= 0)
        return "Value must be positive and nonzero";
    if (noZero && value == 0)
        return "Value must be nonzero";
    if (noNegative && value < 0)
        return "Value must be positive";
    return {};
}

Interpretation checkedNumber(double value, int bits) {
    std::string complaint = signComplaint(value, bits);
    return complaint.empty() ? accept() : refuse(complaint);
}

std::optional<VstlPoint3> pointOf(const std::string& reply) {
    return vstlParsePoint(reply, vstlInputState().lastPoint);
}

VstlPoint3 toPoint3(const PxPoint point) {
    return {point[0], point[1], point[2]};
}

double distanceBetween(const VstlPoint3& a, const VstlPoint3& b, int bits) {
    double dx = b[0] - a[0];
    double dy = b[1] - a[1];
    // kInitTwoD leaves out the height: from (0, 0, 0) to (3, 4, 12) is 5 with it and 13 without.
    double dz = (bits & PxEd::kInitTwoD) != 0 ? 0 : b[2] - a[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double angleBetween(const VstlPoint3& from, const VstlPoint3& to) {
    // atan2 answers from -pi to pi, and negative angles are moved up a full turn. Straight down
    // gives -pi/2, returned as 3 pi/2. The z values play no part.
    double angle = std::atan2(to[1] - from[1], to[0] - from[0]);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

// Asks for the second point of a distance or angle shown by two points.
std::optional<VstlPoint3> secondPoint() {
    PxPoint second = {0, 0, 0};
    // A full point request of its own, with its own notifications and object snaps. Any reply but
    // a point gives nullopt.
    if (pxedGetPoint(nullptr, "\nSpecify second point: ", second) != PxEd::kNormal)
        return std::nullopt;
    return toPoint3(second);
}

void copyOut(const std::string& text, char* result, size_t bufferLength) {
    // Longer text is cut to leave room for the terminator: "Center" in a buffer of 4 becomes
    // "Cen". bufferLength must be at least 1, or the subtraction wraps around; the callers reject
    // 0 first.
    size_t length = std::min(text.size(), bufferLength - 1);
    std::memcpy(result, text.data(), length);
    result[length] = '\0';
}

// Distances and angles shown by points: from the base point, or between two points.
int requestByPoints(const RequestSettings& settings, const PxPoint basePoint, const char* prompt,
                    double* result, const char* complaint,
                    const std::function<std::optional<double>(const std::string&)>& typed,
                    const std::function<double(const VstlPoint3&, const VstlPoint3&)>& measure) {
    // Set only when a point is given and there is no base point; after the loop it is the sign
    // that a second point is still needed.
    std::optional<VstlPoint3> firstPoint;
    int reply = runRequest(prompt, settings, [&](const std::string& text) {
        // A plain value has precedence; text the typed parser refuses is then tried as a point.
        if (std::optional<double> value = typed(text)) {
            *result = *value;
            return checkedNumber(*value, settings.bits);
        }
        if (std::optional<VstlPoint3> point = pointOf(text)) {
            // With a base point one point is enough: base 0,0 and reply 3,4 give the distance 5.
            // The measured value must pass the same zero and sign checks as a typed one, so under
            // kInitNoZero a point on the base itself is asked for again.
            if (basePoint != nullptr) {
                *result = measure(toPoint3(basePoint), *point);
                return checkedNumber(*result, settings.bits);
            }
            firstPoint = point;
            return accept();
        }
        return refuse(complaint);
    });
    // Typed values, values measured from the base point and replies without a value are finished
    // here.
    if (reply != PxEd::kNormal || !firstPoint)
        return reply;
    // Stored before the second request, so that its reply is parsed against the first point.
    vstlInputState().lastPoint = *firstPoint;
    std::optional<VstlPoint3> second = secondPoint();
    // Without a second point there is nothing to measure, so the whole request counts as
    // cancelled, even when the reply was RETURN.
    if (!second)
        return PxEd::kCancel;
    *result = measure(*firstPoint, *second);
    return PxEd::kNormal;
}

int readString(bool allowSpaces, const char* prompt, char* result, size_t bufferLength) {
    std::string text;
    // Reads the line directly and not through runRequest: a string has no keywords to match, and
    // an empty line is a valid answer that gives an empty string with kNormal.
    VstlCommandLine::Reply reply = vstlCommandLine().read(prompt == nullptr ? "" : prompt, text);
    if (reply == VstlCommandLine::Reply::kCancel) {
        vstlCommandProcessor().noteCancelled();
        return PxEd::kCancel;
    }
    // Without a blank, find_first_of returns npos and the text stays whole; "two words" becomes
    // "two", and a leading blank leaves an empty text.
    if (!allowSpaces)
        text = text.substr(0, text.find_first_of(" \t"));
    // The terminator needs a place too, so a buffer of 8 takes at most 7 characters. Text that is
    // too long is refused, not cut, and result stays untouched.
    if (text.size() >= bufferLength) {
        vstlCommandLine().write("\nThe text is too long.");
        return PxEd::kError;
    }
    std::memcpy(result, text.c_str(), text.size() + 1);
    return PxEd::kNormal;
}

} // namespace

VstlInputState& vstlInputState() {
    // Created at the first call and shared by all requests of the process.
    static VstlInputState state;
    return state;
}

int pxedInitGet(int controlBits, const char* keywordList) {
    VstlInputState& state = vstlInputState();
    // Replaces what an earlier call left pending; bits and keywords of two calls do not add up.
    state.nextBits = controlBits;
    state.nextKeywords = keywordList == nullptr ? "" : keywordList;
    return PxEd::kNormal;
}

int pxedGetInt(const char* prompt, int* result) {
    if (result == nullptr)
        return PxEd::kRejected;
    RequestSettings settings = RequestSettings::take();
    notifyInputContext([&](PxEdInputContextReactor& reactor) {
        reactor.beginGetInteger(nullptr, prompt, settings.bits, settings.keywordsOrNull());
    });
    // Text that is no integer is refused, which makes runRequest ask again, so kNormal is answered
    // only for a parsed number that passed the checks.
    int reply = runRequest(prompt, settings, [&](const std::string& text) {
        std::optional<int> value = vstlParseInt(text);
        if (!value)
            return refuse("Requires an integer value");
        *result = *value;
        return checkedNumber(*value, settings.bits);
    });
    // Sent for any reply, cancel included, so that begin and end stay paired. Reactors must go by
    // reply: the number is an answer only with kNormal.
    notifyInputContext([&](PxEdInputContextReactor& reactor) {
        reactor.endGetInteger(reply, *result, keywordPicked(reply));
    });
    return reply;
}

int pxedGetReal(const char* prompt, double* result) {
    if (result == nullptr)
        return PxEd::kRejected;
    RequestSettings settings = RequestSettings::take();
    notifyInputContext([&](PxEdInputContextReactor& reactor) {
        reactor.beginGetReal(nullptr, prompt, settings.bits, settings.keywordsOrNull());
    });
    // Works like pxedGetInt, with vstlParseReal as the parser.
    int reply = runRequest(prompt, settings, [&](const std::string& text) {
        std::optional<double> value = vstlParseReal(text);
        if (!value)
            return refuse("Requires a real value");
        *result = *value;
        return checkedNumber(*value, settings.bits);
    });
    notifyInputContext([&](PxEdInputContextReactor& reactor) {
        reactor.endGetReal(reply, *result, keywordPicked(reply));
    });
    return reply;
}

int pxedGetDist(const PxPoint basePoint, const char* prompt, double* result) {
    if (result == nullptr)
        return PxEd::kRejected;
    RequestSettings settings = RequestSettings::take();
    std::optional<PxGePoint3d> base = asGePoint(basePoint);
    notifyInputContext([&](PxEdInputContextReactor& reactor) {
        reactor.beginGetDistance(pointerTo(base), prompt, settings.bits, settings.keywordsOrNull());
    });
    int bits = settings.bits;
    // A typed number is the distance itself; a point gives the distance from the base point, or
    // from a first point when there is no base.
    int reply = requestByPoints(
        settings, basePoint, prompt, result, "Requires numeric distance or two points",
        vstlParseReal,
        [bits](const VstlPoint3& a, const VstlPoint3& b) { return distanceBetween(a, b, bits); });
    notifyInputContext([&](PxEdInputContextReactor& reactor) {
        reactor.endGetDistance(reply, *result, keywordPicked(reply));
    });
    return reply;
}

int vstlGetScaleFactor(const PxPoint basePoint, const char* prompt, double* result) {
    if (result == nullptr)
        return PxEd::kRejected;
    RequestSettings settings = RequestSettings::take();
    // Added after take and before the notification, so zero and negative factors are refused
    // whatever pxedInitGet asked for, and reactors see the bits in force.
    settings.bits |= PxEd::kInitNoZero | PxEd::kInitNoNegative;
    std::optional<PxGePoint3d> base = asGePoint(basePoint);
    notifyInputContext([&](PxEdInputContextReactor& reactor) {
        reactor.beginGetScaleFactor(pointerTo(base), prompt, settings.bits,
                                    settings.keywordsOrNull());
    });
    int bits = settings.bits;
    // The factor is measured like a distance: from base 1,1 the reply 4,5 gives 5.
    int reply = requestByPoints(
        settings, basePoint, prompt, result, "Requires numeric scale factor or a point",
        vstlParseReal,
        [bits](const VstlPoint3& a, const VstlPoint3& b) { return distanceBetween(a, b, bits); });
    notifyInputContext([&](PxEdInputContextReactor& reactor) {
        reactor.endGetScaleFactor(reply, *result, keywordPicked(reply));
    });
    return reply;
}

namespace {

struct ColorName {
    const char* name;
    int index;
};
// Names are compared after the reply is put in upper case, so new entries must be written in upper
// case.
const ColorName kColorNames[] = {
    {"BYBLOCK", 0}, {"RED", 1},     {"YELLOW", 2}, {"GREEN", 3},     {"CYAN", 4},
    {"BLUE", 5},    {"MAGENTA", 6}, {"WHITE", 7},  {"BYLAYER", 256},
};

std::optional<int> colorOf(const std::string& reply) {
    std::string upper;
    // The cast matters because toupper is undefined for the negative values a plain char can hold.
    for (char c : reply)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const ColorName& entry : kColorNames) {
        if (upper == entry.name)
            return entry.index;
    }
    std::optional<int> index = vstlParseInt(reply);
    // Both ends are allowed: 0 and 256 pass, -1 and 257 are refused.
    if (!index || *index < 0 || *index > 256)
        return std::nullopt;
    return index;
}

} // namespace

int vstlGetColor(const char* prompt, int defaultIndex, int* result) {
    if (result == nullptr)
        return PxEd::kRejected;
    RequestSettings settings = RequestSettings::take();
    notifyInputContext([&](PxEdInputContextReactor& reactor) {
        reactor.beginGetColor(&defaultIndex, prompt, settings.bits, settings.keywordsOrNull());
    });
    // colorOf already limits the range, so the zero and sign bits are not applied; result is
    // written only when a colour is accepted.
    int reply = runRequest(prompt, settings, [&](const std::string& text) {
        std::optional<int> index = colorOf(text);
        if (!index)
            return refuse("Requires a colour number from 0 to 256 or a colour name");
        *result = *index;
        return accept();
    });
    notifyInputContext([&](PxEdInputContextReactor& reactor) {
        // For any reply but kNormal the reactors are given the default, as result then holds no
        // answer.
        reactor.endGetColor(reply, reply == PxEd::kNormal ? *result : defaultIndex,
                            keywordPicked(reply));
    });
    return reply;
}

int pxedGetOrient(const PxPoint basePoint, const char* prompt, double* result) {
    if (result == nullptr)
        return PxEd::kRejected;
    RequestSettings settings = RequestSettings::take();
    std::optional<PxGePoint3d> base = asGePoint(basePoint);
    notifyInputContext([&](PxEdInputContextReactor& reactor) {
        reactor.beginGetOrientation(pointerTo(base), prompt, settings.bits,
                                    settings.keywordsOrNull());
    });
    // An angle shown by points is in radians from 0 up to a full turn: with base 0,0 the reply 0,5
    // gives pi/2. Without a base point, the direction from the first point to the second counts.
    int reply = requestByPoints(settings, basePoint, prompt, result,
                                "Requires valid numeric angle or second point", vstlParseAngle,
                                angleBetween);
    notifyInputContext([&](PxEdInputContextReactor& reactor) {
        reactor.endGetOrientation(reply, *result, keywordPicked(reply));
    });
    return reply;
}

// The drawing's base angle is east until the drawing settings say otherwise, so this
// measures as pxedGetOrient does.
int pxedGetAngle(const PxPoint basePoint, const char* prompt, double* result) {
    if (result == nullptr)
        return PxEd::kRejected;
    RequestSettings settings = RequestSettings::take();
    std::optional<PxGePoint3d> base = asGePoint(basePoint);
    // Only the notifications differ from pxedGetOrient; a change to how one parses or measures
    // belongs in the other too.
    notifyInputContext([&](PxEdInputContextReactor& reactor) {
        reactor.beginGetAngle(pointerTo(base), prompt, settings.bits, settings.keywordsOrNull());
    });
    int reply = requestByPoints(settings, basePoint, prompt, result,
                                "Requires valid numeric angle or second point", vstlParseAngle,
                                angleBetween);
    notifyInputContext([&](PxEdInputContextReactor& reactor) {
        reactor.endGetAngle(reply, *result, keywordPicked(reply));
    });
    return reply;
}

namespace {

std::optional<PxGePoint3d> asPoint(const std::optional<VstlPoint3>& point) {
    if (!point)
        return std::nullopt;
    return PxGePoint3d((*point)[0], (*point)[1], (*point)[2]);
}

VstlPoint3 asPoint3(const PxGePoint3d& point) {
    return {point.x, point.y, point.z};
}

// A snap name asks "of" for the point near the object to snap to; the running snaps move a
// typed point onto a snap point inside the pick box.
std::optional<VstlPoint3> snappedPointOf(const std::string& text,
                                         const std::optional<PxGePoint3d>& base,
                                         std::string& complaint) {
    // A snap name holds for this one point and goes before the running snaps, which this branch
    // does not look at.
    if (std::optional<int> bit = vstlSnapBitNamed(text)) {
        std::string near;
        // Read as a plain line, so neither keywords nor another snap name are understood here. A
        // failure returns a complaint, and the request's own loop asks for the point again.
        if (vstlCommandLine().read("\nof ", near) != VstlCommandLine::Reply::kText) {
            complaint = "Invalid point";
            return std::nullopt;
        }
        std::optional<VstlPoint3> pick = pointOf(near);
        std::optional<PxGePoint3d> snapped =
            pick ? vstlSnapPoint(*bit, *asPoint(pick), base, false) : std::nullopt;
        if (!snapped)
            complaint = "No " + vstlSnapNames(*bit) + " snap point there";
        return snapped ? std::optional<VstlPoint3>(asPoint3(*snapped)) : std::nullopt;
    }
    std::optional<VstlPoint3> point = pointOf(text);
    const int running = vstlHostSettings().osmode;
    // The off flag is tested apart from the snap bits, so osmode can keep its chosen snaps while
    // they are switched off; the typed point is then used as it is.
    if (!point || running == 0 || (running & VstlSnapBits::kSnapsOff) != 0)
        return point;
    // Finding no running snap is no error: the typed point stands, whereas a named snap that finds
    // nothing is refused.
    if (std::optional<PxGePoint3d> snapped = vstlSnapPoint(running, *asPoint(point), base, true))
        return asPoint3(*snapped);
    return point;
}

// The point request shared by points and corners.
int requestPoint(const RequestSettings& settings, const char* prompt, PxPoint result,
                 const std::optional<PxGePoint3d>& base) {
    return runRequest(prompt, settings, [&](const std::string& text) {
        std::string complaint = "Invalid point";
        // May replace the default complaint with one that names the missing snap.
        std::optional<VstlPoint3> point = snappedPointOf(text, base, complaint);
        if (!point)
            return refuse(complaint);
        for (int i = 0; i < 3; ++i)
            result[i] = (*point)[static_cast<size_t>(i)];
        // Holds the point after snapping, so the next reply is parsed against the place really
        // used. Refused replies leave it alone.
        vstlInputState().lastPoint = *point;
        return accept();
    });
}

} // namespace

int pxedGetPoint(const PxPoint basePoint, const char* prompt, PxPoint result) {
    if (result == nullptr)
        return PxEd::kRejected;
    RequestSettings settings = RequestSettings::take();
    std::optional<PxGePoint3d> base = asGePoint(basePoint);
    notifyInputContext([&](PxEdInputContextReactor& reactor) {
        reactor.beginGetPoint(pointerTo(base), prompt, settings.bits, settings.keywordsOrNull());
    });
    int reply = requestPoint(settings, prompt, result, base);
    // Read back whatever the reply was, so callers should fill result beforehand, as secondPoint
    // does with zeros.
    PxGePoint3d answer = *asGePoint(result);
    notifyInputContext([&](PxEdInputContextReactor& reactor) {
        reactor.endGetPoint(reply, answer, keywordPicked(reply));
    });
    return reply;
}

int pxedGetCorner(const PxPoint basePoint, const char* prompt, PxPoint result) {
    // A corner needs the opposite corner to start from, so unlike in pxedGetPoint a null base
    // point is rejected. The rest runs through the same requestPoint, snaps and last point
    // included.
    if (basePoint == nullptr || result == nullptr)
        return PxEd::kRejected;
    RequestSettings settings = RequestSettings::take();
    std::optional<PxGePoint3d> base = asGePoint(basePoint);
    notifyInputContext([&](PxEdInputContextReactor& reactor) {
        reactor.beginGetCorner(pointerTo(base), prompt, settings.bits, settings.keywordsOrNull());
    });
    int reply = requestPoint(settings, prompt, result, base);
    PxGePoint3d answer = *asGePoint(result);
    notifyInputContext([&](PxEdInputContextReactor& reactor) {
        reactor.endGetCorner(reply, answer, keywordPicked(reply));
    });
    return reply;
}

int pxedGetKword(const char* prompt, char* result, size_t bufferLength) {
    if (result == nullptr || bufferLength == 0)
        return PxEd::kRejected;
    RequestSettings settings = RequestSettings::take();
    notifyInputContext([&](PxEdInputContextReactor& reactor) {
        reactor.beginGetKeyword(prompt, settings.bits, settings.keywordsOrNull());
    });
    // The interpreter refuses everything, because a valid keyword was already matched before it
    // runs. The final false keeps the loop from adding "or option keyword" to a complaint that
    // already says so.
    int reply = runRequest(
        prompt, settings, [](const std::string&) { return refuse("Invalid option keyword"); },
        false);
    // Here the keyword is the answer itself, so kKeyword is reported to the caller as kNormal. For
    // any other reply the buffer becomes an empty string.
    if (reply == PxEd::kKeyword) {
        copyOut(vstlInputState().lastKeyword, result, bufferLength);
        reply = PxEd::kNormal;
    } else {
        *result = '\0';
    }
    notifyInputContext([&](PxEdInputContextReactor& reactor) {
        reactor.endGetKeyword(reply, reply == PxEd::kNormal ? result : nullptr);
    });
    return reply;
}

int pxedGetInput(char* result, size_t bufferLength) {
    if (result == nullptr || bufferLength == 0)
        return PxEd::kRejected;
    // The keyword is copied and not cleared, so asking twice gives the same text. One that does
    // not fit the buffer is cut.
    copyOut(vstlInputState().lastKeyword, result, bufferLength);
    return PxEd::kNormal;
}

int pxedGetString(int allowSpaces, const char* prompt, char* result, size_t bufferLength) {
    if (result == nullptr || bufferLength == 0)
        return PxEd::kRejected;
    // Pending keywords are taken as well, though a string request does not match them; otherwise
    // they would apply to the next request.
    RequestSettings settings = RequestSettings::take();
    notifyInputContext(
        [&](PxEdInputContextReactor& reactor) { reactor.beginGetString(prompt, settings.bits); });
    int reply = readString(allowSpaces != 0, prompt, result, bufferLength);
    notifyInputContext([&](PxEdInputContextReactor& reactor) {
        reactor.endGetString(reply, reply == PxEd::kNormal ? result : nullptr);
    });
    return reply;
}

const char* pxedGetAppName() {
    const char* modulePath = vstlDynamicLinker().runningModulePath();
    // An empty module path means that no loaded module is running, and the host's own executable
    // is named instead.
    return *modulePath != '\0' ? modulePath : vstlSession().executablePath();
}
