// Monitor of the layout manager: layouts made, removed, copied, renamed, switched and
// reordered.
#pragma once

#include "PxDbLayoutManager.h"

// Removal, copying and renaming each have a to-be, a done and an abort callback, while the other
// notifications have a single one. The class adds no state of its own.
class KedvoLayoutManagerReactor : public PxDbLayoutManagerReactor {
    // No access specifier follows the macro, so the members below get whatever access the macro
    // leaves in force.
    PXRX_DECLARE_MEMBERS(KedvoLayoutManagerReactor)

    // Attached to the layout manager by its creator; the destructor detaches it.
    KedvoLayoutManagerReactor() = default;
    ~KedvoLayoutManagerReactor() override;
    // A copy would not have been attached by anyone, yet its destructor would still try to detach
    // it.
    KedvoLayoutManagerReactor(const KedvoLayoutManagerReactor&) = delete;
    KedvoLayoutManagerReactor& operator=(const KedvoLayoutManagerReactor&) = delete;

    void layoutCreated(const char* newLayoutName, const PxDbObjectId& layoutId) override;
    void layoutToBeRemoved(const char* layoutName, const PxDbObjectId& layoutId) override;
    void layoutRemoved(const char* layoutName, const PxDbObjectId& layoutId) override;
    void abortLayoutRemoved(const char* layoutName, const PxDbObjectId& layoutId) override;
    void layoutToBeCopied(const char* layoutName, const PxDbObjectId& oldLayoutId) override;
    void layoutCopied(const char* oldLayoutName, const PxDbObjectId& oldLayoutId,
                      const char* newLayoutName, const PxDbObjectId& newLayoutId) override;
    // Brings one name, unlike layoutCopied with its pair, so its line has no arrow.
    void abortLayoutCopied(const char* layoutName, const PxDbObjectId& layoutId) override;
    void layoutToBeRenamed(const char* oldName, const char* newName,
                           const PxDbObjectId& layoutId) override;
    void layoutRenamed(const char* oldName, const char* newName,
                       const PxDbObjectId& layoutId) override;
    // Brings both names, so the line for an abandoned rename shows the pair that was attempted.
    void abortLayoutRename(const char* oldName, const char* newName,
                           const PxDbObjectId& layoutId) override;
    void layoutSwitched(const char* newLayoutName, const PxDbObjectId& newLayoutId) override;
    void plotStyleTableChanged(const char* newTableName, const PxDbObjectId& layoutId) override;
    void layoutsReordered() override;
};
