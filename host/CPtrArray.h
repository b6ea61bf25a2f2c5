// CPtrArray and the arrays of plain numbers, CDWordArray and CUIntArray (VstlArrayOf has the
// members). A pointer array never owns what its pointers point to.
#pragma once

#include "VstlArrayOf.h"
#include "VstlTypes.h"

class CPtrArray : public VstlArrayOf<void*, CPtrArray> {
public:
    CPtrArray();
    ~CPtrArray() override;
};

class CDWordArray : public VstlArrayOf<DWORD, CDWordArray> {
public:
    CDWordArray();
    ~CDWordArray() override;
};

class CUIntArray : public VstlArrayOf<UINT, CUIntArray> {
public:
    CUIntArray();
    ~CUIntArray() override;
};

extern template class VstlArrayOf<void*, CPtrArray>;
extern template class VstlArrayOf<DWORD, CDWordArray>;
extern template class VstlArrayOf<UINT, CUIntArray>;
