/*
 * Draws a logo of three nested wedges in a unit square, with a label, a border and a line to
 * another entity, and keeps a scale, a style and that reference on top of the base class's
 * placement. worldDraw draws only for a proxy save and otherwise leaves the work to viewportDraw;
 * both end in drawLogo, which opens the style once and hands it to the body and label steps.
 * getCloneReferences tells the base class's clone code what follows the logo, and verifyReferences
 * drops a reference that has gone stale.
 */
#include "dbclasses/KedvoDbVemtaLogo.h"

#include "dbclasses/KedvoDxfSubclassItems.h"

#include <cmath>
#include <cstdint>
#include <iterator>

#include "PxDbArc.h"
#include "PxDbBlockReference.h"
#include "PxDbCircle.h"
#include "PxDbDatabase.h"
#include "PxDbDwgFiler.h"
#include "PxDbDxfFiler.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbLine.h"
#include "PxDbMText.h"
#include "PxDbMain.h"
#include "PxDbPoint.h"
#include "PxGeContext.h"
#include "PxGeMatrix3d.h"
#include "PxGiCommonDraw.h"
#include "PxGiGeometry.h"
#include "PxGiSubEntityTraits.h"
#include "PxGiViewport.h"
#include "PxGiViewportDraw.h"
#include "PxGiWorldDraw.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "dbclasses/KedvoDbVemtaLogoStyle.h"
#include "util/KedvoText.h"
#include "util/KedvoTools.h"

PXRX_DXF_DEFINE_MEMBERS(KedvoDbVemtaLogo, KedvoDbEntity, 23, 0, 0, "KEDVO_VEMTA_LOGO", "Kedvo")

namespace {
constexpr const char* kSubclass = "KedvoDbVemtaLogo";
constexpr std::int16_t kClassVersion = 0;
constexpr int kStyleCode = 340;
constexpr int kReferenceCode = 341;
// The base class writes its direction under 15 as well. The two stay apart because each class
// writes its values after its own subclass marker and reads them back by that marker's name.
constexpr int kScaleCode = 15;
constexpr std::uint16_t kRed = 1;
constexpr double kPrismHeight = 1.0;

// The three wedges, inner to outer, in the logo's unit square.
constexpr double kWedges[3][5][2] = {
    {{0.1194, 0}, {0.5, 0.4057}, {0.8806, 0}, {0.5391, 0.4958}, {0.4609, 0.4958}},
    {{0.0582, 0}, {0.5, 0.6299}, {0.9418, 0}, {0.5391, 0.7267}, {0.4609, 0.7267}},
    {{0, 0}, {0.5, 0.8779}, {1, 0}, {0.5391, 1}, {0.4609, 1}},
};

// The prism of a wedge: its two five-sided ends, then the five sides.
constexpr std::int32_t kPrismFaces[] = {5, 0, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 4, 0, 1, 6, 5, 4, 1,
                                        2, 7, 6, 4, 2, 3, 8, 7, 4, 3, 4, 9, 8, 4, 4, 0, 5, 9};
// Two ends of 1 + 5 numbers and five sides of 1 + 4 make 12 + 25 = 37. Each face is a corner count
// followed by that many indices into the ten prism points, and drawPiece passes the total to
// shell.
static_assert(std::size(kPrismFaces) == 37);

const PxGePoint3d kLabelLocation(1.25, 0, 0);
const PxGePoint3d kBorder[5] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};

PxDbObjectId idOfItem(const PxResBuf& item) {
    return PxDbObjectId(
        reinterpret_cast<PxDbStub*>(static_cast<std::intptr_t>(item.resval.name[0])));
}

PxGeVector3d viewDirection(PxGiCommonDraw* draw) {
    if (auto* viewportDraw = PxGiViewportDraw::cast(draw))
        return viewportDraw->viewport().viewDir();
    PxGeVector3d direction(0, 0, 0);
    // A failed call may have left something in direction, so it is cleared again. The zero vector
    // does not equal the Z axis, which sends drawPiece to the prism.
    if (KedvoTools::getViewDirection(direction) != Vstl::eOk)
        direction = PxGeVector3d(0, 0, 0);
    return direction;
}

