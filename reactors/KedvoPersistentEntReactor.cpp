/*
 * Extends the object monitor to entities with a tag of its own and one more callback. The filing
 * methods run the base class first and then handle their own section, so reader and writer must
 * keep that same order. Callbacks inherited from the base reach printReactorEvent here by virtual
 * dispatch and so print under the entity tag.
 */
#include "reactors/KedvoPersistentEntReactor.h"

#include "PxDbDwgFiler.h"
#include "PxDbDxfFiler.h"
#include "PxDbEntity.h"
#include "PxRxClass.h"

PXRX_DXF_DEFINE_MEMBERS(KedvoPersistentEntReactor, KedvoPersistentObjReactor, 31, 125, 0,
                        "KEDVO_PERSISTENT_ENT_REACTOR", "Kedvo")

namespace {
constexpr const char* kTag = "{ENT P-REACTOR}";
constexpr const char* kSubclass = "KedvoPersistentEntReactor";
constexpr std::int16_t kClassVersion = 0;
} // namespace

void KedvoPersistentEntReactor::printReactorEvent(const char* label,
                                                  const PxDbObject* object) const {
    if (object == nullptr)
        KedvoObjReactorEvents::printIdOnly(kTag, label);
    else
        KedvoObjReactorEvents::printObject(kTag, label, object);
}

Vstl::ErrorStatus KedvoPersistentEntReactor::dwgOutFields(PxDbDwgFiler* filer) const {
    if (const Vstl::ErrorStatus es = KedvoPersistentObjReactor::dwgOutFields(filer);
        es != Vstl::eOk)
        return es;
    // This int16 follows all of the base's data; dwgInFields must read the same width at the same
    // place.
    filer->writeInt16(kClassVersion);
    return filer->filerStatus();
}

Vstl::ErrorStatus KedvoPersistentEntReactor::dwgInFields(PxDbDwgFiler* filer) {
    if (const Vstl::ErrorStatus es = KedvoPersistentObjReactor::dwgInFields(filer); es != Vstl::eOk)
        return es;
    std::int16_t version = 0;
    filer->readInt16(&version);
    return filer->filerStatus();
}

Vstl::ErrorStatus KedvoPersistentEntReactor::dxfOutFields(PxDbDxfFiler* filer) const {
    if (const Vstl::ErrorStatus es = KedvoPersistentObjReactor::dxfOutFields(filer);
        es != Vstl::eOk)
        return es;
    filer->writeSubclassMarker(kSubclass);
    return filer->filerStatus();
}

Vstl::ErrorStatus KedvoPersistentEntReactor::dxfInFields(PxDbDxfFiler* filer) {
    if (const Vstl::ErrorStatus es = KedvoPersistentObjReactor::dxfInFields(filer); es != Vstl::eOk)
        return es;
    // The section holds nothing but its marker. The base reader pushes back the first item that is
    // not a 330, which leaves the marker here to be found.
    return filer->atSubclassData(kSubclass) ? Vstl::eOk : Vstl::eBadDxfSequence;
}

void KedvoPersistentEntReactor::modifiedGraphics(const PxDbEntity* entity) {
    report(KedvoObjEvent::kModifiedGraphics, "Modified Graphics", entity);
}
