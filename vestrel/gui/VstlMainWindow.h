// The main window of the windowed host: the drawing view in the middle, the command-line dock
// below it, a tab per open document and one per layout of the current drawing above it, the
// cursor's coordinates in the status bar, and the menus File, Edit, View and Modules (the
// loaded modules' commands, and their context menu on a right click in the view).
#pragma once

#include <QMainWindow>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QTabBar;

namespace vstl_gui {

class CommandDock;
class DrawingView;

class MainWindow : public QMainWindow {
public:
    using Submit = std::function<void(const std::vector<std::string>& lines)>;

    explicit MainWindow(Submit submit);

    CommandDock& commandDock() const { return *dock_; }
    DrawingView& view() const { return *view_; }
    // Shows the host's state again: tabs, the drawing, the Modules menu.
    void refresh();

    // Switches the toolbar between large and small buttons, telling the editor's reactors
    // before and after.
    void setLargeToolbarButtons(bool large);

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void notifyFrame(bool moved);
    void refreshDocumentTabs();
    void refreshLayoutTabs();
    void refreshModulesMenu();
    // A command line, as typed at "Command:": a running command is cancelled first.
    void runCommand(const std::string& line);

    Submit submit_;
    DrawingView* view_;
    CommandDock* dock_;
    QTabBar* documentTabs_;
    QTabBar* layoutTabs_;
    QLabel* coordinates_;
    class QMenu* modulesMenu_ = nullptr;
    class QToolBar* toolbar_ = nullptr;
    class QAction* largeButtons_ = nullptr;
    bool refreshing_ = false;
};

} // namespace vstl_gui
