// The sections of feature control frames, images and OLE frames.
#include "inspect/KedvoUiTdcDbObjectBase.h"

#include "PxDbFcf.h"
#include "PxDbFrame.h"
#include "PxDbImage.h"
#include "PxDbOle2Frame.h"
#include "PxDbOleFrame.h"
#include "PxResBuf.h"
#include "inspect/KedvoClassCast.h"

// Lists feature control frames in detail, while images and OLE frames get little more than a
// header naming their class. The PxDbFrame overload writes its header and then looks for one of
// the two OLE classes; a frame that is neither ends there.
void KedvoUiTdcDbObjectBase::addClassSection(PxDbFcf* frame) {
    addSectionHeader("PxDbFcf");
    addPointRow("Location", frame->location());
    addSymbolNameRow("Dimstyle", frame->dimensionStyle());
    PxGePoint3dArray corners;
    frame->getBoundingPoints(corners);
    // The loop follows the array length, so an array left empty adds no rows. Labels count from 1:
    // corner 0 is shown as number 1.
    for (int i = 0; i < corners.length(); ++i)
        addNumberedPointRow("Bouding Pt #%2d", i + 1, corners[i]);
    addPointRow("Direction", frame->direction());
    addPointRow("Normal", frame->normal());
    // A null text skips both the row and the release; otherwise the buffer is freed after its row
    // is added.
    if (char* text = frame->text(-1); text != nullptr) {
        addFieldValue("Text", text, true);
        pxutDelBuffer(text);
    }
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbFrame* frame) {
    addSectionHeader("PxDbFrame");
    if (auto* ole = kedvoKindOf<PxDbOleFrame>(frame))
        addClassSection(ole);
    else if (auto* ole2 = kedvoKindOf<PxDbOle2Frame>(frame))
        addClassSection(ole2);
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbOleFrame*) {
    addSectionHeader("PxDbOleFrame");
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbOle2Frame*) {
    addSectionHeader("PxDbOle2Frame");
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbImage*) {
    addSectionHeader("PxDbImage");
}
