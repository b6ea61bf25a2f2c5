/*
 * Keeps the registered commands in an ordered list of groups and finds them by global, local or
 * typed name. addCommand() creates a group on first use and stores the command under its
 * upper-case global name; the lookups walk the groups from front to back, so the order of the list
 * decides which of two equal names wins. Undefining sets a flag and leaves the command in its
 * group, where lookups pass over it unless told otherwise. pxedRegCmds() fetches the shared stack
 * from the system registry.
 */
#include "ed/VstlCommandStack.h"
#include "PxRxClass.h"

#include "PxRxDictionary.h"
#include "base/VstlText.h"
#include "rx/VstlRuntime.h"

#include <algorithm>

PXRX_NO_CONS_DEFINE_MEMBERS(PxEdCommand, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxEdCommandIterator, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxEdCommandStack, PxRxObject)

namespace {

// White space is refused because a typed line is split at it: a command named "MY LINE" could
// never be reached from the prompt. Null and empty names are refused too.
bool isValidCommandName(const char* name) {
    if (name == nullptr || *name == '\0')
        return false;
    for (const char* c = name; *c != '\0'; ++c) {
        if (*c == ' ' || *c == '\t' || *c == '\n' || *c == '\r')
            return false;
    }
    return true;
}

class VstlCommandIterator : public PxEdCommandIterator {
public:
    // The list holds plain pointers to commands owned by the stack, so none of them may be removed
    // while the iterator is in use.
    explicit VstlCommandIterator(std::vector<const VstlCommand*> commands)
        : commands_(std::move(commands)) {}
    bool done() const override { return position_ >= commands_.size(); }
    // Returns whether a command is current after the step: with two commands the first call gives
    // true and the second false. Further calls stay at the end.
    bool next() override {
        if (!done())
            ++position_;
        return !done();
    }
    const PxEdCommand* command() const override { return done() ? nullptr : commands_[position_]; }
    const char* commandGroup() const override {
        return done() ? nullptr : commands_[position_]->groupName();
    }

private:
    std::vector<const VstlCommand*> commands_;
    size_t position_ = 0;
};

} // namespace

VstlCommand::VstlCommand(std::string group, std::string globalName, std::string localName,
                         int flags, PxRxFunctionPtr function, PxEdUIContext* uiContext,
                         int functionCode, HINSTANCE resourceHandle, void* app)
    : group_(std::move(group)), globalName_(std::move(globalName)),
      localName_(std::move(localName)), flags_(flags), function_(function), uiContext_(uiContext),
      functionCode_(functionCode), resourceHandle_(resourceHandle), app_(app) {}

void VstlCommand::commandUndefined(bool undefineIt) {
    if (undefineIt)
        flags_ |= PxRx::kCmdUndefined;
    else
        flags_ &= ~PxRx::kCmdUndefined;
}

VstlCommandStack::Group* VstlCommandStack::findGroup(const char* groupName) {
    for (auto& group : groups_) {
        if (vstlEqualsNoCase(group->name, groupName))
            return group.get();
    }
    return nullptr;
}

