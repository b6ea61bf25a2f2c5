// XREF: external references. Attach and Overlay make a block that names a drawing file and a
// reference to it; Detach, Reload, Unload, Bind and Path work on xrefs by name ("*" for all);
// "?" lists them. Each sub-command tells the event reactors of its items as a host does.
#include "ed/commands/VstlEditorCommands.h"

#include "PxDbBlockReference.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxEdInput.h"
#include "PxEditorReactor.h"
#include "PxResBuf.h"
#include "PxRxEventReactor.h"
#include "PxUtPrintf.h"
#include "base/VstlText.h"
#include "db/VstlXrefLinks.h"
#include "ed/commands/VstlCommandSupport.h"
#include "xref/VstlXrefManager.h"

#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kNameLength = 256;

template <typename Notification> void notifyEvents(Notification notification) {
    if (PxRxEvent* event = pxrxEvent())
        event->notify(notification);
    if (PxEditor* editor = pxedEditor())
        editor->notify([&](PxEditorReactor& reactor) { notification(reactor); });
}

std::string blockName(PxDbObjectId block) {
    PxDbBlockTableRecord* record = nullptr;
    if (pxdbOpenObject(record, block, PxDb::kForRead) != Vstl::eOk)
        return std::string();
    std::string name = record->name();
    record->close();
    return name;
}

const char* statusText(PxDb::XrefStatus status) {
    switch (status) {
    case PxDb::kXrfNotAnXref:
        return "Not an xref";
    case PxDb::kXrfResolved:
        return "Loaded";
    case PxDb::kXrfUnloaded:
        return "Unloaded";
    case PxDb::kXrfUnreferenced:
        return "Unreferenced";
    case PxDb::kXrfFileNotFound:
        return "Not Found";
    case PxDb::kXrfUnresolved:
        return "Unresolved";
    }
    return "Unresolved";
}

std::optional<std::string> askText(const char* prompt, const char* defaultText = nullptr) {
    char text[kNameLength];
    const int reply = pxedGetString(1, prompt, text, sizeof text);
    if (reply == PxEd::kNone || (reply == PxEd::kNormal && *text == '\0'))
        return defaultText != nullptr ? std::optional<std::string>(defaultText) : std::nullopt;
    if (reply != PxEd::kNormal)
        return std::nullopt;
    return std::string(text);
}

// The xrefs a name or "*" names (case-blind); says so when there is none.
std::vector<PxDbObjectId> xrefsNamed(PxDbDatabase* database, const std::string& name) {
    std::vector<PxDbObjectId> found;
    for (PxDbObjectId block : vstlXrefBlocksOf(database)) {
        if (name == "*" || vstlEqualsNoCase(blockName(block), name))
            found.push_back(block);
    }
    if (found.empty())
        pxutPrintf("\nNo matching xref names found.");
    return found;
}

std::optional<std::vector<PxDbObjectId>> askXrefs(PxDbDatabase* database, const char* prompt) {
    std::optional<std::string> name = askText(prompt);
    if (!name)
        return std::nullopt;
    return xrefsNamed(database, *name);
}

// The sub-command's items, each between its start and end notifications.
using ItemNotification = std::function<void(PxRxEventReactor&, int activity, PxDbObjectId)>;

void forEachItem(const std::vector<PxDbObjectId>& blocks, const ItemNotification& notify,
                 const std::function<bool(PxDbObjectId)>& work) {
    notifyEvents([&](PxRxEventReactor& r) { notify(r, PxRx::kXrefStart, PxDbObjectId()); });
    for (PxDbObjectId block : blocks) {
        notifyEvents([&](PxRxEventReactor& r) { notify(r, PxRx::kXrefStartItem, block); });
        const bool done = work(block);
        notifyEvents([&](PxRxEventReactor& r) {
            notify(r, done ? PxRx::kXrefEndItem : PxRx::kXrefWillAbort, block);
        });
    }
    notifyEvents([&](PxRxEventReactor& r) { notify(r, PxRx::kXrefEnd, PxDbObjectId()); });
}

// A new xref block that names the file as given.
PxDbObjectId newXrefBlock(PxDbDatabase* database, const std::string& name, const std::string& path,
                          bool overlay) {
    PxDbBlockTable* table = nullptr;
    PxDbObjectId id;
    if (database->getBlockTable(table, PxDb::kForWrite) != Vstl::eOk)
        return id;
    auto* block = new PxDbBlockTableRecord();
    block->setName(name.c_str());
    block->setIsFromExternalReference(true);
    block->setIsFromOverlayReference(overlay);
    block->setPathName(path.c_str());
    if (table->add(id, block) == Vstl::eOk)
        block->close();
    else
        delete block;
    table->close();
    return id;
}

