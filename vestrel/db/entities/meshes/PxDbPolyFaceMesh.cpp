#include "PxDbPolyFaceMesh.h"

#include "PxDbDxfFiler.h"
#include "PxDbFace.h"
#include "PxGiEdgeData.h"
#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/curves/VstlOwnedVertices.h"
#include "db/entities/meshes/VstlMeshEdges.h"
#include "db/entities/other/VstlEntityFiling.h"
#include "db/entities/other/VstlEntityPoints.h"

#include <algorithm>
#include <set>

class PxDbPolyFaceMesh::Vertices : public VstlOwnedVertices {};

// The DXF name POLYLINE is shared with other kinds of polyline, so it does not identify a polyface
// mesh by itself. dxfInFields tests kPolyFaceFlag for that reason.
PXRX_DXF_DEFINE_MEMBERS(PxDbPolyFaceMesh, PxDbEntity, PxDb::kDwgCurrent, 0, 0, "POLYLINE", nullptr)

namespace {

// The DXF polyline flag of a polyface mesh.
constexpr std::int16_t kPolyFaceFlag = 64;
// Vertex and face ids are written under different codes so that dxfInFields can sort them back
// into two lists.
constexpr int kVertexCode = 360;
constexpr int kFaceCode = 361;

// The used slots of a face whose numbers all name vertices: each vertex's index from 0 and
// whether the edge starting there is visible.
struct FaceCorner {
    std::int32_t vertex = 0;
    bool visible = true;
};

// Drops unused slots and gives an empty list when a number names no vertex or fewer than three
// slots are used. Visibility belongs to the slot, not to the place in the result: slots 1, 2, 0, 3
// with edge bits 8 and three vertices give corners 0 and 1 visible and corner 2 invisible.
std::vector<FaceCorner> cornersOf(const std::array<std::int16_t, 4>& vertices,
                                  std::int16_t invisibleEdges, std::size_t numVertices) {
    std::vector<FaceCorner> corners;
    for (std::size_t slot = 0; slot < vertices.size(); ++slot) {
        if (vertices[slot] == 0)
            continue;
        // A negative number turns into a huge unsigned value, so this one comparison refuses it
        // along with numbers that are too large.
        if (static_cast<std::size_t>(vertices[slot]) > numVertices)
            return {};
        corners.push_back({vertices[slot] - 1, (invisibleEdges & (1 << slot)) == 0});
    }
    return corners.size() >= 3 ? corners : std::vector<FaceCorner>{};
}

const PxDbPolyFaceMeshVertex* meshVertex(const PxDbVertex& vertex) {
    return PxDbPolyFaceMeshVertex::cast(&vertex);
}

} // namespace

PxDbPolyFaceMesh::PxDbPolyFaceMesh()
    : vertices_(std::make_unique<Vertices>()), faces_(std::make_unique<Vertices>()) {}

// Defined where VstlOwnedVertices is a complete type, which unique_ptr needs in order to delete
// it.
PxDbPolyFaceMesh::~PxDbPolyFaceMesh() = default;

std::int16_t PxDbPolyFaceMesh::numVertices() const {
    assertReadEnabled();
    // The cast keeps the value because appendVertex stops at 32767, the largest 16-bit signed
    // number.
    return static_cast<std::int16_t>(vertices_->size());
}

std::int16_t PxDbPolyFaceMesh::numFaces() const {
    assertReadEnabled();
    return static_cast<std::int16_t>(faces_->size());
}

Vstl::ErrorStatus PxDbPolyFaceMesh::appendVertex(PxDbObjectId& id, PxDbPolyFaceMeshVertex* vertex) {
    id = PxDbObjectId::kNull;
    // Face records name vertices with 16-bit signed numbers counted from 1, so a vertex past 32767
    // could not be named by any face. The id has been cleared already and stays null on this path.
    if (vertices_->size() >= 32767)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = vertices_->append(*this, id, vertex); es != Vstl::eOk)
        return es;
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPolyFaceMesh::appendVertex(PxDbPolyFaceMeshVertex* vertex) {
    PxDbObjectId id;
    return appendVertex(id, vertex);
}

