// The command group that registers the module's Tests commands.
#pragma once

#include "app/KedvoCmd.h"

class KedvoCmdTests : public KedvoCmd {
public:
    void registerCommands(PxEdCommandStack* commandStack, const char* groupName) override;
};
