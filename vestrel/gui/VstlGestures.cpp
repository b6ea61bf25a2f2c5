/*
 * Plays one-line gestures against the live windows by sending them simulated mouse and keyboard
 * events, so the widgets react through their usual handlers. performGesture() splits the line into
 * words and goes by the verb: the drawing view, the main window, the command line, a tab, or else
 * a control found by its id in the dialog. Failures return false with a sentence in reason, and
 * reason is left alone on success. Item clicks first scroll and let Qt process events, since
 * positions are read from the layout as it then stands.
 */
#include "gui/VstlGestures.h"

#include "gui/VstlCommandDock.h"
#include "gui/VstlDrawingView.h"
#include "gui/VstlMainWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>
#include <vector>

namespace vstl_gui {

namespace {

// Items are looked up by the values stored under these two roles, not by their visible text.
constexpr int kIndexRole = Qt::UserRole + 1;
constexpr int kPathRole = Qt::UserRole + 2;

// Words, and texts in double quotes (a doubled quote is one), as the "@" lines take them.
std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        std::string word;
        if (text[at] == '"') {
            for (++at; at < text.size(); ++at) {
                // A quote ends the text only if no second quote follows it.
                if (text[at] == '"' && (at + 1 >= text.size() || text[at + 1] != '"')) {
                    ++at;
                    break;
                }
                // Only the first of a doubled pair gets here, so the next character exists and is
                // the quote to keep.
                if (text[at] == '"')
                    ++at;
                word += text[at];
            }
        } else {
            const std::size_t end = text.find(' ', at);
            word = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
            at = end == std::string::npos ? text.size() : end;
        }
        words.push_back(word);
    }
    return words;
}

// Lets a caller set the reason and return false in one statement.
bool failWith(std::string& reason, const std::string& text) {
    reason = text;
    return false;
}

// The shown widget of the control with the id.
QWidget* controlWidget(QWidget* dialog, const std::string& id) {
    if (dialog == nullptr)
        return nullptr;
    // Several widgets can share an object name, for example on different pages, so the first
    // visible one is taken.
    for (QWidget* widget : dialog->findChildren<QWidget*>(QString::fromStdString(id))) {
        if (widget->isVisible())
            return widget;
    }
    return nullptr;
}

// The point is in the widget's own coordinates.
void clickAt(QWidget* widget, const QPoint& point, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(widget, button, Qt::NoModifier, point);
}

QTreeWidgetItem* treeItem(QTreeWidget* tree, const std::string& name) {
    const QString wanted = QString::fromStdString(name);
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
        // A tree without root decoration is treated as a plain list and its rows also go by
        // number; in other trees only the path counts. Numbers are compared as text, so 07 does
        // not find row 7.
        const bool isRow = !tree->rootIsDecorated() &&
                           QString::number((*it)->data(0, kIndexRole).toInt()) == wanted;
        if (isRow || (*it)->data(0, kPathRole).toString() == wanted)
            return *it;
    }
    return nullptr;
}

bool selectInTree(QTreeWidget* tree, const std::string& name, std::string& reason) {
    QTreeWidgetItem* item = treeItem(tree, name);
    if (item == nullptr)
        return failWith(reason, "No item \"" + name + "\" is shown.");
    // An item under a closed parent has no rectangle to click.
    for (QTreeWidgetItem* parent = item->parent(); parent != nullptr; parent = parent->parent())
        parent->setExpanded(true);
    tree->scrollToItem(item);
    // Lets the expanding and scrolling take effect before the item's rectangle is read.
    QApplication::processEvents();
    // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to the
    // tree.
    clickAt(tree->viewport(), tree->visualItemRect(item).center());
    return true;
}

bool selectInList(QListWidget* list, const std::string& name, std::string& reason) {
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        // The name is the number stored with the item, which need not be its row.
        if (QString::number(item->data(kIndexRole).toInt()).toStdString() == name) {
            list->scrollToItem(item);
            QApplication::processEvents();
            clickAt(list->viewport(), list->visualItemRect(item).center());
            return true;
        }
    }
    return failWith(reason, "No item " + name + " is shown.");
}

