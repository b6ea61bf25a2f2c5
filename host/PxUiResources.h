// Compiled resources of a module. The resource compiler turns a module's resource script
// into a source file that registers the compiled data under the module's instance handle at
// process attach and takes it away at detach; dialogs, menus, bitmaps and strings are then
// found by id or name through the resource handle and the resource chain (afxdll.h).
#pragma once

#include "PxTypes.h"

#include <cstddef>

// FALSE (with a message on the command line) when the data cannot be read.
BOOL pxuiRegisterModuleResources(HINSTANCE instance, const char* data, size_t size);
void pxuiUnregisterModuleResources(HINSTANCE instance);
BOOL pxuiHasModuleResources(HINSTANCE instance);
