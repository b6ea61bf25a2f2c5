/*
 * Instantiates the pointer list explicitly; its wrapper passes blockSize on.
 */
#include "CPtrList.h"

#include "VstlListOfImpl.h"

template class VstlListOf<void*, CPtrList>;

CPtrList::CPtrList(INT_PTR blockSize) : VstlListOf(blockSize) {}

CPtrList::~CPtrList() = default;
