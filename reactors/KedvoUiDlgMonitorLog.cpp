/*
 * Shows the monitor log in a dialog and saves what is shown. The rows, the counts, the summary and
 * the saved file all start from shownRecords, which reads the filter controls afresh on each call
 * and returns pointers to the log's own records, so the result is used at once and not kept
 * between handlers. Opening the dialog sets up the columns, then the filter choices, then the
 * rows; clearing the log repeats the last two steps, while a filter change rebuilds just the rows
 * and counts.
 */
#include "reactors/KedvoUiDlgMonitorLog.h"

#include "CDataExchange.h"
#include "CWnd.h"
#include "afxdll.h"
#include "afxwin.h"
#include "res/resource.h"
#include "util/KedvoModuleInstance.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace {

// The first entry of both filter boxes. The choice method recognises it by its position 0, not by
// this text.
constexpr const char* kAll = "(all)";

struct Column {
    const char* heading;
    int width;
};

constexpr Column kRecordColumns[] = {{"Time", 80},   {"Monitor", 95}, {"Notification", 120},
                                     {"Object", 50}, {"Class", 110},  {"Database", 110}};
constexpr Column kCountColumns[] = {{"Notification", 110}, {"Count", 45}};

// N is deduced from the array, so a column added to a table needs no change here.
template <std::size_t N> void addColumns(CListCtrl& list, const Column (&columns)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        list.InsertColumn(static_cast<int>(i), columns[i].heading, LVCFMT_LEFT, columns[i].width);
}

// The set delivers the names sorted and without duplicates. Refilling also resets the filter,
// because it ends by selecting the first entry.
void fillBox(CComboBox& box, const std::set<std::string>& names) {
    box.ResetContent();
    box.AddString(kAll);
    for (const std::string& name : names)
        box.AddString(name.c_str());
    box.SetCurSel(0);
}

// Case is ignored because a handle is hexadecimal text: "1f" finds "1F".
bool sameHandle(const std::string& handle, const CString& wanted) {
    return CString(handle.c_str()).CompareNoCase(wanted) == 0;
}

} // namespace

BEGIN_MESSAGE_MAP(KedvoUiDlgMonitorLog, CPxUiDialog)
ON_CBN_SELCHANGE(IDC_KEDVO_LOG_MONITOR, &KedvoUiDlgMonitorLog::OnFilterChanged)
ON_CBN_SELCHANGE(IDC_KEDVO_LOG_NOTIFICATION, &KedvoUiDlgMonitorLog::OnFilterChanged)
ON_EN_CHANGE(IDC_KEDVO_LOG_OBJECT, &KedvoUiDlgMonitorLog::OnFilterChanged)
ON_BN_CLICKED(IDC_KEDVO_LOG_SAVE, &KedvoUiDlgMonitorLog::OnSave)
ON_BN_CLICKED(IDC_KEDVO_LOG_CLEAR, &KedvoUiDlgMonitorLog::OnClear)
END_MESSAGE_MAP()

KedvoUiDlgMonitorLog::KedvoUiDlgMonitorLog(CWnd* parent)
    : CPxUiDialog(IDD_KEDVO_MONITOR_LOG, parent, kedvoInstance()) {}

void KedvoUiDlgMonitorLog::DoDataExchange(CDataExchange* pDX) {
    CPxUiDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_LOG_MONITOR, m_monitor);
    DDX_Control(pDX, IDC_KEDVO_LOG_NOTIFICATION, m_notification);
    DDX_Control(pDX, IDC_KEDVO_LOG_OBJECT, m_object);
    DDX_Control(pDX, IDC_KEDVO_LOG_RECORDS, m_records);
    DDX_Control(pDX, IDC_KEDVO_LOG_COUNTS, m_counts);
    DDX_Control(pDX, IDC_KEDVO_LOG_FILE, m_file);
}

BOOL KedvoUiDlgMonitorLog::OnInitDialog() {
    // The base call comes first because it runs the data exchange that binds the list controls
    // used below.
    CPxUiDialog::OnInitDialog();
    addColumns(m_records, kRecordColumns);
    addColumns(m_counts, kCountColumns);
    fillChoices();
    showRecords();
    return TRUE;
}