// Adds a face after checking it against the vertices present now. With three vertices, slots 1, 2,
// 3, 0 pass; 1, 2, 4, 0 give eInvalidIndex; and 1, 2, 0, 0 give eDegenerateGeometry. When the
// record is refused it still belongs to the caller, who has to delete it.
Vstl::ErrorStatus PxDbPolyFaceMesh::appendFaceRecord(PxDbObjectId& id, PxDbFaceRecord* face) {
    id = PxDbObjectId::kNull;
    if (face == nullptr)
        return Vstl::eNullObjectPointer;
    int used = 0;
    for (int slot = 0; slot < 4; ++slot) {
        std::int16_t number = 0;
        face->getVertexAt(slot, number);
        // Zero passes here as an unused slot and is left out of the count below.
        if (static_cast<std::size_t>(number) > vertices_->size())
            return Vstl::eInvalidIndex;
        used += number != 0 ? 1 : 0;
    }
    if (used < 3)
        return Vstl::eDegenerateGeometry;
    if (faces_->size() >= 32767)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = faces_->append(*this, id, face); es != Vstl::eOk)
        return es;
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPolyFaceMesh::appendFaceRecord(PxDbFaceRecord* face) {
    PxDbObjectId id;
    return appendFaceRecord(id, face);
}

// One iterator covers both lists, vertices first and then faces. It is allocated here and the
// caller must delete it. The const_cast is needed because commit takes a mesh that can be changed.
PxDbObjectIterator* PxDbPolyFaceMesh::vertexIterator() const {
    // Vertices and faces made with the mesh before it joined a drawing join it now.
    auto& self = const_cast<PxDbPolyFaceMesh&>(*this);
    vertices_->commit(self);
    faces_->commit(self);
    std::vector<PxDbObjectId> ids = vertices_->ids();
    // The begin and end come from two calls, so ids() has to return a reference to its stored
    // list. The vector being extended is a copy, and the mesh's own vertex list does not grow.
    ids.insert(ids.end(), faces_->ids().begin(), faces_->ids().end());
    return new PxDbObjectIterator(std::move(ids));
}

// Closing is the second point, besides vertexIterator, at which vertices and faces appended
// earlier are committed.
void PxDbPolyFaceMesh::subClose() {
    vertices_->commit(*this);
    faces_->commit(*this);
}

Vstl::ErrorStatus PxDbPolyFaceMesh::subErase(bool erasing) {
    // The flag is passed on as it is, so the vertices and faces follow the mesh both when it is
    // erased and when it is brought back.
    vstlEraseOwnedVertices(*vertices_, erasing);
    vstlEraseOwnedVertices(*faces_, erasing);
    return PxDbEntity::subErase(erasing);
}

// Copies out the positions in list order, leaving out any vertex of another kind. Entry i is what
// a face calls number i + 1, and it is also grip i, so the order must not change.
std::vector<PxGePoint3d> PxDbPolyFaceMesh::positions() const {
    std::vector<PxGePoint3d> points;
    vertices_->forEach(PxDb::kForRead, [&](PxDbVertex& vertex) {
        if (const PxDbPolyFaceMeshVertex* v = meshVertex(vertex))
            points.push_back(v->position());
        return true;
    });
    return points;
}

