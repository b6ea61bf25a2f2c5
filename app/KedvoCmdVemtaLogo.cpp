/*
 * Holds the table of VemtaLogo commands and passes it whole to kedvoAddCommands with the caller's
 * stack and group.
 */
#include "app/KedvoCmdVemtaLogo.h"

#include "dbclasses/KedvoVemtaLogoCommands.h"

#include <array>

namespace {
using namespace KedvoVemtaLogoCommands;

// Registration order.
constexpr std::array<KedvoCommandEntry, 8> kCommands{{
    {"KedvoVemtaLogo", "VemtaLogo", 0, logoOptions},
    {"KedvoVemtaLogoAdd", "VemtaLogoAdd", 0, addLogo},
    {"KedvoVemtaLogoModify", "VemtaLogoModify", 0, modifyLogo},
    {"KedvoVemtaLogoStyle", "VemtaLogoStyle", 0, styleOptions},
    {"KedvoVemtaLogoStyleAdd", "VemtaLogoStyleAdd", 0, addStyle},
    {"KedvoVemtaLogoStyleModify", "VemtaLogoStyleModify", 0, modifyStyle},
    {"KedvoVemtaLogoHardwire1", "VemtaLogoHardwire1", 0, hardwireTest1},
    {"KedvoVemtaLogoHardwire2", "VemtaLogoHardwire2", 0, hardwireTest2},
}};
} // namespace

// The array's size is part of its type: a ninth row needs the 8 raised, and a removed row left
// uncounted becomes an entry of null pointers.
void KedvoCmdVemtaLogo::registerCommands(PxEdCommandStack* commandStack, const char* groupName) {
    kedvoAddCommands(commandStack, groupName, kCommands);
}
