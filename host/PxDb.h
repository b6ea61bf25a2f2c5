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

// Drawing format versions; the numbers grow with the format.
enum DwgVersion {
    kDHL_MC0_0 = 0,
    kDHL_1001 = 1,
    kDHL_1002 = 2,
    kDHL_1003 = 3,
    kDHL_1004 = 4,
    kDHL_1005 = 5,
    kDHL_1006 = 6,
    kDHL_1007 = 7,
    kDHL_1008 = 8,
    kDHL_1009 = 9,
    kDHL_1010 = 10,
    kDHL_1011 = 11,
    kDHL_1012 = 12,
    kDHL_1013 = 13,
    kDHL_1014 = 14,
    kDHL_1015 = 15,
    kDHL_CURRENT = kDHL_1015,
    kDHL_Unknown = 32766,
};

enum MaintenanceReleaseVersion { kMReleaseCurrent = 0 };

enum class ObjectIdKind { kHardOwnership, kSoftOwnership, kHardPointer, kSoftPointer };

// The longest name a symbol table record or a dictionary key may have.
constexpr int kMaxSymbolNameLength = 255;

} // namespace PxDb
