// The four corner points that solids, traces and 3D faces are made of: their snaps, grips
// and filing, shared by the three classes.
#pragma once

#include "PxDb.h"
#include "PxDbDwgFiler.h"
#include "PxDbDxfFiler.h"
#include "PxDbExtents.h"
#include "PxGePoint3d.h"
#include "PxResBuf.h"

#include <array>

using VstlQuad = std::array<PxGePoint3d, 4>;

// The order the corners are joined in: 0, 1, 3, 2 for solids and traces, 0, 1, 2, 3 for faces.
using VstlQuadOrder = std::array<int, 4>;
constexpr VstlQuadOrder kVstlBowTieOrder = {0, 1, 3, 2};
constexpr VstlQuadOrder kVstlFaceOrder = {0, 1, 2, 3};

// The outline's corners in order, the repeated last corner of a triangle left out.
std::vector<PxGePoint3d> vstlQuadOutline(const VstlQuad& quad, const VstlQuadOrder& order);
// End snaps at the corners, midpoint snaps on the outline's edges.
void vstlQuadOsnaps(const VstlQuad& quad, const VstlQuadOrder& order, PxDb::OsnapMode mode,
                    PxGePoint3dArray& snapPoints);
void vstlQuadGrips(const VstlQuad& quad, PxGePoint3dArray& grips);
Vstl::ErrorStatus vstlMoveQuadPoints(VstlQuad& quad, const PxIntArray& indices,
                                     const PxGeVector3d& offset);
void vstlTransformQuad(VstlQuad& quad, const PxGeMatrix3d& transform);

void vstlDwgOutQuad(PxDbDwgFiler* filer, const VstlQuad& quad);
void vstlDwgInQuad(PxDbDwgFiler* filer, VstlQuad& quad);
// Corners under group codes 10 to 13.
void vstlDxfOutQuad(PxDbDxfFiler* filer, const VstlQuad& quad);
// Takes the item when it is a corner (codes 10 to 13); false otherwise.
bool vstlDxfInQuadPoint(const PxResBuf& item, VstlQuad& quad);
