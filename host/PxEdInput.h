// The host's command-line input functions and their replies.
#pragma once

#include "PxStatus.h"
#include "PxTypes.h"

#include <cstddef>

namespace PxEd {
// What an input function returns.
enum ReplyCode : int {
    kNormal = 5100,    // a value was given
    kNone = 5000,      // the empty reply (RETURN)
    kError = -5001,    // the request failed
    kCancel = -5002,   // the user cancelled
    kRejected = -5003, // the request was invalid
    kFailed = -5004,   // the host could not carry it out
    kKeyword = -5005,  // a keyword (or, with kInitArbitrary, any text) was given
    kDirect = -5999,   // direct input into a modeless context
};

// Control bits of pxedInitGet; they apply to the next request only.
enum InitGetBits : int {
    kInitNoNull = 1,      // RETURN is not accepted
    kInitNoZero = 2,      // zero is not accepted
    kInitNoNegative = 4,  // negative values are not accepted
    kInitNoLimits = 8,    // points outside the drawing limits are accepted
    kInitDashed = 32,     // rubber band drawn dashed
    kInitTwoD = 64,       // distances ignore z
    kInitArbitrary = 128, // any text is accepted and returned as a keyword reply
};
} // namespace PxEd

// Sets the control bits and the keyword list ("Local1 Local2 _ Global1 Global2", or just the
// names when local and global names are equal) for the next request. Upper-case letters at
// the start of a local name are its shortest abbreviation; a reply starting with "_" is
// matched against the global names.
int pxedInitGet(int controlBits, const char* keywordList);

// Each returns PxEd::kNormal with the value, kNone for RETURN (where allowed), kKeyword
// for a keyword (read it with pxedGetInput), kCancel. Invalid replies are answered on the
// command line and asked again.
int pxedGetInt(const char* prompt, int* result);
int pxedGetReal(const char* prompt, double* result);
// A distance: a number, a point (distance from basePoint) or, without basePoint, two points.
int pxedGetDist(const PxPoint basePoint, const char* prompt, double* result);
// An angle in radians, typed in degrees or shown by points; pxedGetAngle measures from the
// base angle of the drawing, pxedGetOrient from the zero direction.
int pxedGetAngle(const PxPoint basePoint, const char* prompt, double* result);
int pxedGetOrient(const PxPoint basePoint, const char* prompt, double* result);
// A point: "x,y", "x,y,z", "@dx,dy" (from the last point), "@d<angle" or "d<angle".
int pxedGetPoint(const PxPoint basePoint, const char* prompt, PxPoint result);
// The opposite corner of a rectangle from basePoint.
int pxedGetCorner(const PxPoint basePoint, const char* prompt, PxPoint result);
// A keyword of the list set by pxedInitGet; result receives its global name.
int pxedGetKword(const char* prompt, char* result, size_t bufferLength);
// The keyword (or arbitrary text) of the last kKeyword reply.
int pxedGetInput(char* result, size_t bufferLength);
// A text. With allowSpaces 0 the text ends at its first blank. result receives at most
// bufferLength - 1 characters.
int pxedGetString(int allowSpaces, const char* prompt, char* result, size_t bufferLength);

// The full path of the module whose entry function or command is running; the host
// executable's path while the host itself runs.
const char* pxedGetAppName();

struct PxResBuf;

// Asks for a file name on the command line. flags: 1 a new file (it need not exist), 4 any
// extension (otherwise ".extension" is added to a name without one; of a list such as
// "shx;ttf" the first). RETURN takes
// defaultName when there is one, else answers PxEd::kNone. result receives the path as a
// string the caller releases with pxutDelBuffer.
int pxedGetFileD(const char* title, const char* defaultName, const char* extension, int flags,
                 PxResBuf* result);
// Draws a temporary vector in the drawing window (colour -1 draws in the background colour,
// erasing); it goes away with the next regeneration of the view.
int pxedGrDraw(const PxPoint from, const PxPoint to, int color, int highlight);
// Transforms a point (or, with displacement non-zero, a vector) between coordinate systems
// given as 16-bit result buffers: 0 world, 1 the current UCS, 2 the display of the current
// view, 3 the paper-space display (to and from 2 only). PxEd::kRejected otherwise.
int pxedTrans(const PxPoint point, const PxResBuf* from, const PxResBuf* to, int displacement,
              PxPoint result);
// Makes the paper space viewport of that number current (the user works in it as after
// MSPACE); eInvalidInput when the current layout has no such viewport that is on.
Vstl::ErrorStatus pxedSetCurrentVPort(int viewportNumber);
// 1 while a drag sequence runs, 0 otherwise.
int pxedIsDragging();
// The palette colour of an index 1 to 255 as 0xRRGGBB; -1 for any other index.
int pxedGetRGB(int colorIndex);
// Shows the message in a message box the user acknowledges.
int pxedAlert(const char* message);
// Runs a command with its replies: a chain starting with the command name (a string) and
// followed by one node per reply (strings, numbers and points as typed, PxRb::kNone for
// RETURN). Replies the command does not take are read by the command line afterwards.
// PxEd::kNormal, or PxEd::kError for an unknown command or a chain without a name.
int pxedCommandS(const PxResBuf* arguments);
