/*
 * Builds the host's main window and turns what a person does there into lines for the command
 * line. Menu items, toolbar buttons and layout tabs go through runCommand, which hands submit_ a
 * cancel followed by the command, while the dock and the view pass their own lines on directly. A
 * click on a document tab activates its document without a command. In the other direction
 * refresh() copies the host's state into the tabs, the title and the view, and refreshing_ keeps
 * the tab signals this causes from being taken for clicks.
 */
#include "gui/VstlMainWindow.h"

#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbLayoutManager.h"
#include "PxEdCommandStack.h"
#include "PxEditorReactor.h"
#include "gui/VstlCommandDock.h"
#include "gui/VstlDrawingView.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <set>

namespace vstl_gui {

namespace {

// One row of the menu table. Rows with the same menu string share one menu, and both menus and
// items appear in table order.
struct MenuCommand {
    const char* menu;
    const char* text;
    const char* command; // nullptr: a separator
};

// The host's menus: each item types its command at "Command:".
const MenuCommand kMenuCommands[] = {
    {"&File", "&New", "_NEW"},
    {"&File", "&Open...", "_OPEN"},
    {"&File", "&Save", "_SAVE"},
    {"&File", "Save &As...", "_SAVEAS"},
    {"&File", "&Close", "_CLOSE"},
    {"&File", nullptr, nullptr},
    {"&File", "DXF &In...", "_DXFIN"},
    {"&File", "DXF O&ut...", "_DXFOUT"},
    {"&File", "Export S&VG...", "_EXPORTSVG"},
    {"&File", "Export &PNG...", "_EXPORTPNG"},
    {"&File", nullptr, nullptr},
    {"&File", "&Quit", "_QUIT"},
    {"&Edit", "&Undo", "_U"},
    {"&Edit", "&Redo", "_REDO"},
    {"&Edit", nullptr, nullptr},
    {"&Edit", "&Erase", "_ERASE"},
    {"&Edit", "&Copy", "_COPY"},
    {"&Edit", "&Move", "_MOVE"},
    {"&Edit", "R&otate", "_ROTATE"},
    {"&Edit", "&Scale", "_SCALE"},
    {"&Edit", "M&irror", "_MIRROR"},
    {"&Edit", nullptr, nullptr},
    {"&Edit", "&List", "_LIST"},
    {"&Edit", "Select &All", "_SELECT ALL\n"},
    {"&View", "Zoom &Extents", "_ZOOM _E"},
    {"&View", "Zoom &Previous", "_ZOOM _P"},
    {"&View", "Zoom &Window", "_ZOOM _W"},
    {"&View", nullptr, nullptr},
    {"&View", "&Named Views...", "_VIEW"},
    {"&View", "&UCS", "_UCS"},
    {"&View", nullptr, nullptr},
    {"&View", "&Screenshot...", "_SCREENSHOT"},
};

struct ToolbarCommand {
    const char* text;
    QStyle::StandardPixmap icon;
    const char* command;
};

const ToolbarCommand kToolbarCommands[] = {
    {"New", QStyle::SP_FileIcon, "_NEW"},
    {"Open", QStyle::SP_DialogOpenButton, "_OPEN"},
    {"Save", QStyle::SP_DialogSaveButton, "_SAVE"},
    {"Undo", QStyle::SP_ArrowBack, "_U"},
    {"Redo", QStyle::SP_ArrowForward, "_REDO"},
    {"Zoom Extents", QStyle::SP_TitleBarMaxButton, "_ZOOM _E"},
    {"Erase", QStyle::SP_TrashIcon, "_ERASE"},
};

// Icon edge lengths in pixels. The toolbar's current icon width is also how setLargeToolbarButtons
// knows which size is in use.
constexpr int kSmallButtons = 16;
constexpr int kLargeButtons = 32;

// "A\nB" as the lines A and B.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each newline ends a line, so "_SELECT ALL\n" gives the one line "_SELECT ALL", while
    // "A\n\nB" keeps the blank line between A and B.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    // Text after the last newline is a line of its own; a trailing newline adds no empty line, and
    // empty text gives no lines.
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

} // namespace

MainWindow::MainWindow(Submit submit)
    : submit_(std::move(submit)), documentTabs_(new QTabBar()), layoutTabs_(new QTabBar()),
      coordinates_(new QLabel()) {
    setWindowTitle("Vestrel");
    view_ = new DrawingView(
        [this](const std::vector<std::string>& lines) { submit_(lines); },
        [this](const std::string& at) { coordinates_->setText(QString::fromStdString(at)); });
    auto* centre = new QWidget();
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(documentTabs_);
    layout->addWidget(view_, 1);
    layout->addWidget(layoutTabs_);
    documentTabs_->setExpanding(false);
    layoutTabs_->setExpanding(false);
    setCentralWidget(centre);

    dock_ = new CommandDock([this](const std::string& line) { submit_({line}); });
    auto* dock = new QDockWidget("Command Line", this);
    dock->setObjectName("CommandLine");
    dock->setWidget(dock_);
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    statusBar()->addPermanentWidget(coordinates_);
    buildMenus();
    buildToolbar();
    resize(1100, 800);

    connect(documentTabs_, &QTabBar::currentChanged, this, [this](int index) {
        // Adding, removing or selecting tabs in refresh() raises this signal too, and without the
        // guard a refresh would activate documents by itself. The index is -1 once the last tab is
        // gone.
        if (refreshing_ || index < 0)
            return;
        // The tab's document becomes the one commands work in, as a click on its window does.
        PxApDocumentIterator* it = pxDocManagerPtr()->newPxApDocumentIterator();
        // Tabs carry no document pointer: a tab's index is the document's position in the
        // iterator, the same order in which refreshDocumentTabs fills them.
        for (int at = 0; it != nullptr && !it->done(); it->step(), ++at) {
            if (at == index) {
                pxDocManagerPtr()->activateDocument(it->document());
                break;
            }
        }
        delete it;
        // Activation changes the current document, so the title, the layout tabs and the view have
        // to follow.
        refresh();
    });
    // tabBarClicked comes from the mouse alone and before the bar changes its current tab, so the
    // comparison with currentIndex() still sees the old layout and a click on the current one does
    // nothing. A click beside the tabs gives index -1.
    connect(layoutTabs_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (refreshing_ || index < 0 || index == layoutTabs_->currentIndex())
            return;
        runCommand("_LAYOUT _Set " + layoutTabs_->tabText(index).toStdString());
    });
}

