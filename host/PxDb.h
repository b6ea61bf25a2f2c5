// Enumerations and constants of the host's drawing database.
#pragma once

#include <cstdint>

namespace PxDb {

enum OpenMode { kNotOpen = -1, kForRead = 0, kForWrite = 1, kForNotify = 2 };

// What a filer is used for; objects may file differently for each kind.
enum FilerType {
    kFileFiler = 0,
    kCopyFiler = 1,
    kUndoFiler = 2,
    kBagFiler = 3,
    kIdXlateFiler = 4,
    kPageFiler = 5,
    kDeepCloneFiler = 6,
    kIdFiler = 7,
    kPurgeFiler = 8,
    kWblockCloneFiler = 9,
};

enum FilerSeekType { kSeekFromStart = 0, kSeekFromCurrent = 1, kSeekFromEnd = 2 };

// How a record that already exists in the destination is treated when cloning.
enum DuplicateRecordCloning {
    kDrcNotApplicable = 0,
    kDrcIgnore = 1,
    kDrcReplace = 2,
    kDrcXrefMangleName = 3,
    kDrcMangleName = 4,
    kDrcUnmangleName = 5,
};

// What a clone operation is doing; objects may clone differently in each context.
enum DeepCloneType {
    kDcCopy = 0,
    kDcExplode = 1,
    kDcBlock = 2,
    kDcXrefBind = 3,
    kDcSymTableMerge = 4,
    kDcInsert = 6,
    kDcWblock = 7,
    kDcObjects = 8,
    kDcXrefInsert = 9,
    kDcInsertCopy = 10,
    kDcWblkObjects = 11,
};

enum Visibility { kVisible = 0, kInvisible = 1 };

enum LineWeight {
    kLnWt000 = 0,
    kLnWt005 = 5,
    kLnWt009 = 9,
    kLnWt013 = 13,
    kLnWt015 = 15,
    kLnWt018 = 18,
    kLnWt020 = 20,
    kLnWt025 = 25,
    kLnWt030 = 30,
    kLnWt035 = 35,
    kLnWt040 = 40,
    kLnWt050 = 50,
    kLnWt053 = 53,
    kLnWt060 = 60,
    kLnWt070 = 70,
    kLnWt080 = 80,
    kLnWt090 = 90,
    kLnWt100 = 100,
    kLnWt106 = 106,
    kLnWt120 = 120,
    kLnWt140 = 140,
    kLnWt158 = 158,
    kLnWt200 = 200,
    kLnWt211 = 211,
    kLnWtByLayer = -1,
    kLnWtByBlock = -2,
    kLnWtByLwDefault = -3,
};

// True for the values above.
bool isValidLineWeight(int lineWeight);

enum PlotStyleNameType {
    kPlotStyleNameByLayer = 0,
    kPlotStyleNameByBlock = 1,
    kPlotStyleNameIsDictDefault = 2,
    kPlotStyleNameById = 3,
};

enum MeasurementValue { kEnglish = 0, kMetric = 1 };

enum OrthographicView {
    kNonOrthoView = 0,
    kTopView = 1,
    kBottomView = 2,
    kFrontView = 3,
    kBackView = 4,
    kLeftView = 5,
    kRightView = 6,
};

enum XrefStatus {
    kXrfNotAnXref = 0,
    kXrfResolved = 1,
    kXrfUnloaded = 2,
    kXrfUnreferenced = 3,
    kXrfFileNotFound = 4,
    kXrfUnresolved = 5,
};

// Drawing format versions of the host's releases, oldest first; a drawing records the
// version that wrote it and each object the version it was born in.
enum DwgVersion {
    kDwgVer00 = 0,
    kDwgVer01 = 1,
    kDwgVer02 = 2,
    kDwgVer03 = 3,
    kDwgVer04 = 4,
    kDwgVer05 = 5,
    kDwgVer06 = 6,
    kDwgVer07 = 7,
    kDwgVer08 = 8,
    kDwgVer09 = 9,
    kDwgVer10 = 10,
    kDwgVer11 = 11,
    kDwgVer12 = 12,
    kDwgVer13 = 13,
    kDwgVer14 = 14,
    kDwgVer15 = 15,
    kDwgVer16 = 16,
    kDwgVer17 = 17,
    kDwgVer18 = 18,
    kDwgVer19 = 19,
    kDwgVer20 = 20,
    kDwgVer21 = 21,
    kDwgVer22 = 22,
    kDwgVer23 = 23,
    kDwgVer24 = 24,
    kDwgVer25 = 25,
    kDwgVer26 = 26,
    kDwgVer27 = 27,
    kDwgVer28 = 28,
    kDwgVer29 = 29,
    kDwgVer30 = 30,
    kDwgVer31 = 31,
    kDwgCurrent = kDwgVer31,
    kDwgUnknown = 32766,
};

// Object snap modes.
enum OsnapMode {
    kOsModeEnd = 1,
    kOsModeMid = 2,
    kOsModeCen = 3,
    kOsModeNode = 4,
    kOsModeQuad = 5,
    kOsModeIns = 7,
    kOsModePerp = 8,
    kOsModeTan = 9,
    kOsModeNear = 10,
};

// Which operands of an intersection are extended beyond their ends.
enum Intersect {
    kOnBothOperands = 0,
    kExtendThis = 1,
    kExtendArg = 2,
    kExtendBoth = 3,
};

enum MaintenanceReleaseVersion { kMReleaseCurrent = 0 };

enum class ObjectIdKind { kHardOwnership, kSoftOwnership, kHardPointer, kSoftPointer };

// The longest name a symbol table record or a dictionary key may have.
constexpr int kMaxSymbolNameLength = 255;

} // namespace PxDb
