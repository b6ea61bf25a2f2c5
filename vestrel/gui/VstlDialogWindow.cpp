/*
 * Turns the state tree of a dialog into Qt widgets and the user's actions on them into action
 * lines. rebuild() throws the old content away and has buildChildren() walk the tree;
 * buildControl() picks a builder by the control's kind, and place() then gives the widget its
 * geometry, enabled state, tool tip and id. Builders fill a widget before they connect its
 * signals, so that filling it does not send lines as if a person had acted. Lines leave through
 * send(), which drops them while the window is inactive. Scroll positions live in the window and
 * so outlast the widgets.
 */
#include "gui/VstlDialogWindow.h"

#include "CBitmap.h"
#include "gui/VstlActionLine.h"
#include "gui/VstlPaintRecord.h"
#include "ui/PxBitmapHandle.h"
#include "ui/PxWindowHandle.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTreeWidget>

namespace vstl_gui {

namespace {

// The role under which list and tree items keep what names them in an action.
constexpr int kIndexRole = Qt::UserRole + 1;
// A tree item is named by its texts from the top down, joined with "/", while a list row is named
// by its index.
constexpr int kPathRole = Qt::UserRole + 2;

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// A button's label without the "&" of its mnemonic, "&&" kept as "&".
QString label(const std::string& value) {
    QString result = text(value);
    // The control character stands in for "&&" while single "&" are removed: "Save && E&xit"
    // becomes "Save && Exit". The pair stays doubled because a Qt button would read a lone "&" as
    // a mnemonic.
    result.replace("&&", "\x01");
    result.remove('&');
    result.replace("\x01", "&&");
    return result;
}

// A picture laid out without a size takes its bitmap's.
CSize pictureSize(HWND control) {
    // Both sides must be zero; a control with just one side laid out keeps its rectangle.
    if (control->rect.Width() == 0 && control->rect.Height() == 0 &&
        control->templateBitmap != nullptr)
        return control->templateBitmap->GetSize();
    return CSize(control->rect.Width(), control->rect.Height());
}

// A widget that shows a window's paint record: pictures, previews, and owner-drawn buttons
// (on a button's face).
class PaintedControl : public QWidget {
public:
    // The record is copied, so repaints do not go back to the control; a change in its record
    // shows after the next rebuild.
    PaintedControl(HWND control, QWidget* parent, std::function<void()> clicked)
        : QWidget(parent), record_(control->paintRecord), clicked_(std::move(clicked)),
          isButton_(control->kind == VstlWindowKind::kButton) {
        if (clicked_)
            setCursor(Qt::PointingHandCursor);
        // The template bitmap counts only when nothing was recorded. If its file data gives no
        // image, a record line such as "Bitmap NAME 0,0 32x16" is made up in its place and goes
        // through the same replay as recorded ones.
        if (control->templateBitmap != nullptr && record_.empty()) {
            picture_ = bitmapFromFile(control->templateBitmap->m_hObject->fileData);
            if (picture_.isNull()) {
                const CSize size = pictureSize(control);
                record_.push_back("Bitmap " + std::string(control->templateBitmap->GetName()) +
                                  " 0,0 " + std::to_string(size.cx) + "x" +
                                  std::to_string(size.cy));
            }
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The button face goes first, since the picture and the record are drawn over it.
        if (isButton_) {
            QStyleOptionButton face;
            face.initFrom(this);
            face.state |= QStyle::State_Raised;
            style()->drawControl(QStyle::CE_PushButtonBevel, &face, &painter, this);
        }
        if (!picture_.isNull())
            painter.drawImage(QPoint(0, 0), picture_);
        replayPaintRecord(painter, record_);
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        // clicked_ is empty for plain windows and for statics without SS_NOTIFY, and calling an
        // empty std::function would throw.
        if (clicked_ && isEnabled())
            clicked_();
    }

private:
    std::vector<std::string> record_;
    QImage picture_;
    std::function<void()> clicked_;
    bool isButton_;
};

void place(QWidget* widget, HWND control) {
    const CSize size = pictureSize(control);
    // setGeometry() keeps within a widget's minimum and maximum size, so the fixed height set in
    // buildComboBox() wins over the height of the control's rectangle.
    widget->setGeometry(control->rect.left, control->rect.top, size.cx, size.cy);
    widget->setEnabled(control->enabled);
    if (!control->toolTip.empty())
        widget->setToolTip(text(control->toolTip));
    // keyPressEvent() reads the id back from the object name to tell which control has the focus.
    widget->setObjectName(QString::number(control->id));
}

} // namespace

DialogWindow::DialogWindow(HWND dialog, Submit submit)
    : QWidget(nullptr, Qt::Dialog), dialog_(dialog), submit_(std::move(submit)) {
    // Templates are laid out for a dialog font about six pixels a character wide at 8 points.
    QFont font("DejaVu Sans Condensed");
    // Integer arithmetic: a base unit of 13 gives 10 pixels and 16 gives 12, while 11 would give 8
    // and is raised to 9.
    font.setPixelSize(std::max(9, dialog->baseUnitY * 10 / 13));
    setFont(font);
}

void DialogWindow::send(const std::string& line) {
    // The events of the window itself, such as closing it, still arrive while its content is
    // disabled, so the check for activity belongs here and not just in the widgets.
    if (active_)
        submit_(line);
}

void DialogWindow::rebuild(bool active) {
    active_ = active;
    setWindowTitle(text(dialog_->text));
    // A dialog with an empty rectangle still gets a window of 40 by 30 pixels.
    setFixedSize(std::max(40, static_cast<int>(dialog_->rect.Width())),
                 std::max(30, static_cast<int>(dialog_->rect.Height())));
    if (content_ != nullptr) {
        // deleteLater() leaves the deletion to the event loop, so a widget whose signal is still
        // being handled is not destroyed under its own handler. Hiding the old content keeps it
        // from showing until then.
        content_->hide();
        content_->deleteLater();
    }
    content_ = new QWidget(this);
    content_->setGeometry(rect());
    buildChildren(dialog_, content_);
    // A disabled container disables everything in it. Enabling it again leaves those controls
    // disabled that place() disabled one by one.
    content_->setEnabled(active);
    // A widget created in a window that is already visible stays hidden until it is shown, which
    // is also why buildChildren() shows its widgets one by one.
    content_->show();
}

void DialogWindow::buildChildren(HWND parent, QWidget* container) {
    // Group boxes first, so the controls inside them stay on top and clickable.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& child : parent->children) {
            const bool isGroup =
                child->kind == VstlWindowKind::kButton && child->buttonType() == BS_GROUPBOX;
            // Later siblings lie above earlier ones in Qt. For a check box isGroup is false, so
            // pass 0 skips it (false != true) and pass 1 builds it. A hidden control is left out
            // together with its children.
            if (!child->visible || isGroup != (pass == 0))
                continue;
            if (QWidget* widget = buildControl(child.get(), container)) {
                place(widget, child.get());
                widget->show();
            }
        }
    }
}

