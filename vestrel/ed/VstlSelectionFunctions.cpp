// pxedSSGet and the functions on the sets it makes.
#include "PxEdSelectionSet.h"

#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbEntity.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxEdInput.h"
#include "PxEdInputContext.h"
#include "PxResBuf.h"
#include "base/VstlText.h"
#include "ed/VstlCurrentSpace.h"
#include "ed/VstlPicker.h"
#include "ed/VstlSelectDialogue.h"
#include "ed/VstlSelectionFilter.h"
#include "ed/VstlSelectionSets.h"
#include "ed/VstlUcs.h"
#include "ed/VstlView.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_set>

namespace {

// The one place that holds the keyword callback, null until it is set. Returning a reference lets
// the setter, the getter and userSelection work on the same variable.
PxEdSSCallback& keywordCallback() {
    static PxEdSSCallback callback = nullptr;
    return callback;
}
// Works like keywordCallback, for the callback that the ":?" option hands to the dialogue.
PxEdSSCallback& otherCallback() {
    static PxEdSSCallback callback = nullptr;
    return callback;
}

// A mode string taken apart: the method and the options after it.
struct SelectionMode {
    // Empty when the mode names no method; select then picks at the given point or runs the
    // dialogue.
    std::string method;
    bool single = false;
    bool pointsOnly = false;
    // Changes what point1 means: an array of two prompt strings instead of coordinates.
    bool prompts = false;
    bool duplicates = false;
    bool everything = false;
    bool noLockedLayers = false;
    bool currentSpaceOnly = false;
    bool noPaperSpaceViewport = false;
    // Changes what point2 means: the text of the keywords instead of a second corner.
    bool keywords = false;
    bool other = false;
};

// parseMode takes the first entry that begins the text, so "CP" and "WP" must stand before "C" and
// "W". Otherwise "CP" would be read as "C" with a leftover "P", which is no option, and the mode
// would be rejected.
constexpr const char* kMethods[] = {"CP", "WP", "C", "W", "B", "F", "I", "P", "L", "X", "A"};

// parseMode removes two characters for each option it finds, so each text in the table has to be
// exactly that long. A null flag marks an option that is accepted without being recorded.
struct OptionFlag {
    const char* text;
    bool SelectionMode::*flag;
};
// "+L" keeps Last available in single selection; the dialogue always offers it.
constexpr OptionFlag kOptionFlags[] = {
    {"+L", nullptr},
    {"+.", &SelectionMode::pointsOnly},
    {":S", &SelectionMode::single},
    {":$", &SelectionMode::prompts},
    {":D", &SelectionMode::duplicates},
    {":E", &SelectionMode::everything},
    {":L", &SelectionMode::noLockedLayers},
    {":C", &SelectionMode::currentSpaceOnly},
    {":P", &SelectionMode::noPaperSpaceViewport},
    {":K", &SelectionMode::keywords},
    {":?", &SelectionMode::other},
};

// Splits the text into one optional method and any number of options. "_c:e:l" becomes "C:E:L",
// gives method "C" and then sets everything and noLockedLayers. A null text gives the default
// mode, and a leftover that is no option gives nullopt, which pxedSSGet answers with kRejected.
std::optional<SelectionMode> parseMode(const char* text) {
    SelectionMode mode;
    std::string rest = vstlToUpper(text == nullptr ? "" : text);
    if (!rest.empty() && rest[0] == '_')
        rest.erase(0, 1);
    for (const char* method : kMethods) {
        if (rest.rfind(method, 0) == 0) {
            mode.method = method;
            rest.erase(0, mode.method.size());
            break;
        }
    }
    while (!rest.empty()) {
        const OptionFlag* found = nullptr;
        for (const OptionFlag& option : kOptionFlags)
            if (rest.rfind(option.text, 0) == 0)
                found = &option;
        if (found == nullptr)
            return std::nullopt;
        if (found->flag != nullptr)
            mode.*(found->flag) = true;
        rest.erase(0, 2);
    }
    return mode;
}

// The selection's context: the current drawing and its current space.
struct Context {
    PxDbDatabase* database = nullptr;
    PxDbObjectId space;
};

// Without a current document or its database there is nothing to select from; runSelection turns
// the nullopt into kError.
std::optional<Context> currentContext() {
    PxApDocument* document = pxDocManagerPtr()->curDocument();
    if (document == nullptr || document->database() == nullptr)
        return std::nullopt;
    return Context{document->database(), vstlCurrentSpaceId(document->database())};
}

// The two failures go different ways: an entity that cannot be opened counts as locked, so keep
// drops it, while a layer that cannot be opened counts as unlocked. The entity is closed before
// its layer is opened, so each early return leaves nothing open.
bool isOnLockedLayer(PxDbObjectId id) {
    PxDbEntity* entity = nullptr;
    if (pxdbOpenObject(entity, id, PxDb::kForRead) != Vstl::eOk)
        return true;
    PxDbObjectId layerId = entity->layerId();
    entity->close();
    PxDbLayerTableRecord* layer = nullptr;
    if (pxdbOpenObject(layer, layerId, PxDb::kForRead) != Vstl::eOk)
        return false;
    bool locked = layer->isLocked();
    layer->close();
    return locked;
}

// An entity that cannot be opened counts as outside, so keep drops it under ":C".
bool isInSpace(PxDbObjectId id, PxDbObjectId space) {
    PxDbEntity* entity = nullptr;
    if (pxdbOpenObject(entity, id, PxDb::kForRead) != Vstl::eOk)
        return false;
    bool inside = entity->blockId() == space;
    entity->close();
    return inside;
}

// Every entity of the drawing's layouts: model space and the paper spaces.
VstlIdList entitiesOfAllLayouts(PxDbDatabase* database) {
    VstlIdList ids;
    PxDbBlockTable* table = nullptr;
    if (database->getBlockTable(table, PxDb::kForRead) != Vstl::eOk)
        return ids;
    // The layout ids are collected first and searched after the table is closed, so the table is
    // not held open while the pickers run.
    std::vector<PxDbObjectId> layouts;
    PxDbSymbolTableIterator* iterator = nullptr;
    if (table->newIterator(iterator) == Vstl::eOk) {
        // newIterator hands over the iterator. The owner deletes it at the end of this block,
        // before the table it walks is closed.
        std::unique_ptr<PxDbSymbolTableIterator> owner(iterator);
        for (; !iterator->done(); iterator->step()) {
            PxDbObjectId id;
            PxDbBlockTableRecord* block = nullptr;
            // A record that cannot be read is passed over, and the other layouts still count.
            if (iterator->getRecordId(id) != Vstl::eOk ||
                pxdbOpenObject(block, id, PxDb::kForRead) != Vstl::eOk)
                continue;
            if (block->isLayout())
                layouts.push_back(id);
            block->close();
        }
    }
    table->close();
    for (PxDbObjectId layout : layouts) {
        VstlPicker picker(layout);
        ids.insert(ids.end(), picker.all().begin(), picker.all().end());
    }
    return ids;
}

// Turns a chain of user coordinates into points of the view plane. Items that are not points are
// skipped and a null chain gives an empty list, which pointsMissing relies on for its counts.
std::vector<PxGePoint2d> pointsOfChain(const void* chain) {
    std::vector<PxGePoint2d> points;
    for (auto* item = static_cast<const PxResBuf*>(chain); item != nullptr; item = item->next)
        if (item->restype == PxRb::kPoint3d || item->restype == PxRb::kPoint2d)
            points.push_back(vstlUcsPointToView(
                {item->resval.point[0], item->resval.point[1], item->resval.point[2]}));
    return points;
}

// Reads three doubles without a null check; pointsMissing has to have passed for the methods that
// use corners.
PxGePoint2d flatPoint(const void* point) {
    auto* coordinates = static_cast<const double*>(point);
    return vstlUcsPointToView({coordinates[0], coordinates[1], coordinates[2]});
}

// Builds the points that beginSSGet reports. Polygon and fence points go out in view coordinates
// with z at 0, while single points and corners go out as the caller gave them.
PxArray<PxGePoint3d> notifiedPoints(const SelectionMode& mode, const void* point1,
                                    const void* point2) {
    PxArray<PxGePoint3d> points;
    if (mode.method == "CP" || mode.method == "WP" || mode.method == "F") {
        for (const PxGePoint2d& p : pointsOfChain(point1))
            points.append(PxGePoint3d(p.x, p.y, 0.0));
        return points;
    }
    // With ":$" point1 holds prompts, so it must not be read as coordinates.
    if (mode.prompts || point1 == nullptr)
        return points;
    auto* first = static_cast<const double*>(point1);
    points.append(PxGePoint3d(first[0], first[1], first[2]));
    // point2 is a point for these three methods only; elsewhere it can be keyword text.
    if (point2 != nullptr && (mode.method == "C" || mode.method == "W" || mode.method == "B")) {
        auto* second = static_cast<const double*>(point2);
        points.append(PxGePoint3d(second[0], second[1], second[2]));
    }
    return points;
}

// The user's dialogue, set up from the mode's options.
std::optional<VstlIdList> userSelection(const SelectionMode& mode, const void* point1,
                                        const void* point2, const VstlPicker& picker,
                                        const VstlIdList& previous) {
    VstlSelectOptions options;
    // Both entries of the prompt array are read. A null or empty one leaves the dialogue's own
    // prompt in place.
    if (mode.prompts && point1 != nullptr) {
        auto* prompts = static_cast<const char* const*>(point1);
        if (prompts[0] != nullptr && *prompts[0] != '\0')
            options.selectPrompt = prompts[0];
        if (prompts[1] != nullptr && *prompts[1] != '\0')
            options.removePrompt = prompts[1];
    }
    options.single = mode.single;
    options.pointsOnly = mode.pointsOnly;
    options.duplicates = mode.duplicates;
    options.everything = mode.everything;
    // The callback is looked up when the dialogue is set up, so it has to be registered before
    // pxedSSGet is called.
    if (mode.keywords) {
        options.keywordCallback = keywordCallback();
        if (point2 != nullptr)
            options.keywords = VstlKeywordList(static_cast<const char*>(point2));
    }
    if (mode.other)
        options.otherCallback = otherCallback();
    VstlSelectDialogue dialogue(picker, previous, std::move(options));
    // Leaving the dialogue without a selection becomes nullopt, which runSelection reports as
    // kCancel; an accepted but empty selection ends as kError.
    if (!dialogue.run())
        return std::nullopt;
    return dialogue.selection();
}

// The entities the method finds, before filtering; nullopt for a cancel.
std::optional<VstlIdList> select(const SelectionMode& mode, const void* point1, const void* point2,
                                 const Context& context) {
    // The picker covers the current space only, so "X" goes round it and searches all layouts.
    VstlPicker picker(context.space);
    VstlSelectionSets& sets = vstlSelectionSets();
    const std::string& method = mode.method;
    if (method == "I")
        return sets.pickFirst(context.database);
    if (method == "P")
        return sets.previous(context.database);
    // An empty space has a null last entity, which must not get into the list as an id.
    if (method == "L")
        return picker.last().isNull() ? VstlIdList{} : VstlIdList{picker.last()};
    if (method == "X")
        return entitiesOfAllLayouts(context.database);
    if (method == "A")
        return picker.all();
    if (method == "CP" || method == "WP")
        return picker.inPolygon(pointsOfChain(point1), method == "CP" ? VstlRegionMode::kCrossing
                                                                      : VstlRegionMode::kWindow);
    if (method == "F")
        return picker.crossedBy(pointsOfChain(point1));
    if (method == "C" || method == "W" || method == "B") {
        PxGePoint2d a = flatPoint(point1);
        PxGePoint2d b = flatPoint(point2);
        // For "B" the direction decides: from x 10 to x 4 in the view is a crossing box, from 4 to
        // 10 a window. Equal x values give a window too.
        bool crossing = method == "C" || (method == "B" && b.x < a.x);
        return picker.inPolygon(VstlPicker::rectangle(a, b),
                                crossing ? VstlRegionMode::kCrossing : VstlRegionMode::kWindow);
    }
    // No method is left at this point. Coordinates mean a pick without the user, and prompts in
    // point1 still lead to the dialogue.
    if (point1 != nullptr && !mode.prompts) {
        auto* p = static_cast<const double*>(point1);
        VstlIdList hits =
            picker.at(vstlUcsPointToWorld(VstlPoint3{p[0], p[1], p[2]}), vstlCurrentAperture());
        // A pick gives one entity, the first that the picker lists, unless ":E" asks for all of
        // them under the aperture.
        if (!mode.everything && hits.size() > 1)
            hits.resize(1);
        return hits;
    }
    return userSelection(mode, point1, point2, picker, sets.previous(context.database));
}

// Run before select, which reads the points unchecked. A polygon needs three points and a fence
// two, counting only the point items of the chain.
bool pointsMissing(const SelectionMode& mode, const void* point1, const void* point2) {
    const std::string& method = mode.method;
    if (method == "C" || method == "W" || method == "B")
        return point1 == nullptr || point2 == nullptr;
    if (method == "CP" || method == "WP")
        return pointsOfChain(point1).size() < 3;
    if (method == "F")
        return pointsOfChain(point1).size() < 2;
    return false;
}

// What the selection keeps: filtered, on unlocked layers and in the current space as the
// options ask, each entity once unless duplicates are allowed.
VstlIdList keep(const VstlIdList& found, const SelectionMode& mode,
                const VstlSelectionFilter& filter, const Context& context) {
    VstlIdList kept;
    kept.reserve(found.size());
    std::unordered_set<PxDbObjectId> seen;
    if (!mode.duplicates)
        seen.reserve(found.size());
    for (PxDbObjectId id : found) {
        if (!mode.duplicates && seen.count(id) > 0)
            continue;
        if (mode.noLockedLayers && isOnLockedLayer(id))
            continue;
        if (mode.currentSpaceOnly && !isInSpace(id, context.space))
            continue;
        if (!filter.matches(id))
            continue;
        kept.push_back(id);
        if (!mode.duplicates)
            seen.insert(id);
    }
    return kept;
}

// Selects, filters and remembers the outcome. The result is filled only for kNormal; a cancel
// leaves it as it came in, and an empty outcome is an error.
int runSelection(const SelectionMode& mode, const void* point1, const void* point2,
                 const VstlSelectionFilter& filter, VstlIdList& result) {
    std::optional<Context> context = currentContext();
    if (!context)
        return PxEd::kError;
    std::optional<VstlIdList> found = select(mode, point1, point2, *context);
    if (!found)
        return PxEd::kCancel;
    result = keep(*found, mode, filter, *context);
    if (result.empty())
        return PxEd::kError;
    // previous gives access to the stored list, so this replaces what "P" and the next dialogue
    // see. It happens only for a selection with members; a cancel or an empty result leaves the
    // earlier one in place.
    vstlSelectionSets().previous(context->database) = result;
    return PxEd::kNormal;
}

// Gives the selection prompt out of the array in point1, or null when the caller sent no prompts.
const char* notifiedPrompt(const SelectionMode& mode, const void* point1) {
    if (mode.prompts && point1 != nullptr)
        return static_cast<const char* const*>(point1)[0];
    return nullptr;
}

} // namespace

