#include "PxDbPolygonMesh.h"

#include "PxDbDxfFiler.h"
#include "PxDbFace.h"
#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/curves/VstlOwnedVertices.h"
#include "db/entities/meshes/VstlMeshEdges.h"
#include "db/entities/meshes/VstlMeshSurface.h"
#include "db/entities/other/VstlEntityFiling.h"
#include "db/entities/other/VstlEntityPoints.h"

class PxDbPolygonMesh::Vertices : public VstlOwnedVertices {};

PXRX_DXF_DEFINE_MEMBERS(PxDbPolygonMesh, PxDbEntity, PxDb::kDwgCurrent, 0, 0, "POLYLINE", nullptr)

namespace {

// The DXF polyline flags of a polygon mesh: closed in M, fitted, mesh, closed in N.
constexpr std::int16_t kClosedMFlag = 1;
// Written exactly when `fitRows_ > 0`; dxfInFields() rejects a mesh whose flag disagrees with its
// fitted counts.
constexpr std::int16_t kFittedFlag = 4;
constexpr std::int16_t kMeshFlag = 16;
constexpr std::int16_t kClosedNFlag = 32;
// Repeated once per owned vertex, in grid order.
constexpr int kVertexCode = 360;
constexpr int kFitPointCode = 11;
// Limits the density setters, surfaceFit() and the fitted counts read from DWG, so a grid within
// these limits has at most 200 * 200 = 40000 points.
constexpr std::int16_t kMaxDensity = 200;

// Takes a plain integer so that a number read from DXF can be tested before it is cast to the
// enum.
bool isMeshType(std::int32_t type) {
    return type == PxDb::kSimpleMesh || type == PxDb::kQuadSurfaceMesh ||
           type == PxDb::kCubicSurfaceMesh || type == PxDb::kBezierSurfaceMesh;
}

// Gives the degree that fit() passes on for both directions. A Bezier surface has no fixed degree,
// so -1 stands in for one. The simple case can be reached too: a fitted mesh may be set to
// kSimpleMesh and then refitted by a closure change.
int surfaceDegree(PxDb::PolyMeshType type) {
    switch (type) {
    case PxDb::kSimpleMesh:
        return 1;
    case PxDb::kQuadSurfaceMesh:
        return 2;
    case PxDb::kCubicSurfaceMesh:
        return 3;
    case PxDb::kBezierSurfaceMesh:
        return -1;
    }
    return 1;
}

// Gives null for a vertex of another class, which callers use to leave it out of the grid.
const PxDbPolygonMeshVertex* meshVertex(const PxDbVertex& vertex) {
    return PxDbPolygonMeshVertex::cast(&vertex);
}

const char* meshTypeName(PxDb::PolyMeshType type) {
    switch (type) {
    case PxDb::kSimpleMesh:
        return "simple";
    case PxDb::kQuadSurfaceMesh:
        return "quadratic surface";
    case PxDb::kCubicSurfaceMesh:
        return "cubic surface";
    case PxDb::kBezierSurfaceMesh:
        return "Bezier surface";
    }
    return "";
}

} // namespace

PxDbPolygonMesh::PxDbPolygonMesh() : vertices_(std::make_unique<Vertices>()) {}

PxDbPolygonMesh::PxDbPolygonMesh(PxDb::PolyMeshType type, std::int16_t mSize, std::int16_t nSize,
                                 const PxGePoint3dArray& vertices, bool mClosed, bool nClosed)
    : vertices_(std::make_unique<Vertices>()), polyMeshType_(type),
      mSize_(std::max<std::int16_t>(mSize, 2)), nSize_(std::max<std::int16_t>(nSize, 2)),
      mClosed_(mClosed), nClosed_(nClosed) {
    for (const PxGePoint3d& point : vertices)
        appendVertex(new PxDbPolygonMeshVertex(point));
}

PxDbPolygonMesh::~PxDbPolygonMesh() = default;

PxDb::PolyMeshType PxDbPolygonMesh::polyMeshType() const {
    assertReadEnabled();
    return polyMeshType_;
}