QWidget* DialogWindow::buildControl(HWND control, QWidget* container) {
    switch (control->kind) {
    case VstlWindowKind::kButton:
        return buildButton(control, container);
    case VstlWindowKind::kStatic:
        return buildStatic(control, container);
    case VstlWindowKind::kEdit:
        return buildEdit(control, container);
    case VstlWindowKind::kListBox:
        return buildListBox(control, container);
    case VstlWindowKind::kComboBox:
        return buildComboBox(control, container);
    case VstlWindowKind::kListView:
        return buildListView(control, container);
    case VstlWindowKind::kTreeView:
        return buildTreeView(control, container);
    case VstlWindowKind::kTabControl:
        return buildTabs(control, container);
    case VstlWindowKind::kDialog: {
        // A page of a tab dialog.
        auto* page = new QWidget(container);
        // The page becomes the container of its own children, so their rectangles count from the
        // page's corner and not from the dialog's.
        buildChildren(control, page);
        return page;
    }
    case VstlWindowKind::kWindow:
        return new PaintedControl(control, container, nullptr);
    }
    // Reached for a kind outside the cases above; buildChildren() then skips the control.
    return nullptr;
}

QWidget* DialogWindow::buildButton(HWND control, QWidget* container) {
    const int id = control->id;
    // The handler captures the id by value and not the control, so it does not depend on the
    // control still being there when the click comes. For control 1047 it sends "@click 1047".
    auto click = [this, id] { send(action("click", id)); };
    switch (control->buttonType()) {
    case BS_GROUPBOX:
        return new QGroupBox(label(control->text), container);
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: {
        auto* box = new QCheckBox(label(control->text), container);
        // The third state is allowed only while the host has the box in it; otherwise clicks in
        // the widget go between checked and unchecked.
        box->setTristate(control->check == BST_INDETERMINATE);
        box->setCheckState(control->check == BST_CHECKED         ? Qt::Checked
                           : control->check == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                                 : Qt::Unchecked);
        connect(box, &QCheckBox::clicked, this, click);
        return box;
    }
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: {
        auto* radio = new QRadioButton(label(control->text), container);
        // Qt would otherwise treat the radio buttons of one parent as a single group. All groups
        // of a dialog share one container here, so checking a button in the second group would
        // clear the one in the first.
        radio->setAutoExclusive(false);
        radio->setChecked(control->check == BST_CHECKED);
        connect(radio, &QRadioButton::clicked, this, click);
        return radio;
    }
    case BS_OWNERDRAW:
        return new PaintedControl(control, container, click);
    default: {
        // A bitmap button's text is "BITMAP|tip".
        std::string caption = control->text;
        // For a button with a bitmap, "OPEN|Open a file" gives the caption "Open a file"; without
        // a bitmap a "|" is ordinary text.
        if (control->bitmap != nullptr && caption.find('|') != std::string::npos)
            caption = caption.substr(caption.find('|') + 1);
        auto* button = new QPushButton(label(caption), container);
        // The window is a plain QWidget and not a QDialog, so this mark is mostly a matter of
        // looks; keyPressEvent() answers a RETURN that reaches the window.
        button->setDefault(control->id == dialog_->defaultId);
        connect(button, &QPushButton::clicked, this, click);
        return button;
    }
    }
}

