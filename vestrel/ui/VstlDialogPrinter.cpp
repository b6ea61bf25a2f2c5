#include "ui/PxWindowHandle.h"
#include "ui/VstlDialogSystem.h"

#include <sstream>

namespace {

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Tabs inside an item's text become the separator that list views use: "A\tB" is shown as "A | B".
std::string columns(const std::string& text) {
    std::string out;
    for (char ch : text)
        out += ch == '\t' ? std::string(" | ") : std::string(1, ch);
    return out;
}

struct ButtonKind {
    DWORD type;
    const char* name;
};

// kindOf compares the whole button type with these entries. A type that is not listed is shown as
// "button".
const ButtonKind kButtonKinds[] = {
    {BS_PUSHBUTTON, "button"},        {BS_DEFPUSHBUTTON, "default button"},
    {BS_CHECKBOX, "check box"},       {BS_AUTOCHECKBOX, "check box"},
    {BS_3STATE, "check box"},         {BS_AUTO3STATE, "check box"},
    {BS_RADIOBUTTON, "radio button"}, {BS_AUTORADIOBUTTON, "radio button"},
    {BS_GROUPBOX, "group box"},       {BS_OWNERDRAW, "owner-drawn button"},
};

const char* staticKind(const PxWindowHandle& control) {
    DWORD type = control.style & SS_TYPEMASK;
    if (type == SS_BITMAP || type == SS_ICON)
        return "picture";
    if (type == SS_BLACKFRAME || type == SS_GRAYFRAME || type == SS_WHITEFRAME ||
        type == SS_ETCHEDFRAME)
        return "frame";
    return "static";
}

std::string kindOf(const PxWindowHandle& control) {
    switch (control.kind) {
    case VstlWindowKind::kButton:
        for (const ButtonKind& kind : kButtonKinds) {
            if (kind.type == control.buttonType())
                return kind.name;
        }
        return "button";
    case VstlWindowKind::kStatic:
        return staticKind(control);
    case VstlWindowKind::kEdit:
        return "edit";
    case VstlWindowKind::kListBox:
        return control.has(LBS_EXTENDEDSEL) || control.has(LBS_MULTIPLESEL)
                   ? "list box (multiple selection)"
                   : "list box";
    case VstlWindowKind::kComboBox:
        return (control.style & CBS_TYPEMASK) == CBS_DROPDOWNLIST ? "combo box (drop list)"
                                                                  : "combo box";
    case VstlWindowKind::kListView:
        return "list";
    case VstlWindowKind::kTreeView:
        return "tree";
    case VstlWindowKind::kTabControl:
        return "tabs";
    case VstlWindowKind::kWindow:
    case VstlWindowKind::kDialog:
        return "window";
    }
    return "window";
}

bool hasText(const PxWindowHandle& control) {
    switch (control.kind) {
    case VstlWindowKind::kButton:
    case VstlWindowKind::kStatic:
    case VstlWindowKind::kEdit:
    case VstlWindowKind::kComboBox:
        return true;
    case VstlWindowKind::kListBox:
    case VstlWindowKind::kListView:
    case VstlWindowKind::kTreeView:
    case VstlWindowKind::kTabControl:
    case VstlWindowKind::kWindow:
    case VstlWindowKind::kDialog:
        return false;
    }
    return false;
}

std::string states(const PxWindowHandle& control) {
    std::string out;
    auto add = [&](const std::string& state) { out += (out.empty() ? " " : ", ") + state; };
    if (control.isCheckBox() || control.isRadioButton()) {
        const char* const checks[] = {"unchecked", "checked", "indeterminate"};
        add(checks[control.check >= 0 && control.check <= 2 ? control.check : 0]);
    }
    if (!control.enabled)
        add("disabled");
    if (control.kind == VstlWindowKind::kEdit && control.has(ES_READONLY))
        add("read-only");
    if (!control.toolTip.empty())
        add("tip " + quoted(control.toolTip));
    return out;
}

std::string marks(bool selected, bool expanded = false) {
    if (selected && expanded)
        return " (expanded, selected)";
    if (selected)
        return " (selected)";
    return expanded ? " (expanded)" : "";
}

void writeTree(const PxWindowHandle& tree, const PxTreeItem& parent, const std::string& indent,
               std::ostringstream& out) {
    for (const auto& item : parent.children) {
        bool expanded = item->expanded && !item->children.empty();
        out << "\n" << indent << item->text << marks(tree.selectedItem == item.get(), expanded);
        writeTree(tree, *item, indent + "  ", out);
    }
}

void writeContents(const PxWindowHandle& control, const std::string& indent,
                   std::ostringstream& out) {
    switch (control.kind) {
    case VstlWindowKind::kListBox:
    case VstlWindowKind::kComboBox:
        for (size_t i = 0; i < control.items.size(); ++i) {
            bool selected =
                control.items[i].selected || control.currentSelection == static_cast<int>(i);
            out << "\n" << indent << columns(control.items[i].text) << marks(selected);
        }
        return;
    case VstlWindowKind::kListView: {
        if (!control.columns.empty()) {
            out << "\n" << indent << "columns:";
            for (size_t i = 0; i < control.columns.size(); ++i)
                out << (i == 0 ? " " : " | ") << control.columns[i].text;
        }
        for (const VstlListRow& row : control.rows) {
            out << "\n" << indent;
            size_t count = std::max(row.texts.size(), control.columns.size());
            for (size_t i = 0; i < count; ++i)
                out << (i == 0 ? "" : " | ") << (i < row.texts.size() ? row.texts[i] : "");
            out << marks((row.state & LVIS_SELECTED) != 0);
        }
        return;
    }
    case VstlWindowKind::kTreeView:
        writeTree(control, control.root, indent, out);
        return;
    case VstlWindowKind::kButton:
    case VstlWindowKind::kStatic:
    case VstlWindowKind::kEdit:
    case VstlWindowKind::kTabControl:
    case VstlWindowKind::kWindow:
    case VstlWindowKind::kDialog:
        return;
    }
}

std::string tabLine(const PxWindowHandle& tab) {
    std::string line;
    for (size_t i = 0; i < tab.tabs.size(); ++i) {
        std::string label = tab.tabs[i].text;
        if (static_cast<int>(i) == tab.currentTab)
            label = "[" + label + "]";
        line += (i == 0 ? "" : " | ") + label;
    }
    return line;
}

void writeControl(const PxWindowHandle& control, const std::string& indent,
                  std::ostringstream& out) {
    out << "\n" << indent << control.id << " " << kindOf(control);
    if (control.kind == VstlWindowKind::kTabControl)
        out << " " << tabLine(control);
    if (hasText(control))
        out << " " << quoted(control.text);
    out << states(control);
    writeContents(control, indent + "  ", out);
}

// The tab controls or the other controls of a window.
void writeControls(const PxWindowHandle& window, bool tabs, const std::string& indent,
                   std::ostringstream& out) {
    for (const auto& child : window.children) {
        if (!child->visible || child->kind == VstlWindowKind::kDialog ||
            child->kind == VstlWindowKind::kWindow ||
            (child->kind == VstlWindowKind::kTabControl) != tabs)
            continue;
        writeControl(*child, indent, out);
    }
}

} // namespace

std::string vstlShowControl(HWND control) {
    std::ostringstream out;
    if (!vstlIsWindow(control))
        return "No such control.";
    writeControl(*control, "", out);
    return out.str().substr(1);
}

// The order is tab controls, then visible child dialogs as pages, then the other controls, so the
// pages come right after the tabs. A handle that vstlIsWindow refuses yields a message, and its
// fields are not read.
std::string vstlShowDialog(HWND dialog) {
    std::ostringstream out;
    if (!vstlIsWindow(dialog))
        return "No dialog is open.";
    out << "Dialog " << quoted(dialog->text) << " (template " << dialog->templateName << ")";
    writeControls(*dialog, true, "  ", out);
    for (const auto& child : dialog->children) {
        if (child->kind != VstlWindowKind::kDialog || !child->visible)
            continue;
        out << "\n  Page " << quoted(child->text) << " (template " << child->templateName << ")";
        writeControls(*child, true, "    ", out);
        writeControls(*child, false, "    ", out);
    }
    writeControls(*dialog, false, "  ", out);
    return out.str();
}

std::string vstlControlKind(const PxWindowHandle& control) {
    return kindOf(control);
}
