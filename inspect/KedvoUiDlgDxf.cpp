/*
 * Shows an object's DXF data as rows of code and value, and can save the same data as JSON.
 * dxfChain fetches the data as a linked chain of result buffers, which showChain turns into list
 * rows and rowsJson into text. Each use fetches its own chain and releases it afterwards, so a
 * saved file holds the data as it is at saving time. The object pointer is only borrowed.
 */
#include "inspect/KedvoUiDlgDxf.h"

#include "CDataExchange.h"
#include "PxDbEntData.h"
#include "PxDbMain.h"
#include "PxDbObject.h"
#include "PxResBuf.h"
#include "inspect/KedvoJsonFile.h"
#include "res/resource.h"
#include "util/KedvoJson.h"
#include "util/KedvoModuleInstance.h"
#include "util/KedvoRbTools.h"

namespace {

// One node of the chain as JSON: an object reference as the object it names, a string as
// itself, any other value as the dialog shows it.
std::string nodeJson(const PxResBuf* node) {
    // The brace opened here is closed by each of the returns below.
    std::string json = "{\"code\": " + std::to_string(node->restype);
    const int type = KedvoTools::dxfCodeToDataType(node->restype);
    if (type == PxRb::kEntityName || type == -1 || type == -2) {
        PxDbObjectId id;
        // An empty name, or one that no longer leads to an object id, becomes a null object, and
        // the document stays complete. The test for zero comes first and spares the lookup.
        if (node->resval.name[0] == 0 || pxdbGetObjectId(id, node->resval.name) != Vstl::eOk)
            return json + ", \"object\": null}";
        return json + ", \"object\": " + kedvoObjectJson(id) + "}";
    }
    if (type == PxRb::kString)
        return json + ", \"value\": " +
               (node->resval.string != nullptr ? KedvoJson::quoted(node->resval.string) : "null") +
               "}";
    CString code, value;
    KedvoTools::rbToText(node, code, value);
    // Numbers and points are saved as quoted text too, since rbToText delivers text for the list
    // and the file alike.
    return json + ", \"value\": " + KedvoJson::quoted(value.GetString()) + "}";
}

} // namespace

BEGIN_MESSAGE_MAP(KedvoUiDlgDxf, CPxUiDialog)
ON_BN_CLICKED(IDC_KEDVO_DXF_SAVE_JSON, &KedvoUiDlgDxf::OnSaveJson)
END_MESSAGE_MAP()

KedvoUiDlgDxf::KedvoUiDlgDxf(CWnd* parent, PxDbObject* object)
    : KedvoUiDlgDxf(IDD_KEDVO_DXF, parent, object) {}

KedvoUiDlgDxf::KedvoUiDlgDxf(UINT templateId, CWnd* parent, PxDbObject* object)
    : CPxUiDialog(templateId, parent, kedvoInstance()), m_object(object) {}

void KedvoUiDlgDxf::DoDataExchange(CDataExchange* pDX) {
    CPxUiDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_DXF_LIST, m_list);
}

BOOL KedvoUiDlgDxf::OnInitDialog() {
    CPxUiDialog::OnInitDialog();
    setUpColumns();
    PxResBuf* chain = dxfChain();
    showChain(chain);
    // The chain can go once the rows are in, because the list control keeps its own copies of the
    // texts.
    pxutRelRb(chain);
    return TRUE;
}

PxResBuf* KedvoUiDlgDxf::dxfChain() const {
    PxName name = {0, 0};
    pxdbGetVezName(name, m_object->objectId());
    // The closing 0 ends the variable argument list. This small chain is needed only for the
    // request and is released right after it.
    PxResBuf* applications = pxutBuildList(PxRb::kString, "*", 0);
    PxResBuf* chain = pxdbEntGetX(name, applications);
    pxutRelRb(applications);
    return chain;
}

void KedvoUiDlgDxf::setUpColumns() {
    CRect rect;
    m_list.GetClientRect(&rect);
    const int width = rect.right - rect.left;
    m_list.InsertColumn(0, "DXF Code", LVCFMT_LEFT, width / 5);
    // Room is left for a vertical scroll bar: a width of 500 with a bar of 17 gives columns of 100
    // and 383.
    m_list.InsertColumn(1, "Value", LVCFMT_LEFT,
                        width - width / 5 - GetSystemMetrics(SM_CXVSCROLL));
}

void KedvoUiDlgDxf::showChain(const PxResBuf* chain) {
    m_list.DeleteAllItems();
    int row = 0;
    for (const PxResBuf* node = chain; node != nullptr; node = node->next, ++row) {
        CString code, value;
        KedvoTools::rbToText(node, code, value);
        m_list.InsertItem(row, code);
        m_list.SetItemText(row, 1, value);
    }
}

std::string KedvoUiDlgDxf::rowsJson() const {
    std::string json =
        "{\n  \"object\": " + kedvoObjectJson(m_object->objectId()) + ",\n  \"dxf\": [";
    PxResBuf* chain = dxfChain();
    // Only the first node goes without a leading comma, so no comma trails at the end. A null
    // chain gives "dxf": [].
    for (const PxResBuf* node = chain; node != nullptr; node = node->next)
        json += std::string(node == chain ? "\n" : ",\n") + "    " + nodeJson(node);
    json += chain != nullptr ? "\n  ]\n}" : "]\n}";
    pxutRelRb(chain);
    return json;
}

void KedvoUiDlgDxf::OnSaveJson() {
    CString path;
    if (kedvoAskJsonFile(*this, "Save DXF Data As JSON", path))
        kedvoWriteJsonFile(path, rowsJson());
}
