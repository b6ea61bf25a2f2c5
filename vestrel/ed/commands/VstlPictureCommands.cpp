// SCREENSHOT and EXPORTPNG: pictures of what the windowed front end shows. A front end without
// windows says why it cannot make them.
#include "ed/commands/VstlEditorCommands.h"

#include "PxEdInput.h"
#include "PxResBuf.h"
#include "PxUtPrintf.h"
#include "ed/VstlCommandLine.h"

#include <iterator>
#include <optional>
#include <string>

namespace {

// Asks for a PNG path, and for the export also a size, then has the front end write the picture
// and prints the outcome. The front end is looked up only after the questions, so a session
// without windows hears of it at the end. A cancelled question or a size over the limit ends the
// command before anything is written.
constexpr int kNewFile = 1;
// The limit is inclusive and holds for each side alone: 16384 passes and 16385 is refused.
constexpr int kMaxPixels = 16384;

std::optional<std::string> askPngFile(const char* title) {
    PxResBuf result{};
    if (pxedGetFileD(title, nullptr, "png", kNewFile, &result) != PxEd::kNormal)
        return std::nullopt;
    std::string path = result.resval.string;
    pxutDelBuffer(result.resval.string);
    return path;
}

std::optional<int> askPixels(const char* prompt, int defaultValue) {
    // Zero and negative numbers are turned away by the input call itself, which leaves only the
    // upper limit to test below.
    pxedInitGet(PxEd::kInitNoZero | PxEd::kInitNoNegative, nullptr);
    int value = defaultValue;
    switch (pxedGetInt(prompt, &value)) {
    case PxEd::kNormal:
        break;
    case PxEd::kNone:
        // Set again so that ENTER gives the default, whatever the call has left in value.
        value = defaultValue;
        break;
    default:
        return std::nullopt;
    }
    if (value > kMaxPixels) {
        pxutPrintf("\nA picture is at most %d pixels wide and high.", kMaxPixels);
        return std::nullopt;
    }
    return value;
}

// The reason is used only when nothing was saved, so callers may pass it empty after a success.
void reportPicture(bool saved, const std::string& path, const std::string& reason) {
    if (saved)
        pxutPrintf("\nPicture saved to \"%s\".", path.c_str());
    else
        pxutPrintf("\n%s", reason.c_str());
}

void screenshot() {
    std::optional<std::string> path = askPngFile("Save screenshot as");
    if (!path)
        return;
    std::string reason;
    VstlFrontEnd* frontEnd = vstlCommandLine().frontEnd();
    // The null test comes first and stops the call, which leaves reason empty; the next line then
    // reports the fixed no-windows text instead.
    bool saved = frontEnd != nullptr && frontEnd->saveScreenshot(*path, nullptr, reason);
    reportPicture(saved, *path, frontEnd != nullptr ? reason : VstlFrontEnd::kNoWindows);
}

void exportPng() {
    std::optional<std::string> path = askPngFile("Enter PNG file name");
    if (!path)
        return;
    std::optional<int> width = askPixels("\nPicture width in pixels <800>: ", 800);
    if (!width)
        return;
    std::optional<int> height = askPixels("\nPicture height in pixels <600>: ", 600);
    if (!height)
        return;
    std::string reason;
    VstlFrontEnd* frontEnd = vstlCommandLine().frontEnd();
    // Reached only with both sides between 1 and kMaxPixels.
    bool saved = frontEnd != nullptr && frontEnd->exportViewPng(*path, *width, *height, reason);
    reportPicture(saved, *path, frontEnd != nullptr ? reason : VstlFrontEnd::kNoWindows);
}

const VstlHostCommandEntry kPictureCommands[] = {
    {"SCREENSHOT", PxRx::kCmdModal | PxRx::kCmdNoUndoMarker, screenshot},
    {"EXPORTPNG", PxRx::kCmdModal | PxRx::kCmdNoUndoMarker | PxRx::kCmdDocReadLock, exportPng},
};

} // namespace

void vstlRegisterPictureCommands() {
    vstlAddHostCommands(kVstlHostCommandGroup, kPictureCommands, std::size(kPictureCommands));
}