// Leaves any fitted points as they are; the next fit() uses the new type. The drawn grid does not
// depend on the type, so no graphics change is recorded.
Vstl::ErrorStatus PxDbPolygonMesh::setPolyMeshType(PxDb::PolyMeshType type) {
    if (!isMeshType(type))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    polyMeshType_ = type;
    return Vstl::eOk;
}

// Generates a getter and a range-checked setter, both bounds included. The range is tested before
// the mesh is opened for write, so a refused value changes nothing. The setter does not refit: a
// new density takes effect at the next fit().
#define VSTL_MESH_NUMBER_ACCESSORS(GET, SET, MEMBER, LOW, HIGH)                                    \
    std::int16_t PxDbPolygonMesh::GET() const {                                                    \
        assertReadEnabled();                                                                       \
        return MEMBER;                                                                             \
    }                                                                                              \
    Vstl::ErrorStatus PxDbPolygonMesh::SET(std::int16_t value) {                                   \
        if (value < (LOW) || value > (HIGH))                                                       \
            return Vstl::eInvalidInput;                                                            \
        if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)                          \
            return es;                                                                             \
        MEMBER = value;                                                                            \
        recordGraphicsModified();                                                                  \
        return Vstl::eOk;                                                                          \
    }

// 32767 is the largest 16-bit value, so for the two sizes the lower bound alone can refuse a
// value. Setting a size neither adds nor removes vertices; the caller has to bring their number in
// line with it.
VSTL_MESH_NUMBER_ACCESSORS(mSize, setMSize, mSize_, 2, 32767)
VSTL_MESH_NUMBER_ACCESSORS(nSize, setNSize, nSize_, 2, 32767)
VSTL_MESH_NUMBER_ACCESSORS(mSurfaceDensity, setMSurfaceDensity, mDensity_, 2, kMaxDensity)
VSTL_MESH_NUMBER_ACCESSORS(nSurfaceDensity, setNSurfaceDensity, nDensity_, 2, kMaxDensity)

#undef VSTL_MESH_NUMBER_ACCESSORS

#define VSTL_MESH_CLOSURE(IS, CLOSE, OPEN, MEMBER)                                                 \
    bool PxDbPolygonMesh::IS() const {                                                             \
        assertReadEnabled();                                                                       \
        return MEMBER;                                                                             \
    }                                                                                              \
    Vstl::ErrorStatus PxDbPolygonMesh::CLOSE() {                                                   \
        if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)                          \
            return es;                                                                             \
        MEMBER = true;                                                                             \
        recordGraphicsModified();                                                                  \
        return fitRows_ > 0 ? fit() : Vstl::eOk;                                                   \
    }                                                                                              \
    Vstl::ErrorStatus PxDbPolygonMesh::OPEN() {                                                    \
        if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)                          \
            return es;                                                                             \
        MEMBER = false;                                                                            \
        recordGraphicsModified();                                                                  \
        return fitRows_ > 0 ? fit() : Vstl::eOk;                                                   \
    }

VSTL_MESH_CLOSURE(isMClosed, makeMClosed, makeMOpen, mClosed_)
VSTL_MESH_CLOSURE(isNClosed, makeNClosed, makeNOpen, nClosed_)

#undef VSTL_MESH_CLOSURE

Vstl::ErrorStatus PxDbPolygonMesh::appendVertex(PxDbObjectId& id, PxDbPolygonMeshVertex* vertex) {
    // The mesh passes itself along as the owner of the new vertex.
    if (Vstl::ErrorStatus es = vertices_->append(*this, id, vertex); es != Vstl::eOk)
        return es;
    recordGraphicsModified();
    return Vstl::eOk;
}

// For callers with no use for the id, such as the constructor, whose vertices have not joined a
// drawing yet.
Vstl::ErrorStatus PxDbPolygonMesh::appendVertex(PxDbPolygonMeshVertex* vertex) {
    PxDbObjectId id;
    return appendVertex(id, vertex);
}

PxDbObjectIterator* PxDbPolygonMesh::vertexIterator() const {
    // Vertices made with the mesh before it joined a drawing join it now.
    vertices_->commit(const_cast<PxDbPolygonMesh&>(*this));
    // The iterator is built from ids, so the commit above has to come first for new vertices to be
    // included. The caller must delete the iterator.
    return new PxDbObjectIterator(vertices_->ids());
}

