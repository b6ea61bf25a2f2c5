// The geometric interface every entity has; entity classes override what applies to them.
#include "PxDbEntity.h"

#include "PxGiDrawableTraits.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlDbMemoryFiler.h"
#include "db/VstlXrefSymbols.h"

#include <cstring>
#include <memory>

std::uint32_t PxDbEntity::setAttributes(PxGiDrawableTraits* traits) {
    if (traits == nullptr)
        return kDrawableNone;
    traits->setColor(colorIndex());
    // Within an external reference's content the drawing's dependent records stand for the
    // referenced drawing's own.
    traits->setLayer(vstlShownSymbol(layerId()));
    traits->setLineType(vstlShownSymbol(linetypeId()));
    traits->setLineTypeScale(linetypeScale());
    traits->setLineWeight(lineWeight());
    return visibility() == PxDb::kInvisible ? kDrawableIsInvisible : kDrawableNone;
}

// The base class has no geometry to measure, so it leaves the argument untouched and callers must
// check the status before using it.
Vstl::ErrorStatus PxDbEntity::getGeomExtents(PxDbExtents&) const {
    return Vstl::eInvalidExtents;
}

Vstl::ErrorStatus PxDbEntity::transformBy(const PxGeMatrix3d&) {
    return Vstl::eNotApplicable;
}

// Makes a new object of the same runtime class, copies the fields through an in-memory filer, then
// transforms the copy, so this entity never changes. On eOk the caller owns the copy; on failure
// it gets null. A class that keeps the default transformBy ends here with eNotApplicable.
Vstl::ErrorStatus PxDbEntity::getTransformedCopy(const PxGeMatrix3d& transform,
                                                 PxDbEntity*& copy) const {
    copy = nullptr;
    std::unique_ptr<PxRxObject> created(isA() == nullptr ? nullptr : isA()->create());
    auto* entity = PxDbEntity::cast(created.get());
    if (entity == nullptr)
        return Vstl::eNotApplicable;
    VstlDbMemoryFiler filer(PxDb::kCopyFiler);
    Vstl::ErrorStatus status = dwgOut(&filer);
    if (status == Vstl::eOk) {
        // Writing leaves the filer at its end, so it must go back to the start before dwgIn reads
        // the same data.
        filer.rewind();
        status = entity->dwgIn(&filer);
    }
    if (status == Vstl::eOk)
        status = entity->transformBy(transform);
    if (status != Vstl::eOk)
        return status;
    copy = entity;
    // Released only after every step has succeeded; until then an early return destroys the
    // half-made copy.
    created.release();
    return Vstl::eOk;
}

// Offering no grips is a success with nothing appended, not an error.
Vstl::ErrorStatus PxDbEntity::getGripPoints(PxGePoint3dArray&, PxIntArray&, PxIntArray&) const {
    return Vstl::eOk;
}

// No grips are offered by default, so no index can be valid; an empty list is simply nothing to
// move.
Vstl::ErrorStatus PxDbEntity::moveGripPointsAt(const PxIntArray& indices, const PxGeVector3d&) {
    return indices.isEmpty() ? Vstl::eOk : Vstl::eInvalidIndex;
}

Vstl::ErrorStatus PxDbEntity::getStretchPoints(PxGePoint3dArray&) const {
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbEntity::moveStretchPointsAt(const PxIntArray& indices, const PxGeVector3d&) {
    return indices.isEmpty() ? Vstl::eOk : Vstl::eInvalidIndex;
}

Vstl::ErrorStatus PxDbEntity::getOsnapPoints(PxDb::OsnapMode, std::intptr_t, const PxGePoint3d&,
                                             const PxGePoint3d&, const PxGeMatrix3d&,
                                             PxGePoint3dArray&, PxIntArray&) const {
    return Vstl::eOk;
}

// With a valid other entity the default is eOk and no points, which reads as no intersection
// found.
Vstl::ErrorStatus PxDbEntity::intersectWith(const PxDbEntity* other, PxDb::Intersect,
                                            PxGePoint3dArray&, std::intptr_t, std::intptr_t) const {
    return other == nullptr ? Vstl::eNullEntityPointer : Vstl::eOk;
}

Vstl::ErrorStatus PxDbEntity::intersectWith(const PxDbEntity* other, PxDb::Intersect,
                                            const PxGePlane&, PxGePoint3dArray&, std::intptr_t,
                                            std::intptr_t) const {
    return other == nullptr ? Vstl::eNullEntityPointer : Vstl::eOk;
}

Vstl::ErrorStatus PxDbEntity::explode(PxArray<PxDbEntity*>&) const {
    return Vstl::eCannotExplodeEntity;
}

bool PxDbEntity::isPlanar() const {
    PxGePlane plane;
    PxDb::Planarity planarity = PxDb::kNonPlanar;
    return getPlane(plane, planarity) == Vstl::eOk && planarity != PxDb::kNonPlanar;
}

Vstl::ErrorStatus PxDbEntity::getPlane(PxGePlane&, PxDb::Planarity& planarity) const {
    planarity = PxDb::kNonPlanar;
    return Vstl::eNotApplicable;
}

void PxDbEntity::getEcs(PxGeMatrix3d& ecs) const {
    ecs.setToIdentity();
}

namespace {

// The properties an entity has of its own rather than by its layer.
void listOwnProperties(const PxDbEntity& entity) {
    const PxCmColor color = entity.color();
    if (color.isByBlock())
        pxutPrintf("\n  Color: BYBLOCK");
    else if (!color.isByLayer())
        pxutPrintf("\n  Color: %u", static_cast<unsigned>(color.colorIndex()));
    char* linetypeName = entity.linetype();
    if (linetypeName != nullptr && *linetypeName != '\0' &&
        std::strcmp(linetypeName, "ByLayer") != 0 && std::strcmp(linetypeName, "BYLAYER") != 0)
        pxutPrintf("\n  Linetype: \"%s\"", linetypeName);
    pxutDelBuffer(linetypeName);
    const PxDb::LineWeight weight = entity.lineWeight();
    if (weight == PxDb::kLnWtByBlock)
        pxutPrintf("\n  Lineweight: BYBLOCK");
    else if (weight == PxDb::kLnWtByLwDefault)
        pxutPrintf("\n  Lineweight: DEFAULT");
    else if (weight >= 0)
        pxutPrintf("\n  Lineweight: %.2f mm", static_cast<int>(weight) / 100.0);
}

} // namespace

void PxDbEntity::list() const {
    PxRxClass* aClass = isA();
    PxDbHandle handle;
    getPxDbHandle(handle);
    char handleText[32];
    handle.getIntoAsciiBuffer(handleText, sizeof handleText);
    char* layerName = layer();
    pxutPrintf("\n%s  Layer: \"%s\"  Handle = %s", aClass == nullptr ? "*Unknown*" : aClass->name(),
               layerName == nullptr ? "" : layerName, handleText);
    pxutDelBuffer(layerName);
    listOwnProperties(*this);
}

PxDbEntity* PxDbEntity::cloneMeForDragging() {
    return nullptr;
}
