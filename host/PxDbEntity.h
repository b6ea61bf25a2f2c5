// The base of every entity: the common properties (layer, colour, linetype, linetype scale,
// line weight, plot style, visibility) and the block that owns it.
#pragma once

#include "PxDbCmColor.h"
#include "PxDbObject.h"

class PxDbEntity : public PxDbObject {
    PXRX_DECLARE_MEMBERS(PxDbEntity)

    PxDbEntity();

    // The owning block table record; null when the entity is not in a block.
    PxDbObjectId blockId() const;

    // Names are returned as malloc'd copies the caller releases with pxutDelBuffer.
    char* layer() const;
    PxDbObjectId layerId() const { return layer_; }
    Vstl::ErrorStatus setLayer(const char* layerName, bool doSubents = true);
    Vstl::ErrorStatus setLayer(PxDbObjectId layerId, bool doSubents = true);

    PxCmColor color() const { return color_; }
    std::uint16_t colorIndex() const { return color_.colorIndex(); }
    Vstl::ErrorStatus setColor(const PxCmColor& color, bool doSubents = true);
    Vstl::ErrorStatus setColorIndex(std::uint16_t colorIndex, bool doSubents = true);

    char* linetype() const;
    PxDbObjectId linetypeId() const { return linetype_; }
    Vstl::ErrorStatus setLinetype(const char* linetypeName, bool doSubents = true);
    Vstl::ErrorStatus setLinetype(PxDbObjectId linetypeId, bool doSubents = true);

    double linetypeScale() const { return linetypeScale_; }
    Vstl::ErrorStatus setLinetypeScale(double scale, bool doSubents = true);

    PxDb::LineWeight lineWeight() const { return lineWeight_; }
    Vstl::ErrorStatus setLineWeight(PxDb::LineWeight lineWeight, bool doSubents = true);

    // "ByLayer", "ByBlock", "Normal" or the name of the plot style.
    char* plotStyleName() const;
    PxDb::PlotStyleNameType getPlotStyleNameId(PxDbObjectId& id) const;
    Vstl::ErrorStatus setPlotStyleName(const char* name, bool doSubents = true);
    Vstl::ErrorStatus setPlotStyleName(PxDb::PlotStyleNameType type,
                                       PxDbObjectId id = PxDbObjectId::kNull,
                                       bool doSubents = true);

    PxDb::Visibility visibility() const { return visibility_; }
    Vstl::ErrorStatus setVisibility(PxDb::Visibility visibility, bool doSubents = true);

    // The current layer, colour, linetype, linetype scale, line weight and plot style of the
    // database (the entity's own database when database is null).
    void setDatabaseDefaults(PxDbDatabase* database = nullptr);
    Vstl::ErrorStatus setPropertiesFrom(const PxDbObject* source) override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;

protected:
    void sendModifiedNotifications() override;

private:
    PxDbObjectId layer_;
    PxDbObjectId linetype_;
    PxDbObjectId plotStyle_;
    PxCmColor color_;
    double linetypeScale_ = 1.0;
    PxDb::LineWeight lineWeight_ = PxDb::kLnWtByLayer;
    PxDb::PlotStyleNameType plotStyleType_ = PxDb::kPlotStyleNameByLayer;
    PxDb::Visibility visibility_ = PxDb::kVisible;
};
