/*
 * Runs the worldDraw of picked entities against a recorder whose answers and print switches come
 * from a dialog shown once, before the first pick. Each entity is closed after its pass, before
 * the next prompt.
 */
#include "instruments/KedvoTestWorldDraw.h"

#include "CWnd.h"
#include "PxDbEntity.h"
#include "PxUtPrintf.h"
#include "afxwin.h"
#include "instruments/KedvoGiSubEntityTraits.h"
#include "instruments/KedvoGiWorldDraw.h"
#include "instruments/KedvoUiDlgWorldDraw.h"
#include "util/KedvoTools.h"

namespace {
constexpr const char* kSeparator = "\n\n********************************************************\n";
} // namespace

void kedvoRecordWorldDraw(KedvoGiWorldDraw& worldDraw, PxDbEntity* entity) {
    // The flag is static, so it is saved, switched off only while the starting traits are set, and
    // put back before worldDraw; the entity's own trait calls then print if the user asked for
    // them.
    const bool showTraits = KedvoGiWorldDraw::showSubEntityTraitsCalls;
    KedvoGiWorldDraw::showSubEntityTraitsCalls = false;
    KedvoGiSubEntityTraits& traits = worldDraw.traits();
    traits.setLayer(entity->layerId());
    traits.setColor(entity->colorIndex());
    traits.setLineType(entity->linetypeId());
    KedvoGiWorldDraw::showSubEntityTraitsCalls = showTraits;
    if (!entity->worldDraw(&worldDraw))
        pxutPrintf("\nDo viewportDraw()...");
}

void kedvoTestWorldDraw() {
    KedvoGiWorldDraw worldDraw;
    KedvoUiDlgWorldDraw dialog(&worldDraw, pxedGetVstlDwgView());
    if (dialog.DoModal() != IDOK)
        return;
    while (PxDbEntity* entity = KedvoTools::selectEntity("\nSelect entity to test worldDraw(): ")) {
        kedvoRecordWorldDraw(worldDraw, entity);
        entity->close();
        pxutPrintf("%s", kSeparator);
    }
}
