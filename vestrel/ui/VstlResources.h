// The compiled resources of every module, by instance handle, and finding a resource the way
// a module's code expects: the given module first, then the current resource handle, then
// the resource chain (newest module first), then the host's own resources. Internal.
#pragma once

#include "ui/VstlResourceTypes.h"

// The host's own instance handle (libvestrel).
HINSTANCE vstlHostInstance();
// Registers resources read from a script (tests) under instance; replaces earlier ones.
void vstlRegisterResources(HINSTANCE instance, VstlResourceSet resources);
const VstlResourceSet* vstlResourcesOf(HINSTANCE instance);

const VstlDialogTemplate* vstlFindDialogTemplate(const VstlResourceId& id, HINSTANCE preferred,
                                                 HINSTANCE* foundIn = nullptr);
const VstlMenuTemplate* vstlFindMenu(const VstlResourceId& id, HINSTANCE preferred = nullptr);
const VstlBitmapResource* vstlFindBitmap(const VstlResourceId& id, HINSTANCE preferred = nullptr);
const std::string* vstlFindString(UINT id, HINSTANCE preferred = nullptr);
