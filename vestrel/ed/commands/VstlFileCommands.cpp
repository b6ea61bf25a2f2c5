// The commands on drawing files: OPEN, RECOVER, SAVE, SAVEAS, DXFIN, DXFOUT and EXPORTSVG.
#include "ed/commands/VstlEditorCommands.h"

#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "PxApLongTransactionManager.h"
#include "PxDbDatabase.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbMain.h"
#include "PxEdInput.h"
#include "PxEditorReactor.h"
#include "PxResBuf.h"
#include "PxUtPrintf.h"
#include "base/VstlText.h"
#include "db/VstlFieldCheck.h"
#include "ed/VstlCommandProcessor.h"
#include "ed/VstlCurrentSpace.h"
#include "ed/VstlPicker.h"
#include "ed/VstlSession.h"
#include "ed/VstlViewportContent.h"
#include "ed/commands/VstlCommandSupport.h"
#include "gi/VstlDisplayList.h"
#include "gi/VstlLayerColor.h"
#include "gi/VstlSvgWriter.h"
#include "io/VstlFileReplace.h"

#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Moves drawings between files and open documents, and writes DXF and SVG copies. Opening and DXF
// reading run under a VstlFieldCheck; when the check refuses a file, the user may have it read
// again with repairs. All saving ends in one function, which updates the session's file name,
// changed mark and read-only mark only after the file is written. The question asked before
// closing a drawing uses the same path, so its bool result tells the caller whether it may go on.
constexpr int kNewFile = 1;

std::optional<std::string> askFile(const char* title, const char* defaultName,
                                   const char* extension, int flags) {
    PxResBuf result{};
    if (pxedGetFileD(title, defaultName, extension, flags, &result) != PxEd::kNormal)
        return std::nullopt;
    // Copied first, because the buffer from the dialog belongs to this function and is freed on
    // the next line.
    std::string path = result.resval.string;
    pxutDelBuffer(result.resval.string);
    return path;
}

bool samePath(const std::string& a, const std::string& b) {
    std::error_code error;
    // Compares the files themselves, not the spelling, so a relative path or a link to the same
    // file matches. With the error_code form a failed comparison, as for a name that does not
    // exist yet, gives false instead of an exception.
    return fs::equivalent(a, b, error);
}

// The open document whose drawing is the file at path, if any.
PxApDocument* documentOfFile(const std::string& path) {
    std::unique_ptr<PxApDocumentIterator> documents(pxDocManagerPtr()->newPxApDocumentIterator());
    for (; !documents->done(); documents->step()) {
        const char* fileName = documents->document()->fileName();
        // A drawing without a file name cannot be the one at path and is skipped.
        if (*fileName != '\0' && samePath(fileName, path))
            return documents->document();
    }
    return nullptr;
}

// A file without write permission is read-only for everyone, its owner and root too.
bool isWritable(const std::string& path) {
    std::error_code error;
    const fs::perms perms = fs::status(path, error).permissions();
    const fs::perms writable =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // Both tests are needed. For root, access() succeeds even on a file with mode 0444, where the
    // mode bits say no; for another user's 0644 file a write bit is set, but access() refuses.
    return access(path.c_str(), W_OK) == 0 && (perms & writable) != fs::perms::none;
}

bool askYes(const char* prompt) {
    pxedInitGet(0, "Yes No");
    char answer[16] = "";
    const int reply = pxedGetKword(prompt, answer, sizeof answer);
    // RETURN takes the default, Yes. No and a cancel both give false, so this suits only questions
    // where the two mean the same.
    return reply == PxEd::kNone || (reply == PxEd::kNormal && std::string(answer) == "Yes");
}

bool isDxfFile(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    // Compares from the last dot on in upper case, so "plan.dxf" and "PLAN.DXF" both count. A name
    // without a dot does not.
    return dot != std::string::npos && vstlToUpper(path.substr(dot)) == ".DXF";
}