int pxedSSGet(const char* modeText, const void* point1, const void* point2, const PxResBuf* filter,
              PxName selectionSet) {
    if (selectionSet == nullptr)
        return PxEd::kRejected;
    std::optional<SelectionMode> mode = parseMode(modeText);
    VstlSelectionFilter selectionFilter(filter);
    if (!mode || !selectionFilter.isValid() || pointsMissing(*mode, point1, point2))
        return PxEd::kRejected;
    bool usersOwn = mode->method.empty() && (point1 == nullptr || mode->prompts);
    const char* keywords =
        mode->keywords && point2 != nullptr ? static_cast<const char*>(point2) : nullptr;
    PxArray<PxGePoint3d> points = notifiedPoints(*mode, point1, point2);
    pxedCurrentInputContext()->notify([&](PxEdInputContextReactor& reactor) {
        reactor.beginSSGet(notifiedPrompt(*mode, point1), 0, keywords,
                           usersOwn ? nullptr : modeText, points, filter);
    });
    VstlIdList selected;
    int reply = runSelection(*mode, point1, point2, selectionFilter, selected);
    if (reply == PxEd::kNormal)
        vstlSelectionSets().create(selected, selectionSet);
    PxArray<PxDbObjectId> ids;
    for (PxDbObjectId id : selected)
        ids.append(id);
    pxedCurrentInputContext()->notify(
        [&](PxEdInputContextReactor& reactor) { reactor.endSSGet(reply, ids); });
    return reply;
}