// Closing the mesh is the other point, besides vertexIterator(), where waiting vertices join the
// drawing.
void PxDbPolygonMesh::subClose() {
    vertices_->commit(*this);
}

// The flag is passed on to the vertices as well, so they are erased and restored together with the
// mesh.
Vstl::ErrorStatus PxDbPolygonMesh::subErase(bool erasing) {
    vstlEraseOwnedVertices(*vertices_, erasing);
    return PxDbEntity::subErase(erasing);
}

// Returns copies of the control vertex positions in grid order, never the fitted points. Vertices
// of other classes are skipped, and the result may be shorter or longer than mSize * nSize, so
// callers that index by row and column must check its size.
std::vector<PxGePoint3d> PxDbPolygonMesh::gridPoints() const {
    std::vector<PxGePoint3d> points;
    vertices_->forEach(PxDb::kForRead, [&](PxDbVertex& vertex) {
        if (const PxDbPolygonMeshVertex* v = meshVertex(vertex))
            points.push_back(v->position());
        return true;
    });
    return points;
}

// Changes the role recorded on the vertices, not their positions; fit() and straighten() call it
// to keep that role in step with `fitRows_`.
void PxDbPolygonMesh::markVertices(PxDb::Vertex3dType type) {
    vertices_->forEach(PxDb::kForWrite, [&](PxDbVertex& vertex) {
        if (auto* v = PxDbPolygonMeshVertex::cast(&vertex))
            v->setVertexType(type);
        return true;
    });
}

// Fitting never moves the control vertices, so dropping the fitted points is enough to bring back
// the original mesh. The type and densities are kept for a later surfaceFit().
Vstl::ErrorStatus PxDbPolygonMesh::straighten() {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    fitRows_ = fitColumns_ = 0;
    fitPoints_.clear();
    markVertices(PxDb::k3dSimpleVertex);
    recordGraphicsModified();
    return Vstl::eOk;
}

// Rebuilds the fitted points from the control vertices. Callers must have opened the mesh for
// write already. The vertex count must match the sizes exactly: a 4 by 3 mesh needs 12 vertices,
// and with 11 or 13 this returns before any member has changed.
Vstl::ErrorStatus PxDbPolygonMesh::fit() {
    const std::vector<PxGePoint3d> grid = gridPoints();
    if (grid.size() != static_cast<std::size_t>(mSize_) * static_cast<std::size_t>(nSize_))
        return Vstl::eDegenerateGeometry;
    const int degree = surfaceDegree(polyMeshType_);
    // The first set of parameters describes the M direction and the second the N direction,
    // matching the row by row order of the grid.
    fitPoints_ = vstlFitSurface(grid, {mSize_, degree, mClosed_, mDensity_},
                                {nSize_, degree, nClosed_, nDensity_});
    // The counts are stored apart from the densities because a density setter may run later, and
    // `fitPoints_` must still be read with the counts it was made with.
    fitRows_ = mDensity_;
    fitColumns_ = nDensity_;
    markVertices(PxDb::k3dControlVertex);
    recordGraphicsModified();
    return Vstl::eOk;
}

// Refits with the stored type and densities. A simple mesh has no surface to fit and is refused.
Vstl::ErrorStatus PxDbPolygonMesh::surfaceFit() {
    if (polyMeshType_ == PxDb::kSimpleMesh)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    return fit();
}

Vstl::ErrorStatus PxDbPolygonMesh::surfaceFit(PxDb::PolyMeshType type, std::int16_t mDensity,
                                              std::int16_t nDensity) {
    if (type == PxDb::kSimpleMesh || !isMeshType(type) || mDensity < 2 || nDensity < 2 ||
        mDensity > kMaxDensity || nDensity > kMaxDensity)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // fit() reads its settings from the members, so they are replaced first and put back if it
    // fails. Restoring these three is enough, because fit() fails before it touches the fitted
    // points.
    const PxDb::PolyMeshType oldType = polyMeshType_;
    const std::int16_t oldM = mDensity_;
    const std::int16_t oldN = nDensity_;
    polyMeshType_ = type;
    mDensity_ = mDensity;
    nDensity_ = nDensity;
    const Vstl::ErrorStatus es = fit();
    if (es != Vstl::eOk) {
        polyMeshType_ = oldType;
        mDensity_ = oldM;
        nDensity_ = oldN;
    }
    return es;
}

