// The demonstration custom entity: three nested wedges in a unit square with a label beside
// them, placed by its base's placement and sized by a scale. Its style gives the label, the
// label's text style and whether the wedges are filled; an arbitrary reference to another
// entity is drawn as a red line and follows the logo when it is copied.
#pragma once

#include "PxGeScale3d.h"
#include "dbclasses/KedvoDbEntity.h"

class KedvoDbVemtaLogoStyle;
class PxDbMText;
class PxGiCommonDraw;

class KedvoDbVemtaLogo : public KedvoDbEntity {
    PXRX_DECLARE_MEMBERS(KedvoDbVemtaLogo)

    KedvoDbVemtaLogo() = default;
    ~KedvoDbVemtaLogo() override;

    const PxGeScale3d& scale() const;
    Vstl::ErrorStatus setScale(const PxGeScale3d& scale);
    PxDbObjectId styleId() const;
    // A null id is refused with eNullObjectId.
    Vstl::ErrorStatus setStyleId(PxDbObjectId styleId);
    PxDbObjectId arbitraryReferenceId() const;
    // A null id is refused with eNullObjectId, the logo's own id with eSelfReference.
    Vstl::ErrorStatus setArbitraryReferenceId(PxDbObjectId referenceId);

    // The drawing steps, all given the world or viewport draw.
    virtual Vstl::ErrorStatus drawLogo(PxGiCommonDraw* draw);
    virtual void drawPiece(PxGiCommonDraw* draw, const PxGePoint3d points[5],
                           const KedvoDbVemtaLogoStyle* style);
    virtual void drawBody(PxGiCommonDraw* draw, const KedvoDbVemtaLogoStyle* style);
    virtual void drawLabel(PxGiCommonDraw* draw, const KedvoDbVemtaLogoStyle* style);
    virtual void drawBorder(PxGiCommonDraw* draw);
    virtual Vstl::ErrorStatus drawReferenceLine(PxGiCommonDraw* draw);
    // The point of the entity the reference line ends at.
    virtual void getReferencePoint(const PxDbEntity* entity, PxGePoint3d& point) const;

    void subSetDatabaseDefaults(PxDbDatabase* database) override;
    bool worldDraw(PxGiWorldDraw* worldDraw) override;
    void viewportDraw(PxGiViewportDraw* viewportDraw) override;
    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    void list() const override;

    Vstl::ErrorStatus verifyReferences(int& errorCount, bool fix) override;
    void getCloneReferences(PxDb::DeepCloneType context, PxDbObjectIdArray& ids,
                            PxIntArray& kinds) const override;

    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;

private:
    PxDbObjectId m_styleId;
    PxDbObjectId m_arbitraryReferenceId;
    PxGeScale3d m_scale{1.0, 1.0, 1.0};
    PxDbMText* m_labelText = nullptr;
};
