// CHECKOUT and CHECKIN: editing the content of a block where one of its references shows it.
// CHECKOUT copies the block's objects into the current space as a long transaction; the user
// edits them (and may draw more) with the ordinary commands; CHECKIN saves the result into
// the block or discards it.
#include "ed/commands/VstlEditorCommands.h"

#include "PxApDocManager.h"
#include "PxApLongTransactionManager.h"
#include "PxDbBlockReference.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbIdMapping.h"
#include "PxDbLongTransaction.h"
#include "PxDbMain.h"
#include "PxEdInput.h"
#include "PxEdSelectionSet.h"
#include "PxUtPrintf.h"
#include "db/VstlXrefLinks.h"
#include "ed/VstlCurrentSpace.h"
#include "ed/commands/VstlCommandSupport.h"
#include "xref/VstlXrefFiles.h"
#include "xref/VstlXrefManager.h"

#include <iterator>
#include <string>

namespace {

// Takes a picked block's objects out for editing and puts them back through the long transaction
// manager, which holds the state between the two commands; nothing is remembered here. The
// check-out goes from the picked reference to its block, to the entities of the block whose
// content it shows, and passes these on with the reference's transform. The check-in looks the
// transaction up again by the current document, works out a name the user will recognise, and then
// saves or aborts. Objects opened along the way are closed again before the user is prompted or
// the manager is asked to change anything.
std::string blockName(PxDbObjectId blockId) {
    PxDbBlockTableRecord* block = nullptr;
    if (pxdbOpenObject(block, blockId, PxDb::kForRead) != Vstl::eOk)
        return {};
    std::string name = block->name();
    block->close();
    return name;
}

// The block a transaction edits, as the user knows it: a check-out from an xref's drawing is
// named after the xref of the current drawing that shows it.
std::string editedBlockName(PxDbObjectId originId, const PxDbDatabase* drawing) {
    // An ordinary block lives in the drawing itself, so its own name is the right one.
    if (originId.database() == drawing)
        return blockName(originId);
    for (PxDbObjectId xref : vstlBlocksShowing(originId.database())) {
        // The same xref drawing may be shown by blocks of other drawings too, and only the current
        // drawing's name for it means something to the user.
        if (xref.database() == drawing)
            return blockName(xref);
    }
    // An xref unloaded since: the one naming the file the objects came from.
    const std::string file = vstlXrefFileOf(originId.database());
    for (PxDbObjectId xref : vstlXrefBlocksOf(drawing)) {
        PxDbBlockTableRecord* block = nullptr;
        // Without a file name nothing can be matched, and an empty result must not count as equal
        // to an empty name.
        if (file.empty() || pxdbOpenObject(block, xref, PxDb::kForRead) != Vstl::eOk)
            continue;
        const char* path = nullptr;
        block->pathName(path);
        const std::string found = vstlFindXrefFile(path != nullptr ? path : "", drawing);
        // The name is taken and the block closed before the comparison, so both the return and the
        // next pass leave nothing open.
        std::string name = block->name();
        block->close();
        if (found == file)
            return name;
    }
    // Last resort: the name the block has in the drawing it came from.
    return blockName(originId);
}

// The block reference the user picks; false when the pick found none.
bool pickReference(PxDbObjectId& blockId, PxGeMatrix3d& transform) {
    PxName name = {0, 0};
    PxPoint point = {0, 0, 0};
    int reply = pxedEntSel("\nSelect a block reference: ", name, point);
    // Only an error reply gets a message; the other replies without a pick, such as a cancel, end
    // quietly.
    if (reply == PxEd::kError)
        pxutPrintf("\nNothing selected.");
    if (reply != PxEd::kNormal)
        return false;
    PxDbObjectId id;
    PxDbBlockReference* reference = nullptr;
    if (pxdbGetObjectId(id, name) != Vstl::eOk ||
        pxdbOpenObject(reference, id, PxDb::kForRead) != Vstl::eOk) {
        pxutPrintf("\nThe object is not a block reference.");
        return false;
    }
    // Both results are set only on success and before close(), after which the reference must not
    // be used.
    blockId = reference->blockTableRecord();
    transform = reference->blockTransform();
    reference->close();
    return true;
}

// Lists the entities that can be opened for read and leaves out the others, such as erased ones. A
// block that does not open gives an empty list, which checkOut() reports as having no objects.
PxDbObjectIdArray entitiesOf(PxDbObjectId blockId) {
    PxDbObjectIdArray ids;
    PxDbBlockTableRecord* block = nullptr;
    if (pxdbOpenObject(block, blockId, PxDb::kForRead) != Vstl::eOk)
        return ids;
    for (PxDbObjectId id : block->entityIds()) {
        PxDbEntity* entity = nullptr;
        if (pxdbOpenObject(entity, id, PxDb::kForRead) == Vstl::eOk) {
            ids.append(id);
            entity->close();
        }
    }
    block->close();
    return ids;
}

// The check-out belongs to the current document; a null id means that it has none.
PxDbObjectId currentTransaction() {
    return pxapLongTransactionManagerPtr()->currentLongTransactionFor(
        pxDocManagerPtr()->curDocument());
}

void checkOut() {
    PxDbDatabase* database = vstlCurrentDatabase();
    if (database == nullptr)
        return;
    // One check-out at a time for a document, because CHECKIN finds its transaction only by asking
    // for the current one.
    if (!currentTransaction().isNull()) {
        pxutPrintf("\nA block is checked out already; use CHECKIN first.");
        return;
    }
    PxDbObjectId blockId;
    PxGeMatrix3d transform;
    if (!pickReference(blockId, transform))
        return;
    // Named after the picked block and not the content block, since for an xref the two differ and
    // the user knows the first.
    const std::string name = blockName(blockId);
    // An xref's objects are those of the drawing it shows.
    PxDbObjectIdArray ids = entitiesOf(vstlContentBlockOf(blockId));
    if (ids.isEmpty()) {
        pxutPrintf("\nBlock \"%s\" has no objects to check out.", name.c_str());
        return;
    }
    PxDbObjectId transaction;
    PxDbIdMapping map;
    // The reference's transform puts the copies where the reference shows the block. The
    // transaction id is not kept, as checkIn() asks the manager for it again.
    Vstl::ErrorStatus es = pxapLongTransactionManagerPtr()->checkOut(
        transaction, ids, vstlCurrentSpaceId(database), map, transform);
    if (es != Vstl::eOk) {
        pxutPrintf("\nBlock \"%s\" cannot be checked out: %s.", name.c_str(),
                   vstlErrorStatusText(es));
        return;
    }
    const bool one = ids.length() == 1;
    pxutPrintf("\n%d object%s of block \"%s\" checked out. Edit %s, then use CHECKIN to save "
               "or discard the changes.",
               ids.length(), one ? "" : "s", name.c_str(), one ? "it" : "them");
}

void checkIn() {
    const PxDbObjectId transaction = currentTransaction();
    if (transaction.isNull()) {
        pxutPrintf("\nNo block is checked out.");
        return;
    }
    // Stays empty when the transaction cannot be opened; the name serves the messages alone, so
    // the check-in still goes on.
    std::string name;
    PxDbLongTransaction* object = nullptr;
    if (pxdbOpenObject(object, transaction, PxDb::kForRead) == Vstl::eOk) {
        name = editedBlockName(object->originBlock(), object->database());
        object->close();
    }
    char option[16] = "Save";
    pxedInitGet(0, "Save Discard");
    const std::string prompt = "\nSave changes to block \"" + name + "\"? [Save/Discard] <Save>: ";
    int reply = pxedGetKword(prompt.c_str(), option, sizeof option);
    // ENTER comes back as kNone and means Save. Other replies, such as a cancel, leave the block
    // checked out, so CHECKIN can be given again.
    if (reply != PxEd::kNormal && reply != PxEd::kNone)
        return;
    // Only an explicit Discard aborts; option was filled with "Save" beforehand, but the reply
    // code is tested as well.
    if (reply == PxEd::kNormal && std::string(option) == "Discard") {
        pxapLongTransactionManagerPtr()->abortLongTransaction(transaction);
        pxutPrintf("\nChanges to block \"%s\" discarded.", name.c_str());
        return;
    }
    PxDbIdMapping map;
    // None of the failure branches aborts the transaction. Two of them have a remedy the user can
    // apply, so they get their own text; the rest show the status.
    if (Vstl::ErrorStatus es = pxapLongTransactionManagerPtr()->checkIn(transaction, map);
        es == Vstl::eSelfReference) {
        pxutPrintf("\nBlock \"%s\" cannot hold a reference to itself; erase it, or Discard.",
                   name.c_str());
        return;
    } else if (es == Vstl::eNotApplicable) {
        pxutPrintf("\nBlock \"%s\" cannot be checked in: its xref was reloaded, unloaded or "
                   "detached since the check-out; use Discard.",
                   name.c_str());
        return;
    } else if (es != Vstl::eOk) {
        pxutPrintf("\nBlock \"%s\" cannot be checked in: %s.", name.c_str(),
                   vstlErrorStatusText(es));
        return;
    }
    pxutPrintf("\nBlock \"%s\" updated.", name.c_str());
}

// Both commands change the drawing, so neither carries the no-undo-marker or read-lock flags.
const VstlHostCommandEntry kLongTransactionCommands[] = {
    {"CHECKOUT", PxRx::kCmdModal, checkOut},
    {"CHECKIN", PxRx::kCmdModal, checkIn},
};

} // namespace

void vstlRegisterLongTransactionCommands() {
    vstlAddHostCommands(kVstlHostCommandGroup, kLongTransactionCommands,
                        std::size(kLongTransactionCommands));
}
