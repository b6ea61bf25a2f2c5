#include "inspect/KedvoUiTdcHostAppSrv.h"

#include "CDataExchange.h"
#include "PxDbHostApplicationServices.h"
#include "res/resource.h"
#include "util/KedvoText.h"

namespace {

const char* boolText(bool value) {
    return value ? "True" : "False";
}

// Taking long long lets integers of different widths share one format that matches the argument.
// The returned pointer refers to the caller's buffer, so the next Format on that buffer replaces
// the text.
const char* numberText(long long value, CString& text) {
    text.Format("%lld", value);
    return text;
}

const char* pointerText(const void* pointer, CString& text) {
    text.Format("%p", pointer);
    return text;
}

} // namespace

void KedvoUiTdcHostAppSrv::DoDataExchange(CDataExchange* pDX) {
    KedvoUiTdcRxObjectBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_ENTITY_LIST, m_list);
}

// The base call comes first because MFC binds m_list there, through DoDataExchange; the control
// cannot be used earlier.
BOOL KedvoUiTdcHostAppSrv::OnInitDialog() {
    KedvoUiTdcRxObjectBase::OnInitDialog();
    setUpFieldValueColumns(m_list);
    buildRows();
    fillFieldValueList(m_list);
    return TRUE;
}

void KedvoUiTdcHostAppSrv::buildRows() {
    clearFieldValues();
    const PxDbHostApplicationServices* services = pxdbHostApplicationServices();
    if (services == nullptr)
        return;
    CString text;
    addFieldValue("Ready To Display Messages", boolText(services->readyToDisplayMessages()));
    addFieldValue("Do Full CRC Check", boolText(services->doFullCRCCheck()));
    char tempPath[1024] = "";
    services->getTempPath(sizeof tempPath, tempPath);
    addFieldValue("Temp Path", tempPath);
    addFieldValue("Working Database", KedvoText::databaseText(services->workingDatabase(), text));
    addFieldValue("Default Undo Controller", pointerText(services->defaultUndoController(), text));
    addFieldValue("Working Transaction Manager",
                  pointerText(services->workingTransactionManager(), text));
    addFieldValue("Program", services->program());
    addFieldValue("Product", services->product());
    addFieldValue("Company Name", services->companyName());
    addFieldValue("Product ID Code", KedvoText::productCodeText(services->prodcode(), text));
    addFieldValue("Release Major Minor String", services->releaseMajorMinorString());
    addFieldValue("Release Major Version", numberText(services->releaseMajorVersion(), text));
    addFieldValue("Release Minor Version", numberText(services->releaseMinorVersion(), text));
    addFieldValue("Version String", services->versionString());
    addFieldValue("Registry Machine Product Root Key",
                  services->getMachineRegistryProductRootKey());
    addFieldValue("Registry User Product Root Key", services->getUserRegistryProductRootKey());
    addFieldValue("Registry Product LCID", numberText(services->getRegistryProductLCID(), text));
    addFieldValue("Code Page Id", numberText(services->getSystemCodePage(), text));
    addFieldValue("Alternate Font Name", services->getAlternateFontName());
    addFieldValue("Font Map File Name", services->getFontMapFileName());
    addFieldValue("Cache Symbol Indices", boolText(services->cacheSymbolIndices()));
}
