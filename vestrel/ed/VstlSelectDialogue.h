// The "Select objects:" dialogue: the user adds entities by points, windows, polygons,
// fences and the other selection options, removes them again, and ends with RETURN.
#pragma once

#include "PxEdSelectionSet.h"
#include "ed/VstlKeywordList.h"
#include "ed/VstlPicker.h"
#include "ed/VstlSelectionSets.h"

#include <functional>
#include <string>
#include <unordered_map>

struct VstlSelectOptions {
    std::string selectPrompt = "\nSelect objects: ";
    std::string removePrompt = "\nRemove objects: ";
    // Ends after the first selection that finds something.
    bool single = false;
    // Only point picks (and keywords) are taken.
    bool pointsOnly = false;
    // The same entity may be selected more than once.
    bool duplicates = false;
    // A point selects everything under the pick box, not only the entity drawn last.
    bool everything = false;
    // Keywords handed to keywordCallback (its global names); otherInput takes anything else.
    VstlKeywordList keywords;
    PxEdSSCallback keywordCallback = nullptr;
    PxEdSSCallback otherCallback = nullptr;
    // Whether an entity may join the selection (filters, locked layers).
    std::function<bool(PxDbObjectId)> accepts;
};

class VstlSelectDialogue {
public:
    VstlSelectDialogue(const VstlPicker& picker, const VstlIdList& previous,
                       VstlSelectOptions options);

    // Runs the dialogue; false when the user cancelled.
    bool run();
    const VstlIdList& selection() const { return selection_; }

private:
    enum class Step { kContinue, kDone, kCancel };

    Step handle(const std::string& reply);
    Step option(const std::string& name);
    Step pickAt(const std::string& reply);
    Step window(bool crossing);
    Step polygon(bool crossing);
    Step fence();
    Step callback(PxEdSSCallback function, const std::string& input);
    // Asks for a chain of points until RETURN; false when cancelled.
    bool readChain(const char* first, std::vector<PxGePoint2d>& points, size_t minimum);
    // Adds (or in remove mode removes) the found entities and reports the count.
    void take(const VstlIdList& found);
    // Adds the ids (each once unless duplicates are allowed); returns how many were held.
    size_t add(const VstlIdList& ids);
    // Removes one place of each id held; returns how many were removed.
    size_t remove(const VstlIdList& ids);
    // Goes back to an earlier selection.
    void restore(VstlIdList selection);

    const VstlPicker& picker_;
    const VstlIdList& previous_;
    VstlSelectOptions options_;
    VstlIdList selection_;
    // How often each id is held in the selection.
    std::unordered_map<PxDbObjectId, size_t> held_;
    // The selection before each step, for Undo.
    std::vector<VstlIdList> history_;
    bool removing_ = false;
    bool foundSomething_ = false;
};
