// What the host's front ends use of the host beyond host/: the executable's console and
// script front ends, and the windowed front end in its own library. libvestrel.so exports
// the host interface and nothing else, so the front ends reach the session, the drawing view
// and the dialog system through this one object, which the library hands out under a name
// without the internal prefix; its calls are virtual and need no exported name. For example:
//
//     VstlFrontEndServices& host = vestrelFrontEndServices();
//     return host.runSession(frontEnd, options);
#pragma once

#include "PxCmEntityColor.h"
#include "PxDbObjectId.h"
#include "PxGeMatrix3d.h"
#include "PxGePoint3d.h"
#include "PxTypes.h"

#include <string>
#include <string_view>
#include <vector>

class PxDbDatabase;
class VstlDisplayList;
class VstlDragSequence;
class VstlFrontEnd;
class VstlSelectionSets;
struct VstlBitmapResource;
struct VstlHostOptions;
struct VstlOpenMessageBox;
struct VstlPick;
struct VstlView;

class VstlFrontEndServices {
public:
    // The session: brings the host up, runs the command line through the front end and takes
    // the host down again; returns the process exit status.
    virtual int runSession(VstlFrontEnd& frontEnd, const VstlHostOptions& options) = 0;
    // The running host executable's path.
    virtual std::string hostExecutablePath() const = 0;
    // The command names, keywords or options that complete what is typed at the prompt.
    virtual std::vector<std::string> completions(std::string_view prompt,
                                                 std::string_view typed) const = 0;

    // The entities the drawing window shows of the database's current space, in drawing order.
    virtual std::vector<PxDbObjectId> shownEntities(const PxDbDatabase* database) const = 0;
    // The display list of one entity; false when it cannot be opened.
    virtual bool drawEntity(PxDbObjectId id, VstlDisplayList& list) const = 0;
    // What a layout's viewport shows of model space; false for any other entity.
    virtual bool drawViewportContent(PxDbObjectId viewportId, VstlDisplayList& list) const = 0;
    virtual PxCmEntityColor layerColor(const PxDbObjectId& layerId) const = 0;
    // The primitive of the list within the aperture of the point in the XY plane.
    virtual VstlPick hitTest(const VstlDisplayList& list, const PxGePoint3d& point,
                             double aperture) const = 0;
    virtual VstlView& viewOf(const PxDbDatabase* database) const = 0;
    // The selection a command drags with the cursor; null when none is dragged.
    virtual const VstlDragSequence* currentDrag() const = 0;
    virtual PxGeMatrix3d currentUcsToWorld() const = 0;
    virtual VstlSelectionSets& selectionSets() const = 0;

    // The dialog system's windows.
    virtual const std::vector<HWND>& topLevelWindows() const = 0;
    virtual bool isWindow(HWND window) const = 0;
    // The modal dialog on top; null when none is open.
    virtual HWND topModalDialog() const = 0;
    virtual const VstlOpenMessageBox* openMessageBox() const = 0;
    virtual HMENU openPopupMenu() const = 0;
    // A bitmap of the loaded resources by name or number; null when there is none.
    virtual const VstlBitmapResource* findBitmap(const char* name) const = 0;

protected:
    ~VstlFrontEndServices() = default;
};

// The host library's services: the one name libvestrel.so exports beside the host interface.
VstlFrontEndServices& vestrelFrontEndServices();
