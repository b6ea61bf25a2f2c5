// Registration of the host's tolerance, image and frame entity classes.
#pragma once

// Registers them, parents first.
void vstlRegisterFrameClasses();
// Unregisters them, derived classes first.
void vstlUnregisterFrameClasses();
