// The module's instance handle, which names the module's resources for its dialogs, keyword
// lists and resource overrides. app/ sets it when the host attaches the module; every other
// folder reads it here, without reaching the application object.
#pragma once

#include "PxTypes.h"

HINSTANCE kedvoInstance();
void kedvoSetInstance(HINSTANCE instance);
