// Sub-entity traits that keep what an entity sets and print each setting on the command
// line; the getters answer what was set, silently.
#pragma once

#include "CString.h"
#include "PxGiSubEntityTraits.h"

// Remembers the traits an entity sets and gives them back, so that an entity which reads a trait,
// changes it and later restores it sees consistent values. Setters that matter are defined in the
// source file, where they store and print; the getters are inline and only read the fields.
// Settings outside this set are accepted and dropped, and their getters answer fixed values.
// Nothing resets the fields between entities, so values persist until they are set again.
class KedvoGiSubEntityTraits : public PxGiSubEntityTraits {
    PXRX_DECLARE_MEMBERS(KedvoGiSubEntityTraits)

    KedvoGiSubEntityTraits() = default;
    ~KedvoGiSubEntityTraits() override;

    // The index and the true color live in separate fields and neither setter touches the other,
    // so after setColor(1) trueColor() still answers its earlier value.
    void setColor(std::uint16_t colorIndex) override;
    void setTrueColor(const PxCmEntityColor& color) override;
    void setLayer(const PxDbObjectId& layerId) override;
    void setLineType(const PxDbObjectId& linetypeId) override;
    void setSelectionMarker(std::intptr_t marker) override;
    void setFillType(PxGiFillType fillType) override;
    void setLineWeight(PxDb::LineWeight lineWeight) override;
    void setLineTypeScale(double linetypeScale = 1.0) override;
    void setThickness(double thickness) override;

    std::uint16_t color() const override { return m_colorIndex; }
    PxCmEntityColor trueColor() const override { return m_trueColor; }
    PxDbObjectId layerId() const override { return m_layerId; }
    PxDbObjectId lineTypeId() const override { return m_linetypeId; }
    PxGiFillType fillType() const override { return m_fillType; }
    PxDb::LineWeight lineWeight() const override { return m_lineWeight; }
    double lineTypeScale() const override { return m_linetypeScale; }
    double thickness() const override { return m_thickness; }

    // Not recorded: these settings are ignored.
    void setPlotStyleName(PxDb::PlotStyleNameType, const PxDbObjectId&) override {}
    void setMaterial(const PxDbObjectId&) override {}
    // True reports the value as accepted, although transparency() goes on answering 0.
    bool setTransparency(std::uint8_t) override { return true; }
    bool setDrawFlags(std::uint32_t) override { return true; }
    PxDb::PlotStyleNameType plotStyleNameType() const override {
        // Stays by-layer whatever was passed to setPlotStyleName, which keeps nothing.
        return PxDb::kPlotStyleNameByLayer;
    }
    PxDbObjectId plotStyleNameId() const override { return PxDbObjectId::kNull; }
    PxDbObjectId materialId() const override { return PxDbObjectId::kNull; }
    std::uint8_t transparency() const override { return 0; }
    std::uint32_t drawFlags() const override { return kNoDrawFlags; }

private:
    // Prints "--> <message>" when traits calls are shown.
    static void printCall(const CString& message);

    // Until an entity sets its own, color and line weight answer by-layer.
    std::uint16_t m_colorIndex = PxCmEntityColor::kIndexByLayer;
    PxCmEntityColor m_trueColor;
    PxDbObjectId m_layerId;
    PxDbObjectId m_linetypeId;
    PxDb::LineWeight m_lineWeight = PxDb::kLnWtByLayer;
    PxGiFillType m_fillType = kPxGiFillNever;
    double m_thickness = 0.0;
    // A scale of 1.0 is neutral, and matches the default argument of setLineTypeScale.
    double m_linetypeScale = 1.0;
};
