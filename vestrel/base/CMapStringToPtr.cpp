/*
 * Instantiates the string-keyed maps, to pointers and to strings, explicitly and defines their
 * wrapper classes, which pass blockSize on.
 */
#include "CMapStringToPtr.h"

#include "VstlMapOfImpl.h"

template class VstlMapOf<VstlStringKey, void*>;
template class VstlMapOf<VstlStringKey, CString>;

CMapStringToPtr::CMapStringToPtr(INT_PTR blockSize) : VstlMapOf(blockSize) {}
CMapStringToPtr::~CMapStringToPtr() = default;

CMapStringToString::CMapStringToString(INT_PTR blockSize) : VstlMapOf(blockSize) {}
CMapStringToString::~CMapStringToString() = default;
