#include "inspect/KedvoUiTdmDatabase.h"

#include "PxDbDatabase.h"
#include "inspect/KedvoObjectFind.h"
#include "inspect/KedvoUiTdcDatabase.h"
#include "inspect/KedvoUiTdcDict.h"
#include "inspect/KedvoUiTdcSymTbl.h"
#include "res/resource.h"

KedvoUiTdmDatabase::KedvoUiTdmDatabase(PxDbDatabase* database, CWnd* parent, const char* title)
    : KedvoUiTdmBase(IDD_KEDVO_TDM_DATABASE, parent, "Kedvo-Database", title), m_database(database),
      m_wholeDatabase(true) {
    addPage("Symbol Tables", IDD_KEDVO_TDC_SYMTBL, std::make_unique<KedvoUiTdcSymTbl>(database));
    addPage("Dictionaries", IDD_KEDVO_TDC_DICT,
            std::make_unique<KedvoUiTdcDict>(database->namedObjectsDictionaryId(), true));
    addPage("Database", IDD_KEDVO_TDC_DATABASE, std::make_unique<KedvoUiTdcDatabase>(database));
}

KedvoUiTdmDatabase::KedvoUiTdmDatabase(PxDbObjectId extensionDictionaryId, CWnd* parent)
    : KedvoUiTdmBase(IDD_KEDVO_TDM_DATABASE, parent, "Kedvo-Database", "Extension Dictionary"),
      m_database(extensionDictionaryId.database()), m_wholeDatabase(false) {
    addPage("Dictionaries", IDD_KEDVO_TDC_DICT,
            std::make_unique<KedvoUiTdcDict>(extensionDictionaryId, false));
}

void KedvoUiTdmDatabase::collectFindScope(PxDbObjectIdArray& ids) const {
    if (m_wholeDatabase)
        kedvoDatabaseObjectIds(m_database, ids);
    else
        KedvoUiTdmBase::collectFindScope(ids);
}
