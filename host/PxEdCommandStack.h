// The command stack: every command the host knows, in groups. It is the
// "VSTL_REGISTERED_COMMANDS" entry of the system registry.
#pragma once

#include "PxRxObject.h"
#include "PxTypes.h"

class PxEdUIContext;

using PxRxFunctionPtr = void (*)();

namespace PxRx {
// Command flags.
enum CommandFlags : int {
    kCmdModal = 0x0,
    kCmdTransparent = 0x1,
    kCmdUsePickSet = 0x2,
    kCmdRedraw = 0x4,
    kCmdNoPerspective = 0x8,
    kCmdNoMultiple = 0x10,
    kCmdNoTileMode = 0x20,
    kCmdNoPaperSpace = 0x40,
    kCmdNoOem = 0x100,
    kCmdUndefined = 0x200,
    kCmdInProgress = 0x400,
    kCmdDefun = 0x800,
    kCmdNoNewStack = 0x10000,
    kCmdNoInternalLock = 0x20000,
    kCmdNoUndoMarker = 0x40000,
    kCmdDocReadLock = 0x80000,
    kCmdDocExclusiveLock = 0x100000,
    kCmdSession = 0x200000,
};
} // namespace PxRx

class PxEdCommand : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxEdCommand)

    virtual const char* groupName() const = 0;
    virtual const char* globalName() const = 0;
    virtual const char* localName() const = 0;
    virtual int commandFlags() const = 0;
    virtual PxRxFunctionPtr functionAddr() const = 0;
    virtual PxEdUIContext* UIContext() const = 0;
    virtual int functionCode() const = 0;
    virtual HINSTANCE resourceHandle() const = 0;
    // The application id of the module that added the command; null for host commands.
    virtual void* commandApp() const = 0;
    // An undefined command is found only by its "." name.
    virtual void commandUndefined(bool undefineIt) = 0;
    bool isUndefined() const { return (commandFlags() & PxRx::kCmdUndefined) != 0; }
    // What HELP shows: one line on what the command does, and its options ("" for none).
    virtual const char* helpSummary() const = 0;
    virtual const char* helpOptions() const = 0;
};

// Walks every command of every group, groups in search order, commands by global name.
class PxEdCommandIterator : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxEdCommandIterator)

    virtual bool done() const = 0;
    virtual bool next() = 0;
    virtual const PxEdCommand* command() const = 0;
    virtual const char* commandGroup() const = 0;
};

class PxEdCommandStack : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxEdCommandStack)

    // Names are case-insensitive and may not be empty or hold blanks; a global name may occur
    // once per group (eDuplicateKey). A new group goes on top of the search order.
    virtual Vstl::ErrorStatus addCommand(const char* groupName, const char* globalName,
                                         const char* localName, int commandFlags,
                                         PxRxFunctionPtr function,
                                         PxEdUIContext* uiContext = nullptr, int functionCode = -1,
                                         HINSTANCE resourceHandle = nullptr,
                                         PxEdCommand** commandReturned = nullptr) = 0;
    virtual Vstl::ErrorStatus removeCmd(const char* groupName, const char* globalName) = 0;
    virtual Vstl::ErrorStatus removeGroup(const char* groupName) = 0;
    virtual Vstl::ErrorStatus popGroupToTop(const char* groupName) = 0;

    virtual PxEdCommand* lookupGlobalCmd(const char* globalName) const = 0;
    virtual PxEdCommand* lookupLocalCmd(const char* localName) const = 0;
    // What the command line finds for a typed name: "_" asks for a global name, "." for the
    // command even when it is undefined; otherwise local names are searched, then global
    // ones, groups in search order.
    virtual PxEdCommand* lookupTypedCmd(const char* typedName) const = 0;

    virtual PxEdCommandIterator* iterator() const = 0;
    virtual int numGroups() const = 0;
    virtual const char* groupNameAt(int index) const = 0;
};

// The host's command stack.
PxEdCommandStack* pxedRegCmds();

// Gives a command of a group the text HELP shows for it: a one-line summary and, when the
// command has any, its options. eKeyNotFound when the group has no such command.
Vstl::ErrorStatus pxedSetCommandHelp(const char* groupName, const char* globalName,
                                     const char* summary, const char* options = nullptr);
