#include "db/VstlDxfOwnFields.h"

#include "db/VstlDbMemoryFiler.h"
#include "io/VstlDxfDwgAdapter.h"

Vstl::ErrorStatus vstlDxfOutOwnFields(PxDbDxfFiler* filer, const char* subclass,
                                      const VstlDwgFields& baseOut, const VstlDwgFields& allOut) {
    // A dry run: if the base files 3 values and the class 5 in all, only the last 2 are written.
    VstlDxfDwgAdapter counter(nullptr, 0);
    baseOut(&counter);
    filer->writeSubclassMarker(subclass);
    VstlDxfDwgAdapter adapter(filer, counter.count());
    allOut(&adapter);
    if (adapter.filerStatus() != Vstl::eOk)
        return adapter.filerStatus();
    // Catches write errors that the adapter returned to allOut without keeping them.
    return filer->filerStatus();
}

Vstl::ErrorStatus vstlDxfInOwnFields(PxDbDxfFiler* filer, const char* subclass,
                                     const VstlDwgFields& baseOut, const VstlDwgFields& allIn) {
    if (!filer->atSubclassData(subclass))
        return Vstl::eBadDxfSequence;
    // The base's values go through a buffer kept for the next object, not one made per object.
    thread_local std::vector<std::uint8_t> spare;
    spare.clear();
    VstlDbMemoryFiler prefix(PxDb::kCopyFiler, std::move(spare));
    baseOut(&prefix);
    VstlDxfDwgAdapter adapter(filer, prefix.takeBytes());
    allIn(&adapter);
    spare = adapter.takePrefix();
    return adapter.filerStatus();
}
