/*
 * Prints a popup menu as indented text and reads the choice back as a command id. The menu tree is
 * walked by writeEntries to print it and again by findItem for each name the user gives. A line
 * without "@", an empty reply or a cancel ends the menu with 0, while a wrong name or a disabled
 * item only brings a message and another prompt.
 */
#include "PxUtPrintf.h"
#include "base/VstlText.h"
#include "ed/VstlCommandLine.h"
#include "ui/PxMenuHandle.h"
#include "ui/VstlDialogSystem.h"

namespace {

void writeEntries(const PxMenuHandle& menu, const std::string& indent, std::string& out) {
    for (const VstlMenuEntry& entry : menu.entries) {
        if (entry.flags & MF_SEPARATOR) {
            out += "\n" + indent + "-----";
            continue;
        }
        out += "\n" + indent + entry.text;
        if (entry.popup)
            out += " >";
        if (entry.flags & (MF_GRAYED | MF_DISABLED))
            out += "  (disabled)";
        if (entry.flags & MF_CHECKED)
            out += "  (checked)";
        if (entry.popup)
            writeEntries(*entry.popup, indent + "  ", out);
    }
}

// An item by its text, or by the texts of its sub-menus and itself joined with '/'.
const VstlMenuEntry* findItem(const PxMenuHandle& menu, const std::string& path) {
    for (const VstlMenuEntry& entry : menu.entries) {
        if (entry.flags & MF_SEPARATOR)
            continue;
        if (!entry.popup && entry.text == path)
            return &entry;
        // Given "Edit/Copy", the sub-menu "Edit" strips its prefix and looks for "Copy" inside. A
        // path without the prefix is passed down whole, so "Copy" alone also finds a nested item.
        // The search goes depth first and the first match wins; a sub-menu itself is never
        // returned.
        if (entry.popup) {
            std::string prefix = entry.text + "/";
            const VstlMenuEntry* found = path.compare(0, prefix.size(), prefix) == 0
                                             ? findItem(*entry.popup, path.substr(prefix.size()))
                                             : findItem(*entry.popup, path);
            if (found != nullptr)
                return found;
        }
    }
    return nullptr;
}

std::string unquoted(std::string text) {
    text = vstlTrim(text);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

HMENU& openMenu() {
    static HMENU menu = nullptr;
    return menu;
}

// Marks the menu as open while it waits for its answer.
class OpenMenuScope {
public:
    // previous_ is set before the body overwrites the shared pointer, so the destructor can
    // restore an outer menu.
    explicit OpenMenuScope(HMENU menu) : previous_(openMenu()) { openMenu() = menu; }
    ~OpenMenuScope() { openMenu() = previous_; }
    OpenMenuScope(const OpenMenuScope&) = delete;
    OpenMenuScope& operator=(const OpenMenuScope&) = delete;

private:
    HMENU previous_;
};

} // namespace

HMENU vstlOpenPopupMenu() {
    return openMenu();
}

UINT vstlTrackPopupMenu(HMENU menu) {
    std::string shown = "\n** Menu";
    writeEntries(*menu, "   ", shown);
    VstlCommandLine& commandLine = vstlCommandLine();
    commandLine.write(shown);
    if (std::string next; commandLine.peek(next) && (next.empty() || next[0] != '@'))
        return 0;
    // Marked only after the peek, so a menu that a script passes over is never seen as waiting.
    OpenMenuScope open(menu);
    for (;;) {
        std::string line;
        if (commandLine.read("\nMenu: ", line) != VstlCommandLine::Reply::kText)
            return 0;
        if (line[0] != '@') {
            // The line was already read, so it is put back for whatever asks next.
            commandLine.queueInput(line);
            return 0;
        }
        std::string action = vstlTrim(line.substr(1));
        std::string verb = vstlToLower(action.substr(0, action.find(' ')));
        if (verb == "cancel")
            return 0;
        if (verb != "menu") {
            pxutPrintf("\n** A menu is open: choose an item with @menu \"Item Text\".");
            continue;
        }
        // The verb is "menu", so dropping four characters leaves the item's name; a bare "@menu"
        // gives an empty one.
        std::string text = unquoted(action.substr(4));
        const VstlMenuEntry* item = findItem(*menu, text);
        if (item == nullptr)
            pxutPrintf("\n** The menu has no item \"%s\".", text.c_str());
        else if (item->flags & (MF_GRAYED | MF_DISABLED))
            pxutPrintf("\n** The menu item \"%s\" is disabled.", text.c_str());
        else
            return item->id;
    }
}
