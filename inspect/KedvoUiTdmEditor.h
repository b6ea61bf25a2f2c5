// The editor browser: the open documents, the registered classes, the commands by group and
// the host application services; restricted to one document, its documents page alone.
#pragma once

#include "inspect/KedvoUiTdmBase.h"

class PxApDocument;

class KedvoUiTdmEditor : public KedvoUiTdmBase {
public:
    explicit KedvoUiTdmEditor(CWnd* parent);
    KedvoUiTdmEditor(CWnd* parent, PxApDocument* document);
};
