// CStringArray: a growable array of strings (PxArrayOf has the members).
#pragma once

#include "CString.h"
#include "PxArrayOf.h"

class CStringArray : public PxArrayOf<CString, CStringArray> {
public:
    CStringArray();
    ~CStringArray() override;
};

extern template class PxArrayOf<CString, CStringArray>;
