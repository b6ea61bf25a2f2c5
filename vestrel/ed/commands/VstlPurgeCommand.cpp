// PURGE: erases the named records nothing refers to (blocks, layers, linetypes, text and
// dimension styles), one kind or all, each confirmed unless the user asks not to be asked.
#include "ed/commands/VstlEditorCommands.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxDbSymbolTableRecord.h"
#include "PxEdInput.h"
#include "PxUtPrintf.h"
#include "base/VstlText.h"
#include "ed/VstlSelectionFilter.h"
#include "ed/commands/VstlCommandSupport.h"
#include "ed/commands/VstlCommandTransaction.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// One row drives the whole purge of a kind: its lookup, prompts and messages. The keyword must be
// spelt as in the list that purge() passes to pxedInitGet, because the two are compared exactly.
struct PurgeKind {
    const char* keyword;
    const char* one;  // "Purge block ..."
    const char* many; // "No unreferenced blocks found."
    // A pointer to the database's getter, called on the database in purgeKind, so a new kind needs
    // only a new row and its keyword.
    PxDbObjectId (PxDbDatabase::*table)() const;
};

// Blocks first: purging them frees the layers and styles their entities used.
const PurgeKind kPurgeKinds[] = {
    {"Blocks", "block", "blocks", &PxDbDatabase::blockTableId},
    {"Dimstyles", "dimension style", "dimension styles", &PxDbDatabase::dimStyleTableId},
    {"LAyers", "layer", "layers", &PxDbDatabase::layerTableId},
    {"LTypes", "linetype", "linetypes", &PxDbDatabase::linetypeTableId},
    {"STyles", "text style", "text styles", &PxDbDatabase::textStyleTableId},
};

// The name is held beside the id so that the user can be asked about a record while it is closed.
struct Candidate {
    PxDbObjectId id;
    std::string name;
};

// Whether a record may be purged at all: layout and anonymous blocks belong to the drawing.
bool isPurgeable(PxDbSymbolTableRecord* record) {
    // The cast gives null for a record that is not a block, so layers, linetypes and styles pass
    // without further tests.
    const auto* block = PxDbBlockTableRecord::cast(record);
    return block == nullptr || (!block->isLayout() && !block->isAnonymous());
}

// The records of the table whose names match the pattern and that nothing refers to.
std::vector<Candidate> unreferenced(const PxDbDatabase* database, PxDbObjectId tableId,
                                    const std::string& pattern) {
    std::vector<Candidate> found;
    PxDbSymbolTable* table = nullptr;
    if (pxdbOpenObject(table, tableId, PxDb::kForRead) != Vstl::eOk)
        return found;
    // First filled with each record whose name matches, then thinned by the database to those that
    // nothing refers to.
    PxDbObjectIdArray ids;
    PxDbSymbolTableIterator* iterator = nullptr;
    if (table->newIterator(iterator) == Vstl::eOk) {
        // The iterator belongs to the caller of newIterator. This owner deletes it at the end of
        // the block, before the table is closed.
        std::unique_ptr<PxDbSymbolTableIterator> owner(iterator);
        for (; !iterator->done(); iterator->step()) {
            PxDbSymbolTableRecord* record = nullptr;
            if (iterator->getRecord(record, PxDb::kForRead) != Vstl::eOk)
                continue;
            // Both sides are put in upper case, so the pattern door* also finds DOOR1.
            if (isPurgeable(record) && VstlSelectionFilter::wildcardMatch(
                                           vstlToUpper(record->name()), vstlToUpper(pattern)))
                ids.append(record->objectId());
            record->close();
        }
    }
    table->close();
    // purge() erases nothing itself: it takes out of the array the ids that are still in use. If
    // it fails, the empty list is returned, because the unfiltered ids may include records in use.
    if (database->purge(ids) != Vstl::eOk)
        return found;
    for (int i = 0; i < ids.length(); ++i) {
        PxDbSymbolTableRecord* record = nullptr;
        if (pxdbOpenObject(record, ids[i], PxDb::kForRead) != Vstl::eOk)
            continue;
        // The names are read only now, for the ids that remain. A record that cannot be opened is
        // left out and so is never offered.
        found.push_back({ids[i], record->name()});
        record->close();
    }
    return found;
}

// No passes over one record, while cancel ends the whole command.
enum class Answer { kYes, kNo, kCancel };

