// The "Persistent Obj/Ent" page: the persistent object and entity monitors that each drawing
// keeps, created in a drawing on its first attach.
#pragma once

#include "reactors/KedvoUiTdcObjReactorsBase.h"

class KedvoUiTdcPersistentReactors : public KedvoUiTdcObjReactorsBase {
public:
    KedvoUiTdcPersistentReactors();

protected:
    void getObjectIds(PxDbObjectIdArray& ids) override;
    void getEntityIds(PxDbObjectIdArray& ids) override;
    void attachToObjectIds(const PxDbObjectIdArray& ids) override;
    void attachToEntities() override;
    void detachFromEntities() override;
    void detachFromEntityIds(const PxDbObjectIdArray& ids) override;
    void detachFromObjectIds(const PxDbObjectIdArray& ids) override;
};
