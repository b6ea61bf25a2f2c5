// The traits of a recording draw: they hold what the drawable sets and give each recorded
// primitive its snapshot, with by-block colour and line weight resolved to those of the
// enclosing drawable while a nested drawable is drawn.
#pragma once

#include "PxGiDrawableTraits.h"
#include "gi/VstlDisplayList.h"

class VstlRecordingTraits : public PxGiDrawableTraits {
public:
    void setColor(std::uint16_t colorIndex) override;
    void setTrueColor(const PxCmEntityColor& color) override;
    void setLayer(const PxDbObjectId& layerId) override { current_.layerId = layerId; }
    void setLineType(const PxDbObjectId& linetypeId) override { current_.linetypeId = linetypeId; }
    void setSelectionMarker(std::intptr_t marker) override { current_.selectionMarker = marker; }
    void setFillType(PxGiFillType fillType) override { current_.fillType = fillType; }
    void setLineWeight(PxDb::LineWeight lineWeight) override { current_.lineWeight = lineWeight; }
    void setLineTypeScale(double linetypeScale = 1.0) override {
        current_.linetypeScale = linetypeScale;
    }
    void setThickness(double thickness) override { current_.thickness = thickness; }

    std::uint16_t color() const override { return current_.color.colorIndex(); }
    PxCmEntityColor trueColor() const override { return current_.color; }
    PxDbObjectId layerId() const override { return current_.layerId; }
    PxDbObjectId lineTypeId() const override { return current_.linetypeId; }
    PxGiFillType fillType() const override { return current_.fillType; }
    PxDb::LineWeight lineWeight() const override { return current_.lineWeight; }
    double lineTypeScale() const override { return current_.linetypeScale; }
    double thickness() const override { return current_.thickness; }

    void setPlotStyleName(PxDb::PlotStyleNameType type, const PxDbObjectId& id) override;
    void setMaterial(const PxDbObjectId& materialId) override { materialId_ = materialId; }
    bool setTransparency(std::uint8_t alpha) override;
    bool setDrawFlags(std::uint32_t flags) override;
    PxDb::PlotStyleNameType plotStyleNameType() const override { return plotStyleType_; }
    PxDbObjectId plotStyleNameId() const override { return plotStyleId_; }
    PxDbObjectId materialId() const override { return materialId_; }
    std::uint8_t transparency() const override { return current_.alpha; }
    std::uint32_t drawFlags() const override { return drawFlags_; }

    // What a primitive recorded now is drawn with.
    VstlPrimitiveTraits snapshot() const;

    // The state saved around a nested draw: everything the nested drawable may change.
    struct State {
        VstlPrimitiveTraits traits;
        PxDb::PlotStyleNameType plotStyleType;
        PxDbObjectId plotStyleId;
        PxDbObjectId materialId;
        std::uint32_t drawFlags;
        PxCmEntityColor blockColor;
        PxDb::LineWeight blockLineWeight;
        PxDbObjectId blockLinetype;
        bool nested;
    };
    State save() const;
    void restore(const State& state);
    // From now on by-block values resolve to the current ones (the enclosing drawable's).
    void beginNested();
    PxCmEntityColor byBlockColor() const;
    PxDbObjectId byBlockLinetype() const { return nested_ ? blockLinetype_ : PxDbObjectId(); }

private:
    VstlPrimitiveTraits current_;
    PxDb::PlotStyleNameType plotStyleType_ = PxDb::kPlotStyleNameByLayer;
    PxDbObjectId plotStyleId_;
    PxDbObjectId materialId_;
    std::uint32_t drawFlags_ = kNoDrawFlags;
    PxCmEntityColor blockColor_ = PxCmEntityColor(PxCmEntityColor::kByBlock);
    PxDb::LineWeight blockLineWeight_ = PxDb::kLnWtByBlock;
    PxDbObjectId blockLinetype_;
    bool nested_ = false;
};
