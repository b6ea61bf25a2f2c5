// The sections of faces, points, texts and attributes, multiline texts, shapes, solids and
// traces, vertices, viewports and proxy entities.
#include "inspect/KedvoUiTdcDbObjectBase.h"

#include "PxDbAttribute.h"
#include "PxDbAttributeDefinition.h"
#include "PxDbFace.h"
#include "PxDbMText.h"
#include "PxDbMain.h"
#include "PxDbPoint.h"
#include "PxDbPolyFaceMesh.h"
#include "PxDbPolygonMesh.h"
#include "PxDbProxyObject.h"
#include "PxDbShape.h"
#include "PxDbSolid.h"
#include "PxDbText.h"
#include "PxDbTrace.h"
#include "PxDbVertex.h"
#include "PxDbViewport.h"
#include "PxResBuf.h"
#include "PxStatus.h"
#include "inspect/KedvoClassCast.h"
#include "util/KedvoText.h"

#include <cstdint>

namespace {

// In the order they are listed, which is not the order of the bits.
constexpr KedvoUiTdcRxObjectBase::FlagRow kProxyEntityFlagRows[] = {
    {0x1, "Erase Allowed"},
    {0x2, "Transform Allowed"},
    {0x4, "Color Change Allowed"},
    {0x8, "Layer Change Allowed"},
    {0x10, "Linetype Change Allowed"},
    {0x20, "Linetype Scale Change Allowed"},
    {0x100, "Line Weight Change Allowed"},
    {0x200, "Plot Style Name Change Allowed"},
    {0x40, "Visibility Change Allowed"},
    {0x80, "Cloning Allowed"}};

} // namespace

// The format must contain exactly one conversion for an int, as in "Pt #%2d", because it goes
// straight to CString::Format and a mismatch is undefined behavior. The width of 2 pads single
// digits, so 1 gives "Pt # 1" and 10 gives "Pt #10", which keeps the labels the same length up to
// 99.
void KedvoUiTdcDbObjectBase::addNumberedPointRow(const char* format, int number,
                                                 const PxGePoint3d& point) {
    CString field;
    field.Format(format, number);
    addPointRow(field, point);
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbFace* face) {
    // The corners and edges alone, without a header of their own.
    for (int i = 0; i < 4; ++i) {
        // A corner that cannot be read is skipped, but the numbering still follows the index: if
        // index 1 fails, the rows read 1, 3 and 4.
        PxGePoint3d point;
        if (face->getVertexAt(i, point) == Vstl::eOk)
            addNumberedPointRow("Pt #%2d", i + 1, point);
    }
    // Edges get their own loop so that all corner rows come before the first edge row. As above,
    // index 0 is labelled 1 and a failed read skips only that edge.
    for (int i = 0; i < 4; ++i) {
        bool visible = false;
        if (face->isEdgeVisibleAt(i, visible) != Vstl::eOk)
            continue;
        CString field;
        field.Format("Edge #%2d Visible", i + 1);
        addBoolRow(field, visible);
    }
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbMText* mtext) {
    CString text;
    addSectionHeader("PxDbMText");
    addPointRow("Location", mtext->location());
    addAngleRow("Rotation", mtext->rotation());
    addDistanceRow("Width", mtext->width());
    addDistanceRow("Text Height", mtext->textHeight());
    addSymbolNameRow("Text Style", mtext->textStyle());
    addFieldValue("Attachment", KedvoText::mtextAttachmentText(mtext->attachment(), text));
    addFieldValue("Flow Dir", KedvoText::mtextFlowDirText(mtext->flowDirection(), text));
    PxGePoint3dArray corners;
    if (mtext->getBoundingPoints(corners) == Vstl::eOk) {
        for (int i = 0; i < corners.length(); ++i)
            addNumberedPointRow("Bounding Pt #%2d", i + 1, corners[i]);
    }
    addDistanceRow("Actual Height", mtext->actualHeight());
    addDistanceRow("Actual Width", mtext->actualWidth());
    addFieldValue("Contents", mtext->contents());
    addFieldValue("Line Spacing Style",
                  KedvoText::lineSpacingStyleText(mtext->lineSpacingStyle(), text));
    addDistanceRow("Line Spacing Factor", mtext->lineSpacingFactor());
    addPointRow("Direction", mtext->direction());
    addPointRow("Normal", mtext->normal());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbPoint* point) {
    addSectionHeader("PxDbPoint");
    addPointRow("Position", point->position());
    addDistanceRow("Thickness", point->thickness());
    addAngleRow("ECS Rotation", point->ecsRotation());
    addPointRow("Normal", point->normal());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbProxyEntity* proxy) {
    addSectionHeader("PxDbProxyEntity");
    addFieldValue("Original Class Name", proxy->originalClassName());
    addFieldValue("Original DXF Name", proxy->originalDxfName());
    addFieldValue("Application Description", proxy->applicationDescription());
    // The host keeps no graphics for a proxy entity.
    addFieldValue("Has Graphics Metafile", "No Metafile");
    const int flags = proxy->proxyFlags();
    addIntRow("Proxy Flags", flags);
    addSetFlagRows(kProxyEntityFlagRows, flags);
    PxDbObjectIdArray ids;
    PxIntArray kinds;
    if (proxy->getReferences(ids, kinds) == Vstl::eOk)
        addProxyReferencesSection(ids);
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbShape* shape) {
    addSectionHeader("PxDbShape");
    addPointRow("Position", shape->position());
    addDistanceRow("Size", shape->size());
    // The name is a buffer to be released here, after the row that reads it.
    char* name = shape->name();
    addFieldValue("Name", name, true);
    pxutDelBuffer(name);
    addAngleRow("Rotation", shape->rotation());
    addDistanceRow("Width Factor", shape->widthFactor());
    addAngleRow("Oblique", shape->oblique());
    addDistanceRow("Thickness:", shape->thickness());
    addPointRow("Normal", shape->normal());
}

