// Registration of the mesh and multiline entity classes with the runtime.
#pragma once

void vstlRegisterMeshClasses();
void vstlUnregisterMeshClasses();
