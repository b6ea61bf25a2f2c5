/*
 * Runs a command line loop that builds a selection from typed replies. run() reads a reply and
 * handle() routes it to a caller's callback, a point pick or a standard option; these ask for
 * further points where needed and query the picker. What they find goes through take(), which
 * filters it, saves the selection for Undo and then adds or removes. The ordered list selection_
 * and the counts in held_ describe the same selection and have to change together. A cancel at a
 * nested prompt travels back as a Step and ends the whole dialogue.
 */
#include "ed/VstlSelectDialogue.h"

#include "PxDbMain.h"
#include "PxResBuf.h"
#include "base/VstlText.h"
#include "ed/VstlCommandLine.h"
#include "ed/VstlCommandProcessor.h"
#include "ed/VstlInputState.h"
#include "ed/VstlUcs.h"
#include "ed/VstlView.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace {

// option() compares against these exact spellings, so a word changed here has to change there too.
constexpr const char* kOptions = "Window Last Crossing BOX ALL Fence WPolygon CPolygon Add Remove "
                                 "Previous Undo";
constexpr const char* kInvalid =
    "\n*Invalid selection*\nExpects a point or "
    "Window/Last/Crossing/BOX/ALL/Fence/WPolygon/CPolygon/Add/Remove/Previous/Undo";

const VstlKeywordList& standardOptions() {
    static const VstlKeywordList options(kOptions);
    return options;
}

// A point typed at a selection prompt; relative input is from the last point.
std::optional<VstlPoint3> readPoint(const std::string& reply) {
    // The last point moves only when the text parses, so a mistyped reply does not disturb the
    // base for later relative input.
    std::optional<VstlPoint3> point = vstlParsePoint(reply, vstlInputState().lastPoint);
    if (point)
        vstlInputState().lastPoint = *point;
    return point;
}

// A point of the user's UCS on the plane the drawing window shows.
PxGePoint2d flat(const VstlPoint3& point) {
    return vstlUcsPointToView(point);
}

// Asks until a point, RETURN or cancel comes.
enum class PointReply { kPoint, kEmpty, kCancel, kUndo };
// Notes a cancel with the command processor itself, so callers only pass the result on and do not
// report it a second time.
PointReply askPoint(const char* prompt, VstlPoint3& point, bool undoAllowed) {
    for (;;) {
        std::string reply;
        switch (vstlCommandLine().read(prompt, reply)) {
        case VstlCommandLine::Reply::kCancel:
            vstlCommandProcessor().noteCancelled();
            return PointReply::kCancel;
        case VstlCommandLine::Reply::kEmpty:
            return PointReply::kEmpty;
        case VstlCommandLine::Reply::kText:
            break;
        }
        // Checked before the text is parsed as a point. Only the single letter counts, in either
        // case, and only where the caller has a point to take back.
        if (undoAllowed && vstlToUpper(reply) == "U")
            return PointReply::kUndo;
        if (std::optional<VstlPoint3> typed = readPoint(reply)) {
            point = *typed;
            return PointReply::kPoint;
        }
        vstlCommandLine().write("\nInvalid point.");
    }
}

} // namespace

// The picker and the previous selection are held by reference and have to outlive the dialogue;
// the options are moved in.
VstlSelectDialogue::VstlSelectDialogue(const VstlPicker& picker, const VstlIdList& previous,
                                       VstlSelectOptions options)
    : picker_(picker), previous_(previous), options_(std::move(options)) {}

bool VstlSelectDialogue::run() {
    for (;;) {
        // Chosen anew on each pass, because Add and Remove switch the mode between prompts.
        const std::string& prompt = removing_ ? options_.removePrompt : options_.selectPrompt;
        std::string reply;
        switch (vstlCommandLine().read(prompt, reply)) {
        case VstlCommandLine::Reply::kCancel:
            vstlCommandProcessor().noteCancelled();
            // The selection gathered so far is not cleared on cancel, so the caller has to go by
            // the return value.
            return false;
        case VstlCommandLine::Reply::kEmpty:
            return true;
        case VstlCommandLine::Reply::kText:
            break;
        }
        switch (handle(reply)) {
        case Step::kCancel:
            return false;
        case Step::kDone:
            return true;
        case Step::kContinue:
            break;
        }
        // A miss keeps a single selection asking. Only take() in add mode sets the flag, so
        // removing something does not end the dialogue.
        if (options_.single && foundSomething_)
            return true;
    }
}

