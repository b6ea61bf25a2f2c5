// The commands on drawings and their settings: NEW, CLOSE, LAYER, COLOR, SETVAR.
#include "ed/commands/VstlEditorCommands.h"

#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "PxDbCmColor.h"
#include "PxDbDatabase.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxEdInput.h"
#include "PxEdSystemVariables.h"
#include "PxResBuf.h"
#include "PxUtPrintf.h"
#include "base/VstlText.h"
#include "db/VstlListText.h"
#include "ed/VstlHostRequests.h"
#include "ed/VstlInputParse.h"
#include "ed/VstlSelectionFilter.h"
#include "ed/VstlSelectionSets.h"
#include "ed/VstlSystemVariables.h"
#include "ed/VstlView.h"
#include "ed/commands/VstlCommandSupport.h"

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

namespace {

// Runs the commands that make and close drawings and that change layers, the default colour and
// system variables. The layer options share a few helpers: one collects the layers matching a
// typed pattern and applies a change to each, others find or make a single layer and make it
// current. SETVAR and COLOR pass values through a PxResBuf, whose restype decides how a value is
// printed or parsed. Whoever receives a string in such a buffer frees it, and whoever opens a
// table or record closes it.
constexpr size_t kTextLength = 512;

void newDrawing() {
    if (pxDocManagerPtr()->appContextNewDocument(nullptr) != Vstl::eOk)
        pxutPrintf("\nA new drawing could not be made.");
}

void closeDrawing() {
    PxApDocument* document = pxDocManagerPtr()->curDocument();
    if (document == nullptr)
        return;
    // False means the user cancelled or the save failed; the drawing then stays open.
    if (!vstlOfferToSave(document))
        return;
    // Fetched before closing, because the document cannot be asked for its database afterwards.
    const PxDbDatabase* database = document->database();
    if (pxDocManagerPtr()->closeDocument(document) != Vstl::eOk) {
        pxutPrintf("\nThe drawing could not be closed.");
        return;
    }
    // The view and selection sets kept for this drawing are dropped only once it has really
    // closed; after a failed close the user goes on working with them.
    vstlForgetView(database);
    vstlSelectionSets().forget(database);
}

// LAYER: the layer table's options, one after another until RETURN.
PxDbLayerTable* openLayers(PxDbDatabase* database, PxDb::OpenMode mode) {
    PxDbLayerTable* table = nullptr;
    // The null test lets callers pass vstlCurrentDatabase() straight in. A caller that gets a
    // table has to close it.
    if (database == nullptr || database->getSymbolTable(table, mode) != Vstl::eOk)
        return nullptr;
    return table;
}

std::optional<std::string> askName(const char* prompt) {
    char name[kTextLength];
    // A cancelled prompt and an empty answer look the same to the caller: no name.
    if (pxedGetString(0, prompt, name, sizeof name) != PxEd::kNormal || *name == '\0')
        return std::nullopt;
    return std::string(name);
}

// Applies change to every layer whose name matches the pattern; false when none did.
bool changeLayers(const std::string& pattern,
                  const std::function<void(PxDbLayerTableRecord&)>& change) {
    PxDbDatabase* database = vstlCurrentDatabase();
    PxDbLayerTable* table = openLayers(database, PxDb::kForRead);
    if (table == nullptr)
        return false;
    // The ids are collected first and the table is closed before any layer is opened for write, so
    // no change runs while the table or its iterator is in use.
    std::vector<PxDbObjectId> ids;
    PxDbSymbolTableIterator* iterator = nullptr;
    if (table->newIterator(iterator) == Vstl::eOk) {
        std::unique_ptr<PxDbSymbolTableIterator> owner(iterator);
        for (; !iterator->done(); iterator->step()) {
            PxDbObjectId id;
            if (iterator->getRecordId(id) == Vstl::eOk)
                ids.push_back(id);
        }
    }
    table->close();
    bool any = false;
    for (PxDbObjectId id : ids) {
        PxDbLayerTableRecord* layer = nullptr;
        // A layer that cannot be opened for write is passed over and does not count as a match.
        if (pxdbOpenObject(layer, id, PxDb::kForWrite) != Vstl::eOk)
            continue;
        const char* name = nullptr;
        layer->getName(name);
        // The name is compared while the layer is still open, since the pointer comes from the
        // record.
        if (name != nullptr && VstlSelectionFilter::wildcardMatch(name, pattern)) {
            // The change runs on the open layer and must not close it; that happens below for
            // matching and other layers alike.
            change(*layer);
            any = true;
        }
        layer->close();
    }
    if (!any)
        pxutPrintf("\nNo matching layer found.");
    return any;
}

PxDbObjectId makeLayer(const std::string& name) {
    PxDbDatabase* database = vstlCurrentDatabase();
    // Checked before the table is opened, so a bad name leaves nothing to close.
    if (!pxdbSNValid(name.c_str(), false)) {
        pxutPrintf("\nInvalid layer name.");
        return {};
    }
    // Opened for write from the start because a layer may be added to it.
    PxDbLayerTable* table = openLayers(database, PxDb::kForWrite);
    if (table == nullptr)
        return {};
    PxDbObjectId id;
    // An existing layer is not an error: its id is returned unchanged, so Make with the name of an
    // existing layer just makes that layer current.
    if (table->getAt(name.c_str(), id) != Vstl::eOk) {
        auto record = std::make_unique<PxDbLayerTableRecord>();
        record->setName(name.c_str());
        // The unique_ptr owns the record until the table has accepted it. After that it belongs to
        // the database and is closed, not deleted; when adding fails, the unique_ptr deletes it.
        if (table->add(id, record.get()) == Vstl::eOk)
            record.release()->close();
    }
    table->close();
    return id;
}

void listLayers() {
    PxDbLayerTable* table = openLayers(vstlCurrentDatabase(), PxDb::kForRead);
    if (table == nullptr)
        return;
    pxutPrintf("\nLayer name                      State            Color");
    PxDbSymbolTableIterator* iterator = nullptr;
    if (table->newIterator(iterator) == Vstl::eOk) {
        std::unique_ptr<PxDbSymbolTableIterator> owner(iterator);
        for (; !iterator->done(); iterator->step()) {
            PxDbSymbolTableRecord* record = nullptr;
            if (iterator->getRecord(record, PxDb::kForRead) != Vstl::eOk)
                continue;
            if (auto* layer = PxDbLayerTableRecord::cast(record)) {
                const char* name = nullptr;
                layer->getName(name);
                // Builds texts such as "On" or "Off Frozen": on or off comes first, and the other
                // two states are added only when they apply.
                std::string state = std::string(layer->isOff() ? "Off" : "On") +
                                    (layer->isFrozen() ? " Frozen" : "") +
                                    (layer->isLocked() ? " Locked" : "");
                pxutPrintf("\n%-31s %-16s %d", name, state.c_str(), layer->color().colorIndex());
            }
            record->close();
        }
    }
    table->close();
}

bool isFrozenLayer(PxDbObjectId id) {
    PxDbLayerTableRecord* layer = nullptr;
    // A layer that cannot be read counts as not frozen, which leaves the decision to setClayer.
    if (pxdbOpenObject(layer, id, PxDb::kForRead) != Vstl::eOk)
        return false;
    const bool frozen = layer->isFrozen();
    layer->close();
    return frozen;
}

void setCurrentLayer(PxDbObjectId id) {
    // A null id comes from a makeLayer that made nothing, so there is nothing to set.
    if (id.isNull())
        return;
    if (isFrozenLayer(id))
        pxutPrintf("\nCannot make a frozen layer current.");
    else if (vstlCurrentDatabase()->setClayer(id) != Vstl::eOk)
        pxutPrintf("\nThat layer cannot be made current.");
}

void layerColor() {
    int index = 7;
    pxedInitGet(PxEd::kInitNoNull | PxEd::kInitNoZero | PxEd::kInitNoNegative, nullptr);
    if (pxedGetInt("\nEnter color number (1-255): ", &index) != PxEd::kNormal)
        return;
    // The input flags already rule out null, zero and negative numbers, so only the upper limit is
    // left to test: 255 passes, 256 is refused.
    if (index > 255) {
        pxutPrintf("\nThe color number must be 1 to 255.");
        return;
    }
    if (std::optional<std::string> names = askName("\nEnter name list of layer(s): "))
        changeLayers(*names, [index](PxDbLayerTableRecord& layer) {
            layer.setColor(PxCmColor(static_cast<std::uint16_t>(index)));
        });
}

void layerFlag(const char* prompt, const std::function<void(PxDbLayerTableRecord&)>& change) {
    if (std::optional<std::string> names = askName(prompt))
        changeLayers(*names, change);
}

void layer() {
    for (;;) {
        char option[32];
        // The replies are compared below with exactly these spellings, capitals included, as in
        // "LOck". A word changed here has to change in its branch too.
        pxedInitGet(0, "? Make Set New ON OFF Color Freeze Thaw LOck Unlock");
        int reply = pxedGetKword(
            "\nEnter an option [?/Make/Set/New/ON/OFF/Color/Freeze/Thaw/LOck/Unlock]: ", option,
            sizeof option);
        // RETURN ends the command as a cancel does; changes made by earlier options stay.
        if (reply != PxEd::kNormal)
            return;
        std::string chosen = option;
        if (chosen == "?") {
            listLayers();
        } else if (chosen == "Make") {
            if (std::optional<std::string> name = askName("\nEnter name for new layer: "))
                setCurrentLayer(makeLayer(*name));
        } else if (chosen == "New") {
            if (std::optional<std::string> name = askName("\nEnter name for new layer: "))
                makeLayer(*name);
        } else if (chosen == "Set") {
            std::optional<std::string> name = askName("\nEnter layer name to make current: ");
            PxDbLayerTable* table =
                name ? openLayers(vstlCurrentDatabase(), PxDb::kForRead) : nullptr;
            // No name or no layer table: back to the option prompt.
            if (table == nullptr)
                continue;
            PxDbObjectId id;
            bool found = table->getAt(name->c_str(), id) == Vstl::eOk;
            // Closed before the layer is made current, which opens the layer record itself.
            table->close();
            if (found)
                setCurrentLayer(id);
            else
                pxutPrintf("\nCannot find layer \"%s\".", name->c_str());
        } else if (chosen == "Color") {
            layerColor();
        } else if (chosen == "ON" || chosen == "OFF") {
            bool off = chosen == "OFF";
            layerFlag(off ? "\nEnter name list of layer(s) to turn off: "
                          : "\nEnter name list of layer(s) to turn on: ",
                      [off](PxDbLayerTableRecord& l) { l.setIsOff(off); });
        } else if (chosen == "Freeze" || chosen == "Thaw") {
            bool frozen = chosen == "Freeze";
            layerFlag(frozen ? "\nEnter name list of layer(s) to freeze: "
                             : "\nEnter name list of layer(s) to thaw: ",
                      [frozen](PxDbLayerTableRecord& l) {
                          // Tested for each layer, so freezing * freezes the others and only
                          // reports the current one. That layer still counts as a match, so "No
                          // matching layer found" does not appear as well.
                          if (frozen && l.objectId() == vstlCurrentDatabase()->clayer())
                              pxutPrintf("\nCannot freeze the current layer.");
                          else
                              l.setIsFrozen(frozen);
                      });
        } else {
            // Only LOck and Unlock are left at this point. A new keyword needs a branch of its own
            // above, or it would unlock layers.
            bool locked = chosen == "LOck";
            layerFlag(locked ? "\nEnter name list of layer(s) to lock: "
                             : "\nEnter name list of layer(s) to unlock: ",
                      [locked](PxDbLayerTableRecord& l) { l.setIsLocked(locked); });
        }
    }
}

// SETVAR: a variable's value shown and, when a new one is typed, set.
std::string shown(const PxResBuf& value) {
    // restype alone tells which member of resval holds the value, so the buffer has to come from
    // pxedGetVar or be filled in the same way.
    switch (pxutRbValueKind(value.restype)) {
    case PxRb::ValueKind::kReal:
        return vstlListNumber(value.resval.real);
    case PxRb::ValueKind::kInt16:
        return std::to_string(value.resval.int16);
    case PxRb::ValueKind::kInt32:
        return std::to_string(value.resval.int32);
    case PxRb::ValueKind::kString:
        // A std::string must not be built from a null pointer, so a missing string is shown as
        // empty text.
        return value.resval.string == nullptr ? "" : value.resval.string;
    case PxRb::ValueKind::kPoint:
        // A 2D point shows two coordinates, any other point three.
        if (value.restype == PxRb::kPoint2d)
            return vstlListDistance(value.resval.point[0]) + "," +
                   vstlListDistance(value.resval.point[1]);
        return vstlListDistance(value.resval.point[0]) + "," +
               vstlListDistance(value.resval.point[1]) + "," +
               vstlListDistance(value.resval.point[2]);
    case PxRb::ValueKind::kNone:
    case PxRb::ValueKind::kName:
    case PxRb::ValueKind::kBinary:
        return {};
    }
    return {};
}

// The typed text as a value of the variable's type; false when it is not one.
bool parsedAs(const std::string& text, PxResBuf& value) {
    // The type already in value decides how the text is read. When a number or point does not
    // parse, value keeps its old contents.
    switch (pxutRbValueKind(value.restype)) {
    case PxRb::ValueKind::kReal:
        if (std::optional<double> real = vstlParseReal(text)) {
            value.resval.real = *real;
            return true;
        }
        return false;
    case PxRb::ValueKind::kInt16:
    case PxRb::ValueKind::kInt32:
        if (std::optional<int> integer = vstlParseInt(text)) {
            if (value.restype == PxRb::kInt16)
                value.resval.int16 = static_cast<std::int16_t>(*integer);
            else
                value.resval.int32 = *integer;
            return true;
        }
        return false;
    case PxRb::ValueKind::kString:
        pxutDelBuffer(value.resval.string);
        // Cleared so that, if the new string cannot be made, setvar does not free the old buffer a
        // second time.
        value.resval.string = nullptr;
        return pxutNewString(text.c_str(), value.resval.string) == Vstl::eOk;
    case PxRb::ValueKind::kPoint:
        if (std::optional<VstlPoint3> point = vstlParsePoint(text, {0, 0, 0})) {
            for (size_t i = 0; i < 3; ++i)
                value.resval.point[i] = (*point)[i];
            return true;
        }
        return false;
    case PxRb::ValueKind::kNone:
    case PxRb::ValueKind::kName:
    case PxRb::ValueKind::kBinary:
        return false;
    }
    return false;
}

// SETVAR ?: the variables whose names match a pattern, with their values.
void listVariables() {
    std::optional<std::string> pattern = askName("\nEnter variable(s) to list <*>: ");
    // RETURN lists everything. The pattern is put in upper case like the names SETVAR looks up, so
    // d* is matched as D*.
    const std::string wanted = pattern ? vstlToUpper(*pattern) : "*";
    for (const std::string& name : vstlSystemVariableNames()) {
        if (!VstlSelectionFilter::wildcardMatch(name.c_str(), wanted.c_str()))
            continue;
        PxResBuf value{};
        if (pxedGetVar(name.c_str(), &value) != PxEd::kNormal)
            continue;
        pxutPrintf("\n%-16s %s%s", name.c_str(), shown(value).c_str(),
                   vstlIsReadOnlySystemVariable(name) ? "  (read only)" : "");
        // A string value is a buffer of its own for each variable, so it is freed on every pass,
        // after printing.
        if (value.restype == PxRb::kString)
            pxutDelBuffer(value.resval.string);
    }
}

void setvar() {
    std::optional<std::string> name = askName("\nEnter variable name: ");
    if (!name)
        return;
    if (*name == "?") {
        listVariables();
        return;
    }
    std::string upper = vstlToUpper(*name);
    PxResBuf value{};
    if (pxedGetVar(upper.c_str(), &value) != PxEd::kNormal) {
        pxutPrintf("\nUnknown variable name.  Type SETVAR ? for a list of variables.");
        return;
    }
    // Built before parsing, because parsedAs overwrites the value shown here as the current one.
    std::string prompt = "\nEnter new value for " + upper + " <" + shown(value) + ">: ";
    char text[kTextLength];
    int reply = pxedGetString(1, prompt.c_str(), text, sizeof text);
    // An empty answer leaves the variable as it is.
    if (reply == PxEd::kNormal && *text != '\0') {
        // value still carries the restype pxedGetVar gave it, so the new value goes back in the
        // variable's own type.
        if (!parsedAs(text, value))
            pxutPrintf("\nThe value does not fit %s.", upper.c_str());
        else if (pxedSetVar(upper.c_str(), &value) != PxEd::kNormal)
            pxutPrintf("\n%s cannot be set to %s.", upper.c_str(), text);
    }
    // Frees whichever string the buffer holds by now, the one read or the one parsedAs put in its
    // place.
    if (value.restype == PxRb::kString)
        pxutDelBuffer(value.resval.string);
}

// COLOR: the colour new entities get (CECOLOR), as an index or a colour name.
void color() {
    PxResBuf current{};
    if (pxedGetVar("CECOLOR", &current) != PxEd::kNormal)
        return;
    // The text is copied out before the buffer it came from is freed.
    const std::string shownNow = shown(current);
    if (current.restype == PxRb::kString)
        pxutDelBuffer(current.resval.string);
    PxDbDatabase* database = vstlCurrentDatabase();
    // The prompt shows the variable's text, but the colour request needs an index as its default;
    // without a database this is ByLayer.
    const int now = database == nullptr ? PxCmColor::kByLayer : database->cecolor().colorIndex();
    int index = now;
    const std::string prompt = "\nEnter default object color <" + shownNow + ">: ";
    if (vstlGetColor(prompt.c_str(), now, &index) != PxEd::kNormal)
        return;
    PxResBuf value{};
    // The new value is always sent as an index, even where the variable was read as a string.
    value.restype = PxRb::kInt16;
    value.resval.int16 = static_cast<std::int16_t>(index);
    if (pxedSetVar("CECOLOR", &value) != PxEd::kNormal)
        pxutPrintf("\nCECOLOR cannot be set to %d.", index);
}

// NEW and CLOSE change which documents are open and so run in the session context. SETVAR is also
// transparent, so it can be used while another command is running.
const VstlHostCommandEntry kDrawingCommands[] = {
    {"NEW", PxRx::kCmdModal | PxRx::kCmdSession, newDrawing},
    {"CLOSE", PxRx::kCmdModal | PxRx::kCmdSession, closeDrawing},
    {"LAYER", PxRx::kCmdModal, layer},
    {"COLOR", PxRx::kCmdModal, color},
    {"SETVAR", PxRx::kCmdModal | PxRx::kCmdTransparent, setvar},
};

} // namespace

void vstlRegisterDrawingCommands() {
    vstlAddHostCommands(kVstlHostCommandGroup, kDrawingCommands, std::size(kDrawingCommands));
}
