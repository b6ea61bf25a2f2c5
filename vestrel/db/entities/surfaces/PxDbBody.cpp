/*
 * Keeps a solid's faces as a vertex array plus one flat integer list, in which each loop is a
 * count followed by that many vertex indices, and a negative count marks a hole in the face before
 * it. The setter and both file readers pass new data through the same list check before storing
 * it, so the other methods walk the list without bounds checks. Drawing, midpoint snaps and
 * exploding work from an edge list derived afresh on each call, while extents, the grip and end
 * snaps use the vertices directly.
 */
#include "PxDbBody.h"

#include "PxDbLine.h"
#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/entities/other/VstlEntityPoints.h"
#include "db/entities/surfaces/VstlEdgeFiling.h"

#include <algorithm>
#include <set>

PXRX_DXF_DEFINE_MEMBERS(PxDbBody, PxDbEntity, PxDb::kDwgCurrent, 0, 0, "BODY", nullptr)

namespace {

// False for a count of zero, a list that runs short, a hole before any face, or an index
// outside the vertices.
bool isFaceList(std::size_t numVertices, const std::vector<std::int32_t>& faceList) {
    // With {4, 0, 1, 2, 3, -3, 4, 5, 6} and seven vertices, the walk reads a face of four at
    // position 0 and a hole of three at position 5, then ends exactly at the list's end.
    std::size_t position = 0;
    bool hasFace = false;
    while (position < faceList.size()) {
        const std::int32_t count = faceList[position++];
        // Widened to 64 bits before negating, because the lowest 32-bit value has no positive
        // counterpart in 32 bits.
        const std::size_t size = static_cast<std::size_t>(count < 0 ? -std::int64_t{count} : count);
        // The position never passes the list's size here, so the unsigned subtraction cannot wrap.
        if (size == 0 || size > faceList.size() - position || (count < 0 && !hasFace))
            return false;
        hasFace = true;
        for (std::size_t i = 0; i < size; ++i, ++position) {
            if (faceList[position] < 0 ||
                static_cast<std::size_t>(faceList[position]) >= numVertices)
                return false;
        }
    }
    // An empty list gets here too and is accepted: it is the null body.
    return true;
}

} // namespace

// The list is checked before the body is touched, so refused input leaves the old faces in place.
// Vertices that no face uses are kept.
Vstl::ErrorStatus PxDbBody::setFaces(const PxGePoint3dArray& vertices,
                                     const PxArray<std::int32_t>& faceList) {
    std::vector<std::int32_t> list(faceList.begin(), faceList.end());
    if (!isFaceList(static_cast<std::size_t>(vertices.length()), list))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    vertices_.assign(vertices.begin(), vertices.end());
    faceList_ = std::move(list);
    recordGraphicsModified();
    return Vstl::eOk;
}

// Appends to both arrays without clearing them. The indices count from the body's first vertex, so
// they match the returned array only when the caller passes it in empty.
Vstl::ErrorStatus PxDbBody::getFaces(PxGePoint3dArray& vertices,
                                     PxArray<std::int32_t>& faceList) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    for (const PxGePoint3d& vertex : vertices_)
        vertices.append(vertex);
    for (std::int32_t entry : faceList_)
        faceList.append(entry);
    return Vstl::eOk;
}

bool PxDbBody::isNull() const {
    assertReadEnabled();
    return faceList_.empty();
}

int PxDbBody::numVertices() const {
    assertReadEnabled();
    return static_cast<int>(vertices_.size());
}

// Counts the loops with a positive count; holes belong to a face already counted. A list of one
// square with one triangular hole gives 1.
int PxDbBody::numFaces() const {
    assertReadEnabled();
    int faces = 0;
    for (std::size_t position = 0; position < faceList_.size();) {
        const std::int32_t count = faceList_[position];
        if (count > 0)
            ++faces;
        // Steps over the count and its indices. A count of zero would break the walk's meaning,
        // which is why the list check refuses it.
        position += static_cast<std::size_t>(std::abs(count)) + 1;
    }
    return faces;
}

int PxDbBody::numEdges() const {
    assertReadEnabled();
    return static_cast<int>(edges().size());
}

