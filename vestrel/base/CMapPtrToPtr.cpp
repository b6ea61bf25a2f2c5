/*
 * Explicitly instantiates the pointer-keyed map templates, so that their member definitions are
 * compiled in this source file.
 */
#include "CMapPtrToPtr.h"

#include "VstlMapOfImpl.h"

template class PxMapOf<PxPointerKey, void*>;
template class PxMapOf<PxPointerKey, WORD>;

CMapPtrToPtr::CMapPtrToPtr(INT_PTR blockSize) : PxMapOf(blockSize) {}
CMapPtrToPtr::~CMapPtrToPtr() = default;

CMapPtrToWord::CMapPtrToWord(INT_PTR blockSize) : PxMapOf(blockSize) {}
CMapPtrToWord::~CMapPtrToWord() = default;
