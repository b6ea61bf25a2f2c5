/*
 * Explicitly instantiates the string list, compiling its template members here.
 */
#include "CStringList.h"

#include "VstlListOfImpl.h"

template class PxListOf<CString, CStringList>;

CStringList::CStringList(INT_PTR blockSize) : PxListOf(blockSize) {}

CStringList::~CStringList() = default;