// The style's entry name, or the host's text for why it cannot be had.
CString styleText(PxDbObjectId styleId) {
    KedvoDbVemtaLogoStyle* style = nullptr;
    Vstl::ErrorStatus es = pxdbOpenObject(style, styleId, PxDb::kForRead);
    if (es != Vstl::eOk)
        return vstlErrorStatusText(es);
    CString name;
    es = style->getName(name);
    style->close();
    return es == Vstl::eOk ? name : CString(vstlErrorStatusText(es));
}
} // namespace

KedvoDbVemtaLogo::~KedvoDbVemtaLogo() {
    delete m_labelText;
}

const PxGeScale3d& KedvoDbVemtaLogo::scale() const {
    assertReadEnabled();
    return m_scale;
}

Vstl::ErrorStatus KedvoDbVemtaLogo::setScale(const PxGeScale3d& scale) {
    if (scale != m_scale) {
        assertWriteEnabled();
        m_scale = scale;
        recordGraphicsModified();
    }
    return Vstl::eOk;
}

PxDbObjectId KedvoDbVemtaLogo::styleId() const {
    assertReadEnabled();
    return m_styleId;
}

Vstl::ErrorStatus KedvoDbVemtaLogo::setStyleId(PxDbObjectId styleId) {
    if (styleId.isNull())
        return Vstl::eNullObjectId;
    if (styleId != m_styleId) {
        assertWriteEnabled();
        m_styleId = styleId;
        recordGraphicsModified();
    }
    return Vstl::eOk;
}

PxDbObjectId KedvoDbVemtaLogo::arbitraryReferenceId() const {
    assertReadEnabled();
    return m_arbitraryReferenceId;
}

// A null id is refused, so this setter cannot clear the reference; verifyReferences writes the
// field directly for that. The self test compares object ids and so applies only once the logo is
// in a database.
Vstl::ErrorStatus KedvoDbVemtaLogo::setArbitraryReferenceId(PxDbObjectId referenceId) {
    if (referenceId.isNull())
        return Vstl::eNullObjectId;
    // A logo pointing at itself would draw its reference line nowhere and copy itself.
    if (isPersistent() && referenceId == objectId())
        return Vstl::eSelfReference;
    if (referenceId != m_arbitraryReferenceId) {
        assertWriteEnabled();
        m_arbitraryReferenceId = referenceId;
        recordGraphicsModified();
    }
    return Vstl::eOk;
}

void KedvoDbVemtaLogo::subSetDatabaseDefaults(PxDbDatabase* database) {
    if (!isWriteEnabled())
        return;
    KedvoDbEntity::subSetDatabaseDefaults(database);
    if (m_styleId.isNull())
        m_styleId = KedvoDbVemtaLogoStyle::getStandardStyle(database);
}

bool KedvoDbVemtaLogo::worldDraw(PxGiWorldDraw* worldDraw) {
    if (worldDraw->regenAbort())
        return true;
    if (worldDraw->regenType() == kPxGiSaveWorldDrawForProxy) {
        drawLogo(worldDraw);
        return true;
    }
    // False asks the host for viewportDraw, since the shape depends on the view direction of each
    // viewport.
    return false;
}

void KedvoDbVemtaLogo::viewportDraw(PxGiViewportDraw* viewportDraw) {
    drawLogo(viewportDraw);
}

Vstl::ErrorStatus KedvoDbVemtaLogo::drawLogo(PxGiCommonDraw* draw) {
    if (draw->regenAbort())
        return Vstl::eOk;
    PxGeMatrix3d placement;
    const PxGeVector3d yAxis = normal().crossProduct(direction()).normalize(PxGeContext::gTol);
    placement.setCoordSystem(location(), direction(), yAxis, normal());
    PxGeMatrix3d scaling;
    m_scale.getMatrix(scaling);
    PxGiGeometry* geometry = draw->rawGeometry();
    // The product applies the scale first and the placement second. With scale 2 and location (10,
    // 0, 0) along the default axes, corner (1, 1, 0) goes to (2, 2, 0) and then to (12, 2, 0).
    geometry->pushModelTransform(placement * scaling);

    KedvoDbVemtaLogoStyle* style = nullptr;
    // A style that cannot be opened does not stop the drawing: the wedges are drawn without the
    // solid fill and the label is dropped.
    if (pxdbOpenObject(style, m_styleId, PxDb::kForRead) != Vstl::eOk)
        style = nullptr;
    drawBody(draw, style);
    drawLabel(draw, style);
    drawBorder(draw);
    if (style != nullptr)
        style->close();
    // Popped before the reference line, whose ends are not in the logo's unit-square coordinates.
    // An early return between push and pop would leave the transform in force.
    geometry->popModelTransform();
    return drawReferenceLine(draw);
}

