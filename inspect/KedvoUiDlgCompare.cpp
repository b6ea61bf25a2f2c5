/*
 * Lists the rows in which two states of an object, or two objects, differ. It opens either on a
 * fresh snapshot or on the changes since an older one, and "Compare With" switches to another
 * object. Each view sets the column headings, then the rows, then the summary line, and reads
 * current rows anew when it needs them. m_snapshot refers to the caller's rows, which must outlive
 * the dialog and which "New Snapshot" overwrites.
 */
#include "inspect/KedvoUiDlgCompare.h"

#include "CDataExchange.h"
#include "inspect/KedvoGoToHandle.h"
#include "inspect/KedvoJsonFile.h"
#include "inspect/KedvoUiTdcDbObjectBase.h"
#include "res/resource.h"
#include "util/KedvoModuleInstance.h"

namespace {

// Marks a side that lacks the row altogether, so that it can be told from a row whose value is
// empty.
constexpr const char* kNoRow = "(none)";

CString rowCount(size_t count) {
    CString text;
    // The cast is needed because %d takes an int, while size_t is wider on 64-bit builds. Counts
    // read "0 rows", "1 row", "2 rows".
    text.Format("%d %s", static_cast<int>(count), count == 1 ? "row" : "rows");
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(KedvoUiDlgCompare, CPxUiDialog)
ON_BN_CLICKED(IDC_KEDVO_COMPARE_SNAPSHOT, &KedvoUiDlgCompare::OnNewSnapshot)
ON_BN_CLICKED(IDC_KEDVO_COMPARE_WITH, &KedvoUiDlgCompare::OnCompareWith)
END_MESSAGE_MAP()

KedvoUiDlgCompare::KedvoUiDlgCompare(CWnd* parent, PxDbObjectId id, KedvoPageRows& snapshot,
                                     bool justTaken)
    : CPxUiDialog(IDD_KEDVO_COMPARE, parent, kedvoInstance()), m_id(id), m_snapshot(snapshot),
      m_justTaken(justTaken) {}

void KedvoUiDlgCompare::DoDataExchange(CDataExchange* pDX) {
    CPxUiDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_COMPARE_LIST, m_list);
}

BOOL KedvoUiDlgCompare::OnInitDialog() {
    CPxUiDialog::OnInitDialog();
    if (m_justTaken)
        showSnapshotTaken();
    else
        showChangesSinceSnapshot();
    return TRUE;
}

// Rebuilds all the columns, because the headings change between a snapshot and an object
// comparison.
void KedvoUiDlgCompare::setColumns(const char* before, const char* after) {
    // Deleting column 0 moves the others down, so repeating it until none is left removes them
    // all.
    while (m_list.GetColumnCount() > 0)
        m_list.DeleteColumn(0);
    CRect rect;
    m_list.GetClientRect(&rect);
    // Integer division: a client width of 402 gives four columns of 100 and leaves 2 pixels
    // unused.
    const int quarter = (rect.right - rect.left) / 4;
    m_list.InsertColumn(0, "Section", LVCFMT_LEFT, quarter);
    m_list.InsertColumn(1, "Field", LVCFMT_LEFT, quarter, 1);
    m_list.InsertColumn(2, before, LVCFMT_LEFT, quarter, 2);
    m_list.InsertColumn(3, after, LVCFMT_LEFT, quarter, 3);
}

void KedvoUiDlgCompare::showDifferences(const std::vector<KedvoRowDifference>& differences) {
    // Clearing first lets each view replace the one before; an empty vector simply empties the
    // list.
    m_list.DeleteAllItems();
    int row = 0;
    for (const KedvoRowDifference& difference : differences) {
        m_list.InsertItem(row, difference.section.c_str());
        m_list.SetItemText(row, 1, difference.field.c_str());
        m_list.SetItemText(row, 2, difference.inBefore ? difference.before.c_str() : kNoRow);
        m_list.SetItemText(row, 3, difference.inAfter ? difference.after.c_str() : kNoRow);
        ++row;
    }
}

void KedvoUiDlgCompare::showSnapshotTaken() {
    setColumns("Snapshot", "Now");
    showDifferences({});
    CString summary;
    // Format takes variable arguments, so strings go in as plain pointers through GetString. The
    // temporaries behind them live until the whole statement ends, which is long enough.
    summary.Format("Snapshot of %s taken: %s. Compare again after a command to see what changed.",
                   kedvoObjectLabel(m_id).GetString(), rowCount(m_snapshot.size()).GetString());
    SetDlgItemText(IDC_KEDVO_COMPARE_SUMMARY, summary);
}

void KedvoUiDlgCompare::showChangesSinceSnapshot() {
    setColumns("Snapshot", "Now");
    // The snapshot is the "before" side and the rows read now are the "after" side, matching the
    // column headings.
    const std::vector<KedvoRowDifference> differences =
        kedvoRowDifferences(m_snapshot, KedvoUiTdcDbObjectBase::rowsOfObject(m_id));
    showDifferences(differences);
    CString summary;
    if (differences.empty())
        summary.Format("No row of %s changed since the snapshot.",
                       kedvoObjectLabel(m_id).GetString());
    else
        summary.Format("%s of %s changed since the snapshot.",
                       rowCount(differences.size()).GetString(),
                       kedvoObjectLabel(m_id).GetString());
    SetDlgItemText(IDC_KEDVO_COMPARE_SUMMARY, summary);
}

// The earlier snapshot is lost, in the caller's copy too, and later comparisons start from this
// moment.
void KedvoUiDlgCompare::OnNewSnapshot() {
    m_snapshot = KedvoUiTdcDbObjectBase::rowsOfObject(m_id);
    showSnapshotTaken();
}

void KedvoUiDlgCompare::OnCompareWith() {
    KedvoUiDlgGoToHandle ask(m_id.database(), this);
    // Cancelling leaves the list, headings and summary as they were.
    if (ask.DoModal() != IDOK)
        return;
    const PxDbObjectId other = ask.objectId();
    const CString thisLabel = kedvoObjectLabel(m_id);
    const CString otherLabel = kedvoObjectLabel(other);
    setColumns(thisLabel, otherLabel);
    // Both sides are read now: the stored snapshot takes no part in this comparison and is not
    // changed by it.
    const std::vector<KedvoRowDifference> differences = kedvoRowDifferences(
        KedvoUiTdcDbObjectBase::rowsOfObject(m_id), KedvoUiTdcDbObjectBase::rowsOfObject(other));
    showDifferences(differences);
    CString summary;
    if (differences.empty())
        summary.Format("%s and %s have the same rows.", thisLabel.GetString(),
                       otherLabel.GetString());
    else
        summary.Format("%s differ between %s and %s.", rowCount(differences.size()).GetString(),
                       thisLabel.GetString(), otherLabel.GetString());
    SetDlgItemText(IDC_KEDVO_COMPARE_SUMMARY, summary);
}
