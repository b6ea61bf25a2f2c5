#include "PxDbMText.h"

#include "PxGiTextStyle.h"
#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/other/VstlEntityEdges.h"
#include "db/entities/other/VstlEntityFiling.h"
#include "db/entities/other/VstlEntityPoints.h"

#include "db/entities/VstlEntityPlane.h"
#include <algorithm>
#include <cstring>
#include <sstream>

PXRX_DXF_DEFINE_MEMBERS(PxDbMText, PxDbEntity, PxDb::kDwgCurrent, 0, 0, "MTEXT", nullptr)

namespace {

// Width of every character as a fraction of the text height; measuring, wrapping and drawing must
// share it or lines would miss their box.
constexpr double kCharacterAdvance = 0.6;
// Distance between baselines in text heights, at a line spacing factor of 1.
constexpr double kLinePitch = 5.0 / 3.0;
// Formatting codes that take an argument up to the next ';'.
constexpr const char* kCodesWithArgument = "fFHWQTACcp";

// The paragraphs of the contents without formatting: \P breaks, \\ \{ \} are literal, other
// codes and the grouping braces vanish.
std::vector<std::string> paragraphs(const char* contents) {
    // Starts with one empty paragraph, so empty contents still give one paragraph and back() is
    // valid from the start.
    std::vector<std::string> result(1);
    for (const char* c = contents; *c != '\0'; ++c) {
        if (*c == '{' || *c == '}')
            continue;
        if (*c != '\\') {
            result.back() += *c;
            continue;
        }
        const char code = *++c;
        // A lone backslash at the end stops here; otherwise the loop's increment would step past
        // the terminator. strchr below also relies on this, since it would match a zero character.
        if (code == '\0')
            break;
        if (code == 'P')
            result.emplace_back();
        else if (code == '\\' || code == '{' || code == '}')
            result.back() += code;
        else if (code == '~')
            result.back() += ' ';
        else if (std::strchr(kCodesWithArgument, code) != nullptr)
            while (c[1] != '\0' && *c != ';')
                ++c;
    }
    return result;
}

// Greedy wrapping at blanks; a word wider than the width keeps a line of its own.
void wrap(const std::string& paragraph, std::size_t maxCharacters,
          std::vector<std::string>& lines) {
    // Extraction splits at white space, so runs of blanks collapse to one and leading blanks
    // disappear.
    std::istringstream words(paragraph);
    std::string word;
    std::string line;
    bool any = false;
    while (words >> word) {
        any = true;
        // The 1 is the joining blank. With a limit of 7, "one two three" gives "one two", exactly
        // 7 characters, and then "three". The empty test keeps an overlong first word from pushing
        // an empty line.
        if (!line.empty() && line.size() + 1 + word.size() > maxCharacters) {
            lines.push_back(line);
            line.clear();
        }
        line += line.empty() ? word : " " + word;
    }
    // A paragraph without words still yields one line, so blank paragraphs keep their height and
    // lines() never returns an empty list.
    lines.push_back(any ? line : paragraph);
}

} // namespace

#define VSTL_MTEXT_GETTER(TYPE, GET, SET, DEFAULT, CODE, CHECK)                                    \
    TYPE PxDbMText::GET() const {                                                                  \
        assertReadEnabled();                                                                       \
        return GET##_;                                                                             \
    }
PXDB_MTEXT_CHECKED_FIELDS(VSTL_MTEXT_GETTER)
#undef VSTL_MTEXT_GETTER

#define VSTL_MTEXT_SETTER(TYPE, GET, SET, DEFAULT, CODE, CHECK)                                    \
    Vstl::ErrorStatus PxDbMText::SET(const TYPE& value) {                                          \
        if (!PXDB_FIELD_IN_DOMAIN(value, TYPE, CHECK))                                             \
            return Vstl::eInvalidInput;                                                            \
        if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)                          \
            return es;                                                                             \
        GET##_ = value;                                                                            \
        recordGraphicsModified();                                                                  \
        return Vstl::eOk;                                                                          \
    }
PXDB_MTEXT_CHECKED_FIELDS(VSTL_MTEXT_SETTER)
#undef VSTL_MTEXT_SETTER

double PxDbMText::rotation() const {
    // No angle is stored. It is measured about the normal, from the plane's zero direction to the
    // text direction flattened into that plane, and setRotation does the reverse.
    return vstlPlaneDirection(normal_, 0.0).angleTo(direction_.orthoProject(normal_), normal_);
}

