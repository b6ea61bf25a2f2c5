// The one-line descriptions the host's HELP shows for the module's commands.
#pragma once

// Gives every command of the group that has a description its help text; commands without
// one are left as they are.
void kedvoAddCommandHelp(const char* groupName);
