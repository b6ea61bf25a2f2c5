// Filing of edge loops (DWG and DXF), and a DXF reader that takes a subclass's items in the
// order they were written, for classes whose items repeat (loops, edges, knots).
#pragma once

#include "PxDbDwgFiler.h"
#include "PxDbDxfFiler.h"
#include "PxResBuf.h"
#include "db/entities/surfaces/VstlEdgeLoop.h"

#include <string>
#include <vector>

// Edge kinds as filed: 1 line segment, 2 circular arc, 3 elliptical arc, 4 spline; 0 for a
// curve of no such kind.
int vstlEdgeType(const PxGeCurve2d& edge);

// Counts read from a file above this are refused as damage.
inline constexpr std::int32_t kVstlMaxFiledCount = 1 << 22;

void vstlDwgOutLoop(PxDbDwgFiler* filer, const VstlEdgeLoop& loop);
// False, with the filer's status set, for damaged data.
bool vstlDwgInLoop(PxDbDwgFiler* filer, VstlEdgeLoop& loop);
// Reads a count and checks it.
bool vstlDwgInCount(PxDbDwgFiler* filer, std::int32_t& count);

class VstlDxfSequence {
public:
    // Takes the subclass marker and every item up to the next subclass or the end.
    Vstl::ErrorStatus read(PxDbDxfFiler* filer, const char* subclassName);
    bool atEnd() const { return next_ >= items_.size(); }
    bool nextIs(int code) const { return !atEnd() && items_[next_].item.restype == code; }
    // The next item's value when it has the code and a value of the kind; false otherwise.
    template <typename T> bool next(int code, T& value);
    bool nextCount(int code, std::int32_t& count);

private:
    struct Item {
        PxResBuf item{};
        std::string text;
    };
    const PxResBuf* take(int code);

    std::vector<Item> items_;
    std::size_t next_ = 0;
};

void vstlDxfOutLoop(PxDbDxfFiler* filer, const VstlEdgeLoop& loop);
bool vstlDxfInLoop(VstlDxfSequence& items, VstlEdgeLoop& loop);

#include "db/entities/other/VstlEntityFiling.h"

template <typename T> bool VstlDxfSequence::next(int code, T& value) {
    const PxResBuf* item = take(code);
    return item != nullptr && vstlDxfIn(*item, value);
}
