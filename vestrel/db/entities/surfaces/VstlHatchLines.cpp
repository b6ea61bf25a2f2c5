/*
 * Fills loops with pattern lines by working in frames turned to each line family's angle, where
 * the family's lines have constant v. addFamily finds which lines reach the loops, collects and
 * sorts their crossings and pairs them into inside stretches; addDashes cuts each stretch into
 * dashes. Both write through one SegmentSink, which turns the ends back into plane coordinates and
 * holds the limit shared by all families. A false answer from the sink travels up through both and
 * ends the work, and vstlHatchLines then decides whether the partial result is kept.
 */
#include "db/entities/surfaces/VstlHatchLines.h"

#include "db/entities/surfaces/VstlLoopCrossings.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Collects segments up to the limit; steps counts the dash steps, which may make nothing.
class SegmentSink {
public:
    SegmentSink(std::vector<PxGePoint2d>& segments, std::size_t limit, bool keepPartial)
        : segments_(segments), limit_(limit), keepPartial_(keepPartial) {}

    // Segments still allowed; two stored points make one segment.
    std::size_t room() const { return limit_ - segments_.size() / 2; }
    bool keepsPartial() const { return keepPartial_; }
    bool refuse() {
        full_ = true;
        return false;
    }

    // False once the limit is passed.
    bool add(const VstlMonotoneLoop& frame, double v, double from, double to) {
        // Tested before adding, so exactly limit segments is still a success and only one more
        // marks the sink full.
        if (segments_.size() / 2 >= limit_) {
            full_ = true;
            return false;
        }
        segments_.push_back(frame.fromFrame(from, v));
        segments_.push_back(frame.fromFrame(to, v));
        return true;
    }
    bool step() {
        // Bounds the work where gaps or lines without crossings add no segments: with a limit of
        // 100, step 405 stops it.
        if (++steps_ > 4 * limit_ + 4) {
            full_ = true;
            return false;
        }
        return true;
    }
    bool isFull() const { return full_; }

private:
    std::vector<PxGePoint2d>& segments_;
    std::size_t limit_;
    bool keepPartial_;
    std::size_t steps_ = 0;
    bool full_ = false;
};

// The dashes of a line that starts its pattern at u = start, over [from, to].
bool addDashes(const VstlMonotoneLoop& frame, double v, double start, double from, double to,
               const std::vector<double>& dashes, SegmentSink& sink) {
    const double period = std::accumulate(dashes.begin(), dashes.end(), 0.0,
                                          [](double sum, double d) { return sum + std::abs(d); });
    // Dashes of zero length only would never advance the position, so such a list is drawn as a
    // solid line. The negated test also catches a period that is not a number.
    if (dashes.empty() || !(period > 0.0))
        return sink.add(frame, v, from, to);
    // Goes to the last pattern start at or before from, so the dashes line up across separate
    // stretches of a line. With start 0, period 0.375 and from 1.0, the floor of 2.67 is 2 and the
    // position 0.75.
    double position = start + std::floor((from - start) / period) * period;
    for (std::size_t i = 0; position <= to; i = (i + 1) % dashes.size()) {
        if (!sink.step())
            return false;
        const double dash = dashes[i];
        const double end = position + std::abs(dash);
        // A dash that reaches over an end of the stretch is clipped to it; one that would be left
        // without length is dropped.
        if (dash > 0.0 && std::min(end, to) > std::max(position, from)) {
            if (!sink.add(frame, v, std::max(position, from), std::min(end, to)))
                return false;
        } else if (dash == 0.0 && position >= from) {
            if (!sink.add(frame, v, position, position))
                return false;
        }
        position = end;
    }
    return true;
}

bool addFamily(const std::vector<const VstlEdgeLoop*>& loops, const PxDbHatch::PatternLine& line,
               SegmentSink& sink) {
    std::vector<VstlMonotoneLoop> frames;
    double minV = HUGE_VAL, maxV = -HUGE_VAL;
    for (const VstlEdgeLoop* loop : loops) {
        frames.emplace_back(*loop, line.angle);
        minV = std::min(minV, frames.back().minV());
        maxV = std::max(maxV, frames.back().maxV());
    }
    const double across = line.offset.y;
    // A spacing of practically zero would divide by zero or give endless lines. The family is
    // skipped with true, so that the remaining ones are still drawn.
    if (frames.empty() || !(std::abs(across) > 1e-12 * std::max(1.0, maxV - minV)))
        return true;
    // All frames are turned by the same angle, so the first can convert for every loop.
    const PxGePoint2d base = frames.front().toFrame(line.base);
    // With base 0, spacing 0.125 and v from 0.3 to 1.0, k runs from 3 (2.4 rounded up) to 8. A
    // negative spacing swaps the bounds so that first still comes before last.
    const double first = std::ceil((across > 0 ? minV - base.y : maxV - base.y) / across);
    const double last = std::floor((across > 0 ? maxV - base.y : minV - base.y) / across);
    // Every line across a closed loop's range meets its inside, so more lines than the limit
    // are too many without making any.
    if (last - first + 1 > static_cast<double>(sink.room()) && !sink.keepsPartial())
        return sink.refuse();
    std::vector<VstlCrossing> crossings;
    for (double k = first; k <= last; ++k) {
        if (!sink.step())
            return false;
        const double v = base.y + k * across;
        crossings.clear();
        for (const VstlMonotoneLoop& frame : frames)
            frame.crossings(v, crossings);
        std::sort(crossings.begin(), crossings.end(),
                  [](const VstlCrossing& a, const VstlCrossing& b) { return a.u < b.u; });
        // Crossings of all loops are paired together in order of u, so a loop inside another cuts
        // a hole whichever way it runs.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Line k begins its dashes k offsets further along, which staggers neighbouring rows.
            if (!addDashes(frames.front(), v, base.x + k * line.offset.x, crossings[i].u,
                           crossings[i + 1].u, line.dashes, sink))
                return false;
        }
    }
    return true;
}

} // namespace

Vstl::ErrorStatus vstlHatchLines(const std::vector<const VstlEdgeLoop*>& loops,
                                 const std::vector<PxDbHatch::PatternLine>& pattern,
                                 std::size_t limit, bool keepPartial,
                                 std::vector<PxGePoint2d>& segments) {
    segments.clear();
    SegmentSink sink(segments, limit, keepPartial);
    for (const PxDbHatch::PatternLine& line : pattern) {
        if (!addFamily(loops, line, sink))
            break;
    }
    if (sink.isFull() && !keepPartial) {
        segments.clear();
        return Vstl::eOutOfRange;
    }
    return Vstl::eOk;
}