// A closed combo box chooses with the arrow keys, as from the keyboard.
bool selectInCombo(QComboBox* combo, const std::string& name, std::string& reason) {
    const int wanted = std::atoi(name.c_str());
    if (wanted < 0 || wanted >= combo->count())
        return failWith(reason, "No item " + name + " is shown.");
    combo->setFocus();
    // One key press for each step, so going from item 1 to item 4 takes three presses of Down, and
    // the box reports each item passed on the way.
    while (combo->currentIndex() != wanted)
        QTest::keyClick(combo, combo->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    return true;
}

// Qt's casts give null for another widget class, so the first kind that fits does the work.
bool select(QWidget* widget, const std::string& item, std::string& reason) {
    if (auto* tree = qobject_cast<QTreeWidget*>(widget))
        return selectInTree(tree, item, reason);
    if (auto* list = qobject_cast<QListWidget*>(widget))
        return selectInList(list, item, reason);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return selectInCombo(combo, item, reason);
    return failWith(reason, "The control has no items.");
}

bool setExpanded(QWidget* widget, const std::string& path, bool expanded, std::string& reason) {
    auto* tree = qobject_cast<QTreeWidget*>(widget);
    QTreeWidgetItem* item = tree != nullptr ? treeItem(tree, path) : nullptr;
    if (item == nullptr)
        return failWith(reason, "No tree item \"" + path + "\" is shown.");
    // The button toggles, so a click on an item already in the wanted state would undo it.
    if (item->isExpanded() == expanded)
        return true;
    // A click on the item's button, left of its text.
    tree->scrollToItem(item);
    QApplication::processEvents();
    const QRect row = tree->visualItemRect(item);
    // The item's rectangle starts after its indentation. With an indentation of 20 and a left edge
    // at 40 the click lands at x = 30, the middle of the button's column.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(row.left() - tree->indentation() / 2, row.center().y()));
    // An item without children has no button, so the result is checked instead of assumed.
    if (item->isExpanded() != expanded)
        return failWith(reason, "The tree item \"" + path + "\" did not open or close.");
    return true;
}

bool type(QWidget* widget, const std::string& text, std::string& reason) {
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (edit == nullptr)
        return failWith(reason, "The control is not an edit box.");
    edit->setFocus();
    // The old text is removed by key as a user would do it, so the box signals an edit even when
    // the new text is empty.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QString::fromStdString(text));
    // Leaving the box ends the edit.
    edit->clearFocus();
    return true;
}

bool rightClick(QWidget* widget) {
    QWidget* target = widget;
    // Item views take context menu events through their viewport.
    if (auto* view = qobject_cast<QAbstractItemView*>(widget))
        target = view->viewport();
    const QPoint at = target->rect().center();
    // A context menu has its own event, separate from the mouse press, so it is sent directly. The
    // global position is there for handlers that place a menu by it.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    return true;
}

bool check(QWidget* widget, const std::string& state, std::string& reason) {
    auto* box = qobject_cast<QAbstractButton*>(widget);
    if (box == nullptr || !box->isCheckable())
        return failWith(reason, "The control is not a check box.");
    // Clicks only when the state differs, since a click toggles. Any state other than "on" means
    // off.
    if (box->isChecked() != (state == "on"))
        clickAt(box, box->rect().center());
    return true;
}

bool worldPoint(const std::string& text, double& x, double& y) {
    // Accepts text such as 12.5,-3 and ignores what follows the second number. A space before the
    // comma would already have split the word.
    return std::sscanf(text.c_str(), "%lf,%lf", &x, &y) == 2;
}

bool viewGesture(const std::string& verb, const std::vector<std::string>& words, DrawingView& view,
                 std::string& reason) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Checked before the points, so a misspelt verb is reported as unknown and not as lacking a
    // point.
    if (verb != "viewclick" && verb != "viewdrag" && verb != "viewdblclick" && verb != "viewrclick")
        return failWith(reason, "Unknown gesture \"!" + verb + "\".");
    if (words.empty() || !worldPoint(words[0], x1, y1))
        return failWith(reason, "!" + verb + " needs a point X,Y.");
    // Points are given in world XY and hit the nearest pixel, so the view's answer can be slightly
    // off the numbers in the gesture.
    const QPoint from = view.pixelOf(x1, y1);
    if (verb == "viewclick") {
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, from);
        return true;
    }
    if (verb == "viewdblclick") {
        QTest::mouseDClick(&view, Qt::LeftButton, Qt::NoModifier, from);
        return true;
    }
    if (verb == "viewrclick") {
        QTest::mouseClick(&view, Qt::RightButton, Qt::NoModifier, from);
        // The view acts on the release that ends this click: it notifies the reactors and asks for
        // the context menu.
        return true;
    }
    if (words.size() < 2 || !worldPoint(words[1], x2, y2))
        return failWith(reason, "!viewdrag needs two points X1,Y1 X2,Y2.");
    const QPoint to = view.pixelOf(x2, y2);
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, from);
    // A stop halfway gives the view more than one move event, as a real drag would. The button
    // stays down until the release at the end point.
    QTest::mouseMove(&view, (from + to) / 2);
    QTest::mouseMove(&view, to);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, to);
    return true;
}

} // namespace

