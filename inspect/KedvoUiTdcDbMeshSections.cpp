// The sections of polyface and polygon meshes with their vertices and face records, and of
// multilines.
#include "inspect/KedvoUiTdcDbObjectBase.h"

#include "PxDbMline.h"
#include "PxDbPolyFaceMesh.h"
#include "PxDbPolygonMesh.h"
#include "PxDbVertex.h"
#include "util/KedvoText.h"
#include "util/KedvoTools.h"

// Walks the four corner slots of one face. A slot is shown only if both its vertex index and its
// edge visibility can be read; otherwise it is passed over and the loop goes on.
void KedvoUiTdcDbObjectBase::addClassSection(PxDbFaceRecord* record) {
    addSectionHeader("PxDbFaceRecord");
    for (int i = 0; i < 4; ++i) {
        std::int16_t vertex = 0;
        bool visible = false;
        if (record->getVertexAt(i, vertex) != Vstl::eOk ||
            record->isEdgeVisibleAt(i, visible) != Vstl::eOk)
            continue;
        CString field, value;
        // The label counts from 1 while the slot counts from 0, and skipped slots keep their
        // numbers: if slot 2 fails, the rows are # 1, # 2 and # 4.
        field.Format("Vface Pt #%2d", i + 1);
        value.Format("(index=%d, visible=%s)", static_cast<int>(vertex),
                     visible ? "True" : "False");
        addFieldValue(field, value);
    }
}

// Shows only the totals; a vertex and a face record of the mesh are shown through overloads of
// their own.
void KedvoUiTdcDbObjectBase::addClassSection(PxDbPolyFaceMesh* mesh) {
    addSectionHeader("PxDbPolyFaceMesh");
    addIntRow("Vertex Count", mesh->numVertices());
    addIntRow("Face Count", mesh->numFaces());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbPolygonMesh* mesh) {
    CString text;
    addSectionHeader("PxDbPolygonMesh");
    addFieldValue("Pmesh Type", KedvoText::polyMeshTypeText(mesh->polyMeshType(), text));
    addIntRow("M Size", mesh->mSize());
    addIntRow("N Size", mesh->nSize());
    addBoolRow("M Is Closed", mesh->isMClosed());
    addBoolRow("N Is Closed", mesh->isNClosed());
    addIntRow("M Surface Density", mesh->mSurfaceDensity());
    addIntRow("N Surface Density", mesh->nSurfaceDensity());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbPolyFaceMeshVertex* vertex) {
    addSectionHeader("PxDbPolyFaceMeshVertex");
    addPointRow("Position", vertex->position());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbPolygonMeshVertex* vertex) {
    CString text;
    addSectionHeader("PxDbPolygonMeshVertex");
    addFieldValue("Vertex Type", KedvoText::vertex3dTypeText(vertex->vertexType(), text));
    addPointRow("Position", vertex->position());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbMline* mline) {
    CString text;
    addSectionHeader("PxDbMline");
    CString name;
    KedvoTools::mlineStyleName(mline->style(), name);
    addFieldValue("Style", name, true);
    addFieldValue("Justification", KedvoText::mlineJustificationText(mline->justification(), text));
    addDistanceRow("Scale", mline->scale());
    addBoolRow("Is Closed", mline->closedMline());
    addBoolRow("Suppress Start Caps", mline->supressStartCaps());
    addBoolRow("Suppress End Caps", mline->supressEndCaps());
    for (int i = 0; i < mline->numVertices(); ++i)
        addNumberedPointRow("Vertex #%2d", i + 1, mline->vertexAt(i));
    addPointRow("Normal", mline->normal());
}
