// The host's collection classes: linked lists, arrays and hash maps of strings, pointers and
// numbers, and POSITION, the place of an element in a list or map.
#pragma once

#include "CMapPtrToPtr.h"
#include "CMapStringToPtr.h"
#include "CObject.h"
#include "CPtrArray.h"
#include "CPtrList.h"
#include "CStringArray.h"
#include "CStringList.h"
#include "PxNodePool.h"