QWidget* DialogWindow::buildStatic(HWND control, QWidget* container) {
    // The type is a number in the low bits and not a set of flags, so it is masked out and
    // compared as a whole.
    const DWORD type = control->style & SS_TYPEMASK;
    // A static of another type is painted too as soon as something was recorded for it, and its
    // text is then not shown as a label.
    if (type == SS_BITMAP || type == SS_ICON || !control->paintRecord.empty()) {
        std::function<void()> clicked;
        // Without SS_NOTIFY the function stays empty, and the picture gets neither a hand cursor
        // nor a click.
        if (control->has(SS_NOTIFY))
            clicked = [this, id = control->id] { send(action("click", id)); };
        return new PaintedControl(control, container, clicked);
    }
    if (type == SS_BLACKFRAME || type == SS_GRAYFRAME || type == SS_WHITEFRAME ||
        type == SS_ETCHEDFRAME) {
        auto* frame = new QFrame(container);
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(type == SS_ETCHEDFRAME ? QFrame::Sunken : QFrame::Plain);
        return frame;
    }
    auto* staticText = new QLabel(label(control->text), container);
    staticText->setWordWrap(type != SS_LEFTNOWORDWRAP);
    staticText->setAlignment(type == SS_CENTER  ? Qt::AlignHCenter | Qt::AlignTop
                             : type == SS_RIGHT ? Qt::AlignRight | Qt::AlignTop
                                                : Qt::AlignLeft | Qt::AlignTop);
    // By default QLabel guesses whether a text is rich text; a caption with tags in it has to
    // appear as written.
    staticText->setTextFormat(Qt::PlainText);
    return staticText;
}

QWidget* DialogWindow::buildEdit(HWND control, QWidget* container) {
    const int id = control->id;
    if (control->has(ES_MULTILINE)) {
        auto* edit = new QPlainTextEdit(text(control->text), container);
        edit->setReadOnly(control->has(ES_READONLY));
        return edit;
    }
    auto* edit = new QLineEdit(text(control->text), container);
    edit->setReadOnly(control->has(ES_READONLY));
    if (control->has(ES_PASSWORD))
        edit->setEchoMode(QLineEdit::Password);
    // A limit of 0 means none was set and leaves QLineEdit's own maximum in force.
    if (control->limitText > 0)
        edit->setMaxLength(static_cast<int>(control->limitText));
    // editingFinished comes when the focus leaves as well as on RETURN. Comparing with the text
    // the edit was built from keeps a mere pass through the field from sending a line; a change
    // from 5 to 7 in control 1047 sends @type 1047 "7".
    const std::string original = control->text;
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, id, original] {
        const std::string typed = edit->text().toStdString();
        if (typed != original)
            send(action("type", id, {quoted(typed)}));
    });
    return edit;
}

