#include "CObject.h"

// Defined here so the class's type information lives in the host library only.
CObject::~CObject() = default;
