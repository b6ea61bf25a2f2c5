#include "PxDbSymbolTableRecord.h"

#include "PxDbDatabase.h"
#include "PxDbDwgFiler.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxResBuf.h"
#include "PxRxClass.h"

#include "db/VstlDxfOwnFields.h"
#include <cstring>

PXRX_NO_CONS_DEFINE_MEMBERS(PxDbSymbolTableRecord, PxDbObject)

namespace {

// Record names follow the symbol name rules; the host's own records and anonymous blocks
// start with "*".
bool isValidRecordName(const char* name) {
    if (name == nullptr)
        return false;
    // One leading star is skipped before the check: "*A1" is tested as "A1", while "**A1" is still
    // tested with a star in front.
    return pxdbSNValid(name[0] == '*' ? name + 1 : name, true);
}

} // namespace

Vstl::ErrorStatus PxDbSymbolTableRecord::getName(char*& name) const {
    assertReadEnabled();
    // The caller owns this heap copy and releases it with pxutDelBuffer.
    return pxutNewString(name_.c_str(), name);
}

Vstl::ErrorStatus PxDbSymbolTableRecord::getName(const char*& name) const {
    assertReadEnabled();
    // Points into name_, so it holds only until the record is renamed, refiled or destroyed.
    name = name_.c_str();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbSymbolTableRecord::getName(CString& name) const {
    assertReadEnabled();
    name = name_.c_str();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbSymbolTableRecord::setName(const char* name) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    if (!isValidRecordName(name))
        return Vstl::eInvalidSymbolTableName;
    const auto* table = PxDbSymbolTable::cast(PxDbDatabase::residentObject(ownerId()));
    // A null table, as for a record without a resident owner, skips the duplicate check.
    if (table != nullptr && !table->findRecord(name, false, objectId()).isNull())
        return Vstl::eDuplicateKey;
    name_ = name;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbSymbolTableRecord::subErase(bool erasing) {
    const PxDbDatabase* db = database();
    // Unerasing, and erasing a record that has no database, is not restricted here.
    if (!erasing || db == nullptr)
        return Vstl::eOk;
    const PxDbObjectId id = objectId();
    const PxDbObjectId standard[] = {db->layerZero(),       db->byLayerLinetype(),
                                     db->byBlockLinetype(), db->continuousLinetype(),
                                     db->modelSpaceId(),    db->paperSpaceId()};
    for (const PxDbObjectId& kept : standard) {
        if (id == kept)
            return Vstl::eCannotBeErasedByCaller;
    }
    return Vstl::eOk;
}

bool PxDbSymbolTableRecord::isDependent() const {
    // A vertical bar separates the external reference from the symbol, as in "PLAN|WALLS".
    return name_.find('|') != std::string::npos;
}

bool PxDbSymbolTableRecord::isRenamable() const {
    // For an empty name, name_[0] is the terminating zero, so the test is still defined and the
    // result is true.
    return !isDependent() && name_[0] != '*';
}

Vstl::ErrorStatus PxDbSymbolTableRecord::setResolved(bool resolved) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    resolved_ = resolved;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbSymbolTableRecord::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbObject::dwgOutFields(filer);
    filer->writeString(name_.c_str());
    filer->writeBool(resolved_);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbSymbolTableRecord::dwgInFields(PxDbDwgFiler* filer) {
    PxDbObject::dwgInFields(filer);
    CString name;
    filer->readString(name);
    name_ = name.GetString();
    filer->readBool(&resolved_);
    return filer->filerStatus();
}

VSTL_DXF_FIELDS_FROM_DWG(PxDbSymbolTableRecord, PxDbObject)
