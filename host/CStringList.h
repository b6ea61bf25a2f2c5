// CStringList: a doubly linked list of strings (VstlListOf has the members).
#pragma once

#include "CString.h"
#include "VstlListOf.h"

class CStringList : public VstlListOf<CString, CStringList> {
public:
    explicit CStringList(INT_PTR blockSize = 10);
    ~CStringList() override;
};

extern template class VstlListOf<CString, CStringList>;
