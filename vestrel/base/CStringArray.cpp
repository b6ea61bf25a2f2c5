/*
 * Explicitly instantiates the string array, compiling its template members here.
 */
#include "CStringArray.h"

#include "VstlArrayOfImpl.h"

template class PxArrayOf<CString, CStringArray>;

CStringArray::CStringArray() = default;

CStringArray::~CStringArray() = default;
