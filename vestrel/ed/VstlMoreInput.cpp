// The input functions beyond the plain requests: file names, temporary vectors, coordinate
// transformations, palette colours, alerts and commands run with their replies.
#include "PxEdInput.h"

#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "PxCmEntityColor.h"
#include "PxDbDatabase.h"
#include "PxEdCommandStack.h"
#include "PxGeMatrix3d.h"
#include "PxResBuf.h"
#include "afxwin.h"
#include "base/VstlText.h"
#include "ed/VstlCommandLine.h"
#include "ed/VstlCommandProcessor.h"
#include "ed/VstlUcs.h"
#include "ed/VstlView.h"

#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// Bits of the flags argument of pxedGetFileD, tested with & and so free to be combined: a value of
// 5 turns on both.
constexpr int kFileNew = 1;
constexpr int kFileAnyExtension = 4;

// The numbers are the codes callers pass in result buffers. systemOf accepts the range from kWorld
// to kPaperDisplay, so the values must stay consecutive.
enum CoordinateSystem { kWorld = 0, kUcs = 1, kDisplay = 2, kPaperDisplay = 3 };

// Accepts a 16-bit or 32-bit integer buffer. Another buffer type becomes -1, which the range check
// rejects just as it rejects a code such as 4, so pxedTrans has one failure to test for.
std::optional<int> systemOf(const PxResBuf* code) {
    if (code == nullptr)
        return std::nullopt;
    int value = code->restype == PxRb::kInt16   ? code->resval.int16
                : code->restype == PxRb::kInt32 ? code->resval.int32
                                                : -1;
    if (value < kWorld || value > kPaperDisplay)
        return std::nullopt;
    return value;
}

// The current UCS to world; the display of the host's plan views is the world itself.
PxGeMatrix3d toWorld(int system, const PxDbDatabase* database) {
    return system == kUcs ? vstlUcsToWorld(database) : PxGeMatrix3d::kIdentity;
}

const PxDbDatabase* currentDatabase() {
    PxApDocument* document = pxDocManagerPtr()->curDocument();
    return document == nullptr ? nullptr : document->database();
}

// Turns a buffer into the text a user would have typed for it. Reals are written with 17
// significant digits, enough to read back the same double: 0.1 becomes 0.10000000000000001. Kinds
// with no typed form give an empty reply instead of being skipped, so the replies after them keep
// their places.
std::string replyText(const PxResBuf& item) {
    switch (pxutRbValueKind(item.restype)) {
    case PxRb::ValueKind::kString:
        return item.resval.string == nullptr ? "" : item.resval.string;
    case PxRb::ValueKind::kReal:
        return vstlFormat("%.17g", item.resval.real);
    case PxRb::ValueKind::kInt16:
        return std::to_string(item.resval.int16);
    case PxRb::ValueKind::kInt32:
        return std::to_string(item.resval.int32);
    case PxRb::ValueKind::kPoint:
        return vstlFormat("%.17g,%.17g,%.17g", item.resval.point[0], item.resval.point[1],
                          item.resval.point[2]);
    case PxRb::ValueKind::kNone:
    case PxRb::ValueKind::kName:
    case PxRb::ValueKind::kBinary:
        return {};
    }
    return {};
}

} // namespace