int pxedSSFree(const PxName selectionSet) {
    return vstlSelectionSets().free(selectionSet) ? PxEd::kNormal : PxEd::kError;
}

int pxedSSLength(const PxName selectionSet, long* length) {
    const VstlIdList* set = vstlSelectionSets().find(selectionSet);
    if (set == nullptr || length == nullptr)
        return PxEd::kError;
    *length = static_cast<long>(set->size());
    return PxEd::kNormal;
}

int pxedSSName(const PxName selectionSet, long index, PxName entity) {
    const VstlIdList* set = vstlSelectionSets().find(selectionSet);
    if (set == nullptr || entity == nullptr || index < 0 ||
        static_cast<size_t>(index) >= set->size())
        return PxEd::kError;
    PxName name = {0, 0};
    if (pxdbGetVezName(name, (*set)[static_cast<size_t>(index)]) != Vstl::eOk)
        return PxEd::kError;
    entity[0] = name[0];
    entity[1] = name[1];
    return PxEd::kNormal;
}

int pxedSSAdd(const PxName entity, const PxName selectionSet, PxName result) {
    if (result == nullptr)
        return PxEd::kRejected;
    VstlSelectionSets& sets = vstlSelectionSets();
    PxDbObjectId id;
    if (entity != nullptr && pxdbGetObjectId(id, entity) != Vstl::eOk)
        return PxEd::kError;
    if (selectionSet == nullptr) {
        sets.create(entity == nullptr ? VstlIdList{} : VstlIdList{id}, result);
        return PxEd::kNormal;
    }
    VstlIdList* set = sets.find(selectionSet);
    if (set == nullptr)
        return PxEd::kError;
    if (entity != nullptr && std::find(set->begin(), set->end(), id) == set->end())
        set->push_back(id);
    result[0] = selectionSet[0];
    result[1] = selectionSet[1];
    return PxEd::kNormal;
}