// Opens the drawing as a new document, under the field check in force.
Vstl::ErrorStatus openDrawing(const std::string& path) {
    PxEditor* editor = pxedEditor();
    editor->notify([&](PxEditorReactor& reactor) { reactor.beginDwgOpen(path.c_str()); });
    Vstl::ErrorStatus es = pxDocManagerPtr()->appContextOpenDocument(path.c_str());
    if (es != Vstl::eOk)
        return es;
    // From here on the drawing just opened is reached as the current one.
    PxDbDatabase* database = vstlCurrentDatabase();
    if (!isWritable(path)) {
        vstlSession().setReadOnly(pxDocManagerPtr()->curDocument(), true);
        pxutPrintf("\nThe drawing \"%s\" is read-only.", path.c_str());
    }
    // Reading the file has sent "file opened"; the open ends here.
    editor->notify([&](PxEditorReactor& reactor) { reactor.endDwgOpen(path.c_str(), database); });
    return Vstl::eOk;
}

// Reads a DXF file into a drawing of its own, under the field check in force.
Vstl::ErrorStatus readDxfDrawing(const std::string& path) {
    // Owned here until the session takes it over, so a failed read deletes the half-filled
    // database on return.
    auto database = std::make_unique<PxDbDatabase>(false, false);
    if (Vstl::ErrorStatus es = database->dxfIn(path.c_str()); es != Vstl::eOk)
        return es;
    vstlSession().addDocument(std::move(database), "");
    return Vstl::eOk;
}

// Reads a drawing or DXF file repairing every value out of range and leaving out the objects
// that cannot be repaired, and reports each. The recovered drawing counts as changed.
void recoverDrawing(const std::string& path) {
    // This check repairs, where OPEN and DXFIN use one that only refuses. It has to exist before
    // the reading starts and stay until its problems are counted below.
    VstlFieldCheck check(true);
    const Vstl::ErrorStatus es = isDxfFile(path) ? readDxfDrawing(path) : openDrawing(path);
    // Printed before the result is tested, so the problems are listed even when the recovery
    // fails.
    pxutPrintf("%s", check.report().c_str());
    if (es != Vstl::eOk) {
        pxutPrintf("\nThe drawing \"%s\" cannot be recovered: %s.", path.c_str(),
                   vstlErrorStatusText(es));
        vstlCommandProcessor().noteFailed();
        return;
    }
    const std::size_t count = check.problems().size();
    pxutPrintf("\nRecovered \"%s\": %zu problem%s found and mended.", path.c_str(), count,
               count == 1 ? "" : "s");
    // With nothing mended the drawing matches its file and closing it asks no question; with one
    // problem or more the user is asked to save.
    vstlSession().setModified(pxDocManagerPtr()->curDocument(), count > 0);
}

// A drawing refused for values out of range: says which, and offers to recover it.
void offerRecovery(const std::string& path, const VstlFieldCheck& check) {
    pxutPrintf("%s", check.report().c_str());
    // The caller's check that only refuses is still alive here, so the repairing one made in
    // recoverDrawing is nested inside it.
    if (askYes("\nRecover the drawing? [Yes/No] <Yes>: "))
        recoverDrawing(path);
}

void open() {
    std::optional<std::string> path = askFile("Enter name of drawing to open", nullptr, "dwg", 0);
    if (!path)
        return;
    // Looked up before reading, so that one file is not open as two documents whose saves would
    // overwrite each other.
    if (PxApDocument* already = documentOfFile(*path)) {
        pxutPrintf("\nThe drawing \"%s\" is already open; switching to it.", path->c_str());
        pxDocManagerPtr()->setCurDocument(already, PxAp::kNone, true);
        return;
    }
    VstlFieldCheck check(false);
    if (Vstl::ErrorStatus es = openDrawing(*path); es != Vstl::eOk) {
        pxutPrintf("\nThe drawing \"%s\" cannot be opened: %s.", path->c_str(),
                   vstlErrorStatusText(es));
        vstlCommandProcessor().noteFailed();
        // Only this status means a repair may help; other failures end with the message.
        if (es == Vstl::eDwgNeedsRecovery)
            offerRecovery(*path, check);
    }
}

void recover() {
    std::optional<std::string> path =
        askFile("Enter name of drawing to recover", nullptr, "dwg", 0);
    if (path)
        recoverDrawing(*path);
}

