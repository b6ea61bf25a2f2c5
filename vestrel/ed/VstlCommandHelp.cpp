/*
 * Answers HELP and ? and proposes a name for a mistyped command. vstlRegisterHelpCommands hands
 * the texts of kHostCommandHelp to the command stack, and help() later reads them from the
 * commands there, not from the table, so commands of other groups are listed in the same way. The
 * stack is walked afresh for each listing and each suggestion, so commands added or undefined in
 * the meantime are taken into account.
 */
#include "ed/VstlCommandHelp.h"

#include "PxEdCommandStack.h"
#include "PxUtPrintf.h"
#include "base/VstlText.h"
#include "ed/VstlCommandLine.h"
#include "ed/VstlHostCommands.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>

namespace {

struct HostCommandHelp {
    const char* name;
    const char* summary;
    // Empty, not null, when there are none: describe() looks at the first character to decide
    // whether to print an options line.
    const char* options;
};

// The host's commands, as HELP describes them.
const HostCommandHelp kHostCommandHelp[] = {
    {"ARC", "Draws an arc through three points.", ""},
    {"AREA", "Measures the area and perimeter of points or of a closed object.", "Object"},
    {"ARRAY", "Copies objects in rows and columns, or around a centre.",
     "Rectangular (rows, columns, spacings), Polar (centre, items, angle, rotate)"},
    {"AUDIT", "Checks the drawing for errors and fixes them on request.", "fix: Yes, No"},
    {"CHPROP", "Changes the layer, colour, linetype and lineweight of objects.",
     "Color, LAyer, LType, LWeight"},
    {"BLOCK", "Defines a block from chosen objects.", "name, base point, objects"},
    {"CHECKIN", "Brings the checked-out copy back into its block.", "Save, Discard"},
    {"CHECKOUT", "Copies a block reference's block into the current space to edit.", ""},
    {"CIRCLE", "Draws a circle by centre and radius.", ""},
    {"CLOSE", "Closes the current drawing, offering to save it when it changed.", ""},
    {"CONTEXTMENU", "Shows the context menus that modules added.", ""},
    {"COPY", "Copies objects by a base point and second points.", ""},
    {"DIST", "Measures the distance and angle between two points.", ""},
    {"DXFIN", "Reads a DXF file as a new drawing.", ""},
    {"DXFOUT", "Writes the current drawing as a DXF file.", ""},
    {"ERASE", "Erases objects.", ""},
    {"EXPORTSVG", "Writes the current space as an SVG picture.", ""},
    {"HELP", "Lists every command, or describes one.", "a command name"},
    {"ID", "Shows a point's coordinates.", ""},
    {"INSERT", "Inserts a block, or a drawing file as a block.",
     "block or file name, insertion point, scale factor, rotation angle"},
    {"LAYER", "Makes and sets layers and their state.",
     "?, Make, Set, New, ON, OFF, Color, Freeze, Thaw, LOck, Unlock"},
    {"LAYOUT", "Works with the drawing's layouts.", "Copy, Delete, New, Rename, Set, ?"},
    {"LINE", "Draws lines from point to point.", "Undo"},
    {"LIST", "Lists the chosen objects' properties.", ""},
    {"MIRROR", "Mirrors objects about a line.", "Erase source objects: Yes, No"},
    {"MOVE", "Moves objects by a base point and a second point.", ""},
    {"MSPACE", "Works inside a paper-space viewport.", ""},
    {"MVIEW", "Makes a viewport in paper space.", "ON, OFF, corners"},
    {"NEW", "Starts a new drawing.", ""},
    {"OPEN", "Opens a drawing (.dwg or .dxf).", ""},
    {"OPTIONS", "Shows the host's options dialog.", ""},
    {"OSNAP", "Sets the running object snaps.",
     "END, MID, CEN, NOD, QUA, INT, INS, PER, TAN, NEA, NONE"},
    {"PLINE", "Draws a polyline.", "Close, Undo"},
    {"POINT", "Draws a point.", ""},
    {"PROPERTIES", "Changes the layer, colour, linetype and lineweight of objects.",
     "Color, LAyer, LType, LWeight"},
    {"PSELECT", "Chooses the pick-first set that the next command uses.", ""},
    {"PSPACE", "Goes back from a viewport to the sheet.", ""},
    {"PURGE", "Removes unused blocks, layers, linetypes and styles.", "names, verify each"},
    {"QUIT", "Leaves the host, offering to save each changed drawing.", ""},
    {"REDO", "Does again what the last U or UNDO undid.", ""},
    {"ROTATE", "Rotates objects about a base point.", ""},
    {"SAVE", "Saves the current drawing.", ""},
    {"SAVEAS", "Saves the current drawing under a new name.", ""},
    {"SCALE", "Scales objects about a base point.", ""},
    {"SCRIPT", "Runs a script file's lines as if they were typed.", "the script's file"},
    {"SELECT", "Chooses objects as the previous selection set.", ""},
    {"SETVAR", "Shows or sets a system variable.", "a variable name, ? for the list"},
    {"TEXT", "Writes a line of text.", "start point, height, rotation angle, text"},
    {"U", "Undoes the last command.", ""},
    {"UCS", "Sets the user coordinate system.", "World, Origin, Z, 3point, View"},
    {"UNDO", "Undoes commands.", "a count, Auto, Control, BEgin, End, Mark, Back"},
    {"VIEW", "Saves and restores named views.", "?, Delete, Restore, Save"},
    {"WBLOCK", "Writes a block, the drawing or chosen objects to a drawing file.",
     "a block name, = (the block of the same name), * (the whole drawing)"},
    {"ZEVLOAD", "Loads a module.", "the module's file"},
    {"ZEVUNLOAD", "Unloads a module.", "the module's name"},
    {"ZOOM", "Changes the view's size and centre.",
     "All, Center, Extents, Previous, Window, a scale factor"},
};

// The commands group by group, each group's sorted by the name the user types.
std::map<std::string, std::vector<const PxEdCommand*>> commandsByGroup() {
    // The map puts the groups in name order. The pointers are to commands on the stack, not
    // copies, so the result is for use at once and not for keeping.
    std::map<std::string, std::vector<const PxEdCommand*>> groups;
    std::unique_ptr<PxEdCommandIterator> it(pxedRegCmds()->iterator());
    for (; !it->done(); it->next()) {
        // A group's entry is made only for a command that passes this test, so a group whose
        // commands are all undefined gets no heading.
        if (!it->command()->isUndefined())
            groups[it->commandGroup()].push_back(it->command());
    }
    for (auto& [group, commands] : groups) {
        // Upper case on both sides keeps case from affecting the order; a plain comparison would
        // put small letters after Z.
        std::sort(commands.begin(), commands.end(), [](const auto* a, const auto* b) {
            return vstlToUpper(a->localName()) < vstlToUpper(b->localName());
        });
    }
    return groups;
}

void listEveryCommand() {
    for (const auto& [group, commands] : commandsByGroup()) {
        pxutPrintf("\nCommands of %s:", group.c_str());
        // Names are padded to 22 characters so that the summaries line up; a longer name is not
        // cut and pushes its summary to the right.
        for (const PxEdCommand* command : commands)
            pxutPrintf("\n  %-22s %s", command->localName(), command->helpSummary());
    }
    pxutPrintf("\nType HELP and a command's name to read about one command.");
}

void describe(const PxEdCommand& command) {
    pxutPrintf("\n%s", command.localName());
    // The global name is added only when it differs by more than case: a local LIGNE for LINE
    // prints as LIGNE (global name LINE).
    if (!vstlEqualsNoCase(command.localName(), command.globalName()))
        pxutPrintf(" (global name %s)", command.globalName());
    pxutPrintf(", group %s: %s", command.groupName(), command.helpSummary());
    if (*command.helpOptions() != '\0')
        pxutPrintf("\n  Options: %s", command.helpOptions());
}

// HELP alone lists everything; a name typed after it on the same line asks about one command.
void help() {
    // Checked before reading, so that a bare HELP does not stop at a prompt.
    if (!vstlCommandLine().hasQueuedInput()) {
        listEveryCommand();
        return;
    }
    std::string name;
    // A reply that is not text also ends in the full list.
    if (vstlCommandLine().read("\nCommand name: ", name) != VstlCommandLine::Reply::kText) {
        listEveryCommand();
        return;
    }
    if (const PxEdCommand* command = pxedRegCmds()->lookupTypedCmd(name.c_str())) {
        describe(*command);
        return;
    }
    // Worked out only after the lookup fails, as it compares the name with every typeable one.
    std::string suggestion = vstlSuggestCommandName(name);
    pxutPrintf("\nUnknown command \"%s\".", vstlToUpper(name).c_str());
    if (!suggestion.empty())
        pxutPrintf(" Did you mean %s?", suggestion.c_str());
}

const VstlHostCommandEntry kHelpCommands[] = {
    {"HELP", PxRx::kCmdModal | PxRx::kCmdSession | PxRx::kCmdNoUndoMarker, help},
    {"?", PxRx::kCmdModal | PxRx::kCmdSession | PxRx::kCmdNoUndoMarker, help},
};

// Edits that turn one name into the other, letters compared without case.
size_t editDistance(const std::string& a, const std::string& b) {
    // Levenshtein distance with a single row kept: before round i, row[j] is the cost of turning
    // the first i - 1 letters of a into the first j of b. For LNE and LINE the rows run 0 1 2 3 4,
    // then 1 0 1 2 3, then 2 1 1 1 2, then 3 2 2 2 1, so the distance is 1.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        // The value up and to the left, saved before row[0] is overwritten.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // Kept because the next column needs this old value as its diagonal.
            size_t above = row[j];
            // The casts matter: std::toupper is undefined for most negative values, which a plain
            // char outside ASCII may have.
            bool same = std::toupper(static_cast<unsigned char>(a[i - 1])) ==
                        std::toupper(static_cast<unsigned char>(b[j - 1]));
            // The cheapest of dropping a letter of a, inserting one of b, or replacing one, which
            // is free when the letters match.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

void vstlRegisterHelpCommands() {
    vstlAddHostCommands(kVstlHostCommandGroup, kHelpCommands, std::size(kHelpCommands));
    for (const HostCommandHelp& entry : kHostCommandHelp)
        pxedSetCommandHelp(kVstlHostCommandGroup, entry.name, entry.summary, entry.options);
    // ? has no row in the table, so its text is set here; it repeats HELP's, and the two should
    // change together.
    pxedSetCommandHelp(kVstlHostCommandGroup, "?", "Lists every command, or describes one.",
                       "a command name");
}

std::string vstlSuggestCommandName(const std::string& typed) {
    std::string best;
    // Up to three letters allow one edit, since two would turn them into a great many other short
    // names. Longer input allows two, enough for a swap such as MVOE for MOVE.
    size_t bestDistance = typed.size() <= 3 ? 1 : 2;
    for (const std::string& name : vstlTypeableCommandNames()) {
        size_t distance = editDistance(typed, name);
        // The first candidate may sit right at the limit; a later one must be strictly closer. The
        // names come sorted, so a tie goes to the earlier one, and with none near enough the
        // result is empty.
        if (distance <= bestDistance && (best.empty() || distance < bestDistance)) {
            best = name;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<std::string> vstlTypeableCommandNames() {
    std::vector<std::string> names;
    std::unique_ptr<PxEdCommandIterator> it(pxedRegCmds()->iterator());
    for (; !it->done(); it->next()) {
        const PxEdCommand* command = it->command();
        if (command->isUndefined())
            continue;
        names.push_back(command->localName());
        // Both names are candidates, but a global name equal except for case would only repeat the
        // local one.
        if (!vstlEqualsNoCase(command->localName(), command->globalName()))
            names.push_back(command->globalName());
    }
    auto lessNoCase = [](const std::string& a, const std::string& b) {
        return vstlToUpper(a) < vstlToUpper(b);
    };
    // std::unique removes only neighbours, so the sort must first bring names that differ in case
    // together. Which spelling survives is not fixed, as std::sort does not keep the order of
    // equals.
    std::sort(names.begin(), names.end(), lessNoCase);
    names.erase(std::unique(names.begin(), names.end(),
                            [](const std::string& a, const std::string& b) {
                                return vstlEqualsNoCase(a, b);
                            }),
                names.end());
    return names;
}