Vstl::ErrorStatus VstlCommandStack::addCommand(const char* groupName, const char* globalName,
                                               const char* localName, int commandFlags,
                                               PxRxFunctionPtr function, PxEdUIContext* uiContext,
                                               int functionCode, HINSTANCE resourceHandle,
                                               PxEdCommand** commandReturned) {
    if (!isValidCommandName(groupName) || !isValidCommandName(globalName) || function == nullptr)
        return Vstl::eInvalidInput;
    if (localName == nullptr || *localName == '\0')
        localName = globalName;
    if (!isValidCommandName(localName))
        return Vstl::eInvalidInput;
    // All names are checked before this point, so a refused call never leaves an empty new group
    // behind.
    Group* group = findGroup(groupName);
    if (group == nullptr) {
        // A new group goes to the top of the search order and its commands hide equal names in
        // older groups. Adding to an existing group does not move it.
        groups_.insert(groups_.begin(), std::make_unique<Group>(Group{groupName, {}}));
        group = groups_.front().get();
    }
    // Only global names within one group must differ: "Line" and "LINE" collide here, but the same
    // name in another group, or a repeated local name, is accepted.
    std::string key = vstlToUpper(globalName);
    if (group->commands.count(key) != 0)
        return Vstl::eDuplicateKey;
    // The app that is registering at this moment becomes the owner, which is what
    // removeCommandsOf() later compares.
    auto command = std::make_unique<VstlCommand>(group->name, globalName, localName, commandFlags,
                                                 function, uiContext, functionCode, resourceHandle,
                                                 vstlRuntime().registeringAppId());
    // The pointer is borrowed. It stays good when ownership moves into the map below and ends when
    // the command is removed.
    if (commandReturned != nullptr)
        *commandReturned = command.get();
    group->commands.emplace(key, std::move(command));
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlCommandStack::removeCmd(const char* groupName, const char* globalName) {
    Group* group = findGroup(groupName);
    if (group == nullptr || globalName == nullptr)
        return Vstl::eKeyNotFound;
    if (group->commands.erase(vstlToUpper(globalName)) == 0)
        return Vstl::eKeyNotFound;
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlCommandStack::removeGroup(const char* groupName) {
    auto found = std::find_if(groups_.begin(), groups_.end(), [&](const auto& group) {
        return vstlEqualsNoCase(group->name, groupName);
    });
    if (found == groups_.end())
        return Vstl::eKeyNotFound;
    groups_.erase(found);
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlCommandStack::popGroupToTop(const char* groupName) {
    auto found = std::find_if(groups_.begin(), groups_.end(), [&](const auto& group) {
        return vstlEqualsNoCase(group->name, groupName);
    });
    if (found == groups_.end())
        return Vstl::eKeyNotFound;
    // Only the found group changes its rank: A, B, C with C popped becomes C, A, B.
    std::rotate(groups_.begin(), found, found + 1);
    return Vstl::eOk;
}

// Groups are tried from the top, and within a group commands in the order of their keys. An
// undefined command is passed over without ending the search, so if LINE is undefined in the first
// group, a LINE in a later group is found instead.
PxEdCommand* VstlCommandStack::lookup(const std::string& name, NameKind kind,
                                      bool includeUndefined) const {
    for (const auto& group : groups_) {
        for (const auto& [key, command] : group->commands) {
            const char* candidate =
                kind == NameKind::kGlobal ? command->globalName() : command->localName();
            if (vstlEqualsNoCase(candidate, name) && (includeUndefined || !command->isUndefined()))
                return command.get();
        }
    }
    return nullptr;
}

// The name is taken literally: "_LINE" is not stripped of its prefix here, and an undefined
// command is not found.
PxEdCommand* VstlCommandStack::lookupGlobalCmd(const char* globalName) const {
    return globalName == nullptr ? nullptr : lookup(globalName, NameKind::kGlobal, false);
}

PxEdCommand* VstlCommandStack::lookupLocalCmd(const char* localName) const {
    return localName == nullptr ? nullptr : lookup(localName, NameKind::kLocal, false);
}

PxEdCommand* VstlCommandStack::lookupTypedCmd(const char* typedName) const {
    if (typedName == nullptr)
        return nullptr;
    std::string name = typedName;
    bool global = false;
    bool builtIn = false;
    // Prefixes may come in any order and number: "_.LINE" and "._LINE" both set both flags and
    // leave "LINE". The dot admits undefined commands to the search. A name of nothing but
    // prefixes ends as null.
    while (!name.empty() && (name[0] == '_' || name[0] == '.')) {
        (name[0] == '_' ? global : builtIn) = true;
        name.erase(0, 1);
    }
    if (name.empty())
        return nullptr;
    if (global)
        return lookup(name, NameKind::kGlobal, builtIn);
    // Local names are tried in all groups before any global name, so a local match in the last
    // group beats a global match in the first.
    if (PxEdCommand* local = lookup(name, NameKind::kLocal, builtIn))
        return local;
    return lookup(name, NameKind::kGlobal, builtIn);
}

// Lists undefined commands too, in the order in which lookup() visits them. The stack keeps no
// pointer to the new iterator, so releasing it is up to the caller.
PxEdCommandIterator* VstlCommandStack::iterator() const {
    std::vector<const VstlCommand*> commands;
    for (const auto& group : groups_) {
        for (const auto& [key, command] : group->commands)
            commands.push_back(command.get());
    }
    return new VstlCommandIterator(std::move(commands));
}

const char* VstlCommandStack::groupNameAt(int index) const {
    if (index < 0 || index >= numGroups())
        return nullptr;
    return groups_[static_cast<size_t>(index)]->name.c_str();
}

int VstlCommandStack::removeCommandsOf(void* appId) {
    int removed = 0;
    for (auto& group : groups_) {
        removed += static_cast<int>(std::erase_if(group->commands, [&](const auto& entry) {
            return entry.second->commandApp() == appId;
        }));
    }
    // This also drops groups that were already empty, for example after removeCmd() took their
    // last command.
    std::erase_if(groups_, [](const auto& group) { return group->commands.empty(); });
    return removed;
}

VstlCommand* VstlCommandStack::find(const char* groupName, const char* globalName) {
    Group* group = findGroup(groupName);
    if (group == nullptr || globalName == nullptr)
        return nullptr;
    auto found = group->commands.find(vstlToUpper(globalName));
    return found == group->commands.end() ? nullptr : found->second.get();
}

PxEdCommandStack* pxedRegCmds() {
    return PxEdCommandStack::cast(pxrxSysRegistry()->at("VSTL_REGISTERED_COMMANDS"));
}

Vstl::ErrorStatus pxedSetCommandHelp(const char* groupName, const char* globalName,
                                     const char* summary, const char* options) {
    // A null or different kind of stack gives a null pointer here and is reported like an unknown
    // command, as eKeyNotFound.
    auto* stack = dynamic_cast<VstlCommandStack*>(pxedRegCmds());
    VstlCommand* command = stack == nullptr ? nullptr : stack->find(groupName, globalName);
    if (command == nullptr)
        return Vstl::eKeyNotFound;
    // Both texts are replaced together: passing null for one of them clears what an earlier call
    // had set.
    command->setHelp(summary == nullptr ? "" : summary, options == nullptr ? "" : options);
    return Vstl::eOk;
}
