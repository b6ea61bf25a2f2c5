// A world draw that draws nothing: it answers an entity's questions from its settings and
// prints one command-line line for every call the entity makes on it, its traits and its
// geometry, optionally followed by one line per parameter value.
#pragma once

#include "PxGiWorldDraw.h"

#include <memory>

class KedvoGiContext;
class KedvoGiSubEntityTraits;
class KedvoGiWorldGeometry;

class KedvoGiWorldDraw : public PxGiWorldDraw {
    PXRX_DECLARE_MEMBERS(KedvoGiWorldDraw)

    KedvoGiWorldDraw();
    ~KedvoGiWorldDraw() override;
    KedvoGiWorldDraw(const KedvoGiWorldDraw&) = delete;
    KedvoGiWorldDraw& operator=(const KedvoGiWorldDraw&) = delete;

    PxGiRegenType regenType() const override;
    bool regenAbort() const override;
    PxGiSubEntityTraits& subEntityTraits() const override;
    PxGiGeometry* rawGeometry() const override;
    bool isDragging() const override;
    double deviation(PxGiDeviationType deviationType,
                     const PxGePoint3d& samplePoint) const override;
    std::uint32_t numberOfIsolines() const override;
    PxGiContext* context() override;
    PxGiDrawable* parentDrawable() const override { return nullptr; }
    PxGiWorldGeometry& geometry() const override;

    // The settings the entity is answered with.
    void setRegenType(PxGiRegenType regenType) { m_regenType = regenType; }
    void setDeviation(double deviation) { m_deviation = deviation; }
    void setNumberOfIsolines(int isolines) { m_numIsolines = isolines; }
    void setIsDragging(bool isDragging) { m_isDragging = isDragging; }

    // The traits object itself, for setting it up without a recorded query.
    KedvoGiSubEntityTraits& traits() const { return *m_traits; }

    // Which lines are printed; shared by every recorder and kept for the life of the module.
    static inline bool showWorldDrawCalls = false;
    static inline bool showWorldGeometryCalls = true;
    static inline bool showSubEntityTraitsCalls = true;
    static inline bool showParameterValues = false;

    // "\n<group padded to 15> : <text> ", the line of one call.
    static void printCall(const char* group, const char* text);
    // "\n  <label padded to 13> : <value> ", printed only while parameter values are shown.
    static void printParameter(const char* label, const char* value);

private:
    void printCall(const char* text) const;

    std::unique_ptr<KedvoGiWorldGeometry> m_geometry;
    std::unique_ptr<KedvoGiSubEntityTraits> m_traits;
    std::unique_ptr<KedvoGiContext> m_context;
    PxGiRegenType m_regenType = kPxGiStandardDisplay;
    double m_deviation = 0.5;
    int m_numIsolines = 16;
    bool m_isDragging = false;
};