void KedvoDbVemtaLogo::drawBody(PxGiCommonDraw* draw, const KedvoDbVemtaLogoStyle* style) {
    for (const auto& wedge : kWedges) {
        PxGePoint3d points[5];
        for (int i = 0; i < 5; ++i)
            points[i].set(wedge[i][0], wedge[i][1], 0.0);
        drawPiece(draw, points, style);
    }
}

void KedvoDbVemtaLogo::drawPiece(PxGiCommonDraw* draw, const PxGePoint3d points[5],
                                 const KedvoDbVemtaLogoStyle* style) {
    PxGiGeometry* geometry = draw->rawGeometry();
    if (viewDirection(draw).isEqualTo(PxGeVector3d::kZAxis)) {
        if (style != nullptr && style->isSolidFill() && !draw->isDragging()) {
            PxGiSubEntityTraits& traits = draw->subEntityTraits();
            // The previous fill type is put back so that the solid fill does not spread to what is
            // drawn next.
            const PxGiFillType previous = traits.fillType();
            traits.setFillType(kPxGiFillAlways);
            geometry->polygon(5, points);
            traits.setFillType(previous);
        } else {
            geometry->polygon(5, points);
        }
        return;
    }
    // Points 0 to 4 are the base at z = 0 and 5 to 9 the same corners at kPrismHeight, the
    // numbering kPrismFaces relies on: side 0, 1, 6, 5 joins the edge from 0 to 1 with the one
    // above it.
    PxGePoint3d prism[10];
    for (int i = 0; i < 5; ++i) {
        prism[i] = points[i];
        prism[i + 5].set(points[i].x, points[i].y, kPrismHeight);
    }
    geometry->shell(10, prism, static_cast<std::uint32_t>(std::size(kPrismFaces)), kPrismFaces);
}

void KedvoDbVemtaLogo::drawLabel(PxGiCommonDraw* draw, const KedvoDbVemtaLogoStyle* style) {
    if (draw->isDragging())
        return;
    // Without a style the label is empty and the function returns below, which is why style can be
    // used further down without another null test.
    const CString label = style != nullptr ? style->label() : "";
    if (label.IsEmpty())
        return;
    // m_labelText owns the text of the latest labelled draw; it is replaced here and freed by the
    // destructor.
    delete m_labelText;
    auto* text = new PxDbMText;
    text->setLocation(kLabelLocation);
    text->setTextHeight(1.0);
    text->setWidth(0.0);
    text->setContents(label);
    text->setAttachment(PxDbMText::kBottomLeft);
    PxDbDatabase* db = database();
    text->setDatabaseDefaults(db != nullptr ? db
                                            : pxdbHostApplicationServices()->workingDatabase());
    // Set after setDatabaseDefaults, so that the logo style's choice has the last word over the
    // defaults.
    if (!style->textStyleId().isNull())
        text->setTextStyle(style->textStyleId());
    m_labelText = text;
    draw->rawGeometry()->draw(m_labelText);
}

void KedvoDbVemtaLogo::drawBorder(PxGiCommonDraw* draw) {
    draw->rawGeometry()->polyline(5, kBorder);
}