Vstl::ErrorStatus PxDbMText::setRotation(double rotation) {
    return setDirection(vstlPlaneDirection(normal_, rotation));
}

// Strips the formatting but does no wrapping, so unlike lines() the result does not depend on
// width or text height.
CString PxDbMText::text() const {
    std::string joined;
    for (const std::string& paragraph : paragraphs(contents_.GetString()))
        joined += (joined.empty() ? "" : "\n") + paragraph;
    return CString(joined.c_str());
}

std::vector<std::string> PxDbMText::lines() const {
    std::vector<std::string> result;
    const double advance = kCharacterAdvance * textHeight_;
    // Width 6 at text height 1 allows 6 / 0.6 = 10 characters. The small addend keeps a quotient
    // just below a whole number from losing a character, and the minimum of 1 covers widths
    // narrower than one character. A zero width or height means no wrapping.
    const std::size_t maxCharacters =
        width_ > 0.0 && advance > 0.0
            ? std::max<std::size_t>(1, static_cast<std::size_t>(width_ / advance + 1e-9))
            : std::string::npos;
    for (const std::string& paragraph : paragraphs(contents_.GetString()))
        wrap(paragraph, maxCharacters, result);
    return result;
}

double PxDbMText::linePitch() const {
    return kLinePitch * textHeight_ * lineSpacingFactor_;
}

double PxDbMText::actualWidth() const {
    std::size_t longest = 0;
    for (const std::string& line : lines())
        longest = std::max(longest, line.size());
    return static_cast<double>(longest) * kCharacterAdvance * textHeight_;
}

double PxDbMText::actualHeight() const {
    const std::size_t count = lines().size();
    // The first line takes one text height and each further line one pitch: three lines of height
    // 3 at factor 1 give 3 + 2 * 5 = 13. The subtraction cannot wrap around, because there is at
    // least one line.
    return textHeight_ + static_cast<double>(count - 1) * linePitch();
}

PxGeMatrix3d PxDbMText::textToWorld() const {
    // The direction need not lie in the text plane or have unit length, so it is flattened and
    // normalized before it serves as an axis.
    const PxGeVector3d xAxis = direction_.orthoProject(normal_).normal();
    PxGeMatrix3d matrix;
    matrix.setCoordSystem(location_, xAxis, normal_.crossProduct(xAxis), normal_);
    return matrix;
}

PxGePoint3d PxDbMText::topLeft() const {
    // Attachment values run from 1 along each row of three. Value 5 gives column 1 and row 1, so
    // the corner is half the width left of the location and half the height above it.
    const int column = (attachment_ - 1) % 3;
    const int row = (attachment_ - 1) / 3;
    const double width = actualWidth();
    const double height = actualHeight();
    return {-width * column / 2.0, height * row / 2.0, 0.0};
}

Vstl::ErrorStatus PxDbMText::getBoundingPoints(PxGePoint3dArray& points) const {
    const PxGePoint3d corner = topLeft();
    const double width = actualWidth();
    const double height = actualHeight();
    const PxGeMatrix3d toWorld = textToWorld();
    // The corners go row by row, top left, top right, bottom left, bottom right, and not around
    // the outline.
    const PxGePoint3d corners[4] = {corner, corner + PxGeVector3d(width, 0, 0),
                                    corner + PxGeVector3d(0, -height, 0),
                                    corner + PxGeVector3d(width, -height, 0)};
    for (PxGePoint3d point : corners)
        points.append(point.transformBy(toWorld));
    return Vstl::eOk;
}

bool PxDbMText::worldDraw(PxGiWorldDraw* worldDraw) {
    PxGiWorldGeometry& geometry = worldDraw->geometry();
    geometry.pushModelTransform(textToWorld());
    const PxGePoint3d corner = topLeft();
    const double width = actualWidth();
    const int column = (attachment_ - 1) % 3;
    const std::vector<std::string> laidOut = lines();
    // The lines are already free of formatting codes.
    const PxGiTextStyle style("monospace", textHeight_);
    // A flag ends the loop instead of a return, so the pushed transform is popped on every path.
    bool stop = false;
    for (std::size_t i = 0; i < laidOut.size() && !stop; ++i) {
        const double lineWidth =
            static_cast<double>(laidOut[i].size()) * kCharacterAdvance * textHeight_;
        const PxGePoint3d baseline(corner.x + (width - lineWidth) * column / 2.0,
                                   corner.y - textHeight_ - static_cast<double>(i) * linePitch(),
                                   0.0);
        stop = geometry.text(baseline, PxGeVector3d::kZAxis, PxGeVector3d::kXAxis,
                             laidOut[i].c_str(), -1, true, style);
    }
    geometry.popModelTransform();
    return !stop;
}

