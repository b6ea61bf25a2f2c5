/*
 * Explicitly instantiates the array templates for pointers and unsigned integers, so that their
 * member definitions are compiled here.
 */
#include "CPtrArray.h"

#include "VstlArrayOfImpl.h"

template class PxArrayOf<void*, CPtrArray>;
template class PxArrayOf<DWORD, CDWordArray>;
template class PxArrayOf<UINT, CUIntArray>;

CPtrArray::CPtrArray() = default;
CPtrArray::~CPtrArray() = default;

CDWordArray::CDWordArray() = default;
CDWordArray::~CDWordArray() = default;

CUIntArray::CUIntArray() = default;
CUIntArray::~CUIntArray() = default;
