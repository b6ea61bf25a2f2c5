// What the folders below app/ need from the application object, which they may not include.
// app/ installs the one implementation while its editor reactor exists (from the module's
// initialisation to its unload); before and after, kedvoAppServices() is null.
#pragma once

class KedvoCloneSet;

class KedvoAppServices {
public:
    virtual ~KedvoAppServices() = default;

    // The clone set the application's editor reactor carries along with a wblock.
    virtual KedvoCloneSet& cloneSet() = 0;
};

KedvoAppServices* kedvoAppServices();
void kedvoSetAppServices(KedvoAppServices* services);
