/*
 * Instantiates the CString list, so its member code is compiled here.
 */
#include "CStringList.h"

#include "VstlListOfImpl.h"

template class VstlListOf<CString, CStringList>;

CStringList::CStringList(INT_PTR blockSize) : VstlListOf(blockSize) {}

CStringList::~CStringList() = default;
