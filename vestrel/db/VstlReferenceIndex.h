// The host side of the reverse-reference index: the database's notifications mark the objects
// whose references may have changed, and the index reads them again before the next query.
#pragma once

class PxDbDatabase;
class PxDbStub;

// The object of the stub was appended, changed or restored.
void vstlReferenceIndexTouch(PxDbStub* stub);
// The database goes away with its index.
void vstlReferenceIndexForget(PxDbDatabase* database);
