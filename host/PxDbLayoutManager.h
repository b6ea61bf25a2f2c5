// The layouts of a drawing: the current one, and making, copying, renaming, reordering and
// deleting them, with reactors told of each change. The host application services hold the
// one manager; every call works on the given database, or on the working database when none
// is given.
#pragma once

#include "CString.h"
#include "PxArray.h"
#include "PxDbObjectId.h"
#include "PxRxObject.h"
#include "PxStatus.h"

class PxDbDatabase;

class PxDbLayoutManagerReactor : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxDbLayoutManagerReactor)

    virtual void layoutCreated(const char* newLayoutName, const PxDbObjectId& layoutId);
    virtual void layoutToBeRemoved(const char* layoutName, const PxDbObjectId& layoutId);
    virtual void layoutRemoved(const char* layoutName, const PxDbObjectId& layoutId);
    virtual void abortLayoutRemoved(const char* layoutName, const PxDbObjectId& layoutId);
    virtual void layoutToBeCopied(const char* layoutName, const PxDbObjectId& oldLayoutId);
    virtual void layoutCopied(const char* oldLayoutName, const PxDbObjectId& oldLayoutId,
                              const char* newLayoutName, const PxDbObjectId& newLayoutId);
    virtual void abortLayoutCopied(const char* layoutName, const PxDbObjectId& layoutId);
    virtual void layoutToBeRenamed(const char* oldName, const char* newName,
                                   const PxDbObjectId& layoutId);
    virtual void layoutRenamed(const char* oldName, const char* newName,
                               const PxDbObjectId& layoutId);
    virtual void abortLayoutRename(const char* oldName, const char* newName,
                                   const PxDbObjectId& layoutId);
    virtual void layoutSwitched(const char* newLayoutName, const PxDbObjectId& newLayoutId);
    virtual void plotStyleTableChanged(const char* newTableName, const PxDbObjectId& layoutId);
    virtual void layoutsReordered();
    // The layout tabs should be drawn again.
    virtual void refreshLayoutTabs();
};

class PxDbLayoutManager : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxDbLayoutManager)

    // The layout the drawing shows: "Model" while TILEMODE is on, else the paper space
    // layout. Null (or an empty name) when the drawing has no such layout.
    virtual PxDbObjectId getActiveLayoutId(const PxDbDatabase* database = nullptr) const = 0;
    virtual const char* findActiveLayout(bool allowModel,
                                         const PxDbDatabase* database = nullptr) const = 0;
    // The block the active layout shows.
    virtual PxDbObjectId getActiveLayoutBTRId(const PxDbDatabase* database = nullptr) const = 0;
    // Makes the layout current (case does not matter); eLayoutNotFound for an unknown name.
    virtual Vstl::ErrorStatus setCurrentLayout(const char* name,
                                               PxDbDatabase* database = nullptr) = 0;
    virtual Vstl::ErrorStatus setCurrentLayoutId(PxDbObjectId layoutId) = 0;

    // The layout of a name, case not mattering; null when there is none.
    virtual PxDbObjectId findLayoutNamed(const char* name,
                                         const PxDbDatabase* database = nullptr) const = 0;
    virtual bool layoutExists(const char* name, const PxDbDatabase* database = nullptr) const = 0;
    // Model space counts as a layout.
    virtual int countLayouts(const PxDbDatabase* database = nullptr) const = 0;
    // The names in tab order.
    virtual Vstl::ErrorStatus getLayoutNames(PxArray<CString>& names,
                                             const PxDbDatabase* database = nullptr) const = 0;

    // A new paper space layout after the others, with a block of its own. eInvalidLayout for
    // an empty or invalid name, eDuplicateKey for a name in use.
    virtual Vstl::ErrorStatus createLayout(const char* newName, PxDbObjectId& layoutId,
                                           PxDbObjectId& blockTableRecId,
                                           PxDbDatabase* database = nullptr) = 0;
    // A copy of a layout with its settings and its paper space entities. The model layout
    // cannot be copied (eInvalidLayout).
    virtual Vstl::ErrorStatus copyLayout(const char* copyName, const char* newName,
                                         PxDbDatabase* database = nullptr) = 0;
    // The model layout and the last paper space layout cannot be deleted (eInvalidLayout);
    // deleting the current layout makes the next one current first.
    virtual Vstl::ErrorStatus deleteLayout(const char* delName,
                                           PxDbDatabase* database = nullptr) = 0;
    // The model layout cannot be renamed (eInvalidLayout).
    virtual Vstl::ErrorStatus renameLayout(const char* oldName, const char* newName,
                                           PxDbDatabase* database = nullptr) = 0;
    // Moves a paper space layout to a tab position (1 = first after Model).
    virtual Vstl::ErrorStatus setTabOrder(const char* name, int tabOrder,
                                          PxDbDatabase* database = nullptr) = 0;
    // The plot style table the layout's plot settings use.
    virtual Vstl::ErrorStatus setPlotStyleTable(const char* name, const char* styleSheet,
                                                PxDbDatabase* database = nullptr) = 0;

    virtual void addReactor(PxDbLayoutManagerReactor* reactor) = 0;
    virtual void removeReactor(PxDbLayoutManagerReactor* reactor) = 0;
};
