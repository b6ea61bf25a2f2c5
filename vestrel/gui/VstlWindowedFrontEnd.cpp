/*
 * Runs the host's console through Qt windows: the host asks for a line with readLine, and the
 * windows supply it. Widgets hand their lines to submit, which queues them in answers_ and ends
 * the event loop that waiting_ points to, if one is running. Each prompt first brings the windows
 * up to date, then takes a queued answer, a script line or, without a script, whatever the user
 * does next. Dialog windows are kept in dialogs_ by their host window and are matched to the
 * host's state by syncDialogs.
 */
#include "gui/VstlWindowedFrontEnd.h"

#include "ap/VstlFrontEndServices.h"

#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "ed/VstlSelectionSets.h"
#include "gui/VstlActionLine.h"
#include "gui/VstlCommandDock.h"
#include "gui/VstlDialogWindow.h"
#include "gui/VstlDrawingView.h"
#include "gui/VstlGestures.h"
#include "gui/VstlMainWindow.h"
#include "ui/PxMenuHandle.h"
#include "ui/PxWindowHandle.h"
#include "ui/VstlDialogSystem.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QEventLoop>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <clocale>
#include <iostream>
#include <set>

namespace vstl_gui {

namespace {

// Matches anywhere in the prompt, so leading newlines or text around the name do not matter.
bool promptIs(const std::string& prompt, const char* name) {
    return prompt.find(name) != std::string::npos;
}

QMessageBox::Icon iconOf(const std::string& name) {
    if (name == "error")
        return QMessageBox::Critical;
    if (name == "question")
        return QMessageBox::Question;
    if (name == "warning")
        return QMessageBox::Warning;
    if (name == "information")
        return QMessageBox::Information;
    return QMessageBox::NoIcon;
}

// The menu's items as Qt actions; each keeps the path "@menu" names it by.
void addMenuEntries(QMenu& menu, const PxMenuHandle& entries, const std::string& path) {
    for (const VstlMenuEntry& entry : entries.entries) {
        if ((entry.flags & MF_SEPARATOR) != 0) {
            menu.addSeparator();
            continue;
        }
        QString text = QString::fromStdString(entry.text);
        // Only the displayed text loses its tab. The path keeps the entry's own text, so
        // "Copy\tCtrl+C" under "Edit" is still named "Edit/Copy\tCtrl+C".
        text.replace('\t', "    ");
        const std::string itemPath = path.empty() ? entry.text : path + "/" + entry.text;
        if (entry.popup) {
            QMenu* sub = menu.addMenu(text);
            addMenuEntries(*sub, *entry.popup, itemPath);
            continue;
        }
        QAction* action = menu.addAction(text);
        // answerMenu reads this path back from the chosen action to build its "@menu" line.
        action->setData(QString::fromStdString(itemPath));
        action->setEnabled((entry.flags & (MF_GRAYED | MF_DISABLED)) == 0);
        // Qt ignores setChecked on an action that is not checkable, so this has to come first.
        action->setCheckable((entry.flags & MF_CHECKED) != 0);
        action->setChecked((entry.flags & MF_CHECKED) != 0);
    }
}

} // namespace

// QApplication keeps referring to argc and argv, so both must outlive this object, and it has to
// exist before the main window or any other widget is made. A null scriptReader means that a
// person answers the prompts.
WindowedFrontEnd::WindowedFrontEnd(int* argc, char** argv, VstlFrontEnd* scriptReader)
    : application_(std::make_unique<QApplication>(*argc, argv)), scriptReader_(scriptReader) {
    QApplication::setApplicationName("Vestrel");
    // Qt takes every category of the environment's locale; numbers are read and written the
    // same way everywhere.
    std::setlocale(LC_NUMERIC, "C");
    // The session ends with QUIT, not with its last window.
    QApplication::setQuitOnLastWindowClosed(false);
    mainWindow_ = std::make_unique<MainWindow>(
        [this](const std::vector<std::string>& lines) { submit(lines); });
    mainWindow_->show();
}

WindowedFrontEnd::~WindowedFrontEnd() {
    // Widgets must be gone before the QApplication is destroyed, so the windows are released here
    // explicitly and not left to the order of the members.
    dialogs_.clear();
    mainWindow_.reset();
}

void WindowedFrontEnd::write(std::string_view text) {
    // Lets readLine notice output that arrived after the prompt was shown.
    writtenSincePrompt_ = true;
    std::cout << text;
    std::cout.flush();
    if (mainWindow_)
        mainWindow_->commandDock().appendOutput(text);
}

void WindowedFrontEnd::submit(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        answers_.push_back(line);
    // Without a running loop the lines just stay queued and answer the next prompts. One click may
    // queue several: after "^C" and "_ZOOM _E", two successive readLine calls take one each.
    if (waiting_ != nullptr)
        waiting_->quit();
}

void WindowedFrontEnd::syncDialogs() {
    // Every shown dialog, modal or modeless, is a window; only the topmost modal one (or,
    // without one, none) takes actions, as the host sends every action to it.
    std::set<PxWindowHandle*> shown;
    VstlFrontEndServices& host = vestrelFrontEndServices();
    for (HWND window : host.topLevelWindows()) {
        if (host.isWindow(window) && window->kind == VstlWindowKind::kDialog && window->visible)
            shown.insert(window);
    }
    // Windows of dialogs that were hidden or destroyed go first; erasing the entry deletes its
    // DialogWindow, and erase returns the next valid position.
    for (auto it = dialogs_.begin(); it != dialogs_.end();) {
        if (shown.count(it->first) == 0 || !host.isWindow(it->first))
            it = dialogs_.erase(it);
        else
            ++it;
    }
    HWND top = host.topModalDialog();
    for (HWND window : shown) {
        // Looking up a new window adds an empty entry, which is filled just below; a dialog
        // already shown keeps its DialogWindow and is only rebuilt.
        std::unique_ptr<DialogWindow>& dialog = dialogs_[window];
        if (!dialog) {
            dialog = std::make_unique<DialogWindow>(
                window, [this](const std::string& line) { submit({line}); });
        }
        dialog->rebuild(window == top);
        dialog->show();
        if (window == top) {
            dialog->raise();
            dialog->activateWindow();
        }
    }
}

void WindowedFrontEnd::showPrompt(const std::string& prompt) {
    mainWindow_->commandDock().showPrompt(prompt);
    // The view is told at every prompt, so selecting mode also ends as soon as a prompt without
    // "Select objects" appears.
    mainWindow_->view().setSelecting(promptIs(prompt, "Select objects"));
    showState();
}

void WindowedFrontEnd::showState() {
    if (PxApDocument* document = pxDocManagerPtr()->curDocument())
        mainWindow_->view().setSelection(
            vestrelFrontEndServices().selectionSets().pickFirst(document->database()));
    else
        mainWindow_->view().setSelection({});
    mainWindow_->refresh();
    syncDialogs();
    // Paints the changes now, as the host may go on working without an event loop. User events are
    // handled here too, so answers_ can grow during this call.
    QApplication::processEvents();
}

// Shows the host's open message box as a native one and turns the pressed button into an "@button"
// line. Returns false when no box is open, and the prompt is then answered the usual way.
bool WindowedFrontEnd::answerMessageBox(std::string& line) {
    const VstlOpenMessageBox* open = vestrelFrontEndServices().openMessageBox();
    if (open == nullptr)
        return false;
    QMessageBox box(iconOf(open->icon), "Vestrel", QString::fromStdString(open->text),
                    QMessageBox::NoButton, mainWindow_.get());
    std::map<QAbstractButton*, std::string> names;
    for (const std::string& name : open->buttons) {
        QPushButton* button = box.addButton(QString::fromStdString(name), QMessageBox::AcceptRole);
        // The host's name is kept for each button because the answer must quote it exactly,
        // whatever the button displays.
        names[button] = name;
        if (name == open->defaultButton)
            box.setDefaultButton(button);
    }
    box.exec();
    const auto chosen = names.find(box.clickedButton());
    // If the box ends without one of these buttons, the answer is an empty line.
    line = chosen != names.end() ? "@button " + quoted(chosen->second) : std::string();
    return true;
}

bool WindowedFrontEnd::answerMenu(std::string& line) {
    HMENU open = vestrelFrontEndServices().openPopupMenu();
    if (open == nullptr)
        return false;
    QMenu menu(mainWindow_.get());
    addMenuEntries(menu, *open, std::string());
    // exec returns null when the menu is dismissed without a choice, which is answered with
    // "@cancel".
    QAction* chosen = menu.exec(QCursor::pos());
    line = chosen != nullptr ? "@menu " + quoted(chosen->data().toString().toStdString())
                             : std::string("@cancel");
    return true;
}

void WindowedFrontEnd::waitForAnswer(const std::string& prompt, std::string& line) {
    // The prompt only hints at a box or menu; if the host has none open, the call returns false
    // and the wait below takes over.
    if (promptIs(prompt, "MessageBox: ") && answerMessageBox(line))
        return;
    if (promptIs(prompt, "Menu: ") && answerMenu(line))
        return;
    mainWindow_->commandDock().input()->setFocus();
    // Checks the queue again after every loop, since a loop may end without a line having been
    // submitted.
    while (answers_.empty()) {
        QEventLoop loop;
        waiting_ = &loop;
        loop.exec();
        // The loop lives on this stack frame, so the pointer is cleared before the loop is gone;
        // submit would otherwise quit a dead object.
        waiting_ = nullptr;
    }
    line = answers_.front();
    answers_.pop_front();
}

// The next script line; a gesture line is carried out on the windows, and the answer the
// widget gives stands for it.
bool WindowedFrontEnd::readScriptLine(const std::string& prompt, std::string& line) {
    for (;;) {
        // The prompt passed on is empty because readLine has already written it.
        if (!scriptReader_->readLine("", line))
            return false;
        if (line.empty() || line[0] != '!')
            return true;
        HWND top = vestrelFrontEndServices().topModalDialog();
        // Gestures on controls go to the topmost modal dialog; with none shown, performGesture
        // gets a null dialog and just the main window.
        auto dialog = top != nullptr ? dialogs_.find(top) : dialogs_.end();
        std::string reason;
        if (!performGesture(line, dialog != dialogs_.end() ? dialog->second.get() : nullptr,
                            *mainWindow_, reason)) {
            // A gesture that fails does not end the script: the reason and the prompt are written
            // again, and the next script line is tried.
            write("\n** " + reason + prompt);
            continue;
        }
        // Lets the widgets react to the gesture before the queue is checked. A gesture that yields
        // no line, such as a resize, leaves the prompt open for the next script line.
        QApplication::processEvents();
        if (!answers_.empty()) {
            line = answers_.front();
            answers_.pop_front();
            return true;
        }
    }
}

bool WindowedFrontEnd::readLine(std::string_view prompt, std::string& line) {
    const std::string shown(prompt);
    write(shown);
    showPrompt(shown);
    // Must follow write and showPrompt: write sets the flag for the prompt itself, which would
    // then always be printed twice.
    writtenSincePrompt_ = false;
    if (!answers_.empty()) {
        line = answers_.front();
        answers_.pop_front();
    } else if (scriptReader_ != nullptr) {
        if (!readScriptLine(shown, line))
            return false;
    } else {
        waitForAnswer(shown, line);
    }
    // What the windows reported while the host waited comes before the answer's prompt.
    if (writtenSincePrompt_)
        write(shown);
    // The answer goes to the console and the dock separately and not through write, as the dock
    // shows it by echo instead of as output.
    std::cout << line;
    std::cout.flush();
    mainWindow_->commandDock().echo(line);
    return true;
}

// Looks at the next line without taking it and never waits: with an empty queue and no script it
// returns false.
bool WindowedFrontEnd::peekLine(std::string& line) {
    if (!answers_.empty()) {
        line = answers_.front();
        return true;
    }
    return scriptReader_ != nullptr && scriptReader_->peekLine(line);
}

void WindowedFrontEnd::finish() {
    write("\n");
    dialogs_.clear();
    // The window is only hidden here; the destructor deletes it.
    mainWindow_->hide();
}

void WindowedFrontEnd::setClipboardText(const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

// Succeeds even when the clipboard holds no text; the result is then empty.
bool WindowedFrontEnd::clipboardText(std::string& text) {
    text = QApplication::clipboard()->text().toStdString();
    return true;
}

// Picks the window to save: the given dialog, else the topmost modal one if it is shown, else the
// main window. A given dialog that is not shown is an error, not a reason to fall back.
bool WindowedFrontEnd::saveScreenshot(const std::string& path, PxWindowHandle* dialog,
                                      std::string& reason) {
    // The windows as they are now, with what the host changed since they were last shown.
    showState();
    QWidget* window = mainWindow_.get();
    if (dialog != nullptr) {
        const auto found = dialogs_.find(dialog);
        if (found == dialogs_.end()) {
            reason = "The dialog is not shown.";
            return false;
        }
        window = found->second.get();
    } else if (HWND top = vestrelFrontEndServices().topModalDialog();
               top != nullptr && dialogs_.count(top) > 0) {
        window = dialogs_[top].get();
    }
    QApplication::processEvents();
    // grab renders the widget itself and not the screen, so windows lying over it do not appear.
    // The format is PNG whatever the path's ending.
    if (!window->grab().save(QString::fromStdString(path), "PNG")) {
        reason = "Cannot write \"" + path + "\".";
        return false;
    }
    return true;
}

bool WindowedFrontEnd::exportViewPng(const std::string& path, int width, int height,
                                     std::string& reason) {
    // The view draws into an image of the requested size, so the export does not depend on how
    // large the window is.
    const QImage image = mainWindow_->view().render(QSize(width, height));
    if (!image.save(QString::fromStdString(path), "PNG")) {
        reason = "Cannot write \"" + path + "\".";
        return false;
    }
    return true;
}

} // namespace vstl_gui

// The entry the host executable looks up when it starts with --gui.
extern "C" __attribute__((visibility("default"))) VstlFrontEnd*
vstlMakeWindowedFrontEnd(int* argc, char** argv, VstlFrontEnd* scriptReader) {
    // The caller gets the only pointer to the new object and so owns it.
    return new vstl_gui::WindowedFrontEnd(argc, argv, scriptReader);
}