Vstl::ErrorStatus KedvoDbVemtaLogo::drawReferenceLine(PxGiCommonDraw* draw) {
    if (m_arbitraryReferenceId.isNull())
        return Vstl::eOk;
    PxDbEntity* entity = nullptr;
    const Vstl::ErrorStatus es = pxdbOpenObject(entity, m_arbitraryReferenceId, PxDb::kForRead);
    // The failure travels out through drawLogo's result, after the logo itself has been drawn.
    // Having no reference at all, by contrast, is no error.
    if (es != Vstl::eOk)
        return es;
    PxGePoint3d line[2] = {location(), PxGePoint3d::kOrigin};
    getReferencePoint(entity, line[1]);
    entity->close();
    PxGiSubEntityTraits& traits = draw->subEntityTraits();
    const std::uint16_t previous = traits.color();
    traits.setColor(kRed);
    draw->rawGeometry()->polyline(2, line);
    traits.setColor(previous);
    return Vstl::eOk;
}

void KedvoDbVemtaLogo::getReferencePoint(const PxDbEntity* entity, PxGePoint3d& point) const {
    if (auto* circle = PxDbCircle::cast(entity)) {
        point = circle->center();
    } else if (auto* arc = PxDbArc::cast(entity)) {
        point = arc->center();
    } else if (auto* line = PxDbLine::cast(entity)) {
        point = line->startPoint();
    } else if (auto* dot = PxDbPoint::cast(entity)) {
        point = dot->position();
    } else if (auto* reference = PxDbBlockReference::cast(entity)) {
        point = reference->position();
    } else {
        // Any other entity is represented by the origin of its own coordinate system.
        // KedvoDbEntity::getEcs places that origin at the location, so a line to another logo ends
        // at that logo's location.
        PxGeMatrix3d ecs;
        entity->getEcs(ecs);
        point = PxGePoint3d::kOrigin;
        point.transformBy(ecs);
    }
}

