// CStringList: a doubly linked list of strings (PxListOf has the members).
#pragma once

#include "CString.h"
#include "PxListOf.h"

class CStringList : public PxListOf<CString, CStringList> {
public:
    explicit CStringList(INT_PTR blockSize = 10);
    ~CStringList() override;
};

extern template class PxListOf<CString, CStringList>;