// The order of the tests decides who gets a reply: the caller's keywords come before points and
// standard options, so a keyword spelled like a standard option hides it. The other callback sees
// only what nothing else claimed.
VstlSelectDialogue::Step VstlSelectDialogue::handle(const std::string& reply) {
    if (options_.keywordCallback != nullptr) {
        std::optional<std::string> keyword = options_.keywords.match(reply);
        // With a callback but an empty keyword list, text that is neither a standard option nor a
        // point is handed over as typed.
        if (keyword || (options_.keywords.isEmpty() && !standardOptions().match(reply) &&
                        !vstlParsePoint(reply, vstlInputState().lastPoint)))
            return callback(options_.keywordCallback, keyword ? *keyword : reply);
    }
    // Only tests the text and leaves the last point alone; pickAt() parses it again and moves the
    // last point then.
    if (vstlParsePoint(reply, vstlInputState().lastPoint))
        return pickAt(reply);
    if (!options_.pointsOnly) {
        if (std::optional<std::string> name = standardOptions().match(reply))
            return option(*name);
    }
    if (options_.otherCallback != nullptr)
        return callback(options_.otherCallback, reply);
    vstlCommandLine().write(kInvalid);
    return Step::kContinue;
}

VstlSelectDialogue::Step VstlSelectDialogue::option(const std::string& name) {
    if (name == "Window")
        return window(false);
    if (name == "Crossing")
        return window(true);
    if (name == "BOX") {
        VstlPoint3 first{};
        PointReply reply = askPoint("\nSpecify first corner: ", first, false);
        if (reply == PointReply::kCancel)
            return Step::kCancel;
        // RETURN in place of a corner drops the option and goes back to the main prompt, with the
        // selection unchanged.
        if (reply != PointReply::kPoint)
            return Step::kContinue;
        VstlPoint3 second{};
        reply = askPoint("\nSpecify opposite corner: ", second, false);
        if (reply == PointReply::kCancel)
            return Step::kCancel;
        if (reply != PointReply::kPoint)
            return Step::kContinue;
        // The direction picks the mode: a first corner at x = 8 and a second at x = 3 make a
        // crossing, the reverse a window. Equal x values count as a window.
        VstlRegionMode mode =
            second[0] < first[0] ? VstlRegionMode::kCrossing : VstlRegionMode::kWindow;
        take(picker_.inPolygon(VstlPicker::rectangle(flat(first), flat(second)), mode));
        return Step::kContinue;
    }
    if (name == "WPolygon")
        return polygon(false);
    if (name == "CPolygon")
        return polygon(true);
    if (name == "Fence")
        return fence();
    if (name == "ALL") {
        take(picker_.all());
    } else if (name == "Last") {
        PxDbObjectId last = picker_.last();
        // With no last entity an empty list is still passed on, so the user reads "0 found".
        take(last.isNull() ? VstlIdList{} : VstlIdList{last});
    } else if (name == "Previous") {
        take(previous_);
    } else if (name == "Remove") {
        // Switching the mode saves no history, so Undo brings back an earlier selection but not an
        // earlier mode.
        removing_ = true;
    } else if (name == "Add") {
        removing_ = false;
    } else if (name == "Undo") {
        if (!history_.empty()) {
            // The saved list is moved out first and its emptied place dropped after. With no
            // history the selection stays as it is and only the total is written.
            restore(std::move(history_.back()));
            history_.pop_back();
        }
        vstlCommandLine().write(vstlFormat("\n%zu total", selection_.size()));
    }
    return Step::kContinue;
}

