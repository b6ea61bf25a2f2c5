/*
 * Explicitly instantiates the string-keyed map templates, for pointer and string values, so that
 * their members are compiled here.
 */
#include "CMapStringToPtr.h"

#include "VstlMapOfImpl.h"

template class PxMapOf<PxStringKey, void*>;
template class PxMapOf<PxStringKey, CString>;

CMapStringToPtr::CMapStringToPtr(INT_PTR blockSize) : PxMapOf(blockSize) {}
CMapStringToPtr::~CMapStringToPtr() = default;

CMapStringToString::CMapStringToString(INT_PTR blockSize) : PxMapOf(blockSize) {}
CMapStringToString::~CMapStringToString() = default;
