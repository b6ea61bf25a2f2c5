/*
 * Instantiates the two pointer-keyed maps explicitly and defines their wrapper classes, which pass
 * blockSize to the template.
 */
#include "CMapPtrToPtr.h"

#include "VstlMapOfImpl.h"

template class VstlMapOf<VstlPointerKey, void*>;
template class VstlMapOf<VstlPointerKey, WORD>;

CMapPtrToPtr::CMapPtrToPtr(INT_PTR blockSize) : VstlMapOf(blockSize) {}
CMapPtrToPtr::~CMapPtrToPtr() = default;

CMapPtrToWord::CMapPtrToWord(INT_PTR blockSize) : VstlMapOf(blockSize) {}
CMapPtrToWord::~CMapPtrToWord() = default;