// Stores each edge as its lower and higher vertex index in a set, so an edge shared by two faces,
// walked as 2 to 5 in one and 5 to 2 in the other, comes out once as (2, 5). Hole edges are
// included.
std::vector<std::pair<std::int32_t, std::int32_t>> PxDbBody::edges() const {
    std::set<std::pair<std::int32_t, std::int32_t>> found;
    for (std::size_t position = 0; position < faceList_.size();) {
        const std::size_t size = static_cast<std::size_t>(std::abs(faceList_[position]));
        const std::int32_t* loop = &faceList_[position + 1];
        // The remainder closes the loop: with four corners, the last step joins index 3 back to
        // index 0.
        for (std::size_t i = 0; i < size; ++i)
            found.insert(std::minmax(loop[i], loop[(i + 1) % size]));
        position += size + 1;
    }
    return {found.begin(), found.end()};
}

bool PxDbBody::worldDraw(PxGiWorldDraw* worldDraw) {
    for (const auto& [from, to] : edges()) {
        const PxGePoint3d points[2] = {vertices_[static_cast<std::size_t>(from)],
                                       vertices_[static_cast<std::size_t>(to)]};
        worldDraw->geometry().polyline(2, points);
    }
    return true;
}

// Covers the whole vertex array, including vertices that no face uses. A null body has no extents,
// and the grip code relies on that error to offer no grip.
Vstl::ErrorStatus PxDbBody::getGeomExtents(PxDbExtents& extents) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    if (faceList_.empty())
        return Vstl::eInvalidExtents;
    extents = vstlPointsExtents(vertices_);
    return Vstl::eOk;
}

// Only the vertices change; the face list holds indices and stays valid. A singular transform is
// refused because it would flatten the body.
Vstl::ErrorStatus PxDbBody::transformBy(const PxGeMatrix3d& transform) {
    if (!transform.isAffine() || transform.isSingular())
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    for (PxGePoint3d& vertex : vertices_)
        vertex.transformBy(transform);
    recordGraphicsModified();
    return Vstl::eOk;
}

// Offers one grip, at the middle of the extents box, and none for a null body, which still counts
// as success.
Vstl::ErrorStatus PxDbBody::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                          PxIntArray&) const {
    PxDbExtents extents;
    if (getGeomExtents(extents) == Vstl::eOk)
        gripPoints.append(extents.minPoint() + (extents.maxPoint() - extents.minPoint()) * 0.5);
    return Vstl::eOk;
}

// Checks every index before moving anything. The move is made once for the whole list, so indices
// {0, 0} still shift the body by one offset, not two.
Vstl::ErrorStatus PxDbBody::moveGripPointsAt(const PxIntArray& indices,
                                             const PxGeVector3d& offset) {
    for (int index : indices) {
        if (index != 0 || faceList_.empty())
            return Vstl::eInvalidIndex;
    }
    return indices.isEmpty() ? Vstl::eOk : transformBy(PxGeMatrix3d::translation(offset));
}

// Midpoints come from the unique edges, so a shared edge gives one snap point. End snaps take the
// vertex array as it is, and other modes add nothing.
Vstl::ErrorStatus PxDbBody::getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t, const PxGePoint3d&,
                                           const PxGePoint3d&, const PxGeMatrix3d&,
                                           PxGePoint3dArray& snapPoints, PxIntArray&) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    for (const auto& [from, to] : edges()) {
        const PxGePoint3d& start = vertices_[static_cast<std::size_t>(from)];
        const PxGePoint3d& end = vertices_[static_cast<std::size_t>(to)];
        if (mode == PxDb::kOsModeMid)
            snapPoints.append(start + (end - start) * 0.5);
    }
    if (mode == PxDb::kOsModeEnd) {
        for (const PxGePoint3d& vertex : vertices_)
            snapPoints.append(vertex);
    }
    return Vstl::eOk;
}

// Makes one new line per unique edge. The lines are not added to a database or freed here, so they
// pass to the caller.
Vstl::ErrorStatus PxDbBody::explode(PxArray<PxDbEntity*>& entities) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    for (const auto& [from, to] : edges())
        entities.append(new PxDbLine(vertices_[static_cast<std::size_t>(from)],
                                     vertices_[static_cast<std::size_t>(to)]));
    return Vstl::eOk;
}

