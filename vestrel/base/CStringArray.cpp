/*
 * Instantiates the CString array, so its member code is compiled here.
 */
#include "CStringArray.h"

#include "VstlArrayOfImpl.h"

template class VstlArrayOf<CString, CStringArray>;

CStringArray::CStringArray() = default;

CStringArray::~CStringArray() = default;
