// How the tests name an object on the command line.
#pragma once

#include "CString.h"

class PxDbObject;
class PxRxObject;

// The object's class name; a class that was never registered shows the message box
// "PxRxObject class has not called rxInit()!" (stop icon) and yields "*Unknown*".
CString kedvoTestClassName(const PxRxObject* object);
// "\n<CLASS: %-20s HANDLE: %-4s>" for the object.
void kedvoTestPrintClassAndHandle(const PxDbObject* object);
