// The database browser: symbol tables, dictionaries and the database itself; or, for an
// object's extension dictionary, that dictionary alone.
#pragma once

#include "PxDbObjectId.h"
#include "inspect/KedvoUiTdmBase.h"

class PxDbDatabase;

class KedvoUiTdmDatabase : public KedvoUiTdmBase {
public:
    KedvoUiTdmDatabase(PxDbDatabase* database, CWnd* parent, const char* title = nullptr);
    KedvoUiTdmDatabase(PxDbObjectId extensionDictionaryId, CWnd* parent);

    PxDbDatabase* database() const { return m_database; }

protected:
    // The whole database's objects; an extension dictionary's browser looks among its own.
    void collectFindScope(PxDbObjectIdArray& ids) const override;

private:
    PxDbDatabase* m_database;
    bool m_wholeDatabase;
};
