// CPtrList: a doubly linked list of untyped pointers (PxListOf has the members). The list
// never owns what its pointers point to.
#pragma once

#include "PxListOf.h"

class CPtrList : public PxListOf<void*, CPtrList> {
public:
    explicit CPtrList(INT_PTR blockSize = 10);
    ~CPtrList() override;
};

extern template class PxListOf<void*, CPtrList>;
