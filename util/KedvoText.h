// Value-to-text converters: what every property list and trace line of the module shows.
// Each fills the CString with the whole result and returns its text.
#pragma once

#include "CString.h"

namespace KedvoText {

const char* colorIndexText(int colorIndex, CString& str);
const char* lineWeightText(int lineWeight, CString& str);
const char* stdScaleTypeText(int scaleType, CString& str);
const char* docLockModeText(int lockMode, CString& str);
const char* initGetFlagsText(int flags, CString& str);

const char* textHorzModeText(int mode, CString& str);
const char* textVertModeText(int mode, CString& str);
const char* hatchLoopTypeText(int loopType, CString& str);
const char* mtextAttachmentText(int attachment, CString& str);
const char* mtextFlowDirText(int flowDirection, CString& str);
const char* duplicateRecordCloningText(int mergeStyle, CString& str);
const char* orthoViewText(int view, CString& str);
const char* xrefStatusText(int status, CString& str);
const char* deepCloneContextText(int context, CString& str);
const char* promptStatusText(int status, CString& str);
const char* filerTypeText(int filerType, CString& str);
const char* osnapModeText(int mode, CString& str);

} // namespace KedvoText