QWidget* DialogWindow::buildListBox(HWND control, QWidget* container) {
    const int id = control->id;
    auto* list = new QListWidget(container);
    const bool multiple = control->has(LBS_EXTENDEDSEL) || control->has(LBS_MULTIPLESEL);
    list->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection
                                    : QAbstractItemView::SingleSelection);
    for (std::size_t i = 0; i < control->items.size(); ++i) {
        std::string itemText = control->items[i].text;
        // The replacement has no tab in it, so each round removes one and the loop ends.
        for (std::size_t tab; (tab = itemText.find('\t')) != std::string::npos;)
            itemText.replace(tab, 1, "    ");
        auto* item = new QListWidgetItem(text(itemText), list);
        item->setData(kIndexRole, static_cast<int>(i));
        // A multiple-selection list keeps a flag per item, a single-selection list one index for
        // the whole list; an index of -1 matches no item.
        const bool selected = multiple ? control->items[i].selected
                                       : static_cast<int>(i) == control->currentSelection;
        item->setSelected(selected);
    }
    if (auto found = scrolled_.find(id); found != scrolled_.end())
        list->verticalScrollBar()->setValue(found->second);
    // The positions belong to the window, keyed by control id, because this list is gone after the
    // next rebuild.
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this, id](int value) { scrolled_[id] = value; });
    // The line carries the whole selection and not just the change: rows 0 and 2 give "@select
    // 1047 0 2". An empty selection sends nothing.
    connect(list, &QListWidget::itemSelectionChanged, this, [this, list, id] {
        std::vector<std::string> indexes;
        for (QListWidgetItem* item : list->selectedItems())
            indexes.push_back(std::to_string(item->data(kIndexRole).toInt()));
        if (!indexes.empty())
            send(action("select", id, indexes));
    });
    connect(list, &QListWidget::itemDoubleClicked, this, [this, id](QListWidgetItem* item) {
        send(action("dblclick", id, {std::to_string(item->data(kIndexRole).toInt())}));
    });
    return list;
}

QWidget* DialogWindow::buildComboBox(HWND control, QWidget* container) {
    const int id = control->id;
    auto* combo = new QComboBox(container);
    // Simple and drop-down combos both take typed text; just the drop-down list type does not.
    const bool editable = (control->style & CBS_TYPEMASK) != CBS_DROPDOWNLIST;
    combo->setEditable(editable);
    for (const VstlListBoxItem& item : control->items)
        combo->addItem(text(item.text));
    combo->setCurrentIndex(control->currentSelection);
    // Has to follow setCurrentIndex(), which puts the chosen item's text into the edit field and
    // would overwrite the host's text.
    if (editable)
        combo->setEditText(text(control->text));
    // A drop-down's template height includes its list; the closed box is one line high.
    combo->setFixedHeight(combo->sizeHint().height());
    // activated comes from a person's choice and not from setCurrentIndex(), and it also comes
    // when the current entry is picked again.
    connect(combo, QOverload<int>::of(&QComboBox::activated), this,
            [this, id](int index) { send(action("select", id, {std::to_string(index)})); });
    return combo;
}

