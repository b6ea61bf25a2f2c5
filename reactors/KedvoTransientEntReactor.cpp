/*
 * Adds the graphics notification of entities to the shared transient reporter, which handles the
 * other events and the attachment list.
 */
#include "reactors/KedvoTransientEntReactor.h"

#include "PxDbEntity.h"
#include "PxRxClass.h"

PXRX_NO_CONS_DEFINE_MEMBERS(KedvoTransientEntReactor, PxDbEntityReactor)

KedvoTransientEntReactor::KedvoTransientEntReactor()
    : KedvoTransientReporter<PxDbEntityReactor>("{ENT T-REACTOR}") {}

void KedvoTransientEntReactor::modifiedGraphics(const PxDbEntity* entity) {
    report(KedvoObjEvent::kModifiedGraphics, "Modified Graphics", entity);
}
