/*
 * Gives the custom entities a shared placement of location, direction and normal, and clones that
 * take referenced objects along. The placement is filed to DWG and DXF, changed by transforms and
 * by a single grip, and drawn on by getEcs, rotation and list. Both clone routines ask the virtual
 * getCloneReferences which objects follow the entity, and use the id map to tell what has been
 * cloned already. A deep clone with references builds the copy here through a deep clone filer,
 * whereas a wblock clone sends the references ahead and leaves the entity itself to the host's
 * base class.
 */
#include "dbclasses/KedvoDbEntity.h"

#include "dbclasses/KedvoDxfSubclassItems.h"

#include <cstdint>

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbDeepCloneFiler.h"
#include "PxDbDwgFiler.h"
#include "PxDbDxfFiler.h"
#include "PxDbIdMapping.h"
#include "PxDbMain.h"
#include "PxGeContext.h"
#include "PxGeMatrix3d.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "dbclasses/KedvoCloneDetails.h"
#include "dbclasses/KedvoDbDictRecord.h"
#include "util/KedvoOptions.h"
#include "util/KedvoText.h"
#include "util/KedvoTools.h"

PXRX_DXF_DEFINE_MEMBERS(KedvoDbEntity, PxDbEntity, 23, 0, 0, "KEDVO_ENTITY", "Kedvo")

namespace {
constexpr const char* kSubclass = "KedvoDbEntity";
// Written ahead of this class's DWG fields and compared on reading, so a change to those fields
// needs a higher number here.
constexpr std::int16_t kClassVersion = 0;
constexpr int kLocationCode = 10;
constexpr int kDirectionCode = 15;
constexpr int kNormalCode = 210;

PxGePoint3d pointOfItem(const PxResBuf& item) {
    return PxGePoint3d(item.resval.point[0], item.resval.point[1], item.resval.point[2]);
}

PxGeVector3d vectorOfItem(const PxResBuf& item) {
    return PxGeVector3d(item.resval.point[0], item.resval.point[1], item.resval.point[2]);
}

// "Objects" clones within one owner are copies; into another owner they are block clones.
PxDb::DeepCloneType referenceContext(PxDb::DeepCloneType context, const PxDbObject* entity,
                                     const PxDbObject* owner) {
    if (context != PxDb::kDcObjects)
        return context;
    // With kDcObjects, a clone into the block that already owns the entity gives kDcCopy, and a
    // clone into another block gives kDcBlock.
    return entity->ownerId() != owner->objectId() ? PxDb::kDcBlock : PxDb::kDcCopy;
}

// A key that is in the map without a value yet counts as not mapped, so callers go on to clone it.
bool isMapped(const PxDbIdMapping& idMap, PxDbObjectId id) {
    PxDbIdPair pair(id, PxDbObjectId::kNull, false);
    return idMap.compute(pair) && !pair.value().isNull();
}

// Deep-clones one object into owner; what was opened here is closed here.
Vstl::ErrorStatus deepCloneId(PxDbObjectId id, PxDbObject* owner, PxDbIdMapping& idMap,
                              bool isPrimary) {
    PxDbObject* object = nullptr;
    Vstl::ErrorStatus es = pxdbOpenObject(object, id, PxDb::kForRead);
    if (es != Vstl::eOk)
        return es;
    PxDbObject* clone = nullptr;
    // A clone can come back null with eOk, as KedvoDbEntity gives for an object already in the
    // map, so the close depends on the pointer and not on the status.
    es = object->deepClone(owner, clone, idMap, isPrimary);
    if (clone != nullptr)
        clone->close();
    object->close();
    return es;
}
} // namespace

Vstl::ErrorStatus KedvoDbEntity::verifyReferences(int&, bool) {
    return Vstl::eOk;
}

void KedvoDbEntity::getCloneReferences(PxDb::DeepCloneType, PxDbObjectIdArray&, PxIntArray&) const {
}

