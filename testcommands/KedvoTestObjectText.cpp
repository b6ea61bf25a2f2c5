#include "testcommands/KedvoTestObjectText.h"

#include "PxDbObject.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "afxwin.h"

CString kedvoTestClassName(const PxRxObject* object) {
    PxRxClass* descriptor = object == nullptr ? nullptr : object->isA();
    if (descriptor == nullptr) {
        AfxMessageBox("PxRxObject class has not called rxInit()!", MB_OK | MB_ICONSTOP);
        return "*Unknown*";
    }
    return descriptor->name();
}

void kedvoTestPrintClassAndHandle(const PxDbObject* object) {
    char handle[256];
    object->objectId().handle().getIntoAsciiBuffer(handle, sizeof handle);
    CString name = kedvoTestClassName(object);
    pxutPrintf("\n<CLASS: %-20s HANDLE: %-4s>", static_cast<const char*>(name), handle);
}
