// Filing an id by its kind (hard or soft, ownership or pointer) through the filer's own call
// for that kind, as proxies keep the ids of the object they stand for.
#pragma once

#include "PxDb.h"

class PxDbDwgFiler;
class PxDbObjectId;

void vstlWriteIdOfKind(PxDbDwgFiler* filer, const PxDbObjectId& id, PxDb::ObjectIdKind kind);
void vstlReadIdOfKind(PxDbDwgFiler* filer, PxDbObjectId& id, PxDb::ObjectIdKind kind);