const PxGePoint3d& KedvoDbEntity::location() const {
    assertReadEnabled();
    return m_location;
}

Vstl::ErrorStatus KedvoDbEntity::setLocation(const PxGePoint3d& location) {
    // An unchanged location skips assertWriteEnabled, so setting the same value neither needs
    // write access nor marks the graphics as modified.
    if (location != m_location) {
        assertWriteEnabled();
        m_location = location;
        recordGraphicsModified();
    }
    return Vstl::eOk;
}

const PxGeVector3d& KedvoDbEntity::direction() const {
    assertReadEnabled();
    return m_direction;
}

const PxGeVector3d& KedvoDbEntity::normal() const {
    assertReadEnabled();
    return m_normal;
}

// With the default normal along Z the reference axis is world X: direction X gives 0 and direction
// Y gives a quarter turn, pi/2.
double KedvoDbEntity::rotation() const {
    PxGeMatrix3d arbitrary;
    KedvoTools::normalToMatrix(m_normal, arbitrary);
    PxGePoint3d origin;
    PxGeVector3d xAxis;
    PxGeVector3d yAxis;
    PxGeVector3d zAxis;
    arbitrary.getCoordSystem(origin, xAxis, yAxis, zAxis);
    return xAxis.angleTo(m_direction, m_normal);
}

Vstl::ErrorStatus KedvoDbEntity::dwgOutFields(PxDbDwgFiler* filer) const {
    kedvoPrintDwgFilerMessage(this, filer, true);
    if (const Vstl::ErrorStatus es = PxDbEntity::dwgOutFields(filer); es != Vstl::eOk)
        return es;
    filer->writeInt16(kClassVersion);
    filer->writePoint3d(m_location);
    filer->writeVector3d(m_direction);
    filer->writeVector3d(m_normal);
    return filer->filerStatus();
}

Vstl::ErrorStatus KedvoDbEntity::dwgInFields(PxDbDwgFiler* filer) {
    kedvoPrintDwgFilerMessage(this, filer, false);
    if (const Vstl::ErrorStatus es = PxDbEntity::dwgInFields(filer); es != Vstl::eOk)
        return es;
    std::int16_t version = 0;
    filer->readInt16(&version);
    // Data from a newer class version has an unknown layout, so reading stops before this class's
    // fields are touched and the object becomes a proxy.
    if (version > kClassVersion)
        return Vstl::eMakeMeProxy;
    filer->readPoint3d(&m_location);
    filer->readVector3d(&m_direction);
    filer->readVector3d(&m_normal);
    return filer->filerStatus();
}

Vstl::ErrorStatus KedvoDbEntity::dxfOutFields(PxDbDxfFiler* filer) const {
    if (const Vstl::ErrorStatus es = PxDbEntity::dxfOutFields(filer); es != Vstl::eOk)
        return es;
    filer->writeSubclassMarker(kSubclass);
    filer->writePoint3d(kLocationCode, m_location);
    filer->writeVector3d(kDirectionCode, m_direction);
    filer->writeVector3d(kNormalCode, m_normal);
    return filer->filerStatus();
}