// Builds the grid as it is shown, with closure made explicit by repeated points, so its users can
// walk it as an open grid. A full 4 by 3 mesh closed both ways gives 5 rows of 4 columns, 20
// points.
PxDbPolygonMesh::Grid PxDbPolygonMesh::drawnGrid() const {
    Grid grid;
    std::vector<PxGePoint3d> source;
    // The size test keeps the counts from being used as indices into a point list that does not
    // match them.
    if (fitRows_ > 0 && fitPoints_.size() == std::size_t(fitRows_) * std::size_t(fitColumns_)) {
        source = fitPoints_;
        grid.rows = static_cast<std::uint32_t>(fitRows_);
        grid.columns = static_cast<std::uint32_t>(fitColumns_);
    } else {
        // The division below needs a nonzero column count; the sized constructor and setNSize()
        // hold `nSize_` at 2 or more. With sizes 5 by 4 and 14 vertices so far, min(5, 14 / 4)
        // gives 3 rows, and the last two vertices are left out.
        source = gridPoints();
        grid.columns = static_cast<std::uint32_t>(nSize_);
        // Only whole rows are drawn while the mesh is being filled.
        grid.rows =
            std::min<std::uint32_t>(static_cast<std::uint32_t>(mSize_),
                                    static_cast<std::uint32_t>(source.size()) / grid.columns);
    }
    if (grid.rows == 0)
        return {};
    // With just two rows or columns, a closing strip would lie back over the single strip already
    // there, so none is added.
    const bool closeRows = mClosed_ && grid.rows > 2;
    const bool closeColumns = nClosed_ && grid.columns > 2;
    // The modulo brings the extra pass back to the first row: with 3 closed rows, row 3 reads from
    // row 0.
    for (std::uint32_t row = 0; row < grid.rows + (closeRows ? 1 : 0); ++row) {
        const std::size_t first = std::size_t(row % grid.rows) * grid.columns;
        grid.points.insert(grid.points.end(), source.begin() + static_cast<std::ptrdiff_t>(first),
                           source.begin() + static_cast<std::ptrdiff_t>(first + grid.columns));
        // Each row ends on its own first point, including the repeated row, so the corner where
        // both closures meet is filled too.
        if (closeColumns)
            grid.points.push_back(source[first]);
    }
    // The counts grow only now, because the loop uses them as the modulus and row length of the
    // source points.
    grid.rows += closeRows ? 1 : 0;
    grid.columns += closeColumns ? 1 : 0;
    return grid;
}

bool PxDbPolygonMesh::worldDraw(PxGiWorldDraw* worldDraw) {
    const Grid grid = drawnGrid();
    if (!grid.points.empty())
        worldDraw->geometry().mesh(grid.rows, grid.columns, grid.points.data());
    return true;
}

// Measures what is drawn, so the control vertices of a fitted mesh, which may lie off the surface,
// do not count. A mesh without one whole row has no extents.
Vstl::ErrorStatus PxDbPolygonMesh::getGeomExtents(PxDbExtents& extents) const {
    const Grid grid = drawnGrid();
    if (grid.points.empty())
        return Vstl::eInvalidExtents;
    extents = vstlPointsExtents(grid.points);
    return Vstl::eOk;
}

