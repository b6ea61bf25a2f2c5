// Routines on result-buffer chains: classifying group codes, the two columns of every DXF
// and xdata dump, copies and point chains.
#pragma once

#include "CString.h"
#include "PxGePoint3d.h"
#include "PxResBuf.h"

namespace KedvoTools {

// The result type a DXF group code carries (5000 none for unused codes; result types and
// negative codes stand for themselves).
int dxfCodeToDataType(int code);
// The code and value texts of one node.
void rbToText(const PxResBuf* node, CString& codeText, CString& valueText);
// Each byte as two upper-case hexadecimal digits.
const char* bytesToHex(const char* bytes, int length, CString& text);
// Copies of a chain, or of the nodes first through last; nodes without a value of their own
// (list begin and end, nil, true, -5, -6, none) are left out.
PxResBuf* duplicateRbChain(const PxResBuf* chain);
PxResBuf* duplicateRbRange(const PxResBuf* first, const PxResBuf* last);
// One 3D-point node per point; null for no points or when memory runs out.
PxResBuf* pointArrayToRbChain(const PxGePoint3dArray& points);

} // namespace KedvoTools
