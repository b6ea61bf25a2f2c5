// The reactor control dialog: the system monitors page and the two object monitor pages.
#pragma once

#include "inspect/KedvoUiTdmBase.h"

class KedvoUiTdmReactors : public KedvoUiTdmBase {
public:
    explicit KedvoUiTdmReactors(CWnd* parent);
};