// Moves the control vertices and the fitted points by the same matrix, so no refit is needed and a
// vertex count that does not match the sizes is no obstacle.
Vstl::ErrorStatus PxDbPolygonMesh::transformBy(const PxGeMatrix3d& transform) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    vertices_->forEach(PxDb::kForWrite, [&](PxDbVertex& vertex) {
        vertex.transformBy(transform);
        return true;
    });
    // A fitted surface is affine in its control points.
    for (PxGePoint3d& point : fitPoints_)
        point.transformBy(transform);
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPolygonMesh::getTransformedCopy(const PxGeMatrix3d& transform,
                                                      PxDbEntity*& copy) const {
    // A filed copy would share the vertices of this mesh.
    auto mesh = std::make_unique<PxDbPolygonMesh>();
    // Builds the copy from new vertices and leaves this mesh unchanged. The new vertices join a
    // drawing when the copy is closed in one or its vertexIterator() is called.
    mesh->setPropertiesFrom(this);
    vertices_->forEach(PxDb::kForRead, [&](PxDbVertex& vertex) {
        if (const PxDbPolygonMeshVertex* v = meshVertex(vertex)) {
            // The position is copied first because transformBy() changes the point it is called
            // on, and the source vertex is open for read only.
            auto* made =
                new PxDbPolygonMeshVertex(PxGePoint3d(v->position()).transformBy(transform));
            made->setVertexType(v->vertexType());
            mesh->appendVertex(made);
        }
        return true;
    });
    // Members are assigned directly, since the fitted points are copied and transformed below and
    // nothing has to be recomputed.
    mesh->polyMeshType_ = polyMeshType_;
    mesh->mSize_ = mSize_;
    mesh->nSize_ = nSize_;
    mesh->mDensity_ = mDensity_;
    mesh->nDensity_ = nDensity_;
    mesh->mClosed_ = mClosed_;
    mesh->nClosed_ = nClosed_;
    mesh->fitRows_ = fitRows_;
    mesh->fitColumns_ = fitColumns_;
    mesh->fitPoints_ = fitPoints_;
    for (PxGePoint3d& point : mesh->fitPoints_)
        point.transformBy(transform);
    // From here the caller owns the copy.
    copy = mesh.release();
    return Vstl::eOk;
}

// Grips sit on the control vertices even when the mesh is fitted, so a grip index is also a
// position in gridPoints().
Vstl::ErrorStatus PxDbPolygonMesh::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                                 PxIntArray&) const {
    for (const PxGePoint3d& point : gridPoints())
        gripPoints.append(point);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPolygonMesh::moveGripPointsAt(const PxIntArray& indices,
                                                    const PxGeVector3d& offset) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // The predicate picks the same vertices as gridPoints(), so an index refers to the same vertex
    // here as in getGripPoints().
    const Vstl::ErrorStatus es =
        vstlMoveMeshVertices(*vertices_, static_cast<int>(gridPoints().size()), indices, offset,
                             [](const PxDbVertex& v) { return meshVertex(v) != nullptr; });
    if (es != Vstl::eOk)
        return es;
    recordGraphicsModified();
    // The fitted points still follow the old vertex positions, so they are computed again.
    return fitRows_ > 0 ? fit() : Vstl::eOk;
}

// Stretch points are the grip points in the same order, which lets moveStretchPointsAt() pass its
// indices straight on.
Vstl::ErrorStatus PxDbPolygonMesh::getStretchPoints(PxGePoint3dArray& stretchPoints) const {
    PxIntArray modes;
    PxIntArray ids;
    return getGripPoints(stretchPoints, modes, ids);
}

Vstl::ErrorStatus PxDbPolygonMesh::moveStretchPointsAt(const PxIntArray& indices,
                                                       const PxGeVector3d& offset) {
    return moveGripPointsAt(indices, offset);
}

Vstl::ErrorStatus PxDbPolygonMesh::getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t,
                                                  const PxGePoint3d&, const PxGePoint3d&,
                                                  const PxGeMatrix3d&, PxGePoint3dArray& snapPoints,
                                                  PxIntArray&) const {
    const Grid grid = drawnGrid();
    auto at = [&](std::uint32_t row, std::uint32_t column) {
        return grid.points[std::size_t(row) * grid.columns + column];
    };
    std::vector<PxGePoint3d> ends;
    std::vector<VstlMeshEdge> edges;
    for (std::uint32_t row = 0; row < grid.rows; ++row) {
        for (std::uint32_t column = 0; column < grid.columns; ++column) {
            // Leaves out the closing row and column, which repeat points already taken. A count of
            // 2 or less means drawnGrid() added no closure, so its last row or column is real. A 3
            // by 3 mesh closed in M has 4 drawn rows but gives 9 ends.
            if ((!mClosed_ || row + 1 < grid.rows || grid.rows <= 2) &&
                (!nClosed_ || column + 1 < grid.columns || grid.columns <= 2))
                ends.push_back(at(row, column));
            // Looking just ahead and down adds each link between neighbours once. The closing row
            // and column do take part here, so the edges that close the mesh can be snapped to.
            if (column + 1 < grid.columns)
                edges.emplace_back(at(row, column), at(row, column + 1));
            if (row + 1 < grid.rows)
                edges.emplace_back(at(row, column), at(row + 1, column));
        }
    }
    vstlMeshOsnaps(mode, ends, edges, snapPoints);
    return Vstl::eOk;
}

