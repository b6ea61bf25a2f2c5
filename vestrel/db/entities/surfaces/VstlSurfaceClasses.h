// Registration of the host's hatch, region and body entity classes.
#pragma once

// Registers them, parents first.
void vstlRegisterSurfaceClasses();
// Unregisters them, derived classes first.
void vstlUnregisterSurfaceClasses();