// Copies each record into a plain Face, leaving the numbers counted from 1 and unchecked;
// cornersOf deals with bad ones later.
std::vector<PxDbPolyFaceMesh::Face> PxDbPolyFaceMesh::faces() const {
    std::vector<Face> result;
    faces_->forEach(PxDb::kForRead, [&](PxDbVertex& vertex) {
        const auto* record = PxDbFaceRecord::cast(&vertex);
        if (record == nullptr)
            return true;
        Face face;
        for (int slot = 0; slot < 4; ++slot) {
            bool visible = true;
            record->getVertexAt(slot, face.vertices[static_cast<std::size_t>(slot)]);
            record->isEdgeVisibleAt(slot, visible);
            // Bit n stands for the edge that starts at slot n: with edges 0 and 2 hidden the value
            // is 1 | 4 = 5.
            if (!visible)
                face.invisibleEdges = static_cast<std::int16_t>(face.invisibleEdges | (1 << slot));
        }
        result.push_back(face);
        return true;
    });
    return result;
}

bool PxDbPolyFaceMesh::worldDraw(PxGiWorldDraw* worldDraw) {
    const std::vector<PxGePoint3d> points = positions();
    std::vector<std::int32_t> faceList;
    std::vector<std::uint8_t> visibility;
    for (const Face& face : faces()) {
        const std::vector<FaceCorner> corners =
            cornersOf(face.vertices, face.invisibleEdges, points.size());
        if (corners.empty())
            continue;
        // The shell wants the corner count ahead of each face's indices: a triangle on vertices 1,
        // 2 and 3 becomes 3, 0, 1, 2. Visibility gets one entry per edge in the same order and no
        // entry for the count, so a skipped face must be missing from both lists.
        faceList.push_back(static_cast<std::int32_t>(corners.size()));
        for (const FaceCorner& corner : corners) {
            faceList.push_back(corner.vertex);
            visibility.push_back(corner.visible ? kPxGiVisible : kPxGiInvisible);
        }
    }
    if (faceList.empty())
        return true;
    PxGiEdgeData edges;
    edges.setVisibility(visibility.data());
    worldDraw->geometry().shell(static_cast<std::uint32_t>(points.size()), points.data(),
                                static_cast<std::uint32_t>(faceList.size()), faceList.data(),
                                &edges);
    return true;
}

// Takes in the positions of vertices that no face uses as well. An empty mesh has no extents, and
// the argument is then left alone.
Vstl::ErrorStatus PxDbPolyFaceMesh::getGeomExtents(PxDbExtents& extents) const {
    const std::vector<PxGePoint3d> points = positions();
    if (points.empty())
        return Vstl::eInvalidExtents;
    extents = vstlPointsExtents(points);
    return Vstl::eOk;
}

// Moving the vertices is enough, as faces hold numbers and not points. For the same reason the
// matrix is not tested for uniform scale, as it is for a multiline.
Vstl::ErrorStatus PxDbPolyFaceMesh::transformBy(const PxGeMatrix3d& transform) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    vertices_->forEach(PxDb::kForWrite, [&](PxDbVertex& vertex) {
        vertex.transformBy(transform);
        return true;
    });
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPolyFaceMesh::getTransformedCopy(const PxGeMatrix3d& transform,
                                                       PxDbEntity*& copy) const {
    // A filed copy would share the vertices of this mesh.
    auto mesh = std::make_unique<PxDbPolyFaceMesh>();
    mesh->setPropertiesFrom(this);
    // The vertices go in before the faces, or appendFaceRecord would refuse each number as out of
    // range. The loop takes each point by value, so the transform changes a local copy.
    for (PxGePoint3d point : positions())
        mesh->appendVertex(new PxDbPolyFaceMeshVertex(point.transformBy(transform)));
    for (const Face& face : faces()) {
        std::int16_t signedNumbers[4];
        for (std::size_t slot = 0; slot < 4; ++slot) {
            const bool invisible = (face.invisibleEdges & (1 << slot)) != 0;
            // The record's constructor takes an invisible edge as a negative number: vertex 3 with
            // its edge hidden is passed as -3. An unused slot stays 0 either way.
            signedNumbers[slot] =
                static_cast<std::int16_t>(invisible ? -face.vertices[slot] : face.vertices[slot]);
        }
        auto* record = new PxDbFaceRecord(signedNumbers[0], signedNumbers[1], signedNumbers[2],
                                          signedNumbers[3]);
        // A refused record was not taken over by the mesh, so it is deleted here, and the copy
        // goes on without that face.
        if (mesh->appendFaceRecord(record) != Vstl::eOk)
            delete record;
    }
    // Ownership passes to the caller here; until then the unique_ptr would free the new mesh.
    copy = mesh.release();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPolyFaceMesh::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                                  PxIntArray&) const {
    for (const PxGePoint3d& point : positions())
        gripPoints.append(point);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPolyFaceMesh::moveGripPointsAt(const PxIntArray& indices,
                                                     const PxGeVector3d& offset) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    recordGraphicsModified();
    // The filter picks the same vertices as positions(), so grip indices reach the vertices they
    // were reported for. Both must change together.
    return vstlMoveMeshVertices(*vertices_, static_cast<int>(positions().size()), indices, offset,
                                [](const PxDbVertex& v) { return meshVertex(v) != nullptr; });
}

