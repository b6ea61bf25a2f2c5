// CPtrList: a doubly linked list of untyped pointers (VstlListOf has the members). The list
// never owns what its pointers point to.
#pragma once

#include "VstlListOf.h"

class CPtrList : public VstlListOf<void*, CPtrList> {
public:
    explicit CPtrList(INT_PTR blockSize = 10);
    ~CPtrList() override;
};

extern template class VstlListOf<void*, CPtrList>;