// A drawing with a checked-out block holds the work set as loose copies: written to a file
// they would stay there as objects of their own once the check-out is gone.
bool isCheckedOut(PxApDocument* document) {
    // A null id means that no long transaction is under way for the document.
    if (pxapLongTransactionManagerPtr()->currentLongTransactionFor(document).isNull())
        return false;
    pxutPrintf("\nA block is checked out; use CHECKIN first.");
    return true;
}

// Saves the document's drawing under the path and gives the document that name.
bool saveTo(PxApDocument* document, const std::string& path) {
    // Needed here although saveDocumentAs asks too, because saveDocument comes straight to this
    // function for a drawing that has a name.
    if (isCheckedOut(document))
        return false;
    // Only writing back to its own file is refused; a read-only drawing may still be saved under
    // another name.
    if (document->isReadOnly() && samePath(document->fileName(), path)) {
        pxutPrintf("\nThe drawing \"%s\" is read-only; use SAVEAS to save it under another "
                   "name.",
                   path.c_str());
        vstlCommandProcessor().noteFailed();
        return false;
    }
    // The database's saveAs sends the save notifications.
    Vstl::ErrorStatus es = document->database()->saveAs(path.c_str());
    if (es != Vstl::eOk) {
        pxutPrintf("\nThe drawing cannot be saved as \"%s\": %s.", path.c_str(),
                   vstlErrorStatusText(es));
        return false;
    }
    VstlSession& session = vstlSession();
    // Reached only after a successful write. Clearing the changed mark after a failed one would
    // let the drawing be closed without a question and lose the changes.
    session.setFileName(document, path);
    session.setModified(document, false);
    session.setReadOnly(document, false);
    return true;
}

bool saveDocumentAs(PxApDocument* document) {
    // Asked before the file dialog, so the user does not pick a name in vain.
    if (isCheckedOut(document))
        return false;
    // A drawing read from a DXF file is offered a drawing file of the same name.
    std::string current = *document->fileName() != '\0'
                              ? document->fileName()
                              : fs::path(document->docTitle()).replace_extension(".dwg").string();
    std::optional<std::string> path = askFile("Save drawing as", current.c_str(), "dwg", kNewFile);
    if (!path)
        return false;
    // Saving over the drawing's own file needs no question about replacing it. The empty name is
    // tested first, as an unnamed drawing has no own file.
    const bool ownFile = *document->fileName() != '\0' && samePath(document->fileName(), *path);
    if (!ownFile && !vstlMayReplaceFile(*path))
        return false;
    return saveTo(document, *path);
}

bool saveDocument(PxApDocument* document) {
    if (*document->fileName() == '\0')
        return saveDocumentAs(document);
    // The name is copied into a string for the call, so it stays valid when saveTo gives the
    // document its new name.
    return saveTo(document, document->fileName());
}

void saveAs() {
    if (PxApDocument* document = pxDocManagerPtr()->curDocument())
        saveDocumentAs(document);
}

void save() {
    if (PxApDocument* document = pxDocManagerPtr()->curDocument())
        saveDocument(document);
}

void dxfOut() {
    PxApDocument* document = pxDocManagerPtr()->curDocument();
    if (document == nullptr || isCheckedOut(document))
        return;
    std::string title = document->docTitle();
    // "Plan.dwg" becomes "Plan.dxf". Without a dot rfind gives npos and substr keeps the whole
    // title, so "Plan" becomes "Plan.dxf" too.
    std::string suggested = title.substr(0, title.rfind('.')) + ".dxf";
    std::optional<std::string> path =
        askFile("Enter DXF file name", suggested.c_str(), "dxf", kNewFile);
    if (!path || !vstlMayReplaceFile(*path))
        return;
    // A DXF file is a copy: the document keeps its name and its changed mark.
    if (Vstl::ErrorStatus es = document->database()->dxfOut(path->c_str()); es != Vstl::eOk)
        pxutPrintf("\nCannot write \"%s\": %s.", path->c_str(), vstlErrorStatusText(es));
}

