/*
 * Passes an empty command table to kedvoAddCommands, so this group adds nothing to the stack.
 */
#include "app/KedvoCmdVemtaLogo.h"

#include <array>

namespace {
// Registration order.
constexpr std::array<KedvoCommandEntry, 0> kCommands{};
} // namespace

void KedvoCmdVemtaLogo::registerCommands(PxEdCommandStack* commandStack, const char* groupName) {
    kedvoAddCommands(commandStack, groupName, kCommands);
}