Vstl::ErrorStatus KedvoDbEntity::dxfInFields(PxDbDxfFiler* filer) {
    if (const Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    // Takes the three codes that dxfOutFields writes and returns false for any other. Direction
    // and normal have no setter and are stored directly.
    const auto take = [&](const PxResBuf& item, Vstl::ErrorStatus&) {
        if (item.restype == kLocationCode)
            setLocation(pointOfItem(item));
        else if (item.restype == kDirectionCode)
            m_direction = vectorOfItem(item);
        else if (item.restype == kNormalCode)
            m_normal = vectorOfItem(item);
        else
            return false;
        return true;
    };
    return kedvoReadSubclassItems(filer, kSubclass, take);
}

// Normalizing takes the matrix's scale out again: under a uniform scale of 2 a unit direction
// comes out with length 2 and is brought back to 1. Write access and the graphics update are left
// to the caller.
void KedvoDbEntity::transformPlacement(const PxGeMatrix3d& transform) {
    m_location.transformBy(transform);
    m_direction.transformBy(transform).normalize(PxGeContext::gTol);
    m_normal.transformBy(transform).normalize(PxGeContext::gTol);
}

Vstl::ErrorStatus KedvoDbEntity::transformBy(const PxGeMatrix3d& transform) {
    if (const Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    transformPlacement(transform);
    recordGraphicsModified();
    return Vstl::eOk;
}

// Y is normal cross direction, which makes the axes right-handed: Z cross X gives Y. The origin of
// this system lands on the location.
void KedvoDbEntity::getEcs(PxGeMatrix3d& ecs) const {
    const PxGeVector3d yAxis = m_normal.crossProduct(m_direction).normalize(PxGeContext::gTol);
    ecs.setCoordSystem(m_location, m_direction, yAxis, m_normal);
}

bool KedvoDbEntity::isPlanar() const {
    return false;
}

Vstl::ErrorStatus KedvoDbEntity::getPlane(PxGePlane&, PxDb::Planarity& planarity) const {
    planarity = PxDb::kNonPlanar;
    return Vstl::eNotApplicable;
}

Vstl::ErrorStatus KedvoDbEntity::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                               PxIntArray&) const {
    gripPoints.append(m_location);
    return Vstl::eOk;
}

Vstl::ErrorStatus KedvoDbEntity::moveGripPointsAt(const PxIntArray& indices,
                                                  const PxGeVector3d& offset) {
    if (offset.isZeroLength())
        return Vstl::eInvalidOffset;
    // The location is the only grip, hence index 0. Other index lists are accepted and change
    // nothing.
    if (indices.length() == 1 && indices[0] == 0)
        setLocation(m_location + offset);
    return Vstl::eOk;
}

void KedvoDbEntity::listLine(const char* label, const char* value) {
    pxutPrintf("\n%20s", label);
    if (value != nullptr)
        pxutPrintf(" : %s", value);
}

void KedvoDbEntity::list() const {
    PxDbEntity::list();
    CString text;
    listLine("Location", KedvoText::point3dText(m_location, text));
    listLine("Rotation", KedvoText::angleText(rotation(), text));
    listLine("Normal", KedvoText::point3dText(m_normal, text));
}

Vstl::ErrorStatus KedvoDbEntity::subDeepClone(PxDbObject* owner, PxDbObject*& clone,
                                              PxDbIdMapping& idMap, bool isPrimary) const {
    clone = nullptr;
    const bool showDetails = kedvoOptions().showDeepCloneDetails;
    if (showDetails)
        kedvoShowCloneDetails("Beginning", "deepClone", this, idMap);

    const PxDb::DeepCloneType context = idMap.deepCloneContext();
    if (context == PxDb::kDcExplode || context == PxDb::kDcInsert || context == PxDb::kDcInsertCopy)
        return PxDbEntity::subDeepClone(owner, clone, idMap, isPrimary);

    PxDbObjectIdArray references;
    PxIntArray kinds;
    getCloneReferences(referenceContext(context, this, owner), references, kinds);
    if (references.isEmpty())
        return PxDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
    if (isMapped(idMap, objectId()))
        return Vstl::eOk;

    auto* copy = KedvoDbEntity::cast(isA()->create());
    if (copy == nullptr)
        return Vstl::eOutOfMemory;
    // The copy needs an object id before it can enter the map, so it joins the database first: as
    // an entity of the owning block or, for a secondary clone under another kind of owner, as an
    // object whose owner is set by hand. If joining fails the copy still belongs to this function
    // and is deleted.
    if (auto* block = PxDbBlockTableRecord::cast(owner)) {
        if (const Vstl::ErrorStatus es = block->appendPxDbEntity(copy); es != Vstl::eOk) {
            delete copy;
            return es;
        }
    } else if (isPrimary) {
        delete copy;
        return Vstl::eInvalidOwnerObject;
    } else {
        if (const Vstl::ErrorStatus es = owner->database()->addPxDbObject(copy); es != Vstl::eOk) {
            delete copy;
            return es;
        }
        copy->setOwnerId(owner->objectId());
    }
    clone = copy;

    // Copies the contents by filing the entity out and into the new object. Without the seek,
    // dwgIn would begin where dwgOut stopped. The ids just read still name the originals, hence
    // the in-flux mark.
    PxDbDeepCloneFiler filer;
    dwgOut(&filer);
    filer.seek(0, PxDb::kSeekFromStart);
    copy->dwgIn(&filer);
    copy->setPxDbObjectIdsInFlux();
    // Entered before anything else is cloned, so that a loop ends: if A refers to B and B to A,
    // the clone of B finds A mapped and skips it.
    idMap.assign(PxDbIdPair(objectId(), copy->objectId(), true, isPrimary, true));

    PxDbObjectId owned;
    while (filer.getNextOwnedObject(owned)) {
        if (const Vstl::ErrorStatus es = deepCloneId(owned, copy, idMap, false); es != Vstl::eOk)
            return es;
    }
    PxDbObject* targetOwner = owner;
    // References are cloned as primary objects into the same owner as the copy. The first failure
    // ends the loop and its status is returned.
    for (int i = 0; i < references.length(); ++i) {
        if (kinds[i] == kCloneWithEntity) {
            if (isMapped(idMap, references[i]))
                continue;
            if (const Vstl::ErrorStatus es = deepCloneId(references[i], targetOwner, idMap, true);
                es != Vstl::eOk)
                return es;
        } else if (kinds[i] == kMapToItself) {
            // Paired with itself, the object is found in the map under its own id, so the copy's
            // pointer stays where it was.
            idMap.assign(PxDbIdPair(references[i], references[i], false, false, true));
        }
    }

    if (showDetails)
        kedvoShowCloneDetails("End", "deepClone", this, idMap);
    return Vstl::eOk;
}

Vstl::ErrorStatus KedvoDbEntity::subWblockClone(PxRxObject* owner, PxDbObject*& clone,
                                                PxDbIdMapping& idMap, bool isPrimary) const {
    clone = nullptr;
    const bool showDetails = kedvoOptions().showWblockCloneDetails;
    if (showDetails)
        kedvoShowCloneDetails("Beginning", "wblockClone", this, idMap);

    const PxDb::DeepCloneType context = idMap.deepCloneContext();
    if (context == PxDb::kDcXrefBind || context == PxDb::kDcXrefInsert)
        return PxDbEntity::subWblockClone(owner, clone, idMap, isPrimary);
    if (isMapped(idMap, objectId()))
        return Vstl::eOk;

    // Only a primary clone takes references along, and they go ahead of the entity itself. Entries
    // of kind kMapToItself are passed over.
    if (isPrimary) {
        PxDbObjectIdArray references;
        PxIntArray kinds;
        getCloneReferences(context, references, kinds);
        for (int i = 0; i < references.length(); ++i) {
            if (kinds[i] != kCloneWithEntity || isMapped(idMap, references[i]))
                continue;
            PxDbEntity* referenced = nullptr;
            if (pxdbOpenObject(referenced, references[i], PxDb::kForRead) != Vstl::eOk)
                continue;
            // Only references in the entity's own block go along. One from another block, or one
            // that cannot be opened, is left out and the entity is cloned all the same.
            if (referenced->blockId() == blockId()) {
                PxDbObject* referencedClone = nullptr;
                referenced->wblockClone(owner, referencedClone, idMap, true);
                if (referencedClone != nullptr)
                    referencedClone->close();
            }
            referenced->close();
        }
    }

    const Vstl::ErrorStatus es = PxDbEntity::subWblockClone(owner, clone, idMap, isPrimary);
    if (showDetails)
        kedvoShowCloneDetails("End", "wblockClone", this, idMap);
    return es;
}
