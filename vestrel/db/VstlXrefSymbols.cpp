/*
 * Builds and uses the map that lets a loaded drawing's layers, linetypes and text styles be seen
 * as records of the drawing that shows it. vstlAddXrefSymbols needs the block's link in place; it
 * goes through the tables in pairs, finds or makes a host record for what is shown, and stores the
 * result in the link. A walk then puts that map on a per-thread stack through VstlXrefSymbolScope,
 * and vstlShownSymbol translates ids through the stack. A count per database suspends this, and
 * the call that brings the count to zero rebuilds the maps.
 */
#include "db/VstlXrefSymbols.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbLinetypeTableRecord.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxDbTextStyleTableRecord.h"
#include "PxRxClass.h"
#include "base/VstlText.h"
#include "db/VstlXrefLinks.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

namespace {

using Forwards = std::map<PxDbObjectId, PxDbObjectId>;

// How many restoreOriginalXrefSymbols calls of each drawing are not ended yet.
std::map<const PxDbDatabase*, int>& originalDepths() {
    static std::map<const PxDbDatabase*, int> depths;
    return depths;
}

bool isOriginal(const PxDbDatabase* database) {
    // No entry counts as zero, so a drawing that was never suspended needs no set-up.
    auto found = originalDepths().find(database);
    return found != originalDepths().end() && found->second > 0;
}

// The forwards of the xref blocks being walked on this thread, outermost first.
thread_local std::vector<const Forwards*> walked;

// The tables whose records an xref shows as "XREFNAME|NAME", in the order they are made: a
// layer's linetype is forwarded before the layer is copied.
std::vector<PxDbObjectId> dependentTablesOf(const PxDbDatabase* database) {
    // The fixed order also pairs the tables: vstlAddXrefSymbols takes the same index from the
    // host's list and the loaded drawing's.
    return {database->linetypeTableId(), database->textStyleTableId(), database->layerTableId()};
}

// The records every drawing has stand for themselves; an xref brings none of them.
bool isStandardRecord(const std::string& name) {
    static const char* const kStandard[] = {"0", "Defpoints", "ByLayer", "ByBlock", "Continuous"};
    return std::any_of(std::begin(kStandard), std::end(kStandard),
                       [&](const char* standard) { return vstlEqualsNoCase(name, standard); });
}

bool hasPrefix(const std::string& name, const std::string& prefix) {
    // The name must be longer than the prefix: with "PLAN|", "plan|Walls" matches, while "PLAN|"
    // alone and "PLAN2|Walls" do not.
    return name.size() > prefix.size() && vstlEqualsNoCase(name.substr(0, prefix.size()), prefix);
}

PxDbObjectId forwardedIn(const Forwards& forwards, PxDbObjectId id) {
    auto found = forwards.find(id);
    return found != forwards.end() ? found->second : id;
}

void copyLayer(const PxDbLayerTableRecord& source, PxDbLayerTableRecord& copy,
               const Forwards& forwards) {
    copy.setColor(source.color());
    copy.setLinetypeObjectId(forwardedIn(forwards, source.linetypeObjectId()));
    copy.setLineWeight(source.lineWeight());
    copy.setIsOff(source.isOff());
    copy.setIsFrozen(source.isFrozen());
    copy.setIsLocked(source.isLocked());
    copy.setIsPlottable(source.isPlottable());
}

void copyLinetype(const PxDbLinetypeTableRecord& source, PxDbLinetypeTableRecord& copy) {
    const char* comments = nullptr;
    if (source.comments(comments) == Vstl::eOk && comments != nullptr)
        copy.setComments(comments);
    copy.setIsScaledToFit(source.isScaledToFit());
    copy.setNumDashes(source.numDashes());
    for (int i = 0; i < source.numDashes(); ++i)
        copy.setDashLengthAt(i, source.dashLengthAt(i));
    copy.setPatternLength(source.patternLength());
}

void copyTextStyle(const PxDbTextStyleTableRecord& source, PxDbTextStyleTableRecord& copy) {
    const char* file = nullptr;
    if (source.fileName(file) == Vstl::eOk && file != nullptr)
        copy.setFileName(file);
    const char* bigFont = nullptr;
    if (source.bigFontFileName(bigFont) == Vstl::eOk && bigFont != nullptr)
        copy.setBigFontFileName(bigFont);
    copy.setTextSize(source.textSize());
    copy.setXScale(source.xScale());
    copy.setObliquingAngle(source.obliquingAngle());
    copy.setIsVertical(source.isVertical());
}

// What the loaded drawing's record looks like, given to the drawing's new dependent record.
void copyRecordState(const PxDbSymbolTableRecord* source, PxDbSymbolTableRecord* copy,
                     const Forwards& forwards) {
    if (const auto* layer = PxDbLayerTableRecord::cast(source))
        if (auto* copyLayerRecord = PxDbLayerTableRecord::cast(copy))
            copyLayer(*layer, *copyLayerRecord, forwards);
    if (const auto* linetype = PxDbLinetypeTableRecord::cast(source))
        if (auto* copyLinetypeRecord = PxDbLinetypeTableRecord::cast(copy))
            copyLinetype(*linetype, *copyLinetypeRecord);
    if (const auto* style = PxDbTextStyleTableRecord::cast(source))
        if (auto* copyStyle = PxDbTextStyleTableRecord::cast(copy))
            copyTextStyle(*style, *copyStyle);
}

// The drawing's record standing for the loaded one, made when it has none; null when the
// record is not shown (a dependent record of the loaded drawing's own xrefs). The table is
// opened for write only to add a record, so that resolving again changes nothing that is
// already there.
PxDbObjectId shownRecordFor(PxDbObjectId tableId, const PxDbSymbolTableRecord& record,
                            const std::string& xrefName, const Forwards& forwards) {
    const auto* shownTable = PxDbSymbolTable::cast(PxDbDatabase::residentObject(tableId));
    if (shownTable == nullptr)
        return PxDbObjectId();
    const std::string own = record.name();
    // These names are answered with the drawing's own record as it stands, null when it has none;
    // no prefixed copy is made and no property is taken over.
    if (isStandardRecord(own))
        return shownTable->findRecord(own.c_str(), false);
    if (record.isDependent())
        return PxDbObjectId();
    const std::string name = xrefName + "|" + own;
    const PxDbObjectId existing = shownTable->findRecord(name.c_str(), false);
    // A record from an earlier resolve keeps its properties; at most its resolved mark is set, and
    // it is opened for write just when that mark is missing.
    if (!existing.isNull()) {
        const auto* dependent = PxDbSymbolTableRecord::cast(PxDbDatabase::residentObject(existing));
        PxDbSymbolTableRecord* writable = nullptr;
        if (dependent != nullptr && !dependent->isResolved() &&
            pxdbOpenObject(writable, existing, PxDb::kForWrite) == Vstl::eOk) {
            writable->setResolved(true);
            writable->close();
        }
        return existing;
    }
    // The table's own record class makes the copy, so one path serves all three tables. Until the
    // table accepts it, the copy belongs to this function, and every failure below has to delete
    // it.
    auto* copy = PxDbSymbolTableRecord::cast(shownTable->recordClass()->create());
    PxDbObjectId id;
    if (copy == nullptr || copy->setName(name.c_str()) != Vstl::eOk) {
        delete copy;
        return id;
    }
    copyRecordState(&record, copy, forwards);
    copy->setResolved(true);
    PxDbSymbolTable* table = nullptr;
    if (pxdbOpenObject(table, tableId, PxDb::kForWrite) != Vstl::eOk) {
        delete copy;
        return PxDbObjectId();
    }
    const Vstl::ErrorStatus added = table->add(id, copy);
    // An accepted record is open and belongs to the drawing, so it is closed; a refused one is
    // still owned here.
    if (added == Vstl::eOk)
        copy->close();
    else
        delete copy;
    table->close();
    return added == Vstl::eOk ? id : PxDbObjectId();
}

// Adds the forwards of one table: each record of the loaded drawing's table to the drawing's;
// those to dependent records are also listed in the table's order.
void forwardTable(PxDbObjectId sourceTable, PxDbObjectId hostTable, const std::string& xrefName,
                  Forwards& forwards, std::vector<VstlXrefForward>& toDependent) {
    PxDbSymbolTable* source = nullptr;
    if (pxdbOpenObject(source, sourceTable, PxDb::kForRead) != Vstl::eOk)
        return;
    // The ids are copied and the table closed before the loop, so the source table does not stay
    // open while records are opened and host records are made.
    const std::vector<PxDbObjectId> ids = source->recordIds();
    source->close();
    for (PxDbObjectId id : ids) {
        PxDbSymbolTableRecord* record = nullptr;
        if (id.isErased() || pxdbOpenObject(record, id, PxDb::kForRead) != Vstl::eOk)
            continue;
        const bool standard = isStandardRecord(record->name());
        const PxDbObjectId shown = shownRecordFor(hostTable, *record, xrefName, forwards);
        record->close();
        if (shown.isNull())
            continue;
        forwards[id] = shown;
        // Standard records are forwarded but left out of the answer: layer "0" maps to the
        // drawing's "0", yet just a layer such as "Walls" is listed, with "PLAN|Walls".
        if (!standard)
            toDependent.push_back({id, shown});
    }
}

// The dependent records of the xref name in the drawing's tables.
std::vector<PxDbObjectId> dependentRecordsOf(PxDbDatabase* host, const std::string& xrefName) {
    std::vector<PxDbObjectId> found;
    const std::string prefix = xrefName + "|";
    for (PxDbObjectId tableId : dependentTablesOf(host)) {
        const auto* table = PxDbSymbolTable::cast(PxDbDatabase::residentObject(tableId));
        if (table == nullptr)
            continue;
        for (PxDbObjectId id : table->recordIds()) {
            const auto* record = PxDbSymbolTableRecord::cast(PxDbDatabase::residentObject(id));
            if (record != nullptr && !id.isErased() && hasPrefix(record->name(), prefix))
                found.push_back(id);
        }
    }
    return found;
}

std::string blockName(PxDbObjectId block) {
    const auto* record = PxDbBlockTableRecord::cast(PxDbDatabase::residentObject(block));
    return record != nullptr ? std::string(record->name()) : std::string();
}

} // namespace

