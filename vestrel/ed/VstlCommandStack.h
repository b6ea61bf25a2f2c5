// The host's command stack. Groups are searched newest first; inside a group commands are
// kept by upper-case global name.
#pragma once

#include "PxEdCommandStack.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// One registered command. Its names, function and owner are fixed at construction; only the
// undefined flag and the help texts change later. The strings it returns point into its own
// members and must not be used after the command is removed.
class VstlCommand : public PxEdCommand {
public:
    VstlCommand(std::string group, std::string globalName, std::string localName, int flags,
                PxRxFunctionPtr function, PxEdUIContext* uiContext, int functionCode,
                HINSTANCE resourceHandle, void* app);

    const char* groupName() const override { return group_.c_str(); }
    const char* globalName() const override { return globalName_.c_str(); }
    const char* localName() const override { return localName_.c_str(); }
    int commandFlags() const override { return flags_; }
    PxRxFunctionPtr functionAddr() const override { return function_; }
    PxEdUIContext* UIContext() const override { return uiContext_; }
    int functionCode() const override { return functionCode_; }
    HINSTANCE resourceHandle() const override { return resourceHandle_; }
    void* commandApp() const override { return app_; }
    void commandUndefined(bool undefineIt) override;
    const char* helpSummary() const override { return summary_.c_str(); }
    const char* helpOptions() const override { return options_.c_str(); }
    // Pointers obtained earlier from helpSummary() or helpOptions() must not be used after this
    // call.
    void setHelp(std::string summary, std::string options) {
        summary_ = std::move(summary);
        options_ = std::move(options);
    }

private:
    std::string group_;
    std::string globalName_;
    std::string localName_;
    // Holds the flags given at registration together with the kCmdUndefined bit, which
    // commandUndefined() sets and clears.
    int flags_;
    PxRxFunctionPtr function_;
    PxEdUIContext* uiContext_;
    int functionCode_;
    HINSTANCE resourceHandle_;
    // Serves as an identity to compare with; the command does not own it.
    void* app_;
    std::string summary_;
    std::string options_;
};

// Owns every command through its groups. The pointers that addCommand(), find() and the lookups
// hand out are borrowed and end with the removal of the command or its group.
class VstlCommandStack : public PxEdCommandStack {
public:
    Vstl::ErrorStatus addCommand(const char* groupName, const char* globalName,
                                 const char* localName, int commandFlags, PxRxFunctionPtr function,
                                 PxEdUIContext* uiContext, int functionCode,
                                 HINSTANCE resourceHandle, PxEdCommand** commandReturned) override;
    // Leaves the group in place even when its last command goes, so the group keeps its rank in
    // the search order.
    Vstl::ErrorStatus removeCmd(const char* groupName, const char* globalName) override;
    Vstl::ErrorStatus removeGroup(const char* groupName) override;
    Vstl::ErrorStatus popGroupToTop(const char* groupName) override;

    PxEdCommand* lookupGlobalCmd(const char* globalName) const override;
    PxEdCommand* lookupLocalCmd(const char* localName) const override;
    PxEdCommand* lookupTypedCmd(const char* typedName) const override;

    PxEdCommandIterator* iterator() const override;
    int numGroups() const override { return static_cast<int>(groups_.size()); }
    const char* groupNameAt(int index) const override;

    // The command of a group by its global name, undefined or not; null when there is none.
    VstlCommand* find(const char* groupName, const char* globalName);

    // Removes every command that the module of appId added; returns how many there were.
    int removeCommandsOf(void* appId);

    struct Group {
        // Spelled as in the call that created the group; groups are matched without case.
        std::string name;
        // Upper-case global name -> command.
        std::map<std::string, std::unique_ptr<VstlCommand>> commands;
    };

private:
    // Tells lookup() which of a command's two names to compare. They are equal when the command
    // was added without a local name.
    enum class NameKind { kGlobal, kLocal };
    PxEdCommand* lookup(const std::string& name, NameKind kind, bool includeUndefined) const;
    Group* findGroup(const char* groupName);

    // Front = top of the search order.
    std::vector<std::unique_ptr<Group>> groups_;
};
