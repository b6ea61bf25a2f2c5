/*
 * Fills an empty database with the objects a new drawing starts from, writing their ids straight
 * into the database's own members. The work runs in dependency order: tables and the named object
 * dictionary first, then records, then dictionaries and their entries, and last the
 * current-setting variables that refer to them. The helpers share one pattern: create or open,
 * add, close, and hand back an id. Objects are thus linked through ids, and one that must be
 * changed later is opened again by its id.
 */
#include "db/VstlDbDefaultDrawing.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbDimStyleTableRecord.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbLayout.h"
#include "PxDbLinetypeTableRecord.h"
#include "PxDbMain.h"
#include "PxDbMlineStyle.h"
#include "PxDbPlaceHolder.h"
#include "PxDbRegAppTableRecord.h"
#include "PxDbSymbolTable.h"
#include "PxDbTextStyleTableRecord.h"
#include "PxDbViewportTableRecord.h"
#include "db/VstlDbObjectState.h"

#include <cassert>
#include <cstdio>
#include <random>

namespace {

// Adds a new object to the database and closes it; its id.
PxDbObjectId addClosed(PxDbDatabase& database, PxDbObject* object) {
    // Callers pass a freshly allocated object and should not use the pointer after this returns;
    // from here on they work with the id.
    PxDbObjectId id;
    // With NDEBUG defined the assert vanishes and es is never read, hence maybe_unused.
    [[maybe_unused]] const Vstl::ErrorStatus es = database.addPxDbObject(id, object);
    assert(es == Vstl::eOk && "a default drawing object could not be added");
    object->close();
    return id;
}

// Adds a named record to a table; its id.
PxDbObjectId addRecord(PxDbObjectId tableId, PxDbSymbolTableRecord* record, const char* name) {
    // The table is opened and closed within each call, so several records can be added to one
    // table in a row without its staying open for write in between.
    PxDbSymbolTable* table = nullptr;
    pxdbOpenObject(table, tableId, PxDb::kForWrite);
    // The name is set before the record goes into the table, so it already has its key when it is
    // added.
    record->setName(name);
    PxDbObjectId id;
    [[maybe_unused]] const Vstl::ErrorStatus es = table->add(id, record);
    assert(es == Vstl::eOk && "a default record could not be added");
    record->close();
    table->close();
    return id;
}

// Puts a new object under key in a dictionary; its id.
PxDbObjectId addEntry(PxDbObjectId dictionaryId, const char* key, PxDbObject* object) {
    // Same open, add and close cycle as addRecord, but the key is an argument of setAt and is not
    // set on the object. An object that also stores its own name must be given it by the caller,
    // as addLayout does.
    PxDbDictionary* dictionary = nullptr;
    pxdbOpenObject(dictionary, dictionaryId, PxDb::kForWrite);
    PxDbObjectId id;
    [[maybe_unused]] const Vstl::ErrorStatus es = dictionary->setAt(key, object, id);
    assert(es == Vstl::eOk && "a default dictionary entry could not be added");
    object->close();
    dictionary->close();
    return id;
}

// Sets only the comments and the name; everything else about the linetype stays as its constructor
// left it.
PxDbObjectId addLinetype(PxDbObjectId tableId, const char* name, const char* comments) {
    auto* linetype = new PxDbLinetypeTableRecord();
    linetype->setComments(comments);
    return addRecord(tableId, linetype, name);
}

// A layout with its block, linked both ways.
void addLayout(PxDbObjectId dictionaryId, const char* name, PxDbObjectId blockId, int tabOrder,
               bool modelType) {
    // The block must exist already, since the layout takes its id before being added. The link
    // back can only be made afterwards, when addEntry has returned the layout's id.
    auto* layout = new PxDbLayout();
    layout->setLayoutName(name);
    layout->setPlotSettingsName(name);
    layout->setTabOrder(tabOrder);
    layout->setBlockTableRecordId(blockId);
    // Only the model layout is marked as selected, so a new drawing starts with one selected tab.
    layout->setTabSelected(modelType);
    const PxDbObjectId layoutId = addEntry(dictionaryId, name, layout);
    PxDbBlockTableRecord* block = nullptr;
    pxdbOpenObject(block, blockId, PxDb::kForWrite);
    block->setLayoutId(layoutId);
    block->close();
}

// A new random identifier in the usual braced form.
CString newGuid() {
    // Draws eight 16-bit words, 128 bits in all, directly from the random device without a seeded
    // generator.
    std::random_device source;
    std::uniform_int_distribution<unsigned> word(0, 0xFFFF);
    unsigned parts[8];
    for (unsigned& part : parts)
        part = word(source);
    // The text takes 32 digits, 4 hyphens and 2 braces, 38 characters, plus the terminator, so 40
    // is enough.
    char text[40];
    // The masks set the version digit to 4 and the two variant bits to binary 10, as a random GUID
    // requires. For example, parts[3] = 0xABCD is written as 4BCD, and parts[4] = 0xFFFF as BFFF.
    std::snprintf(text, sizeof(text), "{%04X%04X-%04X-%04X-%04X-%04X%04X%04X}", parts[0], parts[1],
                  parts[2], (parts[3] & 0x0FFF) | 0x4000, (parts[4] & 0x3FFF) | 0x8000, parts[5],
                  parts[6], parts[7]);
    return CString(text);
}

} // namespace

