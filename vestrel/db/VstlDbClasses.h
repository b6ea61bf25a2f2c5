// Registration of the database layer's runtime classes.
#pragma once

// Registers every database class, parents first.
void vstlRegisterDatabaseClasses();
// Unregisters them, derived classes first.
void vstlUnregisterDatabaseClasses();