int pxedGetFileD(const char* title, const char* defaultName, const char* extension, int flags,
                 PxResBuf* result) {
    if (result == nullptr)
        return PxEd::kRejected;
    std::string prompt =
        "\n" + std::string(title == nullptr || *title == '\0' ? "Enter file name" : title);
    bool hasDefault = defaultName != nullptr && *defaultName != '\0';
    prompt += hasDefault ? vstlFormat(" <%s>: ", defaultName) : std::string(": ");
    for (;;) {
        std::string reply;
        switch (vstlCommandLine().read(prompt, reply)) {
        case VstlCommandLine::Reply::kCancel:
            vstlCommandProcessor().noteCancelled();
            return PxEd::kCancel;
        case VstlCommandLine::Reply::kEmpty:
            if (!hasDefault)
                return PxEd::kNone;
            reply = defaultName;
            break;
        case VstlCommandLine::Reply::kText:
            break;
        }
        fs::path path(reply);
        // A list of extensions ("shx;ttf") offers its first one for a name without any.
        if ((flags & kFileAnyExtension) == 0 && !path.has_extension() && extension != nullptr &&
            *extension != '\0') {
            std::string first(extension);
            path += "." + first.substr(0, first.find(';'));
        }
        std::error_code error;
        if ((flags & kFileNew) == 0 && !fs::exists(path, error)) {
            vstlCommandLine().write(vstlFormat("\nCannot find file \"%s\".", path.c_str()));
            continue;
        }
        result->restype = PxRb::kString;
        result->resval.string = nullptr;
        return pxutNewString(path.c_str(), result->resval.string) == Vstl::eOk ? PxEd::kNormal
                                                                               : PxEd::kError;
    }
}

int pxedGrDraw(const PxPoint from, const PxPoint to, int color, int highlight) {
    if (from == nullptr || to == nullptr)
        return PxEd::kRejected;
    // The ends are in the current UCS, as every point of the input functions.
    VstlTemporaryVector vector;
    vector.from = vstlUcsPointToWorld(PxGePoint3d(from[0], from[1], from[2]));
    vector.to = vstlUcsPointToWorld(PxGePoint3d(to[0], to[1], to[2]));
    vector.color = color;
    vector.highlighted = highlight != 0;
    vstlViewOf(currentDatabase()).temporaryVectors.push_back(vector);
    return PxEd::kNormal;
}

int pxedTrans(const PxPoint point, const PxResBuf* from, const PxResBuf* to, int displacement,
              PxPoint result) {
    std::optional<int> source = systemOf(from);
    std::optional<int> target = systemOf(to);
    if (point == nullptr || result == nullptr || !source || !target)
        return PxEd::kRejected;
    // The paper-space display is reached from the display only.
    if ((*source == kPaperDisplay && *target != kDisplay && *target != kPaperDisplay) ||
        (*target == kPaperDisplay && *source != kDisplay && *source != kPaperDisplay))
        return PxEd::kRejected;
    const PxDbDatabase* database = currentDatabase();
    PxGeMatrix3d transform = toWorld(*target, database).inverse() * toWorld(*source, database);
    if (displacement != 0) {
        PxGeVector3d vector(point[0], point[1], point[2]);
        vector.transformBy(transform);
        result[0] = vector.x;
        result[1] = vector.y;
        result[2] = vector.z;
        return PxEd::kNormal;
    }
    PxGePoint3d transformed(point[0], point[1], point[2]);
    transformed.transformBy(transform);
    result[0] = transformed.x;
    result[1] = transformed.y;
    result[2] = transformed.z;
    return PxEd::kNormal;
}

int pxedGetRGB(int colorIndex) {
    // The range is tested before the cast to 16 bits, which would otherwise turn 65537 into the
    // valid index 1.
    if (colorIndex < 1 || colorIndex > 255)
        return -1;
    return static_cast<int>(PxCmEntityColor::lookUpRGB(static_cast<std::uint16_t>(colorIndex)));
}

int pxedAlert(const char* message) {
    AfxMessageBox(message == nullptr ? "" : message, MB_OK | MB_ICONEXCLAMATION);
    return PxEd::kNormal;
}

int pxedCommandS(const PxResBuf* arguments) {
    // The command is looked up before a reply is queued; otherwise the replies to an unknown
    // command would stay behind for some later prompt.
    if (arguments == nullptr || arguments->restype != PxRb::kString ||
        arguments->resval.string == nullptr ||
        pxedRegCmds()->lookupTypedCmd(arguments->resval.string) == nullptr)
        return PxEd::kError;
    // The replies go into the queue first, in chain order, because the command's prompts read them
    // once execute runs it.
    for (const PxResBuf* item = arguments->next; item != nullptr; item = item->next)
        vstlCommandLine().queueInput(replyText(*item));
    vstlCommandProcessor().execute(arguments->resval.string);
    return PxEd::kNormal;
}