Vstl::ErrorStatus KedvoDbVemtaLogo::transformBy(const PxGeMatrix3d& transform) {
    if (const Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    if (transform.isUniScaledOrtho(PxGeContext::gTol)) {
        const double factor = transform.scale();
        if (std::fabs(factor - 1.0) > PxGeContext::gTol.equalPoint())
            setScale(PxGeScale3d(factor));
    }
    transformPlacement(transform);
    recordGraphicsModified();
    return Vstl::eOk;
}

void KedvoDbVemtaLogo::list() const {
    KedvoDbEntity::list();
    CString text;
    listLine("Scale X", KedvoText::distanceText(m_scale.sx, text));
    listLine("Scale Y", KedvoText::distanceText(m_scale.sy, text));
    listLine("Scale Z", KedvoText::distanceText(m_scale.sz, text));
    listLine("Style", styleText(m_styleId));
    listLine("Arbitrary Reference", KedvoText::objectIdText(m_arbitraryReferenceId, text));
}

Vstl::ErrorStatus KedvoDbVemtaLogo::verifyReferences(int& errorCount, bool fix) {
    // Without fix the reference is not examined at all.
    if (!fix || m_arbitraryReferenceId.isNull())
        return Vstl::eOk;
    PxDbObject* referenced = nullptr;
    bool stale = pxdbOpenObject(referenced, m_arbitraryReferenceId, PxDb::kForRead) != Vstl::eOk;
    if (referenced != nullptr)
        referenced->close();
    // Stale means that the reference cannot be opened or fails checkSameBlock against this logo.
    // The second test runs only when the first has passed.
    stale = stale || KedvoTools::checkSameBlock(this, m_arbitraryReferenceId) != Vstl::eOk;
    if (!stale)
        return Vstl::eOk;
    pxutPrintf("\nKedvoDbVemtaLogo: severed stale reference");
    assertWriteEnabled();
    m_arbitraryReferenceId = PxDbObjectId::kNull;
    ++errorCount;
    return Vstl::eOk;
}

void KedvoDbVemtaLogo::getCloneReferences(PxDb::DeepCloneType context, PxDbObjectIdArray& ids,
                                          PxIntArray& kinds) const {
    auto add = [&ids, &kinds](PxDbObjectId id, int kind) {
        if (id.isNull())
            return;
        ids.append(id);
        kinds.append(kind);
    };
    // Copies and wblocks take the referenced entity along. A block clone does so too, and maps the
    // style to itself so that the new logo keeps the same one. The remaining contexts add nothing;
    // KedvoDbEntity::subDeepClone turns kDcObjects into kDcCopy or kDcBlock before it asks, so
    // that case does not cost a deep clone its references.
    switch (context) {
    case PxDb::kDcCopy:
    case PxDb::kDcWblock:
    case PxDb::kDcWblkObjects:
        add(m_arbitraryReferenceId, kCloneWithEntity);
        break;
    case PxDb::kDcBlock:
        add(m_arbitraryReferenceId, kCloneWithEntity);
        add(m_styleId, kMapToItself);
        break;
    case PxDb::kDcExplode:
    case PxDb::kDcXrefBind:
    case PxDb::kDcSymTableMerge:
    case PxDb::kDcInsert:
    case PxDb::kDcObjects:
    case PxDb::kDcXrefInsert:
    case PxDb::kDcInsertCopy:
        break;
    }
}

Vstl::ErrorStatus KedvoDbVemtaLogo::dwgOutFields(PxDbDwgFiler* filer) const {
    if (const Vstl::ErrorStatus es = KedvoDbEntity::dwgOutFields(filer); es != Vstl::eOk)
        return es;
    filer->writeInt16(kClassVersion);
    filer->writeHardPointerId(m_styleId);
    filer->writeScale3d(m_scale);
    // A deep clone writes an erased reference as null, so the copy starts without one instead of
    // taking over an id that leads to an erased object. Filers of other types get the stored id
    // unchanged.
    const bool erasedReference = filer->filerType() == PxDb::kDeepCloneFiler &&
                                 !m_arbitraryReferenceId.isNull() &&
                                 m_arbitraryReferenceId.isErased();
    filer->writeHardPointerId(erasedReference ? PxDbObjectId::kNull : m_arbitraryReferenceId);
    return filer->filerStatus();
}

Vstl::ErrorStatus KedvoDbVemtaLogo::dwgInFields(PxDbDwgFiler* filer) {
    if (const Vstl::ErrorStatus es = KedvoDbEntity::dwgInFields(filer); es != Vstl::eOk)
        return es;
    std::int16_t version = 0;
    // The base class has already read its own version number. This one covers only the style,
    // scale and reference, which must be read in the order dwgOutFields writes them.
    filer->readInt16(&version);
    if (version > kClassVersion)
        return Vstl::eMakeMeProxy;
    filer->readHardPointerId(&m_styleId);
    filer->readScale3d(&m_scale);
    filer->readHardPointerId(&m_arbitraryReferenceId);
    return filer->filerStatus();
}

Vstl::ErrorStatus KedvoDbVemtaLogo::dxfOutFields(PxDbDxfFiler* filer) const {
    if (const Vstl::ErrorStatus es = KedvoDbEntity::dxfOutFields(filer); es != Vstl::eOk)
        return es;
    filer->writeSubclassMarker(kSubclass);
    filer->writeObjectId(kStyleCode, m_styleId);
    filer->writeObjectId(kReferenceCode, m_arbitraryReferenceId);
    filer->writeScale3d(kScaleCode, m_scale);
    return filer->filerStatus();
}

Vstl::ErrorStatus KedvoDbVemtaLogo::dxfInFields(PxDbDxfFiler* filer) {
    if (const Vstl::ErrorStatus es = KedvoDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    // Null ids are passed over, so the field keeps the value it had. Other values go through the
    // setters with their checks, and the item counts as taken even when a setter refuses it.
    const auto take = [&](const PxResBuf& item, Vstl::ErrorStatus&) {
        if (item.restype == kStyleCode) {
            if (const PxDbObjectId id = idOfItem(item); !id.isNull())
                setStyleId(id);
        } else if (item.restype == kReferenceCode) {
            if (const PxDbObjectId id = idOfItem(item); !id.isNull())
                setArbitraryReferenceId(id);
        } else if (item.restype == kScaleCode) {
            setScale(PxGeScale3d(item.resval.point[0], item.resval.point[1], item.resval.point[2]));
        } else {
            return false;
        }
        return true;
    };
    return kedvoReadSubclassItems(filer, kSubclass, take);
}