QWidget* DialogWindow::buildListView(HWND control, QWidget* container) {
    const int id = control->id;
    auto* list = new QTreeWidget(container);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode((control->style & LVS_SINGLESEL) != 0
                               ? QAbstractItemView::SingleSelection
                               : QAbstractItemView::ExtendedSelection);
    QStringList headers;
    for (const VstlListColumn& column : control->columns)
        headers << text(column.text);
    // A list without columns still gets column 0, because the rows keep their index there.
    list->setColumnCount(std::max<int>(1, headers.size()));
    list->setHeaderLabels(headers);
    list->setHeaderHidden((control->style & LVS_NOCOLUMNHEADER) != 0 || headers.isEmpty());
    for (int column = 0; column < static_cast<int>(control->columns.size()); ++column)
        list->setColumnWidth(column, control->columns[std::size_t(column)].width);
    QList<QTreeWidgetItem*> rows;
    for (std::size_t row = 0; row < control->rows.size(); ++row) {
        auto* item = new QTreeWidgetItem();
        for (std::size_t column = 0; column < control->rows[row].texts.size(); ++column)
            item->setText(static_cast<int>(column), text(control->rows[row].texts[column]));
        item->setData(0, kIndexRole, static_cast<int>(row));
        rows << item;
    }
    list->addTopLevelItems(rows);
    // An item has to be in the tree before it can be selected, since the selection belongs to the
    // view; hence this second pass over the rows.
    for (std::size_t row = 0; row < control->rows.size(); ++row) {
        if ((control->rows[row].state & LVIS_SELECTED) != 0)
            rows[int(row)]->setSelected(true);
    }
    // A click on a header sorts by that column, then the other way: only the order shown
    // changes, rows keep the index the host knows.
    list->header()->setSectionsClickable(true);
    // The first click on a column sorts ascending, the second descending, the third ascending
    // again; another column starts ascending. Cells are compared as text, so "10" comes before
    // "9".
    connect(list->header(), &QHeaderView::sectionClicked, list, [list](int column) {
        const bool again = list->header()->isSortIndicatorShown() &&
                           list->header()->sortIndicatorSection() == column &&
                           list->header()->sortIndicatorOrder() == Qt::AscendingOrder;
        const Qt::SortOrder order = again ? Qt::DescendingOrder : Qt::AscendingOrder;
        list->header()->setSortIndicatorShown(true);
        list->header()->setSortIndicator(column, order);
        list->sortItems(column, order);
    });
    if (auto found = scrolled_.find(id); found != scrolled_.end())
        list->verticalScrollBar()->setValue(found->second);
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this, id](int value) { scrolled_[id] = value; });
    connect(list, &QTreeWidget::itemSelectionChanged, this, [this, list, id] {
        std::vector<std::string> indexes;
        // After a sort the place of a row on screen no longer matches the host's, so the index is
        // read from the item.
        for (QTreeWidgetItem* item : list->selectedItems())
            indexes.push_back(std::to_string(item->data(0, kIndexRole).toInt()));
        if (!indexes.empty())
            send(action("select", id, indexes));
    });
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this, id](QTreeWidgetItem* item, int) {
        send(action("dblclick", id, {std::to_string(item->data(0, kIndexRole).toInt())}));
    });
    // With this policy a right click in the list arrives as a signal, and the line can name the
    // control; contextMenuEvent() sends "@rclick" without an id.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QTreeWidget::customContextMenuRequested, this,
            [this, id](const QPoint&) { send(action("rclick", id)); });
    return list;
}

void DialogWindow::addTreeItems(QTreeWidget* tree, QTreeWidgetItem* parent, const PxTreeItem& item,
                                const std::string& path, int controlId) {
    for (const auto& child : item.children) {
        // The root adds nothing to the path, so a top item "Layers" is just "Layers" and its child
        // "Walls" is "Layers/Walls".
        const std::string childPath = path.empty() ? child->text : path + "/" + child->text;
        auto* widgetItem =
            parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        widgetItem->setText(0, text(child->text));
        widgetItem->setData(0, kPathRole, text(childPath));
        addTreeItems(tree, widgetItem, *child, childPath, controlId);
        // Passes on the host's state without sending "@expand", because buildTreeView() connects
        // that signal after this has run for the whole tree.
        widgetItem->setExpanded(child->expanded);
    }
}

