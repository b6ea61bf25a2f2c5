// Object snaps: a point prompt answered with a snap name (END, MID, CEN, QUA, INT, PER, TAN,
// NEA, NOD, INS) asks "of" and takes the snap point of the object under the pick box there;
// the running snaps of OSMODE move a typed point onto a snap point within the snap target box
// (10 pixels of the drawing's view either side).
// Points are in the current UCS.
#pragma once

#include "PxGePoint3d.h"

#include <optional>
#include <string>

// OSMODE bits, as CAD hosts number them.
namespace VstlSnapBits {
constexpr int kEnd = 1, kMid = 2, kCen = 4, kNod = 8, kQua = 16, kInt = 32, kIns = 64, kPer = 128,
              kTan = 256, kNea = 512;
constexpr int kSnapsOff = 16384;
} // namespace VstlSnapBits

// The OSMODE bit of a snap name ("END", "endp", "_mid", "Center"); none for other text.
std::optional<int> vstlSnapBitNamed(const std::string& text);
// "END,MID,CEN" for the bits; "NONE" for none.
std::string vstlSnapNames(int bits);

// The snap point of an object within the target box around the pick point, nearest to it,
// among the modes; when withinPickBox the snap point itself must lie within the box. from is the
// point the request measures from (perpendicular and tangent snaps), if any.
std::optional<PxGePoint3d> vstlSnapPoint(int bits, const PxGePoint3d& pick,
                                         const std::optional<PxGePoint3d>& from,
                                         bool withinPickBox);