// Makes one face per drawn cell, from the fitted surface if there is one. A full, unfitted 4 by 3
// mesh closed in M is drawn as 5 by 3 and gives 4 * 2 = 8 faces.
Vstl::ErrorStatus PxDbPolygonMesh::explode(PxArray<PxDbEntity*>& entities) const {
    const Grid grid = drawnGrid();
    auto at = [&](std::uint32_t row, std::uint32_t column) {
        return grid.points[std::size_t(row) * grid.columns + column];
    };
    // Written as `row + 1 < grid.rows` because the counts are unsigned and `grid.rows - 1` would
    // wrap around at zero.
    for (std::uint32_t row = 0; row + 1 < grid.rows; ++row) {
        for (std::uint32_t column = 0; column + 1 < grid.columns; ++column) {
            // The corners go around the cell; taken row by row instead, the face would cross
            // itself.
            auto* face = new PxDbFace(at(row, column), at(row, column + 1), at(row + 1, column + 1),
                                      at(row + 1, column));
            face->setPropertiesFrom(this);
            // The faces belong to no drawing yet and are handed over to the caller.
            entities.append(face);
        }
    }
    return Vstl::eOk;
}

void PxDbPolygonMesh::list() const {
    PxDbEntity::list();
    pxutPrintf("\n  %s polygon mesh, M size %d%s, N size %d%s", meshTypeName(polyMeshType_), mSize_,
               mClosed_ ? " closed" : "", nSize_, nClosed_ ? " closed" : "");
    if (fitRows_ > 0)
        pxutPrintf("\n  fitted with %d by %d surface points", fitRows_, fitColumns_);
    for (const PxGePoint3d& p : gridPoints())
        pxutPrintf("\n  VERTEX at point  %s", vstlListPoint(p).c_str());
}

// The order of the fields is the format, and dwgInFields() must read them in the same order.
Vstl::ErrorStatus PxDbPolygonMesh::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbEntity::dwgOutFields(filer);
    vstlFileOut(filer, polyMeshType_);
    for (std::int16_t value : {mSize_, nSize_, mDensity_, nDensity_, fitRows_, fitColumns_})
        filer->writeInt16(value);
    filer->writeBool(mClosed_);
    filer->writeBool(nClosed_);
    // No count is written: the reader expects `fitRows_ * fitColumns_` points, so the list must
    // have exactly that size or the vertices after it are misread.
    for (const PxGePoint3d& point : fitPoints_)
        filer->writePoint3d(point);
    vertices_->dwgOut(filer);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbPolygonMesh::dwgInFields(PxDbDwgFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dwgInFields(filer); es != Vstl::eOk)
        return es;
    vstlFileInField(filer, "polyMeshType", polyMeshType_,
                    VSTL_FIELD_CHECK(v == PxDb::kSimpleMesh || v == PxDb::kQuadSurfaceMesh ||
                                     v == PxDb::kCubicSurfaceMesh ||
                                     v == PxDb::kBezierSurfaceMesh));
    for (std::int16_t* value : {&mSize_, &nSize_, &mDensity_, &nDensity_, &fitRows_, &fitColumns_})
        filer->readInt16(value);
    filer->readBool(&mClosed_);
    filer->readBool(&nClosed_);
    if (filer->filerStatus() != Vstl::eOk)
        return filer->filerStatus();
    if (!isMeshType(polyMeshType_) || mSize_ < 2 || nSize_ < 2 || fitRows_ < 0 || fitColumns_ < 0 ||
        fitRows_ > kMaxDensity || fitColumns_ > kMaxDensity ||
        (fitRows_ == 0) != (fitColumns_ == 0)) {
        filer->setFilerStatus(Vstl::eInvalidInput);
        return filer->filerStatus();
    }
    fitPoints_.assign(std::size_t(fitRows_) * std::size_t(fitColumns_), PxGePoint3d::kOrigin);
    for (PxGePoint3d& point : fitPoints_)
        filer->readPoint3d(&point);
    return vertices_->dwgIn(filer);
}

