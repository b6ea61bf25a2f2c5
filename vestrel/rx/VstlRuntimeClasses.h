// Registration of the runtime's own classes and creation of its service in the system
// registry; the host's other classes and services join through the runtime hooks
// (rx/VstlRuntimeHooks.h).
#pragma once

class PxRxDictionary;

// Registers the runtime's classes, parents first, then those of the hooks, and builds the
// class tree.
void vstlRegisterRuntimeClasses();
// Unregisters those of the hooks, then the runtime's own, derived classes first.
void vstlUnregisterRuntimeClasses();
// Puts "DynamicLinker" into the registry, then the services of the hooks.
void vstlCreateRuntimeServices(PxRxDictionary& registry);

void vstlRegisterRootClass();
void vstlUnregisterRootClass();