void attach(PxDbDatabase* database, bool overlay) {
    PxResBuf file{};
    if (pxedGetFileD(overlay ? "Enter name of file to overlay" : "Enter name of file to attach",
                     nullptr, "dwg", 0, &file) != PxEd::kNormal)
        return;
    const std::string path = file.resval.string;
    pxutDelBuffer(file.resval.string);
    const std::string stem = fs::path(path).stem().string();
    const std::string prompt = "\nEnter xref name <" + stem + ">: ";
    std::optional<std::string> name = askText(prompt.c_str(), stem.c_str());
    if (!name)
        return;
    if (!pxdbSNValid(name->c_str(), false)) {
        pxutPrintf("\n\"%s\" is no valid xref name.", name->c_str());
        return;
    }
    const std::string found = vstlFindXrefFile(path, database);
    if (found.empty()) {
        pxutPrintf("\nThe file \"%s\" cannot be found.", path.c_str());
        return;
    }
    PxDbObjectId block = vstlFindBlock(database, *name);
    bool made = false;
    notifyEvents([&](PxRxEventReactor& r) {
        if (overlay)
            r.xrefSubcommandOverlayItem(database, PxRx::kXrefStart, path.c_str());
        else
            r.xrefSubcommandAttachItem(database, PxRx::kXrefStart, path.c_str());
    });
    auto item = [&](int activity) {
        notifyEvents([&](PxRxEventReactor& r) {
            if (overlay)
                r.xrefSubcommandOverlayItem(database, activity, path.c_str());
            else
                r.xrefSubcommandAttachItem(database, activity, path.c_str());
        });
    };
    item(PxRx::kXrefStartItem);
    if (block.isNull()) {
        block = newXrefBlock(database, *name, path, overlay);
        made = !block.isNull();
    } else if (vstlXrefLink(block) == nullptr) {
        pxutPrintf("\nBlock \"%s\" already exists and is not an xref.", name->c_str());
        item(PxRx::kXrefWillAbort);
        item(PxRx::kXrefAborted);
        return;
    }
    std::string message;
    if (block.isNull() || (made && !vstlResolveXref(block, message))) {
        pxutPrintf("\n%s", message.empty() ? "The xref cannot be made." : message.c_str());
        if (made)
            vstlDetachXref(block);
        item(PxRx::kXrefWillAbort);
        item(PxRx::kXrefAborted);
        return;
    }
    item(PxRx::kXrefEndItem);
    item(PxRx::kXrefEnd);
    pxutPrintf("\n%s Xref \"%s\": %s", overlay ? "Overlay" : "Attach", name->c_str(), path.c_str());
    pxutPrintf("\n\"%s\" loaded.", name->c_str());
    std::optional<PxGePoint3d> position = vstlAskPoint("\nSpecify insertion point: ");
    if (!position)
        return;
    vstlAddToCurrentSpace(new PxDbBlockReference(vstlToWorld(*position), block));
}

void detach(PxDbDatabase* database) {
    std::optional<std::vector<PxDbObjectId>> blocks =
        askXrefs(database, "\nEnter xref name(s) to detach: ");
    if (!blocks)
        return;
    forEachItem(
        *blocks,
        [&](PxRxEventReactor& r, int activity, PxDbObjectId block) {
            r.xrefSubcommandDetachItem(database, activity, block);
        },
        [&](PxDbObjectId block) {
            const std::string name = blockName(block);
            const Vstl::ErrorStatus es = vstlDetachXref(block);
            if (es == Vstl::eOk)
                pxutPrintf("\nDetaching Xref \"%s\".", name.c_str());
            else
                pxutPrintf("\n\"%s\" cannot be detached: %s.", name.c_str(),
                           vstlErrorStatusText(es));
            return es == Vstl::eOk;
        });
}

void reload(PxDbDatabase* database) {
    std::optional<std::vector<PxDbObjectId>> blocks =
        askXrefs(database, "\nEnter xref name(s) to reload: ");
    if (!blocks)
        return;
    forEachItem(
        *blocks,
        [&](PxRxEventReactor& r, int activity, PxDbObjectId block) {
            r.xrefSubcommandReloadItem(database, activity, block);
        },
        [&](PxDbObjectId block) {
            const std::string name = blockName(block);
            std::string message;
            const bool done = vstlReloadXref(block, message);
            pxutPrintf(done ? "\nReload Xref \"%s\": \"%s\" loaded." : "\n%s", name.c_str(),
                       done ? name.c_str() : message.c_str());
            return done;
        });
}

void unload(PxDbDatabase* database) {
    std::optional<std::vector<PxDbObjectId>> blocks =
        askXrefs(database, "\nEnter xref name(s) to unload: ");
    if (!blocks)
        return;
    forEachItem(
        *blocks,
        [&](PxRxEventReactor& r, int activity, PxDbObjectId block) {
            r.xrefSubcommandUnloadItem(database, activity, block);
        },
        [&](PxDbObjectId block) {
            const bool done = vstlUnloadXref(block) == Vstl::eOk;
            if (done)
                pxutPrintf("\nUnloading Xref \"%s\".", blockName(block).c_str());
            return done;
        });
}

