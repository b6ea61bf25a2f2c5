// The base of the records of the nine symbol tables: a name unique in its table
// (case-blind), dependency on external references.
#pragma once

class PxDbDxfFiler;

#include "CString.h"
#include "PxDbFieldTable.h"
#include "PxDbObject.h"

#include <string>

class PxDbSymbolTableRecord : public PxDbObject {
    PXRX_DECLARE_MEMBERS(PxDbSymbolTableRecord)

    // getName(char*&) gives a malloc'd copy the caller releases with pxutDelBuffer.
    Vstl::ErrorStatus getName(char*& name) const;
    Vstl::ErrorStatus getName(const char*& name) const;
    Vstl::ErrorStatus getName(CString& name) const;
    const char* name() const { return name_.c_str(); }
    // Refuses invalid names (eInvalidSymbolTableName) and names another record of the same
    // table has (eDuplicateKey).
    Vstl::ErrorStatus setName(const char* name);

    // Dependent records come from an external reference: "xref|name".
    bool isDependent() const;
    bool isResolved() const { return isDependent() ? resolved_ : true; }
    bool isRenamable() const;
    Vstl::ErrorStatus setResolved(bool resolved);

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

protected:
    // The records every drawing needs (layer "0", the standard linetypes, the model and paper
    // space blocks) cannot be erased.
    Vstl::ErrorStatus subErase(bool erasing) override;

private:
    std::string name_;
    bool resolved_ = true;
};
