// The drawing commands: LINE, CIRCLE, ARC, POINT, TEXT.
#include "ed/commands/VstlEditorCommands.h"

#include "PxDbArc.h"
#include "PxDbCircle.h"
#include "PxDbDatabase.h"
#include "PxDbLine.h"
#include "PxDbMain.h"
#include "PxDbPoint.h"
#include "PxDbPolyline.h"
#include "PxDbText.h"
#include "PxEdInput.h"
#include "PxUtPrintf.h"
#include "base/VstlText.h"
#include "db/VstlListText.h"
#include "ed/VstlInputParse.h"
#include "ed/commands/VstlCommandSupport.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Asks for points, distances and text at the command line, turns the answers into entities and
// hands each new entity to vstlAddToCurrentSpace. A command gives up at the first prompt whose
// reply it cannot use. LINE adds every segment as it is picked and must erase it again on Undo,
// while the others build their entity after the last answer. LINE and PLINE share one prompt for
// the next point. The table at the end ties command names to these functions.
VstlPoint3 asInput(const PxGePoint3d& point) {
    return {point.x, point.y, point.z};
}

// Erasing needs the entity open for write; it is closed at once so that it is not left open while
// LINE waits for the next answer.
void eraseEntity(PxDbObjectId id) {
    PxDbEntity* entity = nullptr;
    if (pxdbOpenObject(entity, id, PxDb::kForWrite) == Vstl::eOk) {
        entity->erase();
        entity->close();
    }
}

// The next point of LINE; the keyword, when one was given, in keyword.
int nextLinePoint(size_t segments, const PxGePoint3d& from, PxGePoint3d& to, std::string& keyword) {
    VstlPoint3 base = asInput(from);
    PxPoint point = {0, 0, 0};
    // Close is offered from two segments on: these have three points, the fewest that a closing
    // segment can turn into a triangle.
    const char* prompt = segments >= 2 ? "\nSpecify next point or [Close/Undo]: "
                                       : "\nSpecify next point or [Undo]: ";
    // The keywords must change at the same count as the prompt, or the user would be offered a
    // word that is not accepted.
    pxedInitGet(0, segments >= 2 ? "Close Undo" : "Undo");
    int reply = pxedGetPoint(base.data(), prompt, point);
    if (reply == PxEd::kKeyword) {
        char text[16];
        pxedGetInput(text, sizeof text);
        keyword = text;
    }
    // Filled in whatever the reply was, so callers may use it only after kNormal.
    to = PxGePoint3d(point[0], point[1], point[2]);
    return reply;
}

void line() {
    std::optional<PxGePoint3d> first = vstlAskPoint("\nSpecify first point: ");
    if (!first)
        return;
    // Holds one point more than segments: segment i runs from points[i] to points[i + 1]. Both
    // lists grow and shrink together, and the first point is never removed, so points.back() is
    // valid on every pass.
    std::vector<PxGePoint3d> points{*first};
    std::vector<PxDbObjectId> segments;
    for (;;) {
        PxGePoint3d next;
        std::string keyword;
        int reply = nextLinePoint(segments.size(), points.back(), next, keyword);
        if (reply == PxEd::kKeyword && keyword == "Undo") {
            if (segments.empty()) {
                pxutPrintf("\nAll segments already undone.");
                continue;
            }
            eraseEntity(segments.back());
            segments.pop_back();
            points.pop_back();
            continue;
        }
        if (reply == PxEd::kKeyword && keyword == "Close") {
            // Close ends the command, so this last segment needs no entry in the lists.
            vstlAddToCurrentSpace(new PxDbLine(points.back(), points.front()));
            return;
        }
        if (reply != PxEd::kNormal)
            return;
        // Without an id the segment could not be undone later, so a null one ends the command
        // before the lists get out of step.
        PxDbObjectId id = vstlAddToCurrentSpace(new PxDbLine(points.back(), next));
        if (id.isNull())
            return;
        segments.push_back(id);
        points.push_back(next);
    }
}

void circle() {
    std::optional<PxGePoint3d> center = vstlAskPoint("\nSpecify center point for circle: ");
    if (!center)
        return;
    VstlPoint3 base = asInput(*center);
    double radius = 0.0;
    // With null, zero and negative input ruled out, a kNormal reply means a radius above zero.
    pxedInitGet(PxEd::kInitNoNull | PxEd::kInitNoZero | PxEd::kInitNoNegative, nullptr);
    if (pxedGetDist(base.data(), "\nSpecify radius of circle: ", &radius) != PxEd::kNormal)
        return;
    vstlAddToCurrentSpace(new PxDbCircle(*center, PxGeVector3d::kZAxis, radius));
}