Vstl::ErrorStatus PxDbPolyFaceMesh::getStretchPoints(PxGePoint3dArray& stretchPoints) const {
    PxIntArray modes;
    PxIntArray ids;
    return getGripPoints(stretchPoints, modes, ids);
}

Vstl::ErrorStatus PxDbPolyFaceMesh::moveStretchPointsAt(const PxIntArray& indices,
                                                        const PxGeVector3d& offset) {
    return moveGripPointsAt(indices, offset);
}

// Collects each visible edge once and passes it on with the vertex positions. Faces that cornersOf
// rejects give no edges, but their vertices are still in points.
Vstl::ErrorStatus PxDbPolyFaceMesh::getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t,
                                                   const PxGePoint3d&, const PxGePoint3d&,
                                                   const PxGeMatrix3d&,
                                                   PxGePoint3dArray& snapPoints,
                                                   PxIntArray&) const {
    const std::vector<PxGePoint3d> points = positions();
    std::set<std::pair<std::int32_t, std::int32_t>> seen;
    std::vector<VstlMeshEdge> edges;
    for (const Face& face : faces()) {
        const std::vector<FaceCorner> corners =
            cornersOf(face.vertices, face.invisibleEdges, points.size());
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const std::int32_t a = corners[i].vertex;
            // The remainder joins the last corner to the first: with three corners, i = 2 gives 3
            // % 3 = 0. For an empty list the loop does not run, so there is no division by zero.
            const std::int32_t b = corners[(i + 1) % corners.size()].vertex;
            // The pair is stored smaller index first, so an edge walked from 2 to 5 by one face
            // and from 5 to 2 by its neighbour counts once. Visibility is tested before the
            // insert: an edge hidden in one face is not recorded and can still be taken from a
            // face that shows it. Equal indices come from a face that repeats a vertex.
            if (!corners[i].visible || a == b || !seen.insert(std::minmax(a, b)).second)
                continue;
            edges.emplace_back(points[static_cast<std::size_t>(a)],
                               points[static_cast<std::size_t>(b)]);
        }
    }
    vstlMeshOsnaps(mode, points, edges, snapPoints);
    return Vstl::eOk;
}

// Makes one face entity per usable face, with the mesh's properties, and adds it to entities. The
// caller owns the new objects.
Vstl::ErrorStatus PxDbPolyFaceMesh::explode(PxArray<PxDbEntity*>& entities) const {
    const std::vector<PxGePoint3d> points = positions();
    for (const Face& face : faces()) {
        const std::vector<FaceCorner> corners =
            cornersOf(face.vertices, face.invisibleEdges, points.size());
        if (corners.empty())
            continue;
        auto at = [&](std::size_t i) {
            return points[static_cast<std::size_t>(corners[i].vertex)];
        };
        // A triangle repeats its third corner; its closing edge is the face's fourth.
        const bool quad = corners.size() == 4;
        // For a triangle A, B, C the four edges are A-B, B-C, C-C and C-A. The first two keep
        // their flags, the zero-length third is passed as visible, and the flag of corner C moves
        // to the fourth place.
        auto* part = new PxDbFace(at(0), at(1), at(2), quad ? at(3) : at(2), corners[0].visible,
                                  corners[1].visible, quad ? corners[2].visible : true,
                                  quad ? corners[3].visible : corners[2].visible);
        part->setPropertiesFrom(this);
        entities.append(part);
    }
    return Vstl::eOk;
}

