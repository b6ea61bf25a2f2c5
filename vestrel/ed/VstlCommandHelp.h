// Finding commands: HELP (and ?) with the host's own descriptions, the name a near miss was
// probably meant to be, and the names that complete a typed beginning. Internal to the host.
#pragma once

#include <string>
#include <vector>

// Gives the host's commands their help texts and adds HELP and ?; called once every host
// command is registered.
void vstlRegisterHelpCommands();

// The command name closest to a name that is not one ("LIEN" -> "LINE"), or "" when none is
// close enough to suggest.
std::string vstlSuggestCommandName(const std::string& typed);

// Every name a command can be typed by (local and global), sorted without case, once each.
std::vector<std::string> vstlTypeableCommandNames();
