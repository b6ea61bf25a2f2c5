// The vertex classes of the meshes: polyface mesh vertices and face records, polygon mesh
// vertices.
#include "PxDbDxfFiler.h"
#include "PxDbPolyFaceMesh.h"
#include "PxDbPolygonMesh.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/other/VstlEntityFiling.h"
#include "db/entities/other/VstlEntityPoints.h"

#include <cstdlib>

// All three classes register under the DXF name "VERTEX", so that name alone does not tell them
// apart. The subclass marker each one writes in dxfOutFields does, and dxfInFields looks for the
// same marker.
PXRX_DXF_DEFINE_MEMBERS(PxDbPolyFaceMeshVertex, PxDbVertex, PxDb::kDwgCurrent, 0, 0, "VERTEX",
                        nullptr)
PXRX_DXF_DEFINE_MEMBERS(PxDbFaceRecord, PxDbVertex, PxDb::kDwgCurrent, 0, 0, "VERTEX", nullptr)
PXRX_DXF_DEFINE_MEMBERS(PxDbPolygonMeshVertex, PxDbVertex, PxDb::kDwgCurrent, 0, 0, "VERTEX",
                        nullptr)

namespace {

// The edits both positioned vertex classes share.
template <typename Vertex>
Vstl::ErrorStatus transformPosition(Vertex& vertex, PxGePoint3d& position,
                                    const PxGeMatrix3d& transform) {
    // Write access is settled before the point is touched, so a refused edit leaves the position
    // as it was and its error goes straight back to the caller.
    if (Vstl::ErrorStatus es = vertex.assertWriteEnabled(); es != Vstl::eOk)
        return es;
    position.transformBy(transform);
    vertex.recordGraphicsModified();
    return Vstl::eOk;
}

// A vertex has a single grip, its position, so the list handed to vstlMovePointsAt holds one
// pointer, and index 0 is the one that names it. This must agree with getGripPoints, which appends
// exactly one point.
template <typename Vertex>
Vstl::ErrorStatus movePosition(Vertex& vertex, PxGePoint3d& position, const PxIntArray& indices,
                               const PxGeVector3d& offset) {
    if (Vstl::ErrorStatus es = vertex.assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // The graphics are marked as modified before the move, because the move's own status is what
    // the function returns.
    vertex.recordGraphicsModified();
    return vstlMovePointsAt({&position}, indices, offset);
}

void listPosition(const PxGePoint3d& position) {
    pxutPrintf("\n  at point  %s", vstlListPoint(position).c_str());
}

} // namespace

// Both positioned vertex classes: transformation, grips, list and filing through their
// field tables.
#define VSTL_MESH_VERTEX_MEMBERS(CLASS, FIELDS)                                                    \
    Vstl::ErrorStatus CLASS::transformBy(const PxGeMatrix3d& transform) {                          \
        return transformPosition(*this, position_, transform);                                     \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&, PxIntArray&) \
        const {                                                                                    \
        gripPoints.append(position_);                                                              \
        return Vstl::eOk;                                                                          \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::moveGripPointsAt(const PxIntArray& indices,                           \
                                              const PxGeVector3d& offset) {                        \
        return movePosition(*this, position_, indices, offset);                                    \
    }                                                                                              \
    void CLASS::list() const {                                                                     \
        PxDbEntity::list();                                                                        \
        listPosition(position_);                                                                   \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::dwgOutFields(PxDbDwgFiler* filer) const {                             \
        PxDbVertex::dwgOutFields(filer);                                                           \
        FIELDS(VSTL_ENTITY_DWG_OUT)                                                                \
        return filer->filerStatus();                                                               \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::dwgInFields(PxDbDwgFiler* filer) {                                    \
        PxDbVertex::dwgInFields(filer);                                                            \
        FIELDS(VSTL_ENTITY_DWG_IN)                                                                 \
        return filer->filerStatus();                                                               \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::dxfOutFields(PxDbDxfFiler* filer) const {                             \
        PxDbVertex::dxfOutFields(filer);                                                           \
        filer->writeSubclassMarker(#CLASS);                                                        \
        FIELDS(VSTL_ENTITY_DXF_OUT)                                                                \
        return filer->filerStatus();                                                               \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::dxfInFields(PxDbDxfFiler* filer) {                                    \
        if (Vstl::ErrorStatus es = PxDbVertex::dxfInFields(filer); es != Vstl::eOk)                \
            return es;                                                                             \
        return vstlDxfReadSubclass(filer, #CLASS, [this](const PxResBuf& item) {                   \
            FIELDS(VSTL_ENTITY_DXF_IN)                                                             \
            return false;                                                                          \
        });                                                                                        \
    }

// The marker text is made from the class name by the preprocessor, so renaming a class changes
// what it writes and what it can read back. One field table drives all four filing methods, which
// keeps reading and writing in the same order. The DWG methods run on and report the filer's
// status at the end, while the DXF reader leaves at once if the base class fails. An item that the
// table does not take makes the callback return false.
VSTL_MESH_VERTEX_MEMBERS(PxDbPolyFaceMeshVertex, PXDB_POLYFACEMESHVERTEX_FIELDS)
VSTL_MESH_VERTEX_MEMBERS(PxDbPolygonMeshVertex, PXDB_POLYGONMESHVERTEX_FIELDS)

#undef VSTL_MESH_VERTEX_MEMBERS

PxDbFaceRecord::PxDbFaceRecord(std::int16_t vertex0, std::int16_t vertex1, std::int16_t vertex2,
                               std::int16_t vertex3) {
    // The sign of each number carries the visibility of the edge in that slot: (1, -2, 3, 0)
    // stores the vertices 1, 2, 3, 0 and the edge mask 2.
    const std::int16_t numbers[4] = {vertex0, vertex1, vertex2, vertex3};
    for (std::size_t slot = 0; slot < 4; ++slot)
        setSigned(slot, numbers[slot]);
}

// Splits a signed number into the two fields that hold it: the magnitude goes to vertices_, the
// sign to the slot's bit in invisibleEdges_. For slot 2 and -7 it stores 7 and sets bit 4; a later
// 7 in that slot clears the bit again, and so does 0. The slot must be 0 to 3. The number must not
// be -32768, whose magnitude does not fit 16 bits; setVertexAt and dxfInFields turn it away
// beforehand.
void PxDbFaceRecord::setSigned(std::size_t slot, std::int16_t vertexIndex) {
    vertices_[slot] = static_cast<std::int16_t>(std::abs(vertexIndex));
    const auto bit = static_cast<std::int16_t>(1 << slot);
    invisibleEdges_ =
        static_cast<std::int16_t>(vertexIndex < 0 ? invisibleEdges_ | bit : invisibleEdges_ & ~bit);
}

// Gives the magnitude without the sign; isEdgeVisibleAt tells whether the edge is hidden. Passing
// the result back to setVertexAt therefore makes a hidden edge visible.
Vstl::ErrorStatus PxDbFaceRecord::getVertexAt(int faceIndex, std::int16_t& vertexIndex) const {
    if (faceIndex < 0 || faceIndex > 3)
        return Vstl::eInvalidIndex;
    assertReadEnabled();
    vertexIndex = vertices_[static_cast<std::size_t>(faceIndex)];
    return Vstl::eOk;
}

// Sets the vertex and the visibility of its edge together, since a negative number hides the edge.
// To change the visibility alone, use setEdgeVisibility.
Vstl::ErrorStatus PxDbFaceRecord::setVertexAt(int faceIndex, std::int16_t vertexIndex) {
    if (faceIndex < 0 || faceIndex > 3)
        return Vstl::eInvalidIndex;
    // 32768, the magnitude of this value, is one more than a 16-bit integer can hold.
    if (vertexIndex == -32768)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    setSigned(static_cast<std::size_t>(faceIndex), vertexIndex);
    recordGraphicsModified();
    return Vstl::eOk;
}

// A set bit means hidden, so a mask of 0 shows all four edges. With mask 5 (1 + 4), edges 0 and 2
// are hidden, and 1 and 3 are visible.
Vstl::ErrorStatus PxDbFaceRecord::isEdgeVisibleAt(int faceIndex, bool& visible) const {
    if (faceIndex < 0 || faceIndex > 3)
        return Vstl::eInvalidIndex;
    assertReadEnabled();
    visible = (invisibleEdges_ & (1 << faceIndex)) == 0;
    return Vstl::eOk;
}

// Changes one bit of the mask and leaves the vertex number and the other three bits alone. Hiding
// edge 3 when the mask is 1 gives 1 | 8 = 9; showing edge 0 after that gives 8.
Vstl::ErrorStatus PxDbFaceRecord::setEdgeVisibility(int faceIndex, bool visible) {
    if (faceIndex < 0 || faceIndex > 3)
        return Vstl::eInvalidIndex;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    const auto bit = static_cast<std::int16_t>(1 << faceIndex);
    invisibleEdges_ =
        static_cast<std::int16_t>(visible ? invisibleEdges_ & ~bit : invisibleEdges_ | bit);
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbFaceRecord::makeEdgeVisibleAt(int faceIndex) {
    return setEdgeVisibility(faceIndex, true);
}

Vstl::ErrorStatus PxDbFaceRecord::makeEdgeInvisibleAt(int faceIndex) {
    return setEdgeVisibility(faceIndex, false);
}

// Marks each hidden edge with "(i)" after its vertex, so vertices 1, 2, 3, 0 with mask 2 are
// listed as "1 2(i) 3 0".
void PxDbFaceRecord::list() const {
    PxDbEntity::list();
    pxutPrintf("\n  face vertices");
    for (std::size_t slot = 0; slot < vertices_.size(); ++slot)
        pxutPrintf(" %d%s", vertices_[slot], (invisibleEdges_ & (1 << slot)) != 0 ? "(i)" : "");
}

// DWG keeps the fields as they are in memory: four unsigned magnitudes, then the mask. DXF folds
// the mask into the signs instead, so the two forms are not interchangeable.
Vstl::ErrorStatus PxDbFaceRecord::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbVertex::dwgOutFields(filer);
    for (std::int16_t vertex : vertices_)
        filer->writeInt16(vertex);
    filer->writeInt16(invisibleEdges_);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbFaceRecord::dwgInFields(PxDbDwgFiler* filer) {
    PxDbVertex::dwgInFields(filer);
    for (std::int16_t& vertex : vertices_)
        filer->readInt16(&vertex);
    filer->readInt16(&invisibleEdges_);
    // The numbers are judged only if the reading succeeded. A negative one would break the rule
    // that signs live in the mask, so it is turned into a filer error that the caller sees in the
    // returned status.
    if (filer->filerStatus() == Vstl::eOk)
        for (std::int16_t& vertex : vertices_)
            if (vertex < 0)
                filer->setFilerStatus(Vstl::eInvalidInput);
    return filer->filerStatus();
}

// Writes slots 0 to 3 as groups 71 to 74 and negates the number of a hidden edge. Vertex 7 in slot
// 2 with bit 4 set goes out as group 73 with -7, which setSigned splits again on reading.
Vstl::ErrorStatus PxDbFaceRecord::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbVertex::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbFaceRecord");
    for (std::size_t slot = 0; slot < vertices_.size(); ++slot) {
        const bool invisible = (invisibleEdges_ & (1 << slot)) != 0;
        filer->writeInt16(
            71 + static_cast<int>(slot),
            static_cast<std::int16_t>(invisible ? -vertices_[slot] : vertices_[slot]));
    }
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbFaceRecord::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbVertex::dxfInFields(filer); es != Vstl::eOk)
        return es;
    // Cleared first, because a group that is absent from the file must leave its slot at 0 and its
    // edge visible, not at what the record held before.
    vertices_ = {};
    invisibleEdges_ = 0;
    return vstlDxfReadSubclass(filer, "PxDbFaceRecord", [this](const PxResBuf& item) {
        std::int16_t number = 0;
        // The range test comes first, so that restype - 71 is a slot from 0 to 3 when setSigned is
        // reached.
        if (item.restype < 71 || item.restype > 74 || !vstlDxfIn(item, number) || number == -32768)
            return false;
        setSigned(static_cast<std::size_t>(item.restype - 71), number);
        return true;
    });
}
