/*
 * Groups the registered commands by group name, shows them as a tree of two levels and lists the
 * properties of the selected command. The map from group name to command array is built once and
 * owns the arrays, but not the commands in them. Items for commands carry the command pointer and
 * items for groups carry zero, so selecting a group empties the list. A selection sets
 * currentCommand, from which showCommand rebuilds the rows.
 */
#include "inspect/KedvoUiTdcCmds.h"

#include "CDataExchange.h"
#include "CPtrArray.h"
#include "PxEdCommandStack.h"
#include "PxRxDictionary.h"
#include "res/resource.h"

#include <memory>

namespace {

// Flags that get a row of their own. The transparent, document lock and session flags are absent
// because addFlagRows words them itself.
constexpr KedvoUiTdcRxObjectBase::FlagRow kFlagRows[] = {
    {PxRx::kCmdUsePickSet, "Use Pickset"},
    {PxRx::kCmdRedraw, "Redraw"},
    {PxRx::kCmdNoPerspective, "No Perspective"},
    {PxRx::kCmdNoMultiple, "No Multiple"},
    {PxRx::kCmdNoTileMode, "No Tilemode"},
    {PxRx::kCmdNoPaperSpace, "No Paper Space"},
    {PxRx::kCmdNoOem, "No OEM"},
    {PxRx::kCmdUndefined, "Undefined"},
    {PxRx::kCmdInProgress, "In Progress"},
    {PxRx::kCmdDefun, "Lisp Defun"},
    {PxRx::kCmdNoNewStack, "No New Stack"},
    {PxRx::kCmdNoInternalLock, "No Internal Lock"}};

} // namespace

BEGIN_MESSAGE_MAP(KedvoUiTdcCmds, KedvoUiTdcRxObjectBase)
ON_NOTIFY(TVN_SELCHANGED, IDC_KEDVO_CMD_TREE, &KedvoUiTdcCmds::OnSelChangedTree)
END_MESSAGE_MAP()

KedvoUiTdcCmds::~KedvoUiTdcCmds() {
    // GetNextAssoc moves the position on and makes it null after the last pair, so the loop has no
    // step expression. Only the arrays are deleted, since the commands belong to the command
    // stack.
    for (POSITION position = m_groups.GetStartPosition(); position != nullptr;) {
        CString group;
        void* commands = nullptr;
        m_groups.GetNextAssoc(position, group, commands);
        delete static_cast<CPtrArray*>(commands);
    }
    m_groups.RemoveAll();
}

void KedvoUiTdcCmds::DoDataExchange(CDataExchange* pDX) {
    KedvoUiTdcRxObjectBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_CMD_TREE, m_tree);
    DDX_Control(pDX, IDC_KEDVO_ENTITY_LIST, m_list);
}

BOOL KedvoUiTdcCmds::OnInitDialog() {
    KedvoUiTdcRxObjectBase::OnInitDialog();
    collectCommands();
    fillTree();
    setUpFieldValueColumns(m_list);
    // Selecting the first item in fillTree can already have run showCommand, at a time when the
    // list had no columns. This call fills the list once they exist.
    showCommand();
    return TRUE;
}

// Creates a group's array when its first command turns up, and later commands of that group find
// it through Lookup. Without a command stack the map stays empty and the page shows no commands.
void KedvoUiTdcCmds::collectCommands() {
    auto* stack = PxEdCommandStack::cast(pxrxSysRegistry()->at("VSTL_REGISTERED_COMMANDS"));
    if (stack == nullptr)
        return;
    std::unique_ptr<PxEdCommandIterator> commands(stack->iterator());
    // The null test covers a stack that returns no iterator.
    for (; commands != nullptr && !commands->done(); commands->next()) {
        void* group = nullptr;
        if (!m_groups.Lookup(commands->commandGroup(), group)) {
            auto* array = new CPtrArray;
            array->SetSize(0, 8);
            group = array;
            m_groups.SetAt(commands->commandGroup(), group);
        }
        // The array holds plain void pointers, so const is cast away here. The readers put it back
        // with their own casts.
        static_cast<CPtrArray*>(group)->Add(const_cast<PxEdCommand*>(commands->command()));
    }
}

// The group item must be inserted first because its handle is the parent of the command items. The
// tree sorts both levels, so the order of the map does not show.
void KedvoUiTdcCmds::fillTree() {
    HTREEITEM first = nullptr;
    for (POSITION position = m_groups.GetStartPosition(); position != nullptr;) {
        CString name;
        void* group = nullptr;
        m_groups.GetNextAssoc(position, name, group);
        HTREEITEM groupItem =
            m_tree.InsertItem(TVIF_TEXT | TVIF_PARAM, name, 0, 0, 0, 0, 0, TVI_ROOT, TVI_SORT);
        if (first == nullptr)
            first = groupItem;
        const auto* commands = static_cast<const CPtrArray*>(group);
        for (INT_PTR i = 0; i < commands->GetSize(); ++i) {
            const auto* command = static_cast<const PxEdCommand*>((*commands)[i]);
            m_tree.InsertItem(TVIF_TEXT | TVIF_PARAM, command->localName(), 0, 0, 0, 0,
                              reinterpret_cast<LPARAM>(command), groupItem, TVI_SORT);
        }
    }
    if (first != nullptr)
        m_tree.SelectItem(first);
}

void KedvoUiTdcCmds::OnSelChangedTree(NMHDR* header, LRESULT* result) {
    const auto* notify = reinterpret_cast<const NMTREEVIEW*>(header);
    // Null for a group item, whose data is zero.
    currentCommand = reinterpret_cast<const PxEdCommand*>(notify->itemNew.lParam);
    showCommand();
    *result = 0;
}

// The rows are cleared and the list refilled even without a command, which removes the rows of the
// command selected before.
void KedvoUiTdcCmds::showCommand() {
    clearFieldValues();
    if (currentCommand != nullptr) {
        CString text;
        addFieldValue("Global Name", currentCommand->globalName());
        addFieldValue("Local Name", currentCommand->localName());
        const int flags = currentCommand->commandFlags();
        text.Format("%d", flags);
        addFieldValue("Command Flags", text);
        addFlagRows(flags);
        text.Format("%p", currentCommand->commandApp());
        addFieldValue("Command App", text);
        text.Format("%p", static_cast<void*>(currentCommand->UIContext()));
        addFieldValue("UI Context", text);
        text.Format("%d", currentCommand->functionCode());
        addFieldValue("Function Code", text);
    }
    fillFieldValueList(m_list);
}

// Transparent or modal, read or write lock, and exclusive or shared lock are pairs: one word of
// each is shown whether the bit is set or not. With no flag set the rows include "Modal", "Doc
// Write Lock" and "Doc Shared Lock". The session row appears only when its bit is set.
void KedvoUiTdcCmds::addFlagRows(int flags) {
    addFieldValue(nullptr, (flags & PxRx::kCmdTransparent) != 0 ? "Transparent" : "Modal");
    addSetFlagRows(kFlagRows, flags);
    addFieldValue(nullptr,
                  (flags & PxRx::kCmdDocReadLock) != 0 ? "Doc Read Lock" : "Doc Write Lock");
    addFieldValue(nullptr, (flags & PxRx::kCmdDocExclusiveLock) != 0 ? "Doc Exclusive Lock"
                                                                     : "Doc Shared Lock");
    if ((flags & PxRx::kCmdSession) != 0)
        addFieldValue(nullptr, "Run In Session Fiber");
}