std::vector<VstlXrefForward> vstlAddXrefSymbols(PxDbObjectId block) {
    std::vector<VstlXrefForward> made;
    const VstlXrefLink* link = vstlXrefLink(block);
    PxDbDatabase* host = block.database();
    if (link == nullptr || link->database == nullptr || host == nullptr)
        return made;
    const std::string xrefName = blockName(block);
    const std::vector<PxDbObjectId> hostTables = dependentTablesOf(host);
    const std::vector<PxDbObjectId> sourceTables = dependentTablesOf(link->database.get());
    Forwards forwards;
    // With the linetypes at index 0, the later layer pass finds their forwards in the shared map.
    for (std::size_t t = 0; t < hostTables.size(); ++t)
        forwardTable(sourceTables[t], hostTables[t], xrefName, forwards, made);
    // The new map replaces the old one whole, so forwards of records that have since gone from the
    // loaded drawing are dropped.
    vstlSetXrefForwards(block, std::move(forwards));
    return made;
}

void vstlRemoveXrefSymbols(PxDbDatabase* host, const std::string& xrefName) {
    // The matching ids are gathered before the first erase, so the tables are not walked while
    // they change.
    for (PxDbObjectId id : dependentRecordsOf(host, xrefName)) {
        PxDbSymbolTableRecord* record = nullptr;
        if (pxdbOpenObject(record, id, PxDb::kForWrite) == Vstl::eOk) {
            record->erase();
            record->close();
        }
    }
}

