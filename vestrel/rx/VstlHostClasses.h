// Registration of the host's own runtime classes and creation of the system registry's
// service entries. Each host area adds its classes to the tables in VstlHostClasses.cpp.
#pragma once

class PxRxDictionary;

// Registers every host class, parents first.
void vstlRegisterHostClasses();
// Unregisters them, derived classes first.
void vstlUnregisterHostClasses();
// Puts "DynamicLinker", "PxEditor", "PxRxEvent" and "VSTL_REGISTERED_COMMANDS" into the
// registry.
void vstlCreateHostServices(PxRxDictionary& registry);

void vstlRegisterRootClass();
void vstlUnregisterRootClass();
