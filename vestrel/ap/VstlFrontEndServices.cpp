/*
 * Implements the front ends' interface by passing each call on to the host's own functions and
 * classes. The object holds no state: a session lives in a local host object, and the rest is
 * looked up through the functions called. Callers reach it through vestrelFrontEndServices() and
 * see only the abstract type.
 */
#include "ap/VstlFrontEndServices.h"

#include "ap/VstlHost.h"
#include "ed/VstlCompletion.h"
#include "ed/VstlCurrentSpace.h"
#include "ed/VstlDragSequence.h"
#include "ed/VstlPicker.h"
#include "ed/VstlSelectionSets.h"
#include "ed/VstlUcs.h"
#include "ed/VstlView.h"
#include "ed/VstlViewportContent.h"
#include "gi/VstlHitTest.h"
#include "gi/VstlLayerColor.h"
#include "ui/PxWindowHandle.h"
#include "ui/VstlDialogSystem.h"
#include "ui/VstlResourceTypes.h"
#include "ui/VstlResources.h"

namespace {

// Kept local to this file so that front ends depend on the virtual interface alone.
class HostServices final : public VstlFrontEndServices {
public:
    int runSession(VstlFrontEnd& frontEnd, const VstlHostOptions& options) override {
        // The host exists for this one call: it is destroyed after run() has produced the exit
        // status, before the caller gets it. The front end and options must outlive the call.
        VstlHost host(frontEnd, options);
        return host.run();
    }
    std::string hostExecutablePath() const override { return vstlHostExecutablePath(); }
    std::vector<std::string> completions(std::string_view prompt,
                                         std::string_view typed) const override {
        return vstlCompletions(prompt, typed);
    }

    std::vector<PxDbObjectId> shownEntities(const PxDbDatabase* database) const override {
        // A picker is made for each call from the database's current space, so a change of space
        // shows at the next call.
        return VstlPicker(vstlCurrentSpaceId(database)).shown();
    }
    bool drawEntity(PxDbObjectId id, VstlDisplayList& list) const override {
        return VstlPicker::draw(id, list);
    }
    bool drawViewportContent(PxDbObjectId viewportId, VstlDisplayList& list) const override {
        return vstlDrawViewportContent(viewportId, list);
    }
    PxCmEntityColor layerColor(const PxDbObjectId& layerId) const override {
        return vstlLayerColor(layerId);
    }
    VstlPick hitTest(const VstlDisplayList& list, const PxGePoint3d& point,
                     double aperture) const override {
        return vstlHitTest(list, point, aperture);
    }
    VstlView& viewOf(const PxDbDatabase* database) const override { return vstlViewOf(database); }
    const VstlDragSequence* currentDrag() const override { return VstlDragSequence::current(); }
    PxGeMatrix3d currentUcsToWorld() const override { return vstlCurrentUcsToWorld(); }
    VstlSelectionSets& selectionSets() const override { return vstlSelectionSets(); }

    const std::vector<HWND>& topLevelWindows() const override { return vstlTopLevelWindows(); }
    bool isWindow(HWND window) const override { return vstlIsWindow(window); }
    HWND topModalDialog() const override { return vstlTopModalDialog(); }
    const VstlOpenMessageBox* openMessageBox() const override { return vstlOpenMessageBox(); }
    HMENU openPopupMenu() const override { return vstlOpenPopupMenu(); }
    const VstlBitmapResource* findBitmap(const char* name) const override {
        // The name is first turned into a resource id, the form the lookup takes.
        return vstlFindBitmap(VstlResourceId::fromName(name));
    }
};

} // namespace

VstlFrontEndServices& vestrelFrontEndServices() {
    // Made on the first call and shared by all callers, who must not delete it; the interface's
    // protected destructor prevents that.
    static HostServices services;
    return services;
}
