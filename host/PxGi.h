// Enumerations of the host's graphics interfaces.
#pragma once

#include <cstdint>

// Why the host asks a drawable to draw itself.
enum PxGiRegenType {
    kPxGiRegenTypeInvalid = 0,
    kPxGiStandardDisplay = 2,
    kPxGiHideOrShadeCommand = 3,
    kPxGiRenderCommand = 4,
    // Drawing for a file of the older format, where custom objects become plain graphics.
    kPxGiSaveWorldDrawForLegacy = 5,
    // Drawing for the proxy graphics kept with an object whose class may be missing later.
    kPxGiSaveWorldDrawForProxy = 6,
};

// The kind of curve a deviation (maximum chord height) is asked for.
enum PxGiDeviationType {
    kPxGiMaxDevForCircle = 0,
    kPxGiMaxDevForCurve = 1,
    kPxGiMaxDevForBoundary = 2,
    kPxGiMaxDevForIsoline = 3,
    kPxGiMaxDevForFacet = 4,
};

// How an arc is closed: not at all, through its centre, or by its chord.
enum PxGiArcType {
    kPxGiArcSimple = 0,
    kPxGiArcSector = 1,
    kPxGiArcChord = 2,
};

enum PxGiFillType {
    kPxGiFillAlways = 1,
    kPxGiFillNever = 2,
};

// Visibility of a mesh or shell edge.
enum PxGiVisibility : std::uint8_t {
    kPxGiInvisible = 0,
    kPxGiVisible = 1,
    // Shown only where the edge is on the outline of the surface as seen.
    kPxGiSilhouette = 2,
};

// Orientation of the vertices of mesh and shell faces, for their normals.
enum PxGiOrientationType {
    kPxGiCounterClockwise = -1,
    kPxGiNoOrientation = 0,
    kPxGiClockwise = 1,
};

// What the transforms pushed by pushPositionTransform, pushScaleTransform and
// pushOrientationTransform keep fixed. The host's recording draws (for extents, picking and
// export) draw for no particular screen: every behaviour acts as the world one there.
enum PxGiPositionTransformBehavior {
    kPxGiWorldPosition = 0,
    kPxGiViewportPosition = 1,
    kPxGiScreenPosition = 2,
};

enum PxGiScaleTransformBehavior {
    kPxGiWorldScale = 0,
    kPxGiViewportScale = 1,
    kPxGiScreenScale = 2,
};

enum PxGiOrientationTransformBehavior {
    kPxGiWorldOrientation = 0,
    kPxGiScreenOrientation = 1,
    // The geometry's Z axis is turned towards the viewer.
    kPxGiZAxisOrientation = 2,
};

// How the transparent pixels of an image are shown.
enum PxGiTransparencyMode {
    kPxGiTransparencyOff = 0,
    // Pixels with alpha 0 are not drawn, all others are opaque.
    kPxGiTransparency1Bit = 1,
    kPxGiTransparency8Bit = 2,
};
