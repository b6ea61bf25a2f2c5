// A tiled viewport configuration entry ("*Active" is the current one).
#pragma once

class PxDbDxfFiler;

#include "PxDbAbstractViewTableRecord.h"

#include <cstdint>

#define PXDB_VIEWPORT_FIELDS(X)                                                                    \
    X(PxGePoint2d, lowerLeftCorner, setLowerLeftCorner, PxGePoint2d(0.0, 0.0), (true))             \
    X(PxGePoint2d, upperRightCorner, setUpperRightCorner, PxGePoint2d(1.0, 1.0), (true))           \
    X(bool, ucsFollowMode, setUcsFollowMode, false, (true))                                        \
    X(std::uint16_t, circleSides, setCircleSides, 1000, (v >= 1 && v <= 20000))                    \
    X(bool, iconEnabled, setIconEnabled, true, (true))                                             \
    X(bool, iconAtOrigin, setIconAtOrigin, true, (true))                                           \
    X(bool, gridEnabled, setGridEnabled, false, (true))                                            \
    X(PxGePoint2d, gridIncrements, setGridIncrements, PxGePoint2d(0.5, 0.5), (true))               \
    X(bool, snapEnabled, setSnapEnabled, false, (true))                                            \
    X(bool, isometricSnapEnabled, setIsometricSnapEnabled, false, (true))                          \
    X(std::int16_t, snapPair, setSnapPair, 0, (true))                                              \
    X(double, snapAngle, setSnapAngle, 0.0, (true))                                                \
    X(PxGePoint2d, snapBase, setSnapBase, PxGePoint2d(0.0, 0.0), (true))                           \
    X(PxGePoint2d, snapIncrements, setSnapIncrements, PxGePoint2d(0.5, 0.5), (true))               \
    X(bool, isUcsSavedWithViewport, setUcsPerViewport, true, (true))

class PxDbViewportTableRecord : public PxDbAbstractViewTableRecord {
    PXRX_DECLARE_MEMBERS(PxDbViewportTableRecord)

    PXDB_VIEWPORT_FIELDS(PXDB_FIELD_ACCESSORS)

    // Zooms are always fast in this host.
    bool fastZoomsEnabled() const { return true; }

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    // Must read in the order dwgOutFields writes.
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    PXDB_VIEWPORT_FIELDS(PXDB_FIELD_MEMBER)
};
