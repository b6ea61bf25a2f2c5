// Layer and spatial filters.
#include "PxDbFilter.h"

#include "PxDbDwgFiler.h"
#include "PxRxClass.h"

#include "db/VstlDxfOwnFields.h"
#include <algorithm>
#include <strings.h>

PXRX_NO_CONS_DEFINE_MEMBERS(PxDbFilter, PxDbObject)
PXRX_DXF_DEFINE_MEMBERS(PxDbLayerFilter, PxDbFilter, PxDb::kDwgCurrent, 0, 0, "LAYER_FILTER",
                        nullptr)
PXRX_DXF_DEFINE_MEMBERS(PxDbSpatialFilter, PxDbFilter, PxDb::kDwgCurrent, 0, 0, "SPATIAL_FILTER",
                        nullptr)

Vstl::ErrorStatus PxDbLayerFilter::add(const char* layerName) {
    // Names are checked before write access is requested, so a refused name changes nothing.
    if (layerName == nullptr || *layerName == '\0')
        return Vstl::eInvalidInput;
    // Comparison ignores case, so with "Walls" listed, adding "WALLS" returns eDuplicateKey.
    const bool listed = std::any_of(layers_.begin(), layers_.end(), [&](const CString& name) {
        return strcasecmp(name.GetString(), layerName) == 0;
    });
    if (listed)
        return Vstl::eDuplicateKey;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    layers_.emplace_back(layerName);
    return Vstl::eOk;
}

// Matches without regard to case, as add does. A null name matches no entry and therefore ends as
// eKeyNotFound, the same answer as for an unlisted layer.
Vstl::ErrorStatus PxDbLayerFilter::remove(const char* layerName) {
    auto found = std::find_if(layers_.begin(), layers_.end(), [&](const CString& name) {
        return layerName != nullptr && strcasecmp(name.GetString(), layerName) == 0;
    });
    if (found == layers_.end())
        return Vstl::eKeyNotFound;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    layers_.erase(found);
    return Vstl::eOk;
}

// The pointer belongs to the stored string, so copy the text if it must outlive a change to the
// list. An index outside 0 to layerCount() - 1 gives null.
const char* PxDbLayerFilter::getAt(int index) const {
    if (index < 0 || index >= layerCount())
        return nullptr;
    return layers_[static_cast<std::size_t>(index)].GetString();
}

int PxDbLayerFilter::layerCount() const {
    return static_cast<int>(layers_.size());
}

// Base fields go first, then the count, then the names. dwgInFields relies on this exact order, so
// change both together.
Vstl::ErrorStatus PxDbLayerFilter::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbFilter::dwgOutFields(filer);
    filer->writeInt32(layerCount());
    for (const CString& name : layers_)
        filer->writeString(name);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbLayerFilter::dwgInFields(PxDbDwgFiler* filer) {
    PxDbFilter::dwgInFields(filer);
    std::int32_t count = 0;
    filer->readInt32(&count);
    layers_.clear();
    // The status is tested before each name, so a count larger than the data stops at the first
    // failed read instead of running on. A negative count leaves the list empty.
    for (std::int32_t i = 0; i < count && filer->filerStatus() == Vstl::eOk; ++i) {
        CString name;
        filer->readString(name);
        layers_.push_back(name);
    }
    return filer->filerStatus();
}

// Replaces the whole definition at once, or nothing if a check fails. Two points are the fewest
// accepted, and the normal must have a direction because it is scaled to unit length below.
Vstl::ErrorStatus PxDbSpatialFilter::setDefinition(const PxArray<PxGePoint2d>& points,
                                                   const PxGeVector3d& normal, double elevation,
                                                   double frontClip, double backClip,
                                                   bool enabled) {
    if (points.length() < 2 || normal.isZeroLength())
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    points_ = points;
    // A normal of (0, 0, 5) is stored as (0, 0, 1), so getDefinition may return a different length
    // from the one passed in.
    normal_ = normal.normal();
    elevation_ = elevation;
    frontClip_ = frontClip;
    backClip_ = backClip;
    enabled_ = enabled;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbSpatialFilter::getDefinition(PxArray<PxGePoint2d>& points,
                                                   PxGeVector3d& normal, double& elevation,
                                                   double& frontClip, double& backClip,
                                                   bool& enabled) const {
    points = points_;
    normal = normal_;
    elevation = elevation_;
    frontClip = frontClip_;
    backClip = backClip_;
    enabled = enabled_;
    return Vstl::eOk;
}

bool PxDbSpatialFilter::isEnabled() const {
    return enabled_;
}

// The point count precedes the points so the reader knows where they end and the normal begins;
// the remaining values have no markers and are identified by position alone.
Vstl::ErrorStatus PxDbSpatialFilter::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbFilter::dwgOutFields(filer);
    filer->writeInt32(points_.length());
    for (const PxGePoint2d& point : points_)
        filer->writePoint2d(point);
    filer->writeVector3d(normal_);
    filer->writeDouble(elevation_);
    filer->writeDouble(frontClip_);
    filer->writeDouble(backClip_);
    filer->writeBool(enabled_);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbSpatialFilter::dwgInFields(PxDbDwgFiler* filer) {
    PxDbFilter::dwgInFields(filer);
    std::int32_t count = 0;
    filer->readInt32(&count);
    // Old points are dropped first, so reading into a filter already in use replaces its boundary
    // rather than extending it.
    points_.removeAll();
    for (std::int32_t i = 0; i < count && filer->filerStatus() == Vstl::eOk; ++i) {
        PxGePoint2d point;
        filer->readPoint2d(&point);
        points_.append(point);
    }
    // These reads run even after the loop has stopped on an error, so the returned status decides
    // whether the definition can be used.
    filer->readVector3d(&normal_);
    filer->readDouble(&elevation_);
    filer->readDouble(&frontClip_);
    filer->readDouble(&backClip_);
    filer->readBool(&enabled_);
    return filer->filerStatus();
}

VSTL_DXF_FIELDS_FROM_DWG(PxDbLayerFilter, PxDbFilter)

VSTL_DXF_FIELDS_FROM_DWG(PxDbSpatialFilter, PxDbFilter)