void VstlDbDefaultDrawing::build(PxDbDatabase& db) {
    // Position decides which slot of tables_ a table gets, so this order must agree with the
    // database's table indices, and the list must have kTableCount entries.
    PxDbSymbolTable* tables[] = {
        new PxDbBlockTable(),    new PxDbLayerTable(),  new PxDbTextStyleTable(),
        new PxDbLinetypeTable(), new PxDbViewTable(),   new PxDbUCSTable(),
        new PxDbViewportTable(), new PxDbRegAppTable(), new PxDbDimStyleTable()};
    for (int i = 0; i < PxDbDatabase::kTableCount; ++i)
        db.tables_[i] = addClosed(db, tables[i]);
    db.namedObjects_ = addClosed(db, new PxDbDictionary());

    // Linetypes come first because layer "0" refers to Continuous and the current linetype to
    // ByLayer.
    db.byBlock_ = addLinetype(db.linetypeTableId(), "ByBlock", "");
    db.byLayer_ = addLinetype(db.linetypeTableId(), "ByLayer", "");
    db.continuous_ = addLinetype(db.linetypeTableId(), "Continuous", "Solid line");

    auto* layer = new PxDbLayerTableRecord();
    layer->setLinetypeObjectId(db.continuous_);
    db.layerZero_ = addRecord(db.layerTableId(), layer, "0");

    // The text style is added before the dimension style, which stores its id.
    const PxDbObjectId standardStyle =
        addRecord(db.textStyleTableId(), new PxDbTextStyleTableRecord(), "Standard");
    auto* dimStyle = new PxDbDimStyleTableRecord();
    dimStyle->setDimtxsty(standardStyle);
    const PxDbObjectId standardDimStyle = addRecord(db.dimStyleTableId(), dimStyle, "Standard");
    addRecord(db.regAppTableId(), new PxDbRegAppTableRecord(), kHostApplication);
    addRecord(db.viewportTableId(), new PxDbViewportTableRecord(), "*Active");
    db.modelSpace_ = addRecord(db.blockTableId(), new PxDbBlockTableRecord(), PXDB_MODEL_SPACE);
    db.paperSpace_ = addRecord(db.blockTableId(), new PxDbBlockTableRecord(), PXDB_PAPER_SPACE);

    // Returns an unattached dictionary on each call; addEntry then adds and closes it.
    auto hardDictionary = [] {
        auto* dictionary = new PxDbDictionary();
        dictionary->setTreatElementsAsHard(true);
        return dictionary;
    };
    addEntry(db.namedObjects_, kGroupDictionary, hardDictionary());
    const PxDbObjectId styles = addEntry(db.namedObjects_, kMlineStyleDictionary, hardDictionary());
    const PxDbObjectId layouts = addEntry(db.namedObjects_, kLayoutDictionary, hardDictionary());
    addEntry(db.namedObjects_, kPlotSettingsDictionary, hardDictionary());
    // This one is built without the hard flag and gets its default entry further down, once that
    // entry exists.
    const PxDbObjectId plotStyles =
        addEntry(db.namedObjects_, kPlotStyleNameDictionary, new PxDbDictionaryWithDefault());

    auto* mlineStyle = new PxDbMlineStyle();
    mlineStyle->initMlineStyle();
    mlineStyle->setName("Standard");
    const PxDbObjectId standardMline = addEntry(styles, "Standard", mlineStyle);
    // Both blocks were added above, so their ids are valid here; the tab orders are 0 for the
    // model and 1 for the paper layout.
    addLayout(layouts, "Model", db.modelSpace_, 0, true);
    addLayout(layouts, "Layout1", db.paperSpace_, 1, false);
    const PxDbObjectId normal = addEntry(plotStyles, "Normal", new PxDbPlaceHolder());
    // The dictionary is opened again because setDefaultId needs the id of "Normal", and adding
    // that entry opened and closed the dictionary itself.
    PxDbDictionaryWithDefault* plotStyleDictionary = nullptr;
    pxdbOpenObject(plotStyleDictionary, plotStyles, PxDb::kForWrite);
    plotStyleDictionary->setDefaultId(normal);
    plotStyleDictionary->close();

    // The current settings come last, as each copies the id of an object added above.
    db.clayer_ = db.layerZero_;
    db.celtype_ = db.byLayer_;
    db.textstyle_ = standardStyle;
    db.dimstyle_ = standardDimStyle;
    db.cmlstyleID_ = standardMline;
    db.tdcreate_ = PxDbDate(PxDbDate::kInitLocalTime);
    // Copied, not read from the clock again, so creation and update times are exactly equal in a
    // new drawing. The universal pair below is handled the same way.
    db.tdupdate_ = db.tdcreate_;
    db.tducreate_ = PxDbDate(PxDbDate::kInitUniversalTime);
    db.tduupdate_ = db.tducreate_;
    // Two separate draws, so the two identifiers are independent of each other.
    db.fingerprintGuid_ = newGuid();
    db.versionGuid_ = newGuid();
}
