/*
 * Drives the run-time class registration of the entities from one ordered table. Registration goes
 * through the table forwards and unregistration goes through it backwards, so a parent exists for
 * as long as its children do. A new class only needs a row in the table, placed after its parent.
 */
#include "db/entities/other/VstlEntityClasses.h"

#include "PxDb3dSolid.h"
#include "PxDbAttribute.h"
#include "PxDbAttributeDefinition.h"
#include "PxDbBlockBegin.h"
#include "PxDbBlockEnd.h"
#include "PxDbBlockReference.h"
#include "PxDbDimension.h"
#include "PxDbFace.h"
#include "PxDbMInsertBlock.h"
#include "PxDbMText.h"
#include "PxDbObjectIterator.h"
#include "PxDbPoint.h"
#include "PxDbShape.h"
#include "PxDbSolid.h"
#include "PxDbText.h"
#include "PxDbTrace.h"
#include "PxDbViewport.h"
#include "PxRxClass.h"

#include <iterator>

namespace {

// Pairs the two static functions of a class, so that neither can be listed without the other.
struct EntityClass {
    void (*rxInit)();
    void (*rxUninit)();
};

#define VSTL_ENTITY_CLASS(CLASS)                                                                   \
    { CLASS::rxInit, CLASS::rxUninit }

// Parents before their children.
const EntityClass kEntityClasses[] = {
    VSTL_ENTITY_CLASS(PxDbObjectIterator),
    VSTL_ENTITY_CLASS(PxDbPoint),
    VSTL_ENTITY_CLASS(PxDbText),
    VSTL_ENTITY_CLASS(PxDbAttributeDefinition),
    VSTL_ENTITY_CLASS(PxDbAttribute),
    VSTL_ENTITY_CLASS(PxDbBlockReference),
    VSTL_ENTITY_CLASS(PxDbMInsertBlock),
    VSTL_ENTITY_CLASS(PxDbSolid),
    VSTL_ENTITY_CLASS(PxDbTrace),
    VSTL_ENTITY_CLASS(PxDbFace),
    VSTL_ENTITY_CLASS(PxDbMText),
    VSTL_ENTITY_CLASS(PxDbViewport),
    VSTL_ENTITY_CLASS(PxDb3dSolid),
    VSTL_ENTITY_CLASS(PxDbDimension),
    VSTL_ENTITY_CLASS(PxDbAlignedDimension),
    VSTL_ENTITY_CLASS(PxDbRotatedDimension),
    VSTL_ENTITY_CLASS(PxDb3PointAngularDimension),
    VSTL_ENTITY_CLASS(PxDb2LineAngularDimension),
    VSTL_ENTITY_CLASS(PxDbDiametricDimension),
    VSTL_ENTITY_CLASS(PxDbRadialDimension),
    VSTL_ENTITY_CLASS(PxDbOrdinateDimension),
    VSTL_ENTITY_CLASS(PxDbBlockBegin),
    VSTL_ENTITY_CLASS(PxDbBlockEnd),
    VSTL_ENTITY_CLASS(PxDbShape),
};

#undef VSTL_ENTITY_CLASS

} // namespace

// Running front to back means that a class finds its parent already registered, for example
// PxDbText before PxDbAttribute.
void vstlRegisterEntityClasses() {
    for (const EntityClass& entityClass : kEntityClasses)
        entityClass.rxInit();
}

// The reverse order takes PxDbRotatedDimension away before PxDbDimension, so no registered class
// loses its parent.
void vstlUnregisterEntityClasses() {
    for (auto entityClass = std::rbegin(kEntityClasses); entityClass != std::rend(kEntityClasses);
         ++entityClass)
        entityClass->rxUninit();
}
