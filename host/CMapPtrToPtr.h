// CMapPtrToPtr and CMapPtrToWord: hash maps from pointer keys (VstlMapOf has the members and
// the iteration order). The maps never own what their pointers point to.
#pragma once

#include "VstlMapOf.h"
#include "VstlTypes.h"

class CMapPtrToPtr : public VstlMapOf<VstlPointerKey, void*> {
public:
    explicit CMapPtrToPtr(INT_PTR blockSize = 10);
    ~CMapPtrToPtr() override;
};

class CMapPtrToWord : public VstlMapOf<VstlPointerKey, WORD> {
public:
    explicit CMapPtrToWord(INT_PTR blockSize = 10);
    ~CMapPtrToWord() override;
};

extern template class VstlMapOf<VstlPointerKey, void*>;
extern template class VstlMapOf<VstlPointerKey, WORD>;