// Handles the verbs that act on the main window itself and need no dialog.
bool windowGesture(const std::string& verb, const std::vector<std::string>& words,
                   MainWindow& window, std::string& reason) {
    if (verb == "toolbar") {
        if (words.empty() || (words[0] != "large" && words[0] != "small"))
            return failWith(reason, "!toolbar needs large or small.");
        window.setLargeToolbarButtons(words[0] == "large");
        return true;
    }
    // Both stay 0 unless two words are given. A size must be positive, whereas a position may be
    // zero or negative, so move checks only the number of words.
    const int first = words.size() > 1 ? std::atoi(words[0].c_str()) : 0;
    const int second = words.size() > 1 ? std::atoi(words[1].c_str()) : 0;
    if (verb == "resize" && first > 0 && second > 0) {
        window.resize(first, second);
        return true;
    }
    if (verb == "move" && words.size() > 1) {
        window.move(first, second);
        return true;
    }
    return failWith(reason, "!" + verb + " needs two numbers.");
}

bool performGesture(const std::string& line, QWidget* dialog, MainWindow& window,
                    std::string& reason) {
    DrawingView& view = window.view();
    // Drops the mark in front of the verb; the line must hold at least that one character.
    std::vector<std::string> words = splitWords(line.substr(1));
    if (words.empty())
        return failWith(reason, "An empty gesture.");
    const std::string verb = words.front();
    words.erase(words.begin());
    // Every verb starting with view goes to the view, which also reports the unknown ones.
    if (verb.rfind("view", 0) == 0)
        return viewGesture(verb, words, view, reason);
    if (verb == "toolbar" || verb == "resize" || verb == "move")
        return windowGesture(verb, words, window, reason);
    if (verb == "complete") {
        // Typed into the command line, completed with Tab, entered with Return.
        QLineEdit* input = window.commandDock().input();
        input->setFocus();
        input->clear();
        // Without a word the line stays empty and Tab and Return are still pressed.
        QTest::keyClicks(input, QString::fromStdString(words.empty() ? "" : words[0]));
        QTest::keyClick(input, Qt::Key_Tab);
        QTest::keyClick(input, Qt::Key_Return);
        return true;
    }
    if (verb == "tab" && !words.empty()) {
        for (QTabBar* tabs :
             dialog != nullptr ? dialog->findChildren<QTabBar*>() : QList<QTabBar*>()) {
            const int index = std::atoi(words[0].c_str());
            // The first visible bar that has a tab with this number takes the click, so bars on
            // hidden pages are passed over.
            if (tabs->isVisible() && index >= 0 && index < tabs->count()) {
                clickAt(tabs, tabs->tabRect(index).center());
                return true;
            }
        }
        return failWith(reason, "No tab " + words[0] + " is shown.");
    }
    if (words.empty())
        return failWith(reason, "!" + verb + " needs a control.");
    // All verbs from here on name a control first. Its presence and state are checked before the
    // verb, so an unknown verb is reported only for a control that is shown and enabled.
    QWidget* widget = controlWidget(dialog, words[0]);
    if (widget == nullptr)
        return failWith(reason, "No control " + words[0] + " is shown.");
    if (!widget->isEnabled())
        return failWith(reason, "Control " + words[0] + " is disabled.");
    // Empty when no second word is given; type then clears the box.
    const std::string argument = words.size() > 1 ? words[1] : std::string();
    if (verb == "click") {
        clickAt(widget, widget->rect().center());
        return true;
    }
    if (verb == "check")
        return check(widget, argument, reason);
    if (verb == "select")
        return select(widget, argument, reason);
    if (verb == "type")
        return type(widget, argument, reason);
    if (verb == "expand" || verb == "collapse")
        return setExpanded(widget, argument, verb == "expand", reason);
    if (verb == "rclick")
        return rightClick(widget);
    return failWith(reason, "Unknown gesture \"!" + verb + "\".");
}

} // namespace vstl_gui
