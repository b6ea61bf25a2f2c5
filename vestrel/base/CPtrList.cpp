/*
 * Explicitly instantiates the pointer list, compiling its template members here.
 */
#include "CPtrList.h"

#include "VstlListOfImpl.h"

template class PxListOf<void*, CPtrList>;

CPtrList::CPtrList(INT_PTR blockSize) : PxListOf(blockSize) {}

CPtrList::~CPtrList() = default;
