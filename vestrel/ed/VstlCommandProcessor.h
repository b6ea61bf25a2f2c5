// The command processor: the "Command: " prompt, command lookup and the notifications around
// every command. Internal to the host.
#pragma once

#include <functional>

#include <string>

class VstlCommandProcessor {
public:
    // Prompts for commands until the host quits; the end of the input quits.
    void run();
    // Runs a command by the name the user typed ("_LINE", ".ERASE", "SnoopEnts"); false when
    // no command has that name.
    bool execute(const std::string& typedName);

    // Input functions report a cancelled request; host commands report a failure. Either
    // decides how the running command ends.
    void noteCancelled() { cancelled_ = true; }
    void noteFailed() { failed_ = true; }
    bool isCommandActive() const { return depth_ > 0; }

    // Ends the session as the QUIT command does: quit notifications and messages, modules
    // unloaded.
    // mayQuit, when given, is asked after the quit has begun (the QUIT command asks about
    // unsaved drawings there); false aborts the quit.
    void quit(const std::function<bool()>& mayQuit = {});
    

    // In strict mode the session ends at the first line that fails: an unknown command, a
    // command that cannot run or one that reports a failure.
    void setStrict(bool strict) { strict_ = strict; }
    // True once a line failed in strict mode; the host then exits with an error status.
    bool stoppedAtFailure() const { return stoppedAtFailure_; }

private:
    void warnOfOpenObjects(const std::string& name) const;
    void runLine(const std::string& line);
    // The editor waits at "Command: " with no command running; the input context's
    // reactors are told when that begins and ends.
    void setQuiescent(bool quiescent);
    void lineFailed();

    std::string lastCommand_;
    bool cancelled_ = false;
    bool failed_ = false;
    bool quitting_ = false;
    bool quiescent_ = false;
    bool strict_ = false;
    bool stoppedAtFailure_ = false;
    int depth_ = 0;
};

VstlCommandProcessor& vstlCommandProcessor();