void MainWindow::buildMenus() {
    std::map<std::string, QMenu*> menus;
    for (const MenuCommand& item : kMenuCommands) {
        // The reference is to the map's own slot, which starts as null for a menu not met before,
        // so the menu made below is found again by later rows.
        QMenu*& menu = menus[item.menu];
        if (menu == nullptr)
            menu = menuBar()->addMenu(item.menu);
        if (item.command == nullptr) {
            menu->addSeparator();
            continue;
        }
        // The action's lambda runs long after this loop, so it captures its own copy of the
        // command.
        const std::string command = item.command;
        menu->addAction(item.text, this, [this, command] { runCommand(command); });
    }
    // This relies on the table having at least one "&View" row; without one the map would yield a
    // null menu here.
    largeButtons_ = menus["&View"]->addAction("&Large Toolbar Buttons");
    largeButtons_->setCheckable(true);
    connect(largeButtons_, &QAction::toggled, this,
            [this](bool large) { setLargeToolbarButtons(large); });
    modulesMenu_ = menuBar()->addMenu("&Modules");
    // Modules can come and go while the host runs, so the menu is rebuilt each time it is about to
    // open.
    connect(modulesMenu_, &QMenu::aboutToShow, this, [this] { refreshModulesMenu(); });
}

void MainWindow::buildToolbar() {
    toolbar_ = addToolBar("Standard");
    toolbar_->setObjectName("Standard");
    toolbar_->setIconSize(QSize(kSmallButtons, kSmallButtons));
    for (const ToolbarCommand& item : kToolbarCommands) {
        const std::string command = item.command;
        toolbar_->addAction(style()->standardIcon(item.icon), item.text, this,
                            [this, command] { runCommand(command); });
    }
}

void MainWindow::setLargeToolbarButtons(bool large) {
    const int size = large ? kLargeButtons : kSmallButtons;
    // Stops the round trip with the menu item: when the change starts elsewhere, setChecked below
    // raises toggled, which calls this method again. By then the icons have the new size and the
    // second call ends here.
    if (toolbar_->iconSize().width() == size)
        return;
    pxedEditor()->notify(
        [large](PxEditorReactor& reactor) { reactor.toolbarBitmapSizeWillChange(large); });
    // The size must be set before setChecked. In the other order the nested call would still see
    // the old size, and the reactors would be told of one change twice.
    toolbar_->setIconSize(QSize(size, size));
    largeButtons_->setChecked(large);
    pxedEditor()->notify(
        [large](PxEditorReactor& reactor) { reactor.toolbarBitmapSizeChanged(large); });
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    notifyFrame(true);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    notifyFrame(false);
}

// The main window was moved or resized.
void MainWindow::notifyFrame(bool moved) {
    // The reactors take the native window handle as a long; winId() creates the native window if
    // the widget has none yet.
    const long window = static_cast<long>(winId());
    pxedEditor()->notify2(
        [&](PxEditorReactor2& reactor) { reactor.mainFrameMovedOrResized(window, moved); });
}