int pxedSSDel(const PxName entity, const PxName selectionSet) {
    VstlIdList* set = vstlSelectionSets().find(selectionSet);
    PxDbObjectId id;
    if (set == nullptr || entity == nullptr || pxdbGetObjectId(id, entity) != Vstl::eOk)
        return PxEd::kError;
    auto it = std::find(set->begin(), set->end(), id);
    if (it == set->end())
        return PxEd::kError;
    set->erase(it);
    return PxEd::kNormal;
}

// Replaces the callback without handing back the old one; a caller that wants to restore it has to
// fetch it with the getter first. Null clears it.
int pxedSSSetKwordCallbackPtr(PxEdSSCallback callback) {
    keywordCallback() = callback;
    return PxEd::kNormal;
}
int pxedSSGetKwordCallbackPtr(PxEdSSCallback* callback) {
    if (callback == nullptr)
        return PxEd::kRejected;
    *callback = keywordCallback();
    return PxEd::kNormal;
}
// Follows the same rules as the keyword setter, and the stored callback is used only by modes with
// ":?".
int pxedSSSetOtherCallbackPtr(PxEdSSCallback callback) {
    otherCallback() = callback;
    return PxEd::kNormal;
}
int pxedSSGetOtherCallbackPtr(PxEdSSCallback* callback) {
    if (callback == nullptr)
        return PxEd::kRejected;
    *callback = otherCallback();
    return PxEd::kNormal;
}