void vstlSetXrefSymbolsResolved(PxDbDatabase* host, const std::string& xrefName, bool resolved) {
    for (PxDbObjectId id : dependentRecordsOf(host, xrefName)) {
        const auto* record = PxDbSymbolTableRecord::cast(PxDbDatabase::residentObject(id));
        PxDbSymbolTableRecord* writable = nullptr;
        // Opening for write is kept for records whose mark differs, so a repeated call with the
        // same value touches nothing.
        if (record != nullptr && record->isResolved() != resolved &&
            pxdbOpenObject(writable, id, PxDb::kForWrite) == Vstl::eOk) {
            writable->setResolved(resolved);
            writable->close();
        }
    }
}

bool vstlXrefSymbolsForwarded(PxDbObjectId block) {
    const VstlXrefLink* link = vstlXrefLink(block);
    // Suspending either side is enough: the drawing that holds the block, or the loaded one it
    // shows.
    return link != nullptr && link->database != nullptr && !isOriginal(block.database()) &&
           !isOriginal(link->database.get());
}

PxDbObjectId vstlShownSymbol(PxDbObjectId record) {
    // Each result is the input of the next level out: layer "0" of an inner drawing becomes "0" of
    // the drawing around it, then "0" of the outermost. An id without a forward passes a level
    // unchanged.
    for (auto level = walked.rbegin(); level != walked.rend(); ++level)
        record = forwardedIn(**level, record);
    return record;
}

