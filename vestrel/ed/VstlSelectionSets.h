// The selection sets the editor hands out by legacy name, and the sets it remembers for each
// drawing: the previous selection and the pick-first set.
#pragma once

#include "PxDbObjectId.h"
#include "PxTypes.h"

#include <map>
#include <vector>

class PxDbDatabase;

using VstlIdList = std::vector<PxDbObjectId>;

class VstlSelectionSets {
public:
    // A new set holding the ids; its name goes to name.
    void create(const VstlIdList& ids, PxName name);
    // The set of a name; null when the name names no live set.
    VstlIdList* find(const PxName name);
    bool free(const PxName name);

    // The previous selection and the pick-first set of a drawing.
    VstlIdList& previous(const PxDbDatabase* database) { return previous_[database]; }
    VstlIdList& pickFirst(const PxDbDatabase* database) { return pickFirst_[database]; }
    // Replaces the pick-first set; the editor's reactors hear of it when it changed.
    void setPickFirst(const PxDbDatabase* database, VstlIdList ids);
    void forget(const PxDbDatabase* database);

private:
    std::map<long, VstlIdList> sets_;
    long nextNumber_ = 1;
    std::map<const PxDbDatabase*, VstlIdList> previous_;
    std::map<const PxDbDatabase*, VstlIdList> pickFirst_;
};

VstlSelectionSets& vstlSelectionSets();
