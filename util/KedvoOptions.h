// The module's diagnostic switches: one instance for the whole load, starting from the
// defaults every time the module is loaded, never stored.
#pragma once

class KedvoOptions {
public:
    virtual ~KedvoOptions() = default;

    bool showDwgFilerMessages = false;
    bool showWblockCloneDetails = false;
    bool showDeepCloneDetails = false;
    bool insertDictEntriesByHand = true;
};

KedvoOptions& kedvoOptions();