Vstl::ErrorStatus PxDbMText::getGeomExtents(PxDbExtents& extents) const {
    PxGePoint3dArray corners;
    getBoundingPoints(corners);
    extents = PxDbExtents();
    for (int i = 0; i < corners.length(); ++i)
        extents.addPoint(corners[i]);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbMText::transformBy(const PxGeMatrix3d& transform) {
    if (Vstl::ErrorStatus es = vstlCheckUniform(transform); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    const double factor = transform.scale();
    location_.transformBy(transform);
    direction_.transformBy(transform);
    // Scaling also stretches the direction, so it is brought back to unit length.
    direction_.normalize();
    // Multiline text stays readable: under a mirror its direction follows, its characters
    // are not reflected.
    double unused = 0.0;
    vstlTransformNormal(transform, normal_, unused);
    // Height and width are lengths and scale along; the line spacing factor is relative to the
    // height and must not be scaled again.
    textHeight_ *= factor;
    width_ *= factor;
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbMText::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                           PxIntArray&) const {
    gripPoints.append(location_);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbMText::moveGripPointsAt(const PxIntArray& indices,
                                              const PxGeVector3d& offset) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    recordGraphicsModified();
    // The location is the only grip and also the only stretch point, so indices from either list
    // mean the same here.
    return vstlMovePointsAt({&location_}, indices, offset);
}

Vstl::ErrorStatus PxDbMText::getStretchPoints(PxGePoint3dArray& stretchPoints) const {
    stretchPoints.append(location_);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbMText::moveStretchPointsAt(const PxIntArray& indices,
                                                 const PxGeVector3d& offset) {
    return moveGripPointsAt(indices, offset);
}

Vstl::ErrorStatus PxDbMText::getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t, const PxGePoint3d&,
                                            const PxGePoint3d&, const PxGeMatrix3d&,
                                            PxGePoint3dArray& snapPoints, PxIntArray&) const {
    // Only the insertion snap has a point to offer; other modes succeed and add nothing.
    if (mode == PxDb::kOsModeIns)
        snapPoints.append(location_);
    return Vstl::eOk;
}

void PxDbMText::list() const {
    PxDbEntity::list();
    pxutPrintf("\n  Location:  %s", vstlListPoint(location_).c_str());
    pxutPrintf("\n  Width: %s  Text height: %s  Rotation: %s", vstlListDistance(width_).c_str(),
               vstlListDistance(textHeight_).c_str(), vstlListAngle(rotation()).c_str());
    pxutPrintf("\n  Contents: %s", contents_.GetString());
}

Vstl::ErrorStatus PxDbMText::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbEntity::dwgOutFields(filer);
    // dwgInFields expands the same two lists in the same order, which has to stay so because the
    // values are read back by position.
    PXDB_MTEXT_FIELDS(VSTL_ENTITY_DWG_OUT)
    PXDB_MTEXT_CHECKED_FIELDS(VSTL_ENTITY_DWG_OUT)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbMText::dwgInFields(PxDbDwgFiler* filer) {
    PxDbEntity::dwgInFields(filer);
    PXDB_MTEXT_FIELDS(VSTL_ENTITY_DWG_IN)
    PXDB_MTEXT_CHECKED_FIELDS(VSTL_ENTITY_DWG_IN)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbMText::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbMText");
    PXDB_MTEXT_FIELDS(VSTL_ENTITY_DXF_OUT)
    PXDB_MTEXT_CHECKED_FIELDS(VSTL_ENTITY_DXF_OUT)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbMText::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    return vstlDxfReadSubclass(filer, "PxDbMText", [this](const PxResBuf& item) {
        PXDB_MTEXT_FIELDS(VSTL_ENTITY_DXF_IN)
        PXDB_MTEXT_CHECKED_FIELDS(VSTL_ENTITY_DXF_IN)
        return false;
    });
}

VSTL_DEFINE_EDGE_INTERSECTIONS(PxDbMText)

Vstl::ErrorStatus PxDbMText::getPlane(PxGePlane& plane, PxDb::Planarity& planarity) const {
    return vstlPlaneOfNormal(location(), normal(), plane, planarity);
}