std::set<PxDbObjectId> vstlXrefHiddenLayers(PxDbObjectId block) {
    std::set<PxDbObjectId> hidden;
    const VstlXrefLink* link = vstlXrefLink(block);
    if (link == nullptr || link->database == nullptr)
        return hidden;
    const auto* layers =
        PxDbSymbolTable::cast(PxDbDatabase::residentObject(link->database->layerTableId()));
    if (layers == nullptr)
        return hidden;
    const bool forwarded = vstlXrefSymbolsForwarded(block);
    for (PxDbObjectId id : layers->recordIds()) {
        // The decision is made on the shown record but the answer holds the loaded drawing's id,
        // since that is what its entities carry. If "PLAN|Walls" is frozen in the drawing, the
        // file's "Walls" is hidden; with forwarding suspended, the file's own state decides.
        const PxDbObjectId shownId = forwarded ? forwardedIn(link->forwards, id) : id;
        const auto* shown = PxDbLayerTableRecord::cast(PxDbDatabase::residentObject(shownId));
        if (shown != nullptr && !shownId.isErased() && (shown->isOff() || shown->isFrozen()))
            hidden.insert(id);
    }
    return hidden;
}

void vstlForgetXrefSymbolState(const PxDbDatabase* database) {
    originalDepths().erase(database);
}

VstlXrefSymbolScope::VstlXrefSymbolScope(PxDbObjectId block) {
    if (!vstlXrefSymbolsForwarded(block))
        return;
    // The stack holds a pointer into the link, so the link has to outlive the scope. Setting new
    // forwards assigns into the same map object and keeps the pointer good.
    walked.push_back(&vstlXrefLink(block)->forwards);
    // Remembered because the suspension count may change before the destructor runs; asking again
    // there could pop another scope's entry or leave this one behind.
    pushed_ = true;
}

VstlXrefSymbolScope::~VstlXrefSymbolScope() {
    if (pushed_)
        walked.pop_back();
}

// ---- the database's calls ----------------------------------------------------------------------

Vstl::ErrorStatus PxDbDatabase::restoreOriginalXrefSymbols() {
    ++originalDepths()[this];
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbDatabase::restoreForwardingXrefSymbols() {
    auto found = originalDepths().find(this);
    // After two suspending calls, the first call here lowers the count to 1 and returns below; the
    // second reaches 0, drops the entry and goes on to rebuild. Without an entry, the rebuild runs
    // at once.
    if (found != originalDepths().end() && --found->second <= 0)
        originalDepths().erase(found);
    if (isOriginal(this))
        return Vstl::eOk;
    // The drawing's own xrefs, and the blocks of other drawings that show this one.
    std::vector<PxDbObjectId> blocks = vstlLinkedBlocksOf(this);
    const std::vector<PxDbObjectId> showing = vstlBlocksShowing(this);
    blocks.insert(blocks.end(), showing.begin(), showing.end());
    for (PxDbObjectId block : blocks) {
        const VstlXrefLink* link = vstlXrefLink(block);
        if (link != nullptr && link->database != nullptr && link->status == PxDb::kXrfResolved)
            vstlAddXrefSymbols(block);
    }
    return Vstl::eOk;
}
