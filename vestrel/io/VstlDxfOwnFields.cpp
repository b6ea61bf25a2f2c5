#include "db/VstlDxfOwnFields.h"

#include "db/VstlDbMemoryFiler.h"
#include "io/VstlDxfDwgAdapter.h"

Vstl::ErrorStatus vstlDxfOutOwnFields(PxDbDxfFiler* filer, const char* subclass,
                                      const VstlDwgFields& baseOut, const VstlDwgFields& allOut) {
    VstlDxfDwgAdapter counter(nullptr, 0);
    baseOut(&counter);
    filer->writeSubclassMarker(subclass);
    VstlDxfDwgAdapter adapter(filer, counter.count());
    allOut(&adapter);
    if (adapter.filerStatus() != Vstl::eOk)
        return adapter.filerStatus();
    return filer->filerStatus();
}

Vstl::ErrorStatus vstlDxfInOwnFields(PxDbDxfFiler* filer, const char* subclass,
                                     const VstlDwgFields& baseOut, const VstlDwgFields& allIn) {
    if (!filer->atSubclassData(subclass))
        return Vstl::eBadDxfSequence;
    VstlDbMemoryFiler prefix(PxDb::kCopyFiler);
    baseOut(&prefix);
    VstlDxfDwgAdapter adapter(filer, prefix.takeBytes());
    allIn(&adapter);
    return adapter.filerStatus();
}
