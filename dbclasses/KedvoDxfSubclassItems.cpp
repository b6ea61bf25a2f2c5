#include "dbclasses/KedvoDxfSubclassItems.h"

#include "PxDbDxfFiler.h"

Vstl::ErrorStatus kedvoReadSubclassItems(PxDbDxfFiler* filer, const char* subclass,
                                         const KedvoTakeDxfItem& take) {
    if (!filer->atSubclassData(subclass))
        return filer->filerStatus();
    for (;;) {
        PxResBuf item{};
        const Vstl::ErrorStatus es = filer->readItem(&item);
        if (es == Vstl::eEndOfFile)
            break;
        if (es != Vstl::eOk)
            return Vstl::eBadDxfSequence;
        Vstl::ErrorStatus status = Vstl::eOk;
        if (!take(item, status)) {
            filer->pushBackItem();
            break;
        }
        if (status != Vstl::eOk)
            return status;
    }
    return filer->filerStatus();
}