void PxDbPolyFaceMesh::list() const {
    PxDbEntity::list();
    pxutPrintf("\n  Polyface mesh of %d vertices and %d faces", numVertices(), numFaces());
    for (const PxGePoint3d& p : positions())
        pxutPrintf("\n  VERTEX at point  %s", vstlListPoint(p).c_str());
    for (const Face& face : faces())
        pxutPrintf("\n  FACE %d %d %d %d", face.vertices[0], face.vertices[1], face.vertices[2],
                   face.vertices[3]);
}

Vstl::ErrorStatus PxDbPolyFaceMesh::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbEntity::dwgOutFields(filer);
    // Vertices go before faces, and dwgInFields must read the two lists in the same order.
    vertices_->dwgOut(filer);
    faces_->dwgOut(filer);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbPolyFaceMesh::dwgInFields(PxDbDwgFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dwgInFields(filer); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = vertices_->dwgIn(filer); es != Vstl::eOk)
        return es;
    // The face numbers are not compared with the vertex list at this point. A face that names a
    // missing vertex is dropped by cornersOf each time it is used.
    return faces_->dwgIn(filer);
}

Vstl::ErrorStatus PxDbPolyFaceMesh::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbPolyFaceMesh");
    filer->writeInt16(70, kPolyFaceFlag);
    // The counts are taken from the same id lists that are written below, so they agree with the
    // number of ids that follow.
    filer->writeInt16(71, static_cast<std::int16_t>(vertices_->ids().size()));
    filer->writeInt16(72, static_cast<std::int16_t>(faces_->ids().size()));
    for (PxDbObjectId id : vertices_->ids())
        filer->writeObjectId(kVertexCode, id);
    for (PxDbObjectId id : faces_->ids())
        filer->writeObjectId(kFaceCode, id);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbPolyFaceMesh::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    std::vector<PxDbObjectId> vertexIds;
    std::vector<PxDbObjectId> faceIds;
    // Starting with the flag set lets a file without group 70 pass. When the group is present it
    // must contain the bit: 65 is accepted, while 8 gives eBadDxfFile.
    std::int16_t flags = kPolyFaceFlag;
    std::int16_t count = 0;
    const Vstl::ErrorStatus status =
        vstlDxfReadSubclass(filer, "PxDbPolyFaceMesh", [&](const PxResBuf& item) {
            if (item.restype == 70)
                return vstlDxfIn(item, flags);
            // The counts follow from the ids.
            if (item.restype == 71 || item.restype == 72)
                return vstlDxfIn(item, count);
            if (item.restype != kVertexCode && item.restype != kFaceCode)
                return false;
            // Ids are kept in the order they are read. For vertices that order carries meaning,
            // since a face names a vertex by its place in the list.
            PxDbObjectId id;
            if (!vstlDxfIn(item, id))
                return false;
            (item.restype == kVertexCode ? vertexIds : faceIds).push_back(id);
            return true;
        });
    if (status != Vstl::eOk)
        return status;
    if ((flags & kPolyFaceFlag) == 0)
        return Vstl::eBadDxfFile;
    // Both lists are replaced after the last check, so a failed read leaves the mesh with the
    // vertices and faces it had.
    vertices_->setFiledIds(std::move(vertexIds));
    faces_->setFiledIds(std::move(faceIds));
    return Vstl::eOk;
}
