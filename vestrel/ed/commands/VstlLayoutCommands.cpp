// LAYOUT: lists, makes current, creates, copies, renames and deletes the layouts of the
// drawing through the host's layout manager.
#include "ed/commands/VstlEditorCommands.h"

#include "PxDbDatabase.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbLayout.h"
#include "PxDbLayoutManager.h"
#include "PxDbMain.h"
#include "PxEdInput.h"
#include "PxUtPrintf.h"
#include "base/VstlText.h"
#include "ed/commands/VstlCommandSupport.h"

#include <cstdio>
#include <iterator>
#include <optional>
#include <string>

namespace {

// Size in bytes of the buffer askLayoutName hands to the host's string input. The call receives it
// as sizeof name, so changing the constant changes the limit along with the buffer.
constexpr size_t kNameLength = 256;

// Fetched again on every use instead of being kept, so the commands below hold no manager pointer
// between calls.
PxDbLayoutManager* manager() {
    return pxdbHostApplicationServices()->layoutManager();
}

// Used as the default answer by Set, Copy, Delete and Rename, and by the listing to mark one
// entry. The result is a std::string of its own, so it stays usable while the manager is called
// again.
std::string currentLayout(const PxDbDatabase* database) {
    return manager()->findActiveLayout(true, database);
}

// A layout name; RETURN takes the default when there is one. nullopt on cancel or an empty
// answer without a default.
std::optional<std::string> askLayoutName(const std::string& question, const std::string& fallback) {
    // With the question "Enter layout to rename" and the fallback "Layout1" the prompt reads
    // "Enter layout to rename <Layout1>: ". With an empty fallback it ends in a plain ": ", which
    // tells the user that RETURN has nothing to take.
    std::string prompt = "\n" + question;
    prompt += fallback.empty() ? ": " : " <" + fallback + ">: ";
    char name[kNameLength];
    int reply = pxedGetString(1, prompt.c_str(), name, sizeof name);
    // RETURN on its own comes back as kNone and has to get past this test, since it is how the
    // default is chosen. Every other reply except kNormal ends the question.
    if (reply != PxEd::kNormal && reply != PxEd::kNone)
        return std::nullopt;
    // On kNone the buffer is not read at all. A typed answer is trimmed first, so one made only of
    // blanks counts as empty and takes the fallback too.
    std::string answer = reply == PxEd::kNone ? "" : vstlTrim(name);
    if (answer.empty())
        answer = fallback;
    // Still empty here means there was no fallback either. Callers can therefore rely on a
    // returned name never being empty.
    if (answer.empty())
        return std::nullopt;
    return answer;
}

// The layout's own spelling of a name typed in any case.
std::string properName(const std::string& typed, const PxDbDatabase* database) {
    PxDbLayout* layout = nullptr;
    // A name that cannot be looked up or opened is handed back as typed. The caller goes on with
    // it, and the manager's own refusal then names what the user entered.
    if (pxdbOpenObject(layout, manager()->findLayoutNamed(typed.c_str(), database),
                       PxDb::kForRead) != Vstl::eOk)
        return typed;
    const char* name = nullptr;
    layout->getLayoutName(name);
    // The name is copied into a string before close(), because the pointer comes from the open
    // layout object.
    std::string proper = name == nullptr ? typed : name;
    layout->close();
    return proper;
}

// The manager's refusals in words.
void reportRefusal(Vstl::ErrorStatus es, const std::string& name) {
    // Callers pass the one name the message should blame. Operations that take two names choose
    // between them by status before calling, because this function cannot tell source from target.
    switch (es) {
    case Vstl::eLayoutNotFound:
        pxutPrintf("\nLayout \"%s\" not found.", name.c_str());
        break;
    case Vstl::eDuplicateKey:
        pxutPrintf("\nLayout \"%s\" already exists.", name.c_str());
        break;
    case Vstl::eInvalidLayout:
        pxutPrintf("\nInvalid layout name or operation for \"%s\".", name.c_str());
        break;
    default:
        pxutPrintf("\nThe layout could not be changed: %s.", vstlErrorStatusText(es));
        break;
    }
}

void listLayouts(PxDbDatabase* database) {
    PxArray<CString> names;
    manager()->getLayoutNames(names, database);
    // Both sides of the comparison are in upper case, so the mark does not depend on how either
    // name is spelled. The current name is converted once, outside the loop.
    const std::string current = vstlToUpper(currentLayout(database));
    pxutPrintf("\nLayouts:");
    for (int i = 0; i < names.length(); ++i) {
        const char* name = names[i];
        pxutPrintf("\n  %s%s", name, vstlToUpper(name) == current ? " (current)" : "");
    }
}

void setLayout(PxDbDatabase* database) {
    std::optional<std::string> name =
        askLayoutName("Enter layout to make current", currentLayout(database));
    if (!name)
        return;
    // No lookup comes first: an unknown name is passed on as typed, and the manager's status
    // decides what is reported. Success prints nothing.
    if (Vstl::ErrorStatus es = manager()->setCurrentLayout(name->c_str(), database);
        es != Vstl::eOk)
        reportRefusal(es, *name);
}

// The first "LayoutN" the drawing does not have.
std::string freeLayoutName(const PxDbDatabase* database) {
    // Counts up from 1 and stops at the first gap. With Layout1 and Layout3 in the drawing it
    // returns Layout2. The loop has no upper bound, as some number is free in any real drawing.
    for (int n = 1;; ++n) {
        std::string name = vstlFormat("Layout%d", n);
        if (!manager()->layoutExists(name.c_str(), database))
            return name;
    }
}

void newLayout(PxDbDatabase* database) {
    // The free name is worked out before the question is asked, so RETURN alone creates a layout.
    // A name the user types is not tested here; a clash comes back as a status from createLayout.
    std::optional<std::string> name =
        askLayoutName("Enter name of new layout", freeLayoutName(database));
    if (!name)
        return;
    // createLayout fills in both ids, but this command reports by name and needs neither.
    PxDbObjectId layoutId;
    PxDbObjectId blockId;
    Vstl::ErrorStatus es = manager()->createLayout(name->c_str(), layoutId, blockId, database);
    if (es != Vstl::eOk)
        reportRefusal(es, *name);
    else
        pxutPrintf("\nLayout \"%s\" created.", name->c_str());
}

void copyLayout(PxDbDatabase* database) {
    std::optional<std::string> source =
        askLayoutName("Enter name of layout to copy", currentLayout(database));
    if (!source)
        return;
    // Taken in the drawing's own spelling before the suggestion is built, so typing "plan" for a
    // layout called "Plan" suggests "Plan (2)".
    source = properName(*source, database);
    std::string suggestion = *source + " (2)";
    // The first suggestion is already number 2, so the search goes on from 3. If "Plan (2)"
    // exists, "Plan (3)" is tried next, until a name is free.
    for (int n = 3; manager()->layoutExists(suggestion.c_str(), database); ++n)
        suggestion = vstlFormat("%s (%d)", source->c_str(), n);
    std::optional<std::string> target = askLayoutName("Enter layout name for copy", suggestion);
    if (!target)
        return;
    // Not found can only concern the source, since the target is not expected to exist. The other
    // statuses, such as a duplicate name, are reported against the target.
    if (Vstl::ErrorStatus es = manager()->copyLayout(source->c_str(), target->c_str(), database);
        es != Vstl::eOk)
        reportRefusal(es, es == Vstl::eLayoutNotFound ? *source : *target);
    else
        pxutPrintf("\nLayout \"%s\" copied to \"%s\".", source->c_str(), target->c_str());
}

void deleteLayout(PxDbDatabase* database) {
    std::optional<std::string> name =
        askLayoutName("Enter name of layout to delete", currentLayout(database));
    if (!name)
        return;
    name = properName(*name, database);
    // Compared in upper case, so the test also holds when properName could not open the layout and
    // returned the text as typed, for example "model".
    if (vstlToUpper(*name) == "MODEL") {
        pxutPrintf("\nThe Model layout cannot be deleted.");
        return;
    }
    Vstl::ErrorStatus es = manager()->deleteLayout(name->c_str(), database);
    // Caught before reportRefusal, whose wording for this status is general. Model has been turned
    // away above, so the refusal is explained here as the rule about paper space layouts.
    if (es == Vstl::eInvalidLayout)
        pxutPrintf("\nA drawing keeps at least one paper space layout.");
    else if (es != Vstl::eOk)
        reportRefusal(es, *name);
    else
        pxutPrintf("\nLayout \"%s\" deleted.", name->c_str());
}

void renameLayout(PxDbDatabase* database) {
    std::optional<std::string> from =
        askLayoutName("Enter layout to rename", currentLayout(database));
    if (!from)
        return;
    from = properName(*from, database);
    // Tested before the new name is asked for, so the user does not answer a second question for
    // nothing.
    if (vstlToUpper(*from) == "MODEL") {
        pxutPrintf("\nThe Model layout cannot be renamed.");
        return;
    }
    // The empty fallback means there is no default: RETURN gives nullopt and leaves the layout as
    // it was.
    std::optional<std::string> to = askLayoutName("Enter new layout name", "");
    if (!to)
        return;
    if (Vstl::ErrorStatus es = manager()->renameLayout(from->c_str(), to->c_str(), database);
        es != Vstl::eOk)
        reportRefusal(es, es == Vstl::eLayoutNotFound ? *from : *to);
    else
        pxutPrintf("\nLayout \"%s\" renamed to \"%s\".", from->c_str(), to->c_str());
}

// Ties an option keyword to the function that carries it out. Each handler takes the database,
// asks its own questions and reports its own result, so layout() only has to choose.
struct LayoutOption {
    const char* keyword;
    void (*run)(PxDbDatabase*);
};

const LayoutOption kLayoutOptions[] = {
    {"Copy", copyLayout},     {"Delete", deleteLayout}, {"New", newLayout},
    {"Rename", renameLayout}, {"Set", setLayout},       {"?", listLayouts},
};

void layout() {
    PxDbDatabase* database = vstlCurrentDatabase();
    if (database == nullptr)
        return;
    char option[32] = "Set";
    // These words must agree with the keywords in kLayoutOptions letter for letter, because the
    // dispatch below compares exactly. A new option needs an entry in both places and in the
    // prompt.
    pxedInitGet(0, "Copy Delete New Rename Set ?");
    int reply = pxedGetKword("\nEnter layout option [Copy/Delete/New/Rename/Set/?] <Set>: ", option,
                             sizeof option);
    // RETURN means Set. The buffer is written again here, so the choice does not rest on what the
    // input call left in it.
    if (reply == PxEd::kNone)
        std::snprintf(option, sizeof option, "Set");
    else if (reply != PxEd::kNormal)
        return;
    for (const LayoutOption& choice : kLayoutOptions) {
        if (std::string(option) == choice.keyword) {
            choice.run(database);
            return;
        }
    }
}

// All the options run under this single modal command; none has a command name of its own.
const VstlHostCommandEntry kLayoutCommands[] = {
    {"LAYOUT", PxRx::kCmdModal, layout},
};

} // namespace

void vstlRegisterLayoutCommands() {
    vstlAddHostCommands(kVstlHostCommandGroup, kLayoutCommands, std::size(kLayoutCommands));
}
