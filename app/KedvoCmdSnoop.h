// The command group that registers the module's Snoop commands.
#pragma once

#include "app/KedvoCmd.h"

class KedvoCmdSnoop : public KedvoCmd {
public:
    void registerCommands(PxEdCommandStack* commandStack, const char* groupName) override;
};
