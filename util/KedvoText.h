// Value-to-text converters: what every property list and trace line of the module shows.
// Each fills the CString with the whole result and returns its text.
#pragma once

#include "CString.h"
#include "PxDbObjectId.h"
#include "PxGePoint2d.h"
#include "PxGePoint3d.h"
#include "PxGeVector3d.h"

class PxDbDatabase;
class PxDbObject;

namespace KedvoText {

// Coordinates and numbers in the drawing's current units and precision.
const char* point3dText(const PxGePoint3d& point, CString& str);
const char* point3dText(const PxGeVector3d& vector, CString& str);
const char* point2dText(const PxGePoint2d& point, CString& str);
// The raw doubles of a point or vector.
const char* vectorText(const PxGeVector3d& vector, CString& str);
const char* vectorText(const PxGePoint3d& point, CString& str);
const char* distanceText(double value, CString& str);
const char* angleText(double angle, CString& str);

// "<class handle>" of an object: by id (opened for read, erased ones too) or already open.
const char* objectIdText(PxDbObjectId id, CString& str);
const char* objectText(const PxDbObject* object, CString& str);
// The database's address and file name.
const char* databaseText(PxDbDatabase* database, CString& str);

const char* dwgVersionText(int version, CString& str);
const char* saveFormatText(int format, CString& str);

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
const char* lineSpacingStyleText(int style, CString& str);
// Empty for a type the table does not list.
const char* vertex2dTypeText(int type, CString& str);
const char* vertex3dTypeText(int type, CString& str);
const char* polyMeshTypeText(int type, CString& str);
const char* mlineJustificationText(int justification, CString& str);
// The number itself for a type or style the tables do not list.
const char* hatchPatternTypeText(int type, CString& str);
const char* hatchStyleText(int style, CString& str);
// Same database, xref database or unrelated database (0, 1, 2).
const char* longTransactionTypeText(int type, CString& str);
const char* duplicateRecordCloningText(int mergeStyle, CString& str);
const char* orthoViewText(int view, CString& str);
const char* xrefStatusText(int status, CString& str);
const char* deepCloneContextText(int context, CString& str);
const char* promptStatusText(int status, CString& str);
const char* filerTypeText(int filerType, CString& str);
const char* osnapModeText(int mode, CString& str);
const char* measurementText(int measurement, CString& str);
const char* planarityText(int planarity, CString& str);
// The product code of the host application services.
const char* productCodeText(int code, CString& str);

} // namespace KedvoText
