// Filing an id by its kind (hard or soft, ownership or pointer) through the filer's own call
// for that kind, as proxies keep the ids of the object they stand for.
#pragma once

#include "PxDb.h"
#include "PxStatus.h"

#include <vector>

class PxDbDwgFiler;
class PxDbObjectId;

void vstlWriteIdOfKind(PxDbDwgFiler* filer, const PxDbObjectId& id, PxDb::ObjectIdKind kind);
void vstlReadIdOfKind(PxDbDwgFiler* filer, PxDbObjectId& id, PxDb::ObjectIdKind kind);

// A list of ids of one kind (a block's entities, a table's records, a group's members...),
// filed as its count and then the ids. Reading empties ids first and refuses a negative count
// with eInvalidInput; it answers the filer's status.
void vstlWriteIdList(PxDbDwgFiler* filer, const std::vector<PxDbObjectId>& ids,
                     PxDb::ObjectIdKind kind);
Vstl::ErrorStatus vstlReadIdList(PxDbDwgFiler* filer, std::vector<PxDbObjectId>& ids,
                                 PxDb::ObjectIdKind kind);