// PxDbSolid and PxDbTrace offer the same accessors, so a template covers both without needing a
// common base class. Its body is visible only in this source file, so a call from another one
// would need an explicit instantiation here. An unreadable corner is skipped and leaves a gap in
// the numbering.
template <typename Quad> void KedvoUiTdcDbObjectBase::addQuadRows(Quad* quad) {
    for (int i = 0; i < 4; ++i) {
        PxGePoint3d point;
        if (quad->getPointAt(i, point) == Vstl::eOk)
            addNumberedPointRow("Pt #%2d", i + 1, point);
    }
    addDistanceRow("Thickness", quad->thickness());
    addPointRow("Normal", quad->normal());
}

// This is the flat, four-cornered solid; PxDb3dSolid has a separate overload with mass properties.
void KedvoUiTdcDbObjectBase::addClassSection(PxDbSolid* solid) {
    addSectionHeader("PxDbSolid");
    addQuadRows(solid);
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbTrace* trace) {
    addSectionHeader("PxDbTrace");
    addQuadRows(trace);
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbText* text) {
    CString value;
    addSectionHeader("PxDbText");
    // The string is only read and not released here, unlike the shape name above, which is a
    // buffer to be freed.
    addFieldValue("Text", text->textStringConst(), true);
    addSymbolNameRow("Text Style", text->textStyle());
    addPointRow("Position", text->position());
    // The flag is read once and used twice: for its own row and to decide whether the alignment
    // point is listed. With default alignment that row is left out.
    const bool defaultAlignment = text->isDefaultAlignment();
    addBoolRow("Is Def Alignment", defaultAlignment);
    if (!defaultAlignment)
        addPointRow("Alignment Pt", text->alignmentPoint());
    addDistanceRow("Thickness", text->thickness());
    addAngleRow("Oblique Angle", text->oblique());
    addAngleRow("Rotation", text->rotation());
    addDistanceRow("Height", text->height());
    addDistanceRow("Width Factor", text->widthFactor());
    addBoolRow("Is Mirrored In X", text->isMirroredInX());
    addBoolRow("Is Mirrored In Y", text->isMirroredInY());
    addFieldValue("Horizontal Mode", KedvoText::textHorzModeText(text->horizontalMode(), value));
    addFieldValue("Vertical Mode", KedvoText::textVertModeText(text->verticalMode(), value));
    addPointRow("Normal", text->normal());
    // Attributes and attribute definitions are kinds of text and have no test of their own in the
    // entity chain. They come through here, so their section follows the full set of text rows;
    // plain text matches neither and ends here.
    if (auto* attribute = kedvoKindOf<PxDbAttribute>(text))
        addClassSection(attribute);
    else if (auto* definition = kedvoKindOf<PxDbAttributeDefinition>(text))
        addClassSection(definition);
}

// The header is left to the callers, since it names the concrete class. As with addQuadRows, the
// template body can be used only within this source file.
template <typename Attribute> void KedvoUiTdcDbObjectBase::addAttributeRows(Attribute* attribute) {
    addFieldValue("Tag", attribute->tagConst(), true);
    addBoolRow("Invisible", attribute->isInvisible());
    addBoolRow("Constant", attribute->isConstant());
    addBoolRow("Verifiable", attribute->isVerifiable());
    addBoolRow("Preset", attribute->isPreset());
    addIntRow("Field Length", attribute->fieldLength());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbAttribute* attribute) {
    addSectionHeader("PxDbAttribute");
    addAttributeRows(attribute);
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbAttributeDefinition* definition) {
    addSectionHeader("PxDbAttributeDefinition");
    // The prompt is the one row that attributes lack, so it stays outside the shared template and
    // comes before the tag.
    addFieldValue("Prompt", definition->promptConst(), true);
    addAttributeRows(definition);
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbVertex* vertex) {
    addSectionHeader("PxDbVertex");
    // Each vertex class gets its own section below the common header; a vertex that matches none
    // of the four shows the header alone.
    if (auto* vertex2d = kedvoKindOf<PxDb2dVertex>(vertex))
        addClassSection(vertex2d);
    else if (auto* vertex3d = kedvoKindOf<PxDb3dPolylineVertex>(vertex))
        addClassSection(vertex3d);
    else if (auto* faceMeshVertex = kedvoKindOf<PxDbPolyFaceMeshVertex>(vertex))
        addClassSection(faceMeshVertex);
    else if (auto* polygonMeshVertex = kedvoKindOf<PxDbPolygonMeshVertex>(vertex))
        addClassSection(polygonMeshVertex);
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDb2dVertex* vertex) {
    CString text;
    addSectionHeader("PxDb2dVertex");
    addFieldValue("Vertex Type", KedvoText::vertex2dTypeText(vertex->vertexType(), text));
    addPointRow("Position", vertex->position());
    addDistanceRow("Start Width", vertex->startWidth());
    addDistanceRow("End Width", vertex->endWidth());
    addDistanceRow("Bulge", vertex->bulge());
    const bool tangentUsed = vertex->isTangentUsed();
    addBoolRow("Is Tangent Used", tangentUsed);
    if (tangentUsed)
        addDistanceRow("Tangent", vertex->tangent());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDb3dPolylineVertex* vertex) {
    CString text;
    addSectionHeader("PxDb3dPolylineVertex");
    addFieldValue("Vertex Type", KedvoText::vertex3dTypeText(vertex->vertexType(), text));
    addPointRow("Position", vertex->position());
}
