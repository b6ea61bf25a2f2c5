/*
 * Instantiates the array template explicitly for its three element types and defines the
 * constructors and destructors of the wrapper classes.
 */
#include "CPtrArray.h"

#include "VstlArrayOfImpl.h"

template class VstlArrayOf<void*, CPtrArray>;
template class VstlArrayOf<DWORD, CDWordArray>;
template class VstlArrayOf<UINT, CUIntArray>;

CPtrArray::CPtrArray() = default;
CPtrArray::~CPtrArray() = default;

CDWordArray::CDWordArray() = default;
CDWordArray::~CDWordArray() = default;

CUIntArray::CUIntArray() = default;
CUIntArray::~CUIntArray() = default;
