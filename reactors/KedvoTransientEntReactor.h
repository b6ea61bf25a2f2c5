// Transient monitor of entities: one line per notification of the objects it is attached to,
// and of their graphics changes.
#pragma once

#include "PxDbObjectReactor.h"
#include "reactors/KedvoTransientReporter.h"

class PxDbEntity;

class KedvoTransientEntReactor : public KedvoTransientReporter<PxDbEntityReactor> {
    PXRX_DECLARE_MEMBERS(KedvoTransientEntReactor)

    KedvoTransientEntReactor();

    void modifiedGraphics(const PxDbEntity* entity) override;
};
