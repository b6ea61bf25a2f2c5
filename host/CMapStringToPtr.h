// CMapStringToPtr and CMapStringToString: hash maps from case-sensitive string keys
// (PxMapOf has the members and the iteration order). A pointer map never owns what its
// pointers point to.
#pragma once

#include "CString.h"
#include "PxMapOf.h"

class CMapStringToPtr : public PxMapOf<PxStringKey, void*> {
public:
    explicit CMapStringToPtr(INT_PTR blockSize = 10);
    ~CMapStringToPtr() override;
};

class CMapStringToString : public PxMapOf<PxStringKey, CString> {
public:
    explicit CMapStringToString(INT_PTR blockSize = 10);
    ~CMapStringToString() override;
};

extern template class PxMapOf<PxStringKey, void*>;
extern template class PxMapOf<PxStringKey, CString>;
