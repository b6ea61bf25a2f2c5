// The "Transient Obj/Ent" page: the module's one transient object monitor and one transient
// entity monitor, created on the first attach.
#pragma once

#include "reactors/KedvoUiTdcObjReactorsBase.h"

class KedvoUiTdcTransientReactors : public KedvoUiTdcObjReactorsBase {
public:
    KedvoUiTdcTransientReactors();

protected:
    void getObjectIds(PxDbObjectIdArray& ids) override;
    void getEntityIds(PxDbObjectIdArray& ids) override;
    void attachToObjectIds(const PxDbObjectIdArray& ids) override;
    void attachToEntities() override;
    void detachFromEntities() override;
    void detachFromEntityIds(const PxDbObjectIdArray& ids) override;
    void detachFromObjectIds(const PxDbObjectIdArray& ids) override;
};