// Load and unload, then each module's command group with its commands.
void MainWindow::refreshModulesMenu() {
    modulesMenu_->clear();
    modulesMenu_->addAction("&Load Module...", this, [this] { runCommand("_ZEVLOAD"); });
    modulesMenu_->addAction("&Unload Module...", this, [this] { runCommand("_ZEVUNLOAD"); });
    modulesMenu_->addAction("Context &Menu", this, [this] { runCommand("_CONTEXTMENU"); });
    // The map and the sets put groups and commands in alphabetical order, and a name listed twice
    // in a group is shown once.
    std::map<std::string, std::set<std::string>> groups;
    PxEdCommandIterator* it = pxedRegCmds()->iterator();
    for (; it != nullptr && !it->done(); it->next())
        groups[it->commandGroup()].insert(it->command()->globalName());
    // The iterator belongs to the caller and is freed here; deleting a null one is harmless.
    delete it;
    for (const auto& [group, names] : groups) {
        QMenu* sub = modulesMenu_->addMenu(QString::fromStdString(group));
        for (const std::string& name : names)
            sub->addAction(QString::fromStdString(name), this,
                           [this, name] { runCommand("_" + name); });
    }
}

void MainWindow::runCommand(const std::string& line) {
    // The cancel and the command go out in one submit_ call and so stay together: "_SELECT ALL\n"
    // is submitted as "^C", "_SELECT ALL".
    std::vector<std::string> lines{"^C"};
    for (const std::string& part : linesOf(line))
        lines.push_back(part);
    submit_(lines);
}

void MainWindow::refresh() {
    // The flag covers just the tab updates, whose signals would otherwise come back as user
    // actions. It must be cleared again, or clicks on the tabs would stay without effect.
    refreshing_ = true;
    refreshDocumentTabs();
    refreshLayoutTabs();
    refreshing_ = false;
    view_->refresh();
}

void MainWindow::refreshDocumentTabs() {
    PxApDocManager* manager = pxDocManagerPtr();
    // current stays -1 when no listed document is the current one; count ends as the number of
    // documents.
    int current = -1, count = 0;
    PxApDocumentIterator* it = manager->newPxApDocumentIterator();
    for (; it != nullptr && !it->done(); it->step(), ++count) {
        const QString title = QString::fromUtf8(it->document()->docTitle());
        // Existing tabs are renamed in place instead of being rebuilt. With three tabs and two
        // documents, tabs 0 and 1 get new titles and tab 2 is removed by the loop below.
        if (count < documentTabs_->count())
            documentTabs_->setTabText(count, title);
        else
            documentTabs_->addTab(title);
        if (it->document() == manager->curDocument())
            current = count;
    }
    delete it;
    while (documentTabs_->count() > count)
        documentTabs_->removeTab(documentTabs_->count() - 1);
    documentTabs_->setCurrentIndex(current);
    PxApDocument* document = manager->curDocument();
    setWindowTitle(document != nullptr
                       ? QString("Vestrel - %1").arg(QString::fromUtf8(document->docTitle()))
                       : QString("Vestrel"));
}

void MainWindow::refreshLayoutTabs() {
    PxApDocument* document = pxDocManagerPtr()->curDocument();
    PxDbLayoutManager* layouts = pxdbHostApplicationServices()->layoutManager();
    PxArray<CString> names;
    // Without a document or layout manager, or when the names cannot be read, the list is emptied
    // so that the loop below removes the tabs instead of leaving those of another drawing.
    if (document == nullptr || layouts == nullptr ||
        layouts->getLayoutNames(names, document->database()) != Vstl::eOk)
        names = PxArray<CString>();
    const char* active = document != nullptr && layouts != nullptr
                             ? layouts->findActiveLayout(true, document->database())
                             : nullptr;
    while (layoutTabs_->count() > names.length())
        layoutTabs_->removeTab(layoutTabs_->count() - 1);
    for (int i = 0; i < names.length(); ++i) {
        const QString name = QString::fromUtf8(names[i].GetString());
        if (i < layoutTabs_->count())
            layoutTabs_->setTabText(i, name);
        else
            layoutTabs_->addTab(name);
        // Layout names are compared without regard to case. This selects the tab only; as the
        // switch handler listens for clicks, no _LAYOUT command follows.
        if (active != nullptr && names[i].CompareNoCase(active) == 0)
            layoutTabs_->setCurrentIndex(i);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // QUIT offers to save each changed drawing; the window goes when the host ends.
    event->ignore();
    // Closing only queues the command, so the window stays open and usable while QUIT asks its
    // questions, and also when the user cancels them.
    runCommand("_QUIT");
}

} // namespace vstl_gui
