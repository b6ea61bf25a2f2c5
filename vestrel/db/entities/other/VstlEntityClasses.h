// Registration of the host's entity classes other than the curves.
#pragma once

// Registers them, parents first.
void vstlRegisterEntityClasses();
// Unregisters them, derived classes first.
void vstlUnregisterEntityClasses();
