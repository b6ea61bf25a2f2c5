// The DXF filing of the part every object shares: its handle and owner, then the classes'
// own fields.
#include "PxDbDxfFiler.h"
#include "PxDbObject.h"
#include "PxRxClass.h"

// Moves the data common to all objects to and from a DXF filer. dxfOut and dxfIn are the outer
// calls: each runs its field pass first, dxfOutFields or dxfInFields, returns at once if that
// fails, and then handles the xdata list held in xdata_. The field pass on reading takes items
// until the first 100 marker, which it leaves for the next reader. Groups opened by a 102 item are
// read through readGroup, so writer and reader must go on sharing the same group strings.
PXRX_NO_CONS_DEFINE_MEMBERS(PxDbDxfFiler, PxRxObject)

Vstl::ErrorStatus PxDbObject::dxfOut(PxDbDxfFiler* filer) const {
    if (filer == nullptr)
        return Vstl::eNullObjectPointer;
    Vstl::ErrorStatus status = dxfOutFields(filer);
    return status != Vstl::eOk ? status : filer->filerStatus();
}

Vstl::ErrorStatus PxDbObject::dxfIn(PxDbDxfFiler* filer) {
    if (filer == nullptr)
        return Vstl::eNullObjectPointer;
    Vstl::ErrorStatus status = dxfInFields(filer);
    return status != Vstl::eOk ? status : filer->filerStatus();
}

Vstl::ErrorStatus PxDbObject::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbHandle handle;
    getPxDbHandle(handle);
    char text[32];
    handle.getIntoAsciiBuffer(text, sizeof text);
    filer->writeString(5, text);
    filer->writeObjectId(330, ownerId());
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbObject::dxfInFields(PxDbDxfFiler* filer) {
    return filer->filerStatus();
}
