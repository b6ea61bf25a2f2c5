// The trans-database clone test: the pages "Clone Set", "Wblock Clone" and "Insert" for
// moving objects between drawings.
#pragma once

#include "inspect/KedvoUiTdmBase.h"

class KedvoUiTdmTransDbClones : public KedvoUiTdmBase {
public:
    explicit KedvoUiTdmTransDbClones(CWnd* parent);
};

// The TestTransDbClones command.
void kedvoTestTransDbClones();
