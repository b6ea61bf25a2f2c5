// CStringArray: a growable array of strings (VstlArrayOf has the members).
#pragma once

#include "CString.h"
#include "VstlArrayOf.h"

class CStringArray : public VstlArrayOf<CString, CStringArray> {
public:
    CStringArray();
    ~CStringArray() override;
};

extern template class VstlArrayOf<CString, CStringArray>;