// The circle through three points in the XY plane; false when they are in a line.
bool circleThrough(const PxGePoint3d& a, const PxGePoint3d& b, const PxGePoint3d& c,
                   PxGePoint3d& center, double& radius) {
    // Four times the signed area of the triangle abc. For (0,0), (2,0), (0,2) the area is 2 and d
    // is 8; the centre comes out as (8/8, 8/8) = (1,1) and the radius as the square root of 2.
    double d = 2.0 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    // Also catches two equal points, which give d = 0, and keeps the divisions below from dividing
    // by zero. center and radius are then left as they were.
    if (std::fabs(d) < 1e-12)
        return false;
    double a2 = a.x * a.x + a.y * a.y;
    double b2 = b.x * b.x + b.y * b.y;
    double c2 = c.x * c.x + c.y * c.y;
    // Only x and y enter the calculation; the height is taken from the first point.
    center = PxGePoint3d((a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                         (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d, a.z);
    // Adding zero turns a computed -0 into 0.
    center.x += 0.0;
    center.y += 0.0;
    radius = std::hypot(a.x - center.x, a.y - center.y);
    return true;
}

void arc() {
    std::optional<PxGePoint3d> start = vstlAskPoint("\nSpecify start point of arc: ");
    if (!start)
        return;
    std::optional<PxGePoint3d> second = vstlAskPoint("\nSpecify second point of arc: ", &*start);
    if (!second)
        return;
    std::optional<PxGePoint3d> end = vstlAskPoint("\nSpecify end point of arc: ", &*second);
    if (!end)
        return;
    PxGePoint3d center;
    double radius = 0.0;
    if (!circleThrough(*start, *second, *end, center, radius)) {
        pxutPrintf("\nThe three points lie on a line; no arc goes through them.");
        return;
    }
    double startAngle = std::atan2(start->y - center.y, start->x - center.x);
    double endAngle = std::atan2(end->y - center.y, end->x - center.x);
    // Arcs run counter-clockwise: start and end change places when the three points turn the
    // other way.
    bool clockwise = (second->x - start->x) * (end->y - start->y) -
                         (second->y - start->y) * (end->x - start->x) <
                     0;
    // From (1,0) over (0,1) to (-1,0) the cross product is 2 and the angles 0 and pi stay. Over
    // (0,-1) it is -2, and after the exchange the arc runs from pi to 0 through the lower half,
    // where the second point lies.
    if (clockwise)
        std::swap(startAngle, endAngle);
    vstlAddToCurrentSpace(new PxDbArc(center, radius, startAngle, endAngle));
}

void point() {
    std::optional<PxGePoint3d> position = vstlAskPoint("\nSpecify a point: ");
    if (!position)
        return;
    auto* entity = new PxDbPoint();
    entity->setPosition(*position);
    vstlAddToCurrentSpace(entity);
}

void text() {
    std::optional<PxGePoint3d> position = vstlAskPoint("\nSpecify start point of text: ");
    PxDbDatabase* database = vstlCurrentDatabase();
    if (!position || database == nullptr)
        return;
    double height = database->textsize();
    VstlPoint3 base = asInput(*position);
    std::string heightPrompt = "\nSpecify height <" + vstlListDistance(height) + ">: ";
    // Null input stays allowed, so RETURN answers the prompt with the current text height, which
    // height already holds.
    pxedInitGet(PxEd::kInitNoZero | PxEd::kInitNoNegative, nullptr);
    int reply = pxedGetDist(base.data(), heightPrompt.c_str(), &height);
    if (reply != PxEd::kNormal && reply != PxEd::kNone)
        return;
    double rotation = 0.0;
    const std::string rotationPrompt =
        "\nSpecify rotation angle of text <" + vstlListAngle(rotation) + ">: ";
    reply = pxedGetAngle(base.data(), rotationPrompt.c_str(), &rotation);
    if (reply != PxEd::kNormal && reply != PxEd::kNone)
        return;
    char content[1024];
    if (pxedGetString(1, "\nEnter text: ", content, sizeof content) != PxEd::kNormal ||
        *content == '\0')
        return;
    // Stored only after the last prompt, so a TEXT given up halfway leaves the default height
    // alone.
    database->setTextsize(height);
    auto* entity = new PxDbText();
    entity->setPosition(*position);
    entity->setHeight(height);
    // reply still belongs to the angle prompt, because the result of pxedGetString is compared
    // without being stored in it.
    entity->setRotation(reply == PxEd::kNone ? 0.0 : rotation);
    entity->setTextString(content);
    vstlAddToCurrentSpace(entity);
}

// PLINE: straight segments of one lightweight polyline, closed with Close.
void pline() {
    std::optional<PxGePoint3d> first = vstlAskPoint("\nSpecify start point: ");
    if (!first)
        return;
    // The vertices stay in this list until the loop ends, so Undo only has to drop the last one
    // and the drawing is not touched.
    std::vector<PxGePoint3d> points{*first};
    bool closed = false;
    for (;;) {
        PxGePoint3d next;
        std::string keyword;
        int reply = nextLinePoint(points.size() - 1, points.back(), next, keyword);
        if (reply == PxEd::kKeyword && keyword == "Undo") {
            if (points.size() > 1)
                points.pop_back();
            continue;
        }
        if (reply == PxEd::kKeyword && keyword == "Close")
            closed = true;
        // Close arrives here too, since a keyword is not kNormal. Any other reply that ends the
        // loop keeps the vertices picked so far, and they are still drawn.
        if (reply != PxEd::kNormal)
            break;
        points.push_back(next);
    }
    if (points.size() < 2)
        return;
    auto* polyline = new PxDbPolyline();
    for (size_t i = 0; i < points.size(); ++i)
        polyline->addVertexAt(static_cast<unsigned int>(i), PxGePoint2d(points[i].x, points[i].y));
    // The vertices carry only x and y, so the z of the first point places the whole polyline and
    // the z of later points is dropped.
    polyline->setElevation(points.front().z);
    polyline->setClosed(closed);
    vstlAddToCurrentSpace(polyline);
}

const VstlHostCommandEntry kDrawCommands[] = {
    {"LINE", PxRx::kCmdModal, line}, {"CIRCLE", PxRx::kCmdModal, circle},
    {"ARC", PxRx::kCmdModal, arc},   {"POINT", PxRx::kCmdModal, point},
    {"TEXT", PxRx::kCmdModal, text}, {"PLINE", PxRx::kCmdModal, pline},
};

} // namespace

void vstlRegisterDrawCommands() {
    vstlAddHostCommands(kVstlHostCommandGroup, kDrawCommands, std::size(kDrawCommands));
}