QWidget* DialogWindow::buildTreeView(HWND control, QWidget* container) {
    const int id = control->id;
    auto* tree = new QTreeWidget(container);
    tree->setHeaderHidden(true);
    tree->setUniformRowHeights(true);
    addTreeItems(tree, nullptr, control->root, std::string(), id);
    // The host's selected item, found by its path.
    std::string selectedPath;
    // Climbs from the item and puts each parent in front: "Walls", then "Layers/Walls". Stopping
    // short of the root gives the same form of path that addTreeItems() stored.
    for (const PxTreeItem* item = control->selectedItem; item != nullptr && item != &control->root;
         item = item->parent)
        selectedPath = selectedPath.empty() ? item->text : item->text + "/" + selectedPath;
    if (!selectedPath.empty()) {
        const QString wanted = text(selectedPath);
        // Siblings with equal texts share a path; the first one in tree order is taken.
        for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
            if ((*it)->data(0, kPathRole).toString() == wanted) {
                tree->setCurrentItem(*it);
                break;
            }
        }
    }
    if (auto found = scrolled_.find(id); found != scrolled_.end())
        tree->verticalScrollBar()->setValue(found->second);
    connect(tree->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this, id](int value) { scrolled_[id] = value; });
    // Quoting keeps a path with spaces in it together as one argument.
    connect(tree, &QTreeWidget::itemExpanded, this, [this, id](QTreeWidgetItem* item) {
        send(action("expand", id, {quoted(item->data(0, kPathRole).toString().toStdString())}));
    });
    connect(tree, &QTreeWidget::itemCollapsed, this, [this, id](QTreeWidgetItem* item) {
        send(action("collapse", id, {quoted(item->data(0, kPathRole).toString().toStdString())}));
    });
    connect(tree, &QTreeWidget::currentItemChanged, this,
            [this, id](QTreeWidgetItem* current, QTreeWidgetItem*) {
                // The current item can become null, for instance when the tree loses its items,
                // and then there is no path to send.
                if (current != nullptr)
                    send(action("select", id,
                                {quoted(current->data(0, kPathRole).toString().toStdString())}));
            });
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this, id](QTreeWidgetItem* item, int) {
        send(action("dblclick", id, {quoted(item->data(0, kPathRole).toString().toStdString())}));
    });
    if (control->has(TVS_EDITLABELS)) {
        // Only the edit key starts a rename, which leaves the double click free for "@dblclick".
        tree->setEditTriggers(QAbstractItemView::EditKeyPressed);
        // Changing an item's flags raises itemChanged as well, so this loop has to finish before
        // the signal is connected; otherwise building the tree would send a rename for its items.
        for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
            (*it)->setFlags((*it)->flags() | Qt::ItemIsEditable);
        // Editing changes the shown text but not the stored path, so the path still names the item
        // as the host knows it: @rename 1047 "Layers/Walls" "Doors".
        connect(tree, &QTreeWidget::itemChanged, this, [this, id](QTreeWidgetItem* item, int) {
            send(action("rename", id,
                        {quoted(item->data(0, kPathRole).toString().toStdString()),
                         quoted(item->text(0).toStdString())}));
        });
    }
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QTreeWidget::customContextMenuRequested, this,
            [this, id](const QPoint&) { send(action("rclick", id)); });
    return tree;
}

QWidget* DialogWindow::buildTabs(HWND control, QWidget* container) {
    auto* tabs = new QTabBar(container);
    tabs->setExpanding(false);
    tabs->setDrawBase(true);
    for (const VstlTabItem& tab : control->tabs)
        tabs->addTab(label(tab.text));
    tabs->setCurrentIndex(control->currentTab);
    // A click on the bar beside the tabs comes with index -1. That and a click on the tab already
    // shown send nothing. The line holds the tab's index but no control id.
    connect(tabs, &QTabBar::tabBarClicked, this, [this, current = control->currentTab](int index) {
        if (index >= 0 && index != current)
            send("@tab " + std::to_string(index));
    });
    // The tab bar keeps its own height; the pages lie below it inside the control's box.
    auto* frame = new QFrame(container);
    frame->setFrameShape(QFrame::StyledPanel);
    // The frame starts one pixel up, under the lower edge of the tabs, and still ends at the
    // control's bottom. With top 10, height 200 and tabs 24 high it starts at 33, is 177 high and
    // ends at 210.
    frame->setGeometry(control->rect.left, control->rect.top + tabs->sizeHint().height() - 1,
                       control->rect.Width(),
                       control->rect.Height() - tabs->sizeHint().height() + 1);
    // Below its siblings the frame cannot cover pages built before it. It is placed and shown here
    // because the caller does both just for the returned tab bar.
    frame->lower();
    frame->show();
    return tabs;
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The window stays until the host ends the dialog.
    event->ignore();
    // In an inactive dialog send() drops the line, and the window simply stays.
    send("@cancel");
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        send("@cancel");
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // RETURN presses the default button.
        send("");
        return;
    }
    // Delete gets here when the focused widget did not use it up. The focused widget's object name
    // is its control id, giving "@key 1047 Delete"; without a name the key takes Qt's normal way.
    if (event->key() == Qt::Key_Delete) {
        if (QWidget* focused = focusWidget();
            focused != nullptr && !focused->objectName().isEmpty()) {
            send("@key " + focused->objectName().toStdString() + " Delete");
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    // Accepting the event ends it here, so it is not passed on to a parent.
    event->accept();
    send("@rclick");
}

} // namespace vstl_gui
