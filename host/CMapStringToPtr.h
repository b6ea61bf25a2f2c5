// CMapStringToPtr and CMapStringToString: hash maps from case-sensitive string keys
// (VstlMapOf has the members and the iteration order). A pointer map never owns what its
// pointers point to.
#pragma once

#include "CString.h"
#include "VstlMapOf.h"

class CMapStringToPtr : public VstlMapOf<VstlStringKey, void*> {
public:
    explicit CMapStringToPtr(INT_PTR blockSize = 10);
    ~CMapStringToPtr() override;
};

class CMapStringToString : public VstlMapOf<VstlStringKey, CString> {
public:
    explicit CMapStringToString(INT_PTR blockSize = 10);
    ~CMapStringToString() override;
};

extern template class VstlMapOf<VstlStringKey, void*>;
extern template class VstlMapOf<VstlStringKey, CString>;