// DXFIN reads the file into a drawing of its own.
void dxfIn() {
    std::optional<std::string> path = askFile("Enter DXF file name", nullptr, "dxf", 0);
    if (!path)
        return;
    VstlFieldCheck check(false);
    if (Vstl::ErrorStatus es = readDxfDrawing(*path); es != Vstl::eOk) {
        pxutPrintf("\nThe DXF file \"%s\" cannot be read: %s.", path->c_str(),
                   vstlErrorStatusText(es));
        vstlCommandProcessor().noteFailed();
        if (es == Vstl::eDwgNeedsRecovery)
            offerRecovery(*path, check);
    }
}

void exportSvg() {
    PxDbDatabase* database = vstlCurrentDatabase();
    if (database == nullptr)
        return;
    std::optional<std::string> path = askFile("Enter SVG file name", nullptr, "svg", kNewFile);
    if (!path || !vstlMayReplaceFile(*path))
        return;
    std::vector<VstlDisplayList> lists;
    VstlPicker picker(vstlCurrentSpaceId(database));
    for (PxDbObjectId id : picker.shown()) {
        lists.emplace_back();
        VstlPicker::draw(id, lists.back());
        // A layout's viewport shows model space inside its border.
        VstlDisplayList content;
        // Added after the viewport's own list, so the content follows the border in the output.
        if (vstlDrawViewportContent(id, content))
            lists.push_back(std::move(content));
    }
    VstlSvgOptions options;
    options.layerColor = vstlLayerColor;
    std::ostringstream svg;
    Vstl::ErrorStatus es = vstlWriteSvg(lists, options, svg);
    // The whole picture is built in memory first, so a failure while making it leaves an existing
    // file untouched.
    if (es == Vstl::eOk)
        es = vstlWriteFileSafely(*path, svg.str());
    if (es != Vstl::eOk) {
        pxutPrintf("\nCannot write \"%s\": %s.", path->c_str(), vstlErrorStatusText(es));
        return;
    }
    // Counts objects and not lists, since a viewport can add two: five objects with one filled
    // viewport give six lists but are reported as 5.
    const std::size_t written = picker.shown().size();
    pxutPrintf("\n%zu object%s written to \"%s\".", written, written == 1 ? "" : "s",
               path->c_str());
}

// Commands that bring in a document run in the session context. Those that only write files set no
// undo marker and need just a read lock on the document.
const VstlHostCommandEntry kFileCommands[] = {
    {"OPEN", PxRx::kCmdModal | PxRx::kCmdSession, open},
    {"RECOVER", PxRx::kCmdModal | PxRx::kCmdSession, recover},
    {"SAVE", PxRx::kCmdModal | PxRx::kCmdNoUndoMarker | PxRx::kCmdDocReadLock, save},
    {"SAVEAS", PxRx::kCmdModal | PxRx::kCmdNoUndoMarker | PxRx::kCmdDocReadLock, saveAs},
    {"DXFOUT", PxRx::kCmdModal | PxRx::kCmdNoUndoMarker | PxRx::kCmdDocReadLock, dxfOut},
    {"DXFIN", PxRx::kCmdModal | PxRx::kCmdSession, dxfIn},
    {"EXPORTSVG", PxRx::kCmdModal | PxRx::kCmdNoUndoMarker | PxRx::kCmdDocReadLock, exportSvg},
};

} // namespace

// An unchanged drawing is passed without a question. For a changed one the result of the save is
// handed on, so cancelling the file dialog of an unnamed drawing also keeps it open.
bool vstlOfferToSave(PxApDocument* document) {
    if (!vstlSession().isModified(document))
        return true;
    pxedInitGet(0, "Yes No");
    char answer[16] = "";
    const std::string prompt =
        std::string("\nSave changes to ") + document->docTitle() + "? [Yes/No] <Yes>: ";
    const int reply = pxedGetKword(prompt.c_str(), answer, sizeof answer);
    if (reply == PxEd::kNone || (reply == PxEd::kNormal && std::string(answer) == "Yes"))
        return saveDocument(document);
    // After Yes has been dealt with, kNormal can only be No: the caller may go on and the changes
    // are given up. A cancel gives false, which is why askYes, which treats both alike, is not
    // used here.
    return reply == PxEd::kNormal;
}

void vstlRegisterFileCommands() {
    vstlAddHostCommands(kVstlHostCommandGroup, kFileCommands, std::size(kFileCommands));
}
