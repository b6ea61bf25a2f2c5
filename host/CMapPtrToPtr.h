// CMapPtrToPtr and CMapPtrToWord: hash maps from pointer keys (PxMapOf has the members and
// the iteration order). The maps never own what their pointers point to.
#pragma once

#include "PxMapOf.h"
#include "PxTypes.h"

class CMapPtrToPtr : public PxMapOf<PxPointerKey, void*> {
public:
    explicit CMapPtrToPtr(INT_PTR blockSize = 10);
    ~CMapPtrToPtr() override;
};

class CMapPtrToWord : public PxMapOf<PxPointerKey, WORD> {
public:
    explicit CMapPtrToWord(INT_PTR blockSize = 10);
    ~CMapPtrToWord() override;
};

extern template class PxMapOf<PxPointerKey, void*>;
extern template class PxMapOf<PxPointerKey, WORD>;
