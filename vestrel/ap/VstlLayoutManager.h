// The host's layout manager. A layout switch between paper space layouts hands the name
// "*Paper_Space" and the database's paper space id to the block of the new layout, so the
// paper space of a drawing is always the block of its current paper space layout.
#pragma once

#include "PxDbLayoutManager.h"
#include "PxRxReactorList.h"

#include <string>
#include <vector>

class PxDbLayout;

class VstlLayoutManager : public PxDbLayoutManager {
public:
    PxDbObjectId getActiveLayoutId(const PxDbDatabase* database) const override;
    const char* findActiveLayout(bool allowModel, const PxDbDatabase* database) const override;
    PxDbObjectId getActiveLayoutBTRId(const PxDbDatabase* database) const override;
    Vstl::ErrorStatus setCurrentLayout(const char* name, PxDbDatabase* database) override;
    Vstl::ErrorStatus setCurrentLayoutId(PxDbObjectId layoutId) override;

    PxDbObjectId findLayoutNamed(const char* name, const PxDbDatabase* database) const override;
    bool layoutExists(const char* name, const PxDbDatabase* database) const override;
    int countLayouts(const PxDbDatabase* database) const override;
    Vstl::ErrorStatus getLayoutNames(PxArray<CString>& names,
                                     const PxDbDatabase* database) const override;

    Vstl::ErrorStatus createLayout(const char* newName, PxDbObjectId& layoutId,
                                   PxDbObjectId& blockTableRecId, PxDbDatabase* database) override;
    Vstl::ErrorStatus copyLayout(const char* copyName, const char* newName,
                                 PxDbDatabase* database) override;
    Vstl::ErrorStatus deleteLayout(const char* delName, PxDbDatabase* database) override;
    Vstl::ErrorStatus renameLayout(const char* oldName, const char* newName,
                                   PxDbDatabase* database) override;
    Vstl::ErrorStatus setTabOrder(const char* name, int tabOrder, PxDbDatabase* database) override;
    Vstl::ErrorStatus setPlotStyleTable(const char* name, const char* styleSheet,
                                        PxDbDatabase* database) override;

    void addReactor(PxDbLayoutManagerReactor* reactor) override { reactors_.add(reactor); }
    void removeReactor(PxDbLayoutManagerReactor* reactor) override { reactors_.remove(reactor); }

    // One layout as the manager sees it.
    struct Entry {
        PxDbObjectId id;
        PxDbObjectId block;
        std::string name;
        int tabOrder = 0;
    };
    // Host use after TILEMODE was set directly: the layout it shows now became current.
    void tilemodeChanged(PxDbDatabase* database);
    // Host use after an undo or redo: when the paper space block went with an undone layout,
    // the first paper space layout left provides it again.
    void ensurePaperSpace(PxDbDatabase* database);

    // Every layout of the drawing in tab order (Model first).
    static std::vector<Entry> layoutsOf(const PxDbDatabase* database);

private:
    template <typename Notification> void notify(Notification notification) const {
        reactors_.notify(notification);
    }
    static PxDbDatabase* databaseOr(PxDbDatabase* database);
    static const PxDbDatabase* databaseOr(const PxDbDatabase* database);
    Vstl::ErrorStatus switchTo(PxDbDatabase* database, const Entry& layout);
    Vstl::ErrorStatus makeLayout(PxDbDatabase* database, const char* name, PxDbObjectId& layoutId,
                                 PxDbObjectId& blockId);
    Vstl::ErrorStatus removeLayout(PxDbDatabase* database, const Entry& layout);
    Vstl::ErrorStatus renumberTabs(PxDbDatabase* database, const std::vector<Entry>& order);

    PxRxReactorList<PxDbLayoutManagerReactor> reactors_;
    mutable std::string activeName_;
};

VstlLayoutManager& vstlLayoutManager();
