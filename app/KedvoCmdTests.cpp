#include "app/KedvoCmdTests.h"

#include <array>

namespace {
// Registration order.
constexpr std::array<KedvoCommandEntry, 0> kCommands{};
} // namespace

void KedvoCmdTests::registerCommands(PxEdCommandStack* commandStack, const char* groupName) {
    kedvoAddCommands(commandStack, groupName, kCommands);
}