// Gathers names from the whole log, not from the filtered records, so that choosing one monitor
// does not take the others out of the box.
void KedvoUiDlgMonitorLog::fillChoices() {
    std::set<std::string> monitors;
    std::set<std::string> notifications;
    for (const KedvoMonitorRecord& record : KedvoMonitorLog::instance().records()) {
        monitors.insert(record.monitor);
        notifications.insert(record.notification);
    }
    fillBox(m_monitor, monitors);
    fillBox(m_notification, notifications);
}

CString KedvoUiDlgMonitorLog::choice(const CComboBox& box) {
    CString text;
    const int index = box.GetCurSel();
    // Position 0 is the entry for all and -1 means no selection; both leave the text empty, which
    // shownRecords takes as no filter.
    if (index > 0)
        box.GetLBText(index, text);
    return text;
}

std::vector<const KedvoMonitorRecord*> KedvoUiDlgMonitorLog::shownRecords() {
    const CString monitor = choice(m_monitor);
    const CString notification = choice(m_notification);
    CString object;
    m_object.GetWindowText(object);
    // A field holding just blanks becomes empty and so filters nothing.
    object.Trim();
    std::vector<const KedvoMonitorRecord*> shown;
    for (const KedvoMonitorRecord& record : KedvoMonitorLog::instance().records()) {
        // A record must pass all three filters, and an empty filter lets it through.
        if ((monitor.IsEmpty() || monitor == record.monitor.c_str()) &&
            (notification.IsEmpty() || notification == record.notification.c_str()) &&
            (object.IsEmpty() || sameHandle(record.handle, object)))
            shown.push_back(&record);
    }
    return shown;
}

void KedvoUiDlgMonitorLog::showRecords() {
    const std::vector<const KedvoMonitorRecord*> shown = shownRecords();
    m_records.DeleteAllItems();
    // Counts the shown records by notification, sorted by name: "Erase", "Modified", "Erase" gives
    // the rows "Erase" 2 and "Modified" 1.
    std::map<std::string, int> counts;
    int row = 0;
    for (const KedvoMonitorRecord* record : shown) {
        m_records.InsertItem(row, record->time.c_str());
        // The order must follow kRecordColumns without its first column: the time is the item
        // itself in column 0, so cells[0], the monitor, goes to column 1.
        const std::string* cells[] = {&record->monitor, &record->notification, &record->handle,
                                      &record->className, &record->database};
        for (std::size_t cell = 0; cell < std::size(cells); ++cell)
            m_records.SetItemText(row, static_cast<int>(cell + 1), cells[cell]->c_str());
        ++counts[record->notification];
        ++row;
    }
    m_counts.DeleteAllItems();
    row = 0;
    for (const auto& [notification, count] : counts) {
        m_counts.InsertItem(row, notification.c_str());
        m_counts.SetItemText(row, 1, std::to_string(count).c_str());
        ++row;
    }
    CString summary;
    summary.Format("%d of %d records", static_cast<int>(shown.size()),
                   static_cast<int>(KedvoMonitorLog::instance().records().size()));
    SetDlgItemText(IDC_KEDVO_LOG_SUMMARY, summary);
}

void KedvoUiDlgMonitorLog::OnSave() {
    CString path;
    m_file.GetWindowText(path);
    path.Trim();
    if (path.IsEmpty()) {
        AfxMessageBox("Enter the name of the file to save the log in.", MB_ICONWARNING);
        return;
    }
    // Filters the log again instead of reading the list control, so the file gets whole records
    // rather than the cell texts.
    const std::vector<const KedvoMonitorRecord*> shown = shownRecords();
    const bool saved = KedvoMonitorLog::save(path, shown);
    CString message;
    if (saved)
        message.Format("%d records saved in \"%s\".", static_cast<int>(shown.size()),
                       path.GetString());
    else
        message.Format("Cannot write \"%s\".", path.GetString());
    AfxMessageBox(message, saved ? MB_ICONINFORMATION : MB_ICONWARNING);
}

void KedvoUiDlgMonitorLog::OnClear() {
    KedvoMonitorLog::instance().clear();
    // The choices are rebuilt from the emptied log and both boxes return to their first entry; the
    // object field keeps its text.
    fillChoices();
    showRecords();
}

void kedvoShowMonitorLog() {
    // Must stay alive until DoModal returns, so that the dialog's resources are looked up in this
    // module.
    CPxModuleResourceOverride resources(kedvoInstance());
    KedvoUiDlgMonitorLog dialog(pxedGetVstlDwgView());
    dialog.DoModal();
}
