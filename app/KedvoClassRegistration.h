// Registration of the module's runtime classes at initialisation and their removal at
// unload.
#pragma once

// In registration order; each class is registered once, a clash aborts the host.
void kedvoRegisterClasses();
// Derived classes before their bases.
void kedvoUnregisterClasses();