void PxDbBody::list() const {
    PxDbEntity::list();
    if (faceList_.empty())
        pxutPrintf("\n  Empty body");
    else
        pxutPrintf("\n  Vertices: %d  Faces: %d  Edges: %d", numVertices(), numFaces(), numEdges());
}

// The order is vertex count, vertices, list length, list entries, and the reader depends on it.
// The second number is the length of the flat list, not the number of faces: one square writes 5.
Vstl::ErrorStatus PxDbBody::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbEntity::dwgOutFields(filer);
    filer->writeInt32(static_cast<std::int32_t>(vertices_.size()));
    for (const PxGePoint3d& vertex : vertices_)
        filer->writePoint3d(vertex);
    filer->writeInt32(static_cast<std::int32_t>(faceList_.size()));
    for (std::int32_t entry : faceList_)
        filer->writeInt32(entry);
    return filer->filerStatus();
}

// Reads into local arrays and stores them at the very end, so a short or invalid record leaves the
// vertices and faces as they were.
Vstl::ErrorStatus PxDbBody::dwgInFields(PxDbDwgFiler* filer) {
    PxDbEntity::dwgInFields(filer);
    std::int32_t count = 0;
    if (!vstlDwgInCount(filer, count))
        return filer->filerStatus();
    std::vector<PxGePoint3d> vertices(static_cast<std::size_t>(count));
    for (PxGePoint3d& vertex : vertices)
        filer->readPoint3d(&vertex);
    if (!vstlDwgInCount(filer, count))
        return filer->filerStatus();
    std::vector<std::int32_t> faceList(static_cast<std::size_t>(count));
    for (std::int32_t& entry : faceList)
        filer->readInt32(&entry);
    if (filer->filerStatus() != Vstl::eOk)
        return filer->filerStatus();
    if (!isFaceList(vertices.size(), faceList)) {
        // The error is also put on the filer, so code that looks only at the filer's status sees
        // the refusal.
        filer->setFilerStatus(Vstl::eInvalidInput);
        return filer->filerStatus();
    }
    vertices_ = std::move(vertices);
    faceList_ = std::move(faceList);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbBody::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbBody");
    filer->writeInt32(90, static_cast<std::int32_t>(vertices_.size()));
    for (const PxGePoint3d& vertex : vertices_)
        filer->writePoint3d(10, vertex);
    filer->writeInt32(91, static_cast<std::int32_t>(faceList_.size()));
    for (std::int32_t entry : faceList_)
        filer->writeInt32(92, entry);
    return filer->filerStatus();
}

// Expects the items in exactly the order dxfOutFields writes them: code 90, the points under 10,
// code 91, the entries under 92. As in the DWG reader, the members are replaced only once
// everything has passed.
Vstl::ErrorStatus PxDbBody::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    VstlDxfSequence items;
    if (Vstl::ErrorStatus es = items.read(filer, "PxDbBody"); es != Vstl::eOk)
        return es;
    std::int32_t count = 0;
    if (!items.nextCount(90, count))
        return Vstl::eBadDxfSequence;
    std::vector<PxGePoint3d> vertices(static_cast<std::size_t>(count));
    for (PxGePoint3d& vertex : vertices) {
        if (!items.next(10, vertex))
            return Vstl::eBadDxfSequence;
    }
    if (!items.nextCount(91, count))
        return Vstl::eBadDxfSequence;
    std::vector<std::int32_t> faceList(static_cast<std::size_t>(count));
    for (std::int32_t& entry : faceList) {
        if (!items.next(92, entry))
            return Vstl::eBadDxfSequence;
    }
    // Items left over mean that the counts and the data disagree, so the record is refused.
    if (!items.atEnd())
        return Vstl::eBadDxfSequence;
    if (!isFaceList(vertices.size(), faceList))
        return Vstl::eInvalidInput;
    vertices_ = std::move(vertices);
    faceList_ = std::move(faceList);
    recordGraphicsModified();
    return Vstl::eOk;
}
