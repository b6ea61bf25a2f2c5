// WBLOCK: writes a block, the whole drawing, or chosen objects with a base point to a drawing
// file of its own.
#include "ed/commands/VstlEditorCommands.h"

#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxEdInput.h"
#include "PxResBuf.h"
#include "PxUtPrintf.h"
#include "base/VstlText.h"
#include "ed/commands/VstlCommandSupport.h"

#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int kNewFile = 1;
constexpr size_t kNameLength = 256;

std::optional<std::string> askOutputFile() {
    PxResBuf result{};
    if (pxedGetFileD("Enter name of output file", nullptr, "dwg", kNewFile, &result) !=
        PxEd::kNormal)
        return std::nullopt;
    std::string path = result.resval.string;
    pxutDelBuffer(result.resval.string);
    if (!vstlMayReplaceFile(path))
        return std::nullopt;
    return path;
}

// The objects to write and the base point of the new drawing, asked in the current UCS;
// nullopt when either question went unanswered.
std::optional<Vstl::ErrorStatus> wblockSelection(PxDbDatabase* database, PxDbDatabase*& output,
                                                 int& count) {
    // An empty optional means the user gave up and wblock says nothing; a status inside it is the
    // result of the write and is reported.
    std::optional<PxGePoint3d> base = vstlAskPoint("\nSpecify insertion base point: ");
    if (!base)
        return std::nullopt;
    VstlIdList selected = vstlSelectObjects(false);
    if (selected.empty())
        return std::nullopt;
    PxDbObjectIdArray ids;
    for (PxDbObjectId id : selected)
        ids.append(id);
    count = ids.length();
    // The base point is converted to world coordinates. The new database comes back through output
    // and belongs to the caller.
    return database->wblock(output, ids, vstlToWorld(*base));
}

void wblock() {
    PxDbDatabase* database = vstlCurrentDatabase();
    if (database == nullptr)
        return;
    std::optional<std::string> path = askOutputFile();
    if (!path)
        return;
    char answer[kNameLength] = "";
    int reply = pxedGetString(0,
                              "\nEnter name of existing block or [= (block=output file)/* "
                              "(whole drawing)] <define new drawing>: ",
                              answer, sizeof answer);
    if (reply == PxEd::kCancel)
        return;
    std::string choice = answer;
    if (choice == "=")
        choice = fs::path(*path).stem().string();
    PxDbDatabase* written = nullptr;
    Vstl::ErrorStatus es = Vstl::eOk;
    std::string what;
    if (choice == "*") {
        es = database->wblock(written);
        what = "The drawing";
    } else if (!choice.empty()) {
        PxDbObjectId blockId = vstlFindBlock(database, choice);
        if (blockId.isNull()) {
            pxutPrintf("\nBlock \"%s\" not found.", choice.c_str());
            return;
        }
        es = database->wblock(written, blockId);
        what = "Block \"" + choice + "\"";
    } else {
        int count = 0;
        std::optional<Vstl::ErrorStatus> status = wblockSelection(database, written, count);
        if (!status)
            return;
        es = *status;
        what = vstlFormat("%d object%s", count, count == 1 ? "" : "s");
    }
    std::unique_ptr<PxDbDatabase> output(written);
    if (es == Vstl::eOk && output != nullptr)
        es = output->saveAs(path->c_str(), false);
    if (es != Vstl::eOk) {
        pxutPrintf("\nCannot write \"%s\": %s.", path->c_str(), vstlErrorStatusText(es));
        return;
    }
    pxutPrintf("\n%s written to \"%s\".", what.c_str(), path->c_str());
}

// A read lock on the document is enough, because the results go into a separate database and the
// current drawing is only read.
const VstlHostCommandEntry kWblockCommands[] = {
    {"WBLOCK", PxRx::kCmdModal | PxRx::kCmdDocReadLock, wblock},
};

} // namespace

void vstlRegisterWblockCommand() {
    vstlAddHostCommands(kVstlHostCommandGroup, kWblockCommands, std::size(kWblockCommands));
}