VstlSelectDialogue::Step VstlSelectDialogue::pickAt(const std::string& reply) {
    std::optional<VstlPoint3> point = readPoint(reply);
    // Dereferenced without a check because handle() has just parsed the same text against the same
    // last point.
    PxGePoint3d pick = vstlUcsPointToWorld(*point);
    VstlIdList hits = picker_.at(pick, vstlCurrentAperture());
    // The picker lists the entity drawn last first, so cutting to one keeps the topmost.
    if (!options_.everything && hits.size() > 1)
        hits.resize(1);
    // When only points are allowed, a miss is reported as nothing found and does not start a box.
    if (!hits.empty() || options_.pointsOnly) {
        take(hits);
        return Step::kContinue;
    }
    // A point on nothing starts a box: to the right a window, to the left a crossing.
    VstlPoint3 corner{};
    // readPoint() has made the first corner the last point, so a relative reply here measures from
    // it.
    PointReply answer = askPoint("\nSpecify opposite corner: ", corner, false);
    if (answer == PointReply::kCancel)
        return Step::kCancel;
    if (answer != PointReply::kPoint)
        return Step::kContinue;
    VstlRegionMode mode =
        flat(corner).x < pick.x ? VstlRegionMode::kCrossing : VstlRegionMode::kWindow;
    take(picker_.inPolygon(VstlPicker::rectangle(flat(*point), flat(corner)), mode));
    return Step::kContinue;
}

VstlSelectDialogue::Step VstlSelectDialogue::window(bool crossing) {
    VstlPoint3 first{};
    PointReply reply = askPoint("\nSpecify first corner: ", first, false);
    if (reply == PointReply::kCancel)
        return Step::kCancel;
    if (reply != PointReply::kPoint)
        return Step::kContinue;
    VstlPoint3 second{};
    reply = askPoint("\nSpecify opposite corner: ", second, false);
    if (reply == PointReply::kCancel)
        return Step::kCancel;
    if (reply != PointReply::kPoint)
        return Step::kContinue;
    take(picker_.inPolygon(VstlPicker::rectangle(flat(first), flat(second)),
                           crossing ? VstlRegionMode::kCrossing : VstlRegionMode::kWindow));
    return Step::kContinue;
}

// Fills points until RETURN. True with an empty list means the user gave up before the first
// point, which callers check before they select; a cancel alone gives false.
bool VstlSelectDialogue::readChain(const char* first, std::vector<PxGePoint2d>& points,
                                   size_t minimum) {
    for (;;) {
        const char* prompt = points.empty() ? first : "\nSpecify endpoint of line or [Undo]: ";
        VstlPoint3 point{};
        // Undo is offered only while there is a point to take back, which keeps pop_back() below
        // from running on an empty list. Once all points are undone the first prompt returns.
        switch (askPoint(prompt, point, !points.empty())) {
        case PointReply::kCancel:
            return false;
        case PointReply::kUndo:
            points.pop_back();
            break;
        case PointReply::kPoint:
            points.push_back(flat(point));
            break;
        case PointReply::kEmpty:
            if (points.size() >= minimum)
                return true;
            if (points.empty())
                return true;
            // A chain that is too short keeps its points and goes on asking: RETURN after two
            // points of a polygon, where the minimum is three, lands here.
            vstlCommandLine().write(vstlFormat("\nSpecify at least %zu points.", minimum));
            break;
        }
    }
}

VstlSelectDialogue::Step VstlSelectDialogue::polygon(bool crossing) {
    std::vector<PxGePoint2d> points;
    if (!readChain("\nFirst polygon point: ", points, 3))
        return Step::kCancel;
    if (!points.empty())
        take(picker_.inPolygon(points,
                               crossing ? VstlRegionMode::kCrossing : VstlRegionMode::kWindow));
    return Step::kContinue;
}

VstlSelectDialogue::Step VstlSelectDialogue::fence() {
    std::vector<PxGePoint2d> points;
    // Two points make the one segment a fence needs at the least.
    if (!readChain("\nFirst fence point: ", points, 2))
        return Step::kCancel;
    if (!points.empty())
        take(picker_.crossedBy(points));
    return Step::kContinue;
}

