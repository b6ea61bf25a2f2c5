// A dialog of the dialog system as a real window: every visible control of its state
// (PxWindowHandle) as a Qt widget at its place, rebuilt from that state whenever the host
// asks for input. What a person does with a widget becomes the "@" action line a console user
// would type, handed to submit; the host runs it, and the next rebuild shows the result.
#pragma once

#include "PxTypes.h"

#include <QWidget>
#include <functional>
#include <map>
#include <string>

struct PxTreeItem;
class QCloseEvent;
class QContextMenuEvent;
class QKeyEvent;
class QTreeWidget;
class QTreeWidgetItem;

namespace vstl_gui {

using Submit = std::function<void(const std::string& line)>;

class DialogWindow : public QWidget {
public:
    DialogWindow(HWND dialog, Submit submit);

    HWND handle() const { return dialog_; }
    // Shows the dialog's state; only the active (topmost modal) dialog takes actions.
    void rebuild(bool active);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void buildChildren(HWND parent, QWidget* container);
    QWidget* buildControl(HWND control, QWidget* container);
    QWidget* buildButton(HWND control, QWidget* container);
    QWidget* buildStatic(HWND control, QWidget* container);
    QWidget* buildEdit(HWND control, QWidget* container);
    QWidget* buildListBox(HWND control, QWidget* container);
    QWidget* buildComboBox(HWND control, QWidget* container);
    QWidget* buildListView(HWND control, QWidget* container);
    QWidget* buildTreeView(HWND control, QWidget* container);
    QWidget* buildTabs(HWND control, QWidget* container);
    void addTreeItems(QTreeWidget* tree, QTreeWidgetItem* parent, const PxTreeItem& item,
                      const std::string& path, int controlId);
    void send(const std::string& line);

    HWND dialog_;
    Submit submit_;
    bool active_ = false;
    QWidget* content_ = nullptr;
    // What a person changed that the host does not keep: scroll positions, per control id.
    std::map<int, int> scrolled_;
};

} // namespace vstl_gui