Vstl::ErrorStatus PxDbPolygonMesh::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbPolygonMesh");
    // A fitted mesh closed in M alone gives 16 + 1 + 4 = 21.
    const auto flags =
        static_cast<std::int16_t>(kMeshFlag | (mClosed_ ? kClosedMFlag : 0) |
                                  (nClosed_ ? kClosedNFlag : 0) | (fitRows_ > 0 ? kFittedFlag : 0));
    filer->writeInt16(70, flags);
    filer->writeInt16(71, mSize_);
    filer->writeInt16(72, nSize_);
    filer->writeInt16(73, mDensity_);
    filer->writeInt16(74, nDensity_);
    filer->writeInt16(75, static_cast<std::int16_t>(polyMeshType_));
    filer->writeInt16(76, fitRows_);
    filer->writeInt16(77, fitColumns_);
    for (const PxGePoint3d& point : fitPoints_)
        filer->writePoint3d(kFitPointCode, point);
    for (PxDbObjectId id : vertices_->ids())
        filer->writeObjectId(kVertexCode, id);
    return filer->filerStatus();
}

// Collects everything in locals and assigns the members after all checks have passed, so a
// rejected mesh keeps its former grid, although the base class has already read its part.
Vstl::ErrorStatus PxDbPolygonMesh::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    std::int16_t flags = 0;
    std::int16_t type = 0;
    // Holds groups 71 to 74, then 76 and 77. A group absent from the file keeps the value given
    // here.
    std::int16_t numbers[6] = {2, 2, 6, 6, 0, 0};
    std::vector<PxGePoint3d> fitPoints;
    std::vector<PxDbObjectId> ids;
    const Vstl::ErrorStatus status =
        vstlDxfReadSubclass(filer, "PxDbPolygonMesh", [&](const PxResBuf& item) {
            if (item.restype == 70)
                return vstlDxfIn(item, flags);
            if (item.restype == 75)
                return vstlDxfIn(item, type);
            // Group 75 is the type and was handled above, so the codes after it move down by one:
            // 74 goes to index 3 and 76 to index 4.
            if (item.restype >= 71 && item.restype <= 77)
                return vstlDxfIn(item, numbers[item.restype - (item.restype < 75 ? 71 : 72)]);
            if (item.restype == kFitPointCode)
                return vstlDxfIn(item, fitPoints.emplace_back());
            PxDbObjectId id;
            // A code not handled above, or an id that cannot be read, makes the callback return
            // false.
            if (item.restype != kVertexCode || !vstlDxfIn(item, id))
                return false;
            ids.push_back(id);
            return true;
        });
    if (status != Vstl::eOk)
        return status;
    const bool fitted = (flags & kFittedFlag) != 0;
    // Negative counts are raised to zero before the conversion to size_t, which would turn them
    // into huge numbers. Counts of 4 and 5 need exactly 20 fit points and the fitted flag.
    if ((flags & kMeshFlag) == 0 || !isMeshType(type) || numbers[0] < 2 || numbers[1] < 2 ||
        fitPoints.size() != std::size_t(std::max<std::int16_t>(numbers[4], 0)) *
                                std::size_t(std::max<std::int16_t>(numbers[5], 0)) ||
        fitted != (numbers[4] > 0 && numbers[5] > 0))
        return Vstl::eBadDxfFile;
    // The cast relies on the isMeshType() test above.
    polyMeshType_ = static_cast<PxDb::PolyMeshType>(type);
    mSize_ = numbers[0];
    nSize_ = numbers[1];
    mDensity_ = numbers[2];
    nDensity_ = numbers[3];
    fitRows_ = numbers[4];
    fitColumns_ = numbers[5];
    mClosed_ = (flags & kClosedMFlag) != 0;
    nClosed_ = (flags & kClosedNFlag) != 0;
    fitPoints_ = std::move(fitPoints);
    vertices_->setFiledIds(std::move(ids));
    return Vstl::eOk;
}
