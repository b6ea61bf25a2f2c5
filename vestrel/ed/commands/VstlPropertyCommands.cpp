// CHPROP (and PROPERTIES): the layer, colour, linetype and lineweight of a selection.
#include "ed/commands/VstlEditorCommands.h"

#include "PxDbDatabase.h"
#include "PxDbEntity.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxEdInput.h"
#include "PxUtPrintf.h"
#include "base/VstlText.h"
#include "ed/VstlHostRequests.h"
#include "ed/VstlInputParse.h"
#include "ed/commands/VstlCommandSupport.h"
#include "ed/commands/VstlCommandTransaction.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

namespace {

using Change = std::function<Vstl::ErrorStatus(PxDbEntity&)>;

// Applies the change to every object in one transaction; says how many refused.
void changeAll(const VstlIdList& ids, const Change& change) {
    int refused = 0;
    {
        // The inner scope ends the transaction before the result is reported, so the message comes
        // after the work on the selection is finished.
        VstlCommandTransaction transaction(vstlCurrentDatabase());
        for (PxDbObjectId id : ids) {
            PxDbEntity* entity = nullptr;
            // The second test runs only when the open succeeded, so the pointer is never used
            // after a failed open. Either failure counts the object once and the loop goes on: of
            // five objects, one that cannot be opened and one that rejects the value give a count
            // of 2, and the other three are changed.
            if (transaction.getObject(entity, id, PxDb::kForWrite) != Vstl::eOk ||
                change(*entity) != Vstl::eOk)
                ++refused;
        }
    }
    vstlReportRefused(refused, "changed");
}

// An empty answer comes back as nullopt, which leaves its meaning to the caller: askLayer gives
// up, while askLinetype and askLineWeight go on with ByLayer.
std::optional<std::string> askText(const char* prompt) {
    char text[256];
    if (pxedGetString(0, prompt, text, sizeof text) != PxEd::kNormal || *text == '\0')
        return std::nullopt;
    return std::string(text);
}

// The template argument picks the symbol table to look in. The table is closed again before the
// result is returned, so it is not held open while changeAll works. With no database or no
// readable table the answer is false, the same as for an unknown name.
template <typename Table> bool hasRecord(const std::string& name) {
    PxDbDatabase* database = vstlCurrentDatabase();
    Table* table = nullptr;
    if (database == nullptr || database->getSymbolTable(table, PxDb::kForRead) != Vstl::eOk)
        return false;
    const bool found = table->has(name.c_str());
    table->close();
    return found;
}

std::optional<Change> askLayer() {
    std::optional<std::string> name = askText("\nEnter new layer name: ");
    if (!name)
        return std::nullopt;
    // The name is looked up once, before an entity is opened, so a misspelt layer gives one
    // message instead of a refusal for each object.
    if (!hasRecord<PxDbLayerTable>(*name)) {
        pxutPrintf("\nCannot find layer \"%s\".", name->c_str());
        return std::nullopt;
    }
    // The closure keeps its own copy of the name because it runs in changeAll, after this
    // function's locals are gone.
    return [name = *name](PxDbEntity& entity) { return entity.setLayer(name.c_str()); };
}

std::optional<Change> askColor() {
    // 256 stands for ByLayer and is both the preset and the default handed to the prompt.
    int index = 256;
    if (vstlGetColor("\nEnter new color [ByLayer/ByBlock] <ByLayer>: ", 256, &index) ==
        PxEd::kCancel)
        return std::nullopt;
    return [index](PxDbEntity& entity) {
        // The index needs sixteen bits, since 256 does not fit in eight.
        return entity.setColorIndex(static_cast<std::uint16_t>(index));
    };
}

std::optional<Change> askLinetype() {
    std::optional<std::string> name = askText("\nEnter new linetype name <ByLayer>: ");
    const std::string chosen = name ? *name : "ByLayer";
    // ByLayer is looked up like a typed name, so it too has to be a record of the linetype table.
    if (!hasRecord<PxDbLinetypeTable>(chosen)) {
        pxutPrintf("\nCannot find linetype \"%s\".", chosen.c_str());
        return std::nullopt;
    }
    return [chosen](PxDbEntity& entity) { return entity.setLinetype(chosen.c_str()); };
}

// A lineweight in millimetres, rounded to the nearest standard one, or ByLayer, ByBlock or
// Default.
std::optional<PxDb::LineWeight> lineWeightOf(const std::string& text) {
    // The words are compared before the text is read as a number, and without regard to case.
    if (vstlEqualsNoCase(text, "ByLayer"))
        return PxDb::kLnWtByLayer;
    if (vstlEqualsNoCase(text, "ByBlock"))
        return PxDb::kLnWtByBlock;
    if (vstlEqualsNoCase(text, "Default"))
        return PxDb::kLnWtByLwDefault;
    std::optional<double> millimetres = vstlParseReal(text);
    // Both ends are included, so 2.11 is accepted and 2.12 is not. Without the upper bound the
    // search below would turn 5 mm into 2.11 mm without a word.
    if (!millimetres || *millimetres < 0 || *millimetres > 2.11)
        return std::nullopt;
    // Hundredths of a millimetre in ascending order. The cast at the end relies on the enumerators
    // having these same numbers.
    static const int kStandard[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                    53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    const double hundredths = *millimetres * 100.0;
    int best = kStandard[0];
    for (int weight : kStandard) {
        // 0.32 mm is 32 hundredths, 2 away from 30 and 3 away from 35, so it becomes 30. The
        // strict comparison keeps the earlier entry on a tie: 0.45 mm lies midway between 40 and
        // 50 and becomes 40.
        if (std::fabs(weight - hundredths) < std::fabs(best - hundredths))
            best = weight;
    }
    return static_cast<PxDb::LineWeight>(best);
}

std::optional<Change> askLineWeight() {
    std::optional<std::string> text =
        askText("\nEnter new lineweight in millimetres or [ByLayer/ByBlock/Default] <ByLayer>: ");
    std::optional<PxDb::LineWeight> weight = lineWeightOf(text ? *text : "ByLayer");
    if (!weight) {
        pxutPrintf("\nA lineweight is 0 to 2.11 millimetres, ByLayer, ByBlock or Default.");
        return std::nullopt;
    }
    return [weight = *weight](PxDbEntity& entity) { return entity.setLineWeight(weight); };
}

// The selection is made once and serves each pass of the loop, so several properties can be
// changed in a row, each in its own transaction. A reply that is not a keyword, such as a plain
// RETURN, ends the command.
void chprop() {
    VstlIdList ids = vstlSelectObjectsToChange();
    if (ids.empty())
        return;
    for (;;) {
        char option[16];
        // Three of the keywords begin with L, so they carry two capitals to be told apart. The
        // comparisons below need exactly these spellings.
        pxedInitGet(0, "Color LAyer LType LWeight");
        if (pxedGetKword("\nEnter property to change [Color/LAyer/LType/LWeight]: ", option,
                         sizeof option) != PxEd::kNormal)
            return;
        const std::string chosen = option;
        // LWeight is reached by elimination, so a keyword added to the list needs its own test
        // ahead of the last branch.
        std::optional<Change> change = chosen == "Color"   ? askColor()
                                       : chosen == "LAyer" ? askLayer()
                                       : chosen == "LType" ? askLinetype()
                                                           : askLineWeight();
        // A rejected name or value leaves this empty, and the user is asked for a property again.
        if (change)
            changeAll(ids, *change);
    }
}

constexpr int kChange = PxRx::kCmdModal | PxRx::kCmdUsePickSet;

const VstlHostCommandEntry kPropertyCommands[] = {
    {"CHPROP", kChange, chprop},
    {"PROPERTIES", kChange, chprop},
};

} // namespace

void vstlRegisterPropertyCommands() {
    vstlAddHostCommands(kVstlHostCommandGroup, kPropertyCommands, std::size(kPropertyCommands));
}
