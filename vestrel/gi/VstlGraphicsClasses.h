// Registration of the graphics interfaces' runtime classes.
#pragma once

// Registers them, parents first.
void vstlRegisterGraphicsClasses();
// Unregisters them, derived classes first.
void vstlUnregisterGraphicsClasses();