Answer confirm(const PurgeKind& kind, const std::string& name) {
    char answer[8] = "No";
    pxedInitGet(0, "Yes No");
    const std::string prompt = vstlFormat("\nPurge %s \"%s\"? <N>: ", kind.one, name.c_str());
    int reply = pxedGetKword(prompt.c_str(), answer, sizeof answer);
    if (reply == PxEd::kCancel)
        return Answer::kCancel;
    // Only an explicit Yes erases. RETURN counts as No, in keeping with the default shown in the
    // prompt.
    return reply == PxEd::kNormal && std::string(answer) == "Yes" ? Answer::kYes : Answer::kNo;
}

// Purges one kind; false when the user cancelled.
bool purgeKind(PxDbDatabase* database, const PurgeKind& kind, const std::string& pattern,
               bool verify) {
    // The list is fixed before the first erase, so records of the same kind that this pass frees
    // are not added to it.
    std::vector<Candidate> candidates = unreferenced(database, (database->*kind.table)(), pattern);
    // Finding nothing is not a cancel: true lets a purge of all kinds go on to the next one.
    if (candidates.empty()) {
        pxutPrintf("\nNo unreferenced %s found.", kind.many);
        return true;
    }
    int erased = 0;
    bool cancelled = false;
    {
        // The records of one kind go in one transaction, closed before the next kind looks
        // for what is left unreferenced.
        VstlCommandTransaction transaction(database);
        for (const Candidate& candidate : candidates) {
            const Answer answer = verify ? confirm(kind, candidate.name) : Answer::kYes;
            cancelled = answer == Answer::kCancel;
            // A cancel leaves the loop but not the function, so the count of what was already
            // erased is still printed.
            if (cancelled)
                break;
            if (answer == Answer::kNo)
                continue;
            PxDbObject* record = nullptr;
            if (transaction.getObject(record, candidate.id, PxDb::kForWrite) != Vstl::eOk)
                continue;
            // Only a successful erase is counted and named, so a record that refuses leaves no
            // message.
            if (record->erase() == Vstl::eOk) {
                pxutPrintf("\nDeleting %s \"%s\".", kind.one, candidate.name.c_str());
                ++erased;
            }
        }
    }
    // One erased layer reads "1 layer deleted.", while none or several take the plural, as in "0
    // layers deleted."
    pxutPrintf("\n%d %s deleted.", erased, erased == 1 ? kind.one : kind.many);
    return !cancelled;
}

void purge() {
    PxDbDatabase* database = vstlCurrentDatabase();
    if (database == nullptr)
        return;
    char kindName[16];
    // There is no default kind, so an empty answer is not accepted here, unlike at the two later
    // prompts.
    pxedInitGet(PxEd::kInitNoNull, "Blocks Dimstyles LAyers LTypes STyles All");
    if (pxedGetKword("\nEnter type of unused objects to purge "
                     "[Blocks/Dimstyles/LAyers/LTypes/STyles/All]: ",
                     kindName, sizeof kindName) != PxEd::kNormal)
        return;
    char pattern[256] = "";
    int reply = pxedGetString(0, "\nEnter name(s) to purge <*>: ", pattern, sizeof pattern);
    if (reply == PxEd::kCancel)
        return;
    // An empty answer means each name of the kind.
    const std::string names = *pattern == '\0' ? "*" : pattern;
    char verify[8] = "Yes";
    pxedInitGet(0, "Yes No");
    reply = pxedGetKword("\nVerify each name to be purged? [Yes/No] <Y>: ", verify, sizeof verify);
    if (reply == PxEd::kCancel)
        return;
    // RETURN keeps the confirmation on; it takes an explicit No to erase without asking.
    const bool ask = reply != PxEd::kNormal || std::string(verify) == "Yes";
    const std::string chosen = kindName;
    for (const PurgeKind& kind : kPurgeKinds) {
        // The rows run in table order, so with All a layer used only in an unreferenced block can
        // be found in the same run, after the blocks are gone. Dimension styles likewise go before
        // the text styles they may use. The first cancel stops the remaining kinds.
        if ((chosen == "All" || chosen == kind.keyword) && !purgeKind(database, kind, names, ask))
            return;
    }
}

const VstlHostCommandEntry kPurgeCommands[] = {
    {"PURGE", PxRx::kCmdModal, purge},
};

} // namespace

void vstlRegisterPurgeCommand() {
    vstlAddHostCommands(kVstlHostCommandGroup, kPurgeCommands, std::size(kPurgeCommands));
}
