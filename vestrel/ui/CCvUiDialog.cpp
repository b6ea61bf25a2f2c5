#include "CCvUiDialog.h"

#include "CListCtrl.h"
#include "ui/PxWindowHandle.h"
#include "ui/VstlProfile.h"

#include <sstream>

BEGIN_MESSAGE_MAP(CCvUiDialog, CCvUiBaseDialog)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CCvUiDialog::CCvUiDialog(UINT templateId, CWnd* parent, HINSTANCE instance)
    : CCvUiBaseDialog(templateId, parent, instance) {}

CString CCvUiDialog::ColumnKey(const CListCtrl* list) const {
    CString key;
    // For a dialog named "Layers" and list 1001 the key is "Layers.Columns.1001".
    key.Format("%s.Columns.%d", m_strDialogName.GetString(), list->GetDlgCtrlID());
    return key;
}

BOOL CCvUiDialog::GetColumnSizes(CListCtrl* list) {
    if (list == nullptr || m_strDialogName.IsEmpty())
        return FALSE;
    std::string saved = vstlProfile().get(ColumnKey(list).str());
    if (saved.empty())
        return FALSE;
    std::istringstream widths(saved);
    std::string width;
    // A saved "80,120,60" on a list of two columns sets 80 and 120 and ignores the rest. With
    // fewer saved widths, the remaining columns keep theirs.
    for (int column = 0; std::getline(widths, width, ',') && column < list->GetColumnCount();
         ++column)
        list->SetColumnWidth(column, std::atoi(width.c_str()));
    return TRUE;
}

BOOL CCvUiDialog::SaveColumnSizes(CListCtrl* list) {
    if (list == nullptr || m_strDialogName.IsEmpty())
        return FALSE;
    std::string widths;
    // A list without columns saves an empty string, which GetColumnSizes() treats as nothing
    // saved.
    for (int column = 0; column < list->GetColumnCount(); ++column)
        widths += (column == 0 ? "" : ",") + std::to_string(list->GetColumnWidth(column));
    return vstlProfile().set(ColumnKey(list).str(), widths) ? TRUE : FALSE;
}

// A persistent dialog comes back where it was last closed.
BOOL CCvUiDialog::OnInitDialog() {
    BOOL result = CCvUiBaseDialog::OnInitDialog();
    if (!m_bPersistent || m_strDialogName.IsEmpty() || !vstlIsWindow(m_hWnd))
        return result;
    std::istringstream saved(vstlProfile().get(m_strDialogName.str() + ".Position"));
    int x = 0, y = 0;
    char comma = 0;
    // "40,25" moves the top left corner to (40,25) and keeps the size. Missing or malformed text
    // leaves the position alone.
    if (saved >> x >> comma >> y && comma == ',')
        m_hWnd->rect = CRect(CPoint(x, y), m_hWnd->rect.Size());
    return result;
}

void CCvUiDialog::OnDestroy() {
    if (!m_bPersistent || m_strDialogName.IsEmpty() || !vstlIsWindow(m_hWnd))
        return;
    vstlProfile().set(m_strDialogName.str() + ".Position",
                      std::to_string(m_hWnd->rect.left) + "," + std::to_string(m_hWnd->rect.top));
}
