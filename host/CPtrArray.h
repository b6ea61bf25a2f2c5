// CPtrArray and the arrays of plain numbers, CDWordArray and CUIntArray (PxArrayOf has the
// members). A pointer array never owns what its pointers point to.
#pragma once

#include "PxArrayOf.h"
#include "PxTypes.h"

class CPtrArray : public PxArrayOf<void*, CPtrArray> {
public:
    CPtrArray();
    ~CPtrArray() override;
};

class CDWordArray : public PxArrayOf<DWORD, CDWordArray> {
public:
    CDWordArray();
    ~CDWordArray() override;
};

class CUIntArray : public PxArrayOf<UINT, CUIntArray> {
public:
    CUIntArray();
    ~CUIntArray() override;
};

extern template class PxArrayOf<void*, CPtrArray>;
extern template class PxArrayOf<DWORD, CDWordArray>;
extern template class PxArrayOf<UINT, CUIntArray>;
