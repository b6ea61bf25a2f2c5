// The filer of the translation phase: a clone files out into it and back in, and every id
// read back comes out translated through the clone operation's mapping.
#pragma once

#include "db/VstlDbMemoryFiler.h"

#include "clone/VstlCloneSession.h"

class __attribute__((visibility("hidden"))) VstlCloneXlateFiler : public VstlDbMemoryFiler {
public:
    explicit VstlCloneXlateFiler(const VstlCloneSession& session)
        : VstlDbMemoryFiler(PxDb::kIdXlateFiler), session_(session) {}

    Vstl::ErrorStatus readHardOwnershipId(PxDbObjectId* id) override;
    Vstl::ErrorStatus readSoftOwnershipId(PxDbObjectId* id) override;
    Vstl::ErrorStatus readHardPointerId(PxDbObjectId* id) override;
    Vstl::ErrorStatus readSoftPointerId(PxDbObjectId* id) override;

private:
    Vstl::ErrorStatus translated(Vstl::ErrorStatus es, PxDbObjectId* id, PxDb::ObjectIdKind kind);

    const VstlCloneSession& session_;
};