void bind(PxDbDatabase* database) {
    pxedInitGet(0, "Bind Insert");
    char kind[32] = "Bind";
    const int reply = pxedGetKword("\nEnter bind type [Bind/Insert] <Bind>: ", kind, sizeof kind);
    if (reply != PxEd::kNormal && reply != PxEd::kNone)
        return;
    const bool insert = reply == PxEd::kNormal && std::string(kind) == "Insert";
    std::optional<std::vector<PxDbObjectId>> blocks =
        askXrefs(database, "\nEnter xref name(s) to bind: ");
    if (!blocks)
        return;
    forEachItem(
        *blocks,
        [&](PxRxEventReactor& r, int activity, PxDbObjectId block) {
            r.xrefSubcommandBindItem(database, activity, block);
        },
        [&](PxDbObjectId block) {
            const std::string name = blockName(block);
            PxDbBlockTableRecord* record = nullptr;
            PxDbDatabase* loaded = nullptr;
            if (pxdbOpenObject(record, block, PxDb::kForRead) == Vstl::eOk) {
                loaded = record->xrefDatabase();
                record->close();
            }
            if (loaded == nullptr) {
                pxutPrintf("\nXref \"%s\" is not loaded; reload it to bind it.", name.c_str());
                return false;
            }
            const Vstl::ErrorStatus es = vstlBindXref(block, insert);
            if (es == Vstl::eOk)
                pxutPrintf("\nXref \"%s\" bound (%s).", name.c_str(), insert ? "Insert" : "Bind");
            else
                pxutPrintf("\n\"%s\" cannot be bound: %s.", name.c_str(), vstlErrorStatusText(es));
            return es == Vstl::eOk;
        });
}

void path(PxDbDatabase* database) {
    std::optional<std::vector<PxDbObjectId>> blocks =
        askXrefs(database, "\nEdit path for which xref(s): ");
    if (!blocks)
        return;
    for (PxDbObjectId block : *blocks) {
        PxDbBlockTableRecord* record = nullptr;
        if (pxdbOpenObject(record, block, PxDb::kForRead) != Vstl::eOk)
            continue;
        const char* old = nullptr;
        record->pathName(old);
        const std::string name = record->name();
        const std::string oldPath = old != nullptr ? old : "";
        record->close();
        pxutPrintf("\nXref name: %s\nOld path: %s", name.c_str(), oldPath.c_str());
        std::optional<std::string> typed = askText("\nEnter new path: ");
        if (!typed)
            continue;
        notifyEvents([&](PxRxEventReactor& r) {
            r.xrefSubcommandPathItem(PxRx::kXrefStartItem, block, typed->c_str());
        });
        if (pxdbOpenObject(record, block, PxDb::kForWrite) == Vstl::eOk) {
            record->setPathName(typed->c_str());
            record->close();
        }
        std::string message;
        if (!vstlReloadXref(block, message))
            pxutPrintf("\n%s", message.c_str());
        notifyEvents([&](PxRxEventReactor& r) {
            r.xrefSubcommandPathItem(PxRx::kXrefEndItem, block, typed->c_str());
        });
    }
}

void list(PxDbDatabase* database) {
    std::optional<std::string> name = askText("\nEnter xref(s) to list <*>: ", "*");
    if (!name)
        return;
    std::vector<PxDbObjectId> blocks = xrefsNamed(database, *name);
    if (blocks.empty())
        return;
    pxutPrintf("\nXref Name            Path                                    Type     Status");
    for (PxDbObjectId block : blocks) {
        PxDbBlockTableRecord* record = nullptr;
        if (pxdbOpenObject(record, block, PxDb::kForRead) != Vstl::eOk)
            continue;
        const char* path = nullptr;
        record->pathName(path);
        pxutPrintf("\n%-20s %-39s %-8s %s", record->name(), path != nullptr ? path : "",
                   record->isFromOverlayReference() ? "Overlay" : "Attach",
                   statusText(record->xrefStatus()));
        record->close();
    }
    pxutPrintf("\nTotal Xref(s): %zu", blocks.size());
}

void xref() {
    PxDbDatabase* database = vstlCurrentDatabase();
    if (database == nullptr)
        return;
    pxedInitGet(0, "? Bind Detach Path Unload Reload Overlay Attach");
    char option[32] = "Attach";
    const int reply = pxedGetKword(
        "\nEnter an option [?/Bind/Detach/Path/Unload/Reload/Overlay/Attach] <Attach>: ", option,
        sizeof option);
    if (reply != PxEd::kNormal && reply != PxEd::kNone)
        return;
    const std::string chosen = reply == PxEd::kNone ? "Attach" : option;
    if (chosen == "?")
        list(database);
    else if (chosen == "Bind")
        bind(database);
    else if (chosen == "Detach")
        detach(database);
    else if (chosen == "Path")
        path(database);
    else if (chosen == "Unload")
        unload(database);
    else if (chosen == "Reload")
        reload(database);
    else
        attach(database, chosen == "Overlay");
}

const VstlHostCommandEntry kXrefCommands[] = {
    {"XREF", PxRx::kCmdModal, xref},
};

} // namespace

void vstlRegisterXrefCommand() {
    vstlAddHostCommands(kVstlHostCommandGroup, kXrefCommands, std::size(kXrefCommands));
}
