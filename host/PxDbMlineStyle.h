// A multiline style: the parallel elements of a multiline and how its ends look.
#pragma once

// Keeps the look that multilines share: a list of parallel elements, each with an offset, colour
// and linetype, plus a fill and two end angles. A multiline refers to its style by object id and
// reports its per-element parameters in this list's order, so an element's index has meaning
// outside this class.
class PxDbDxfFiler;

#include "CString.h"
#include "PxDbCmColor.h"
#include "PxDbObject.h"

#include <vector>

class PxDbMlineStyle : public PxDbObject {
    PXRX_DECLARE_MEMBERS(PxDbMlineStyle)

    // The standard style: two elements at +0.5 and -0.5.
    void initMlineStyle();

    const char* name() const;
    Vstl::ErrorStatus setName(const char* name);
    const char* description() const;
    Vstl::ErrorStatus setDescription(const char* description);
    PxCmColor fillColor() const;
    Vstl::ErrorStatus setFillColor(const PxCmColor& color);
    bool filled() const;
    Vstl::ErrorStatus setFilled(bool filled);
    double startAngle() const;
    Vstl::ErrorStatus setStartAngle(double angle);
    double endAngle() const;
    Vstl::ErrorStatus setEndAngle(double angle);

    int numElements() const;
    // Elements are kept ordered by offset, largest first; returns the element's index.
    Vstl::ErrorStatus addElement(int& index, double offset, const PxCmColor& color,
                                 PxDbObjectId linetypeId);
    Vstl::ErrorStatus getElementAt(int index, double& offset, PxCmColor& color,
                                   PxDbObjectId& linetypeId) const;
    // Later elements move down one index, so a loop that removes several should run from the last
    // to the first.
    Vstl::ErrorStatus removeElementAt(int index);

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    struct Element {
        double offset = 0.0;
        PxCmColor color;
        PxDbObjectId linetype;
    };
    CString name_;
    CString description_;
    PxCmColor fillColor_;
    bool filled_ = false;
    // This is pi/2, so angles are in radians and default to 90 degrees.
    double startAngle_ = 1.5707963267948966;
    double endAngle_ = 1.5707963267948966;
    // Sorted by falling offset: adding 0.0 between 0.5 and -0.5 gives it index 1 and moves -0.5 to
    // 2.
    std::vector<Element> elements_;
};
