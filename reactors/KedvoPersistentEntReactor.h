// Persistent monitor of entities: the object monitor with its own tag and the entities'
// modified-graphics notification.
#pragma once

#include "reactors/KedvoPersistentObjReactor.h"

class KedvoPersistentEntReactor : public KedvoPersistentObjReactor {
    PXRX_DECLARE_MEMBERS(KedvoPersistentEntReactor)

    KedvoPersistentEntReactor() = default;

    void printReactorEvent(const char* label, const PxDbObject* object) const override;

    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;

    void modifiedGraphics(const PxDbEntity* entity) override;
};
