/*
 * Holds the attributes a drawable sets and resolves by-block values when a primitive takes its
 * snapshot. Around a nested draw the order is save(), beginNested(), the draw itself, then
 * restore(); beginNested() overwrites the block values, so a state saved after it could not bring
 * the outer ones back.
 */
#include "gi/VstlRecordingTraits.h"

void VstlRecordingTraits::setColor(std::uint16_t colorIndex) {
    PxCmEntityColor color;
    // The index goes into a local colour first, so one that is refused leaves the current colour
    // as it was.
    if (color.setColorIndex(colorIndex))
        current_.color = color;
}

void VstlRecordingTraits::setTrueColor(const PxCmEntityColor& color) {
    current_.color = color;
}

void VstlRecordingTraits::setPlotStyleName(PxDb::PlotStyleNameType type, const PxDbObjectId& id) {
    plotStyleType_ = type;
    plotStyleId_ = id;
}

bool VstlRecordingTraits::setTransparency(std::uint8_t alpha) {
    current_.alpha = alpha;
    return true;
}

bool VstlRecordingTraits::setDrawFlags(std::uint32_t flags) {
    // Kept outside current_, so the flags are not part of a snapshot.
    drawFlags_ = flags;
    return true;
}

VstlPrimitiveTraits VstlRecordingTraits::snapshot() const {
    VstlPrimitiveTraits traits = current_;
    // At the top level there is no enclosing drawable, so by-block values pass through unresolved.
    if (!nested_)
        return traits;
    if (traits.color.isByBlock())
        traits.color = blockColor_;
    if (traits.lineWeight == PxDb::kLnWtByBlock)
        traits.lineWeight = blockLineWeight_;
    return traits;
}

VstlRecordingTraits::State VstlRecordingTraits::save() const {
    // The values fill State in the order its fields are declared; a new field needs its place here
    // and a line in restore().
    return {current_,    plotStyleType_,   plotStyleId_,   materialId_, drawFlags_,
            blockColor_, blockLineWeight_, blockLinetype_, nested_};
}

void VstlRecordingTraits::restore(const State& state) {
    current_ = state.traits;
    plotStyleType_ = state.plotStyleType;
    plotStyleId_ = state.plotStyleId;
    materialId_ = state.materialId;
    drawFlags_ = state.drawFlags;
    blockColor_ = state.blockColor;
    blockLineWeight_ = state.blockLineWeight;
    blockLinetype_ = state.blockLinetype;
    nested_ = state.nested;
}

// Leaves current_ alone, so the nested drawable starts with the traits of the enclosing one.
void VstlRecordingTraits::beginNested() {
    // A by-block value inside a by-block drawable resolves further out.
    const VstlPrimitiveTraits outer = snapshot();
    // The snapshot must be taken before this overwrites the block colour. If the outermost
    // drawable is red and the one inside it is by-block, the snapshot is red, and a third level
    // set to by-block also comes out red.
    blockColor_ = outer.color;
    blockLineWeight_ = outer.lineWeight;
    blockLinetype_ = outer.linetypeId;
    nested_ = true;
}

PxCmEntityColor VstlRecordingTraits::byBlockColor() const {
    // Outside a nested draw the answer is by-block itself, leaving the choice to the caller.
    return nested_ ? blockColor_ : PxCmEntityColor(PxCmEntityColor::kByBlock);
}
