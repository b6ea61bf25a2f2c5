// The command group that registers the module's VemtaLogo commands.
#pragma once

#include "app/KedvoCmd.h"

class KedvoCmdVemtaLogo : public KedvoCmd {
public:
    void registerCommands(PxEdCommandStack* commandStack, const char* groupName) override;
};
