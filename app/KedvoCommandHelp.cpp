/*
 * Keeps a fixed table of help texts and hands each row to the host under the group name the caller
 * gives. The table registers no command itself; it only attaches text to names, so a row has to
 * carry the same global name as the command it describes.
 */
#include "app/KedvoCommandHelp.h"

#include "PxEdCommandStack.h"

namespace {

// One row of help, made of string literals that last as long as the module is loaded.
struct CommandHelp {
    const char* globalName;
    const char* summary;
    // What the command accepts at its prompt, such as "Done" or "a handle"; an empty string when
    // the row lists nothing.
    const char* options;
};

const CommandHelp kCommandHelp[] = {
    {"KedvoSnoop", "A menu of the browsers and tests.", ""},
    {"KedvoSnoopEnts", "Browses the entities you select, class section by class section.", ""},
    {"KedvoSnoopNents", "Browses entities picked one by one inside blocks.", "Done"},
    {"KedvoSnoopEd", "Browses documents, runtime classes, commands and host services.", ""},
    {"KedvoSnoopDb", "Browses the drawing's symbol tables, dictionaries and header variables.", ""},
    {"KedvoSnoopServices", "Lists the registered services.", ""},
    {"KedvoSnoopSysRegistry", "Browses the host's system registry.", ""},
    {"KedvoSnoopHandle", "Browses the object of a handle, erased or not.", "a handle"},
    {"KedvoReactors", "Switches the monitors of the host's notifications on and off.", ""},
    {"KedvoMonitorLog", "Shows the monitors' lines as records, filtered, counted and saved.", ""},
    {"KedvoAbout", "Shows the module's about box.", ""},
    {"KedvoTestExtents", "Draws the extents box of the entities you select.", ""},
    {"KedvoTestIntersect", "Marks where two selected entities intersect.", ""},
    {"KedvoTestGetGripPoints", "Marks an entity's grip points.", ""},
    {"KedvoTestGetStretchPoints", "Marks an entity's stretch points.", ""},
    {"KedvoTestGetOsnapPoints", "Marks an entity's snap points of one snap mode.", ""},
    {"KedvoTestExtDictAdd", "Adds an extension dictionary to an object.", ""},
    {"KedvoTestExtDictRemove", "Removes an object's extension dictionary.", ""},
    {"KedvoTestCurve", "Runs every curve query and edit on a curve, marking the results.", ""},
    {"KedvoTestWorldDraw", "Prints every graphics call an entity makes, one line each.", ""},
    {"KedvoTestDwgFiler", "Prints every value an object files, one line each.", ""},
};

} // namespace

// Makes one host call per row, in table order. The group name applies to all rows, so it should be
// the group the commands are registered under.
void kedvoAddCommandHelp(const char* groupName) {
    for (const CommandHelp& help : kCommandHelp)
        pxedSetCommandHelp(groupName, help.globalName, help.summary, help.options);
}
