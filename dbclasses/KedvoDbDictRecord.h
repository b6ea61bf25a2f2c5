// An object stored by name in a sub-dictionary of the drawing's named object dictionary, the
// way symbol table records live in their tables: it carries a description, knows its entry
// name, and wblock-clones itself into the dictionary of the same name in the destination,
// resolving name clashes by the mapping's merge style.
#pragma once

#include "CString.h"
#include "PxDbObject.h"

class KedvoDbDictRecord : public PxDbObject {
    PXRX_DECLARE_MEMBERS(KedvoDbDictRecord)

    KedvoDbDictRecord() = default;
    ~KedvoDbDictRecord() override = default;

    virtual const char* description() const;
    virtual Vstl::ErrorStatus setDescription(const char* text);
    // The key under which the owning dictionary holds this record.
    virtual Vstl::ErrorStatus getName(CString& name) const;

    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;

    Vstl::ErrorStatus subWblockClone(PxRxObject* owner, PxDbObject*& clone, PxDbIdMapping& idMap,
                                     bool isPrimary) const override;

private:
    CString m_description;
};

// Prints the DWG filing line of a custom object when the option asks for it.
void kedvoPrintDwgFilerMessage(const PxDbObject* object, const PxDbDwgFiler* filer, bool writing);
