// The command group that registers the module's Reactors commands.
#pragma once

#include "app/KedvoCmd.h"

class KedvoCmdReactors : public KedvoCmd {
public:
    void registerCommands(PxEdCommandStack* commandStack, const char* groupName) override;
};
