// The host command that shows the modules' default context menus.
#pragma once

void vstlRegisterContextMenuCommand();