// The function answers with a chain of result buffers, in which entity names and whole selection
// sets are collected and other types are passed over. Names that resolve to nothing are skipped.
VstlSelectDialogue::Step VstlSelectDialogue::callback(PxEdSSCallback function,
                                                      const std::string& input) {
    PxResBuf* chain = function(input.c_str());
    VstlIdList found;
    for (const PxResBuf* item = chain; item != nullptr; item = item->next) {
        PxDbObjectId id;
        if (item->restype == PxRb::kEntityName &&
            pxdbGetObjectId(id, item->resval.name) == Vstl::eOk)
            found.push_back(id);
        if (item->restype == PxRb::kSelectionSet) {
            if (const VstlIdList* set = vstlSelectionSets().find(item->resval.name))
                found.insert(found.end(), set->begin(), set->end());
        }
    }
    // The chain is released here, once its names have been looked up; found holds ids and does not
    // depend on it.
    pxutRelRb(chain);
    // An answer without entities writes no report and leaves no Undo step, unlike a pick that
    // misses.
    if (!found.empty())
        take(found);
    return Step::kContinue;
}

void VstlSelectDialogue::take(const VstlIdList& found) {
    VstlIdList accepted;
    for (PxDbObjectId id : found)
        if (!options_.accepts || options_.accepts(id))
            accepted.push_back(id);
    // Saved before the change, and read again below as the selection before this step. Each call
    // is one Undo step, even when nothing was accepted.
    history_.push_back(selection_);
    // Counts what passed the filter, including entities already held. With two held, finding three
    // of which one is held reports "3 found (1 duplicate), 4 total", or 5 where duplicates are
    // allowed.
    size_t count = accepted.size();
    std::string report = vstlFormat("\n%zu found", count);
    if (removing_) {
        report += vstlFormat(", %zu removed", remove(accepted));
    } else {
        size_t duplicates = add(accepted);
        if (duplicates > 0)
            report += vstlFormat(" (%zu duplicate)", duplicates);
        foundSomething_ = foundSomething_ || count > 0;
    }
    // The total is worth saying once the selection held something before this step.
    if (count > 0 && (!history_.back().empty() || removing_))
        report += vstlFormat(", %zu total", selection_.size());
    vstlCommandLine().write(report);
}

size_t VstlSelectDialogue::add(const VstlIdList& ids) {
    // Room at once for a large batch (as ALL brings); small ones grow the table as usual.
    if (ids.size() > held_.size())
        held_.reserve(held_.size() + ids.size());
    size_t duplicates = 0;
    for (PxDbObjectId id : ids) {
        // Creates a count of zero for a new id; the branch below then always raises it, so no zero
        // stays behind. An id given twice in one batch counts as a duplicate the second time.
        size_t& held = held_[id];
        if (held > 0)
            ++duplicates;
        if (held == 0 || options_.duplicates) {
            selection_.push_back(id);
            ++held;
        }
    }
    return duplicates;
}

// Works in two passes: the first lowers the counts and notes how many places of each id must go,
// the second drops them from the list in one sweep. Removing A from A, B, A lowers its count from
// 2 to 1 and leaves B, A.
size_t VstlSelectDialogue::remove(const VstlIdList& ids) {
    // Each id removes one place of it, the earliest, as the user would cross it off.
    std::unordered_map<PxDbObjectId, size_t> toRemove;
    size_t removed = 0;
    for (PxDbObjectId id : ids) {
        auto held = held_.find(id);
        // An id not held, or already used up by earlier entries of the same batch, is ignored and
        // not counted.
        if (held == held_.end() || held->second == 0)
            continue;
        if (--held->second == 0)
            held_.erase(held);
        ++toRemove[id];
        ++removed;
    }
    if (removed == 0)
        return 0;
    auto kept = std::remove_if(selection_.begin(), selection_.end(), [&](PxDbObjectId id) {
        auto pending = toRemove.find(id);
        if (pending == toRemove.end() || pending->second == 0)
            return false;
        // Uses up one noted removal, so later places of the same id stay once the tally reaches
        // zero.
        --pending->second;
        return true;
    });
    selection_.erase(kept, selection_.end());
    return removed;
}

void VstlSelectDialogue::restore(VstlIdList selection) {
    selection_ = std::move(selection);
    // The counts are rebuilt from the list, as history keeps only lists: A, B, A gives two for A
    // and one for B.
    held_.clear();
    for (PxDbObjectId id : selection_)
        ++held_[id];
}
