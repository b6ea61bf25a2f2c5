/*
 * Turns typed lines into running commands: run() reads a line, runLine() queues its later words as
 * replies, and execute() looks up the first word and calls its function. Around that call
 * CommandScope holds the document lock and the undo group, and the editor's reactors hear of the
 * start and of the way it ended. The cancelled and failed flags are set from outside while the
 * command runs and choose the closing notification. quit() sets quitting_, which ends the loop in
 * run().
 */
#include "ed/VstlCommandProcessor.h"

#include "PxApDocManager.h"
#include "PxDbDatabase.h"
#include "PxDbUndoController.h"
#include "PxEdCommandStack.h"
#include "PxEdInputContext.h"
#include "PxEditorReactor.h"
#include "PxRxDynamicLinker.h"
#include "PxUtPrintf.h"
#include "base/VstlText.h"
#include "db/VstlDbActiveDatabases.h"
#include "ed/VstlCommandHelp.h"
#include "ed/VstlCommandLine.h"
#include "ed/VstlSession.h"
#include "rx/VstlDynamicLinker.h"

#include <new>
#include <sstream>
#include <vector>

namespace {
// How many requests a session may still make after its input has ended before the host
// gives up on a command that keeps asking.
constexpr int kRequestsAllowedAfterEnd = 1000;

// Commands that work while no drawing is open, besides those flagged as session commands.
bool worksWithoutDrawing(const PxEdCommand& command) {
    if ((command.commandFlags() & PxRx::kCmdSession) != 0)
        return true;
    static const char* const kSessionCommands[] = {"ZEVLOAD", "ZEVUNLOAD", "QUIT", "OPTIONS",
                                                   "SCRIPT"};
    // The names below count only for a command without an owning app: one called OPTIONS that was
    // added with an app still needs the session flag.
    if (command.commandApp() != nullptr)
        return false;
    for (const char* name : kSessionCommands) {
        if (vstlEqualsNoCase(command.globalName(), name))
            return true;
    }
    return false;
}

// Runs of white space count as one separator, so "LINE  0,0 5,5" gives three words and an empty
// reply cannot come out of a typed line.
std::vector<std::string> splitAtBlanks(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}
// What the host does around every command: the current document is locked as the command's
// flags ask, and its database records an undo group named after the command.
class CommandScope {
public:
    // Takes the lock first and opens the undo group second. Without a current document neither
    // happens, and the defaults of undo_ and locked_ leave the destructor nothing to undo.
    CommandScope(const PxEdCommand& command, const std::string& name)
        : document_(pxDocManagerPtr()->curDocument()) {
        if (document_ == nullptr)
            return;
        int flags = command.commandFlags();
        PxAp::DocLockMode mode = lockModeFor(flags);
        if (mode != PxAp::kNone)
            locked_ = pxDocManagerPtr()->lockDocument(document_, mode, name.c_str(),
                                                      command.localName(), false) == Vstl::eOk;
        if ((flags & PxRx::kCmdNoUndoMarker) == 0) {
            undo_ = document_->database()->undoController();
            if (undo_ != nullptr)
                undo_->beginGroup(name.c_str());
        }
    }
    ~CommandScope() {
        // The command may have closed its own document.
        if (!vstlSession().isOpen(document_))
            return;
        // The group is closed while the document is still locked, in reverse order of the
        // constructor.
        if (undo_ != nullptr)
            undo_->endGroup();
        if (locked_)
            pxDocManagerPtr()->unlockDocument(document_);
    }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    // The first matching flag wins: a session command takes no lock whatever else it asks for, and
    // one flagged both exclusive and read gets kXWrite. Without any of these flags the mode is
    // kAutoWrite.
    static PxAp::DocLockMode lockModeFor(int flags) {
        if ((flags & PxRx::kCmdSession) != 0)
            return PxAp::kNone;
        if ((flags & PxRx::kCmdDocExclusiveLock) != 0)
            return PxAp::kXWrite;
        if ((flags & PxRx::kCmdDocReadLock) != 0)
            return PxAp::kRead;
        return PxAp::kAutoWrite;
    }

    PxApDocument* document_;
    PxDbUndoController* undo_ = nullptr;
    bool locked_ = false;
};

} // namespace

VstlCommandProcessor& vstlCommandProcessor() {
    static VstlCommandProcessor processor;
    return processor;
}

void VstlCommandProcessor::run() {
    VstlCommandLine& commandLine = vstlCommandLine();
    while (!quitting_) {
        // A "^D" typed inside a command is acted on only here, once that command has returned.
        // Taking the request clears it, so a QUIT that is aborted leads back to the prompt and is
        // not repeated.
        if (commandLine.takeQuitRequest()) {
            pxutPrintf("\nCommand: QUIT");
            setQuiescent(false);
            execute("QUIT");
            continue;
        }
        setQuiescent(true);
        std::string line;
        VstlCommandLine::Reply reply = commandLine.read("\nCommand: ", line);
        if (reply == VstlCommandLine::Reply::kCancel) {
            // A "^C" at the prompt only prompts again. At the end of the input quit() gets no
            // mayQuit, so the quit is not put to a question that nobody could answer.
            if (commandLine.atEndOfInput()) {
                commandLine.write("QUIT");
                quit();
            }
            continue;
        }
        // After the input has ended a reply can come only from the queue, so this stops commands
        // that keep queueing lines. The 1001st unanswered request is the first to exceed the
        // limit.
        if (commandLine.requestsAfterEnd() > kRequestsAllowedAfterEnd) {
            commandLine.write("\n** The input has ended but a command keeps asking; quitting.");
            quit();
            continue;
        }
        if (reply == VstlCommandLine::Reply::kEmpty) {
            // An empty reply repeats the last command by name only; the words typed after it are
            // not replayed. Before the first command there is nothing to repeat.
            if (!lastCommand_.empty()) {
                setQuiescent(false);
                execute(lastCommand_);
            }
            continue;
        }
        setQuiescent(false);
        runLine(line);
    }
}

void VstlCommandProcessor::setQuiescent(bool quiescent) {
    // Reactors hear of changes only: several cancelled prompts in a row give one
    // beginQuiescentState().
    if (quiescent == quiescent_)
        return;
    quiescent_ = quiescent;
    pxedCurrentInputContext()->notify([quiescent](PxEdInputContextReactor& reactor) {
        if (quiescent)
            reactor.beginQuiescentState();
        else
            reactor.endQuiescentState();
    });
}

// As on every CAD host's command line, a blank ends a reply: the first word is the command,
// the others answer its first prompts.
void VstlCommandProcessor::runLine(const std::string& line) {
    std::vector<std::string> words = splitAtBlanks(line);
    if (words.empty())
        return;
    vstlCommandLine().queueInputFirst({words.begin() + 1, words.end()});
    execute(words[0]);
}

// A command opens its objects for one step and closes them; what it leaves open is a fault of
// the command, reported so that its author sees it.
void VstlCommandProcessor::warnOfOpenObjects(const std::string& name) const {
    int open = 0;
    for (PxDbDatabase* database : vstlActiveDatabases())
        open += database->numOpenObjects();
    if (open > 0)
        pxutPrintf("\nWarning: %d object(s) left open by %s.", open, name.c_str());
}

bool VstlCommandProcessor::execute(const std::string& typedName) {
    PxEditor* editor = pxedEditor();
    PxEdCommand* command = pxedRegCmds()->lookupTypedCmd(typedName.c_str());
    if (command == nullptr) {
        std::string name = vstlToUpper(typedName);
        editor->notify([&](PxEditorReactor& reactor) { reactor.unknownCommand(name.c_str()); });
        pxutPrintf("\nUnknown command \"%s\".", name.c_str());
        if (std::string suggestion = vstlSuggestCommandName(typedName); !suggestion.empty())
            pxutPrintf(" Did you mean %s?", suggestion.c_str());
        else
            pxutPrintf(" Type HELP for the list of commands.");
        lineFailed();
        return false;
    }
    // The result is true although nothing ran, because it only says that the name exists. Reactors
    // get no start notification here, so none about an end is due either.
    if (pxDocManagerPtr()->curDocument() == nullptr && !worksWithoutDrawing(*command)) {
        // The words typed after the command were meant for it.
        vstlCommandLine().clearQueuedInput();
        pxutPrintf("\nNo drawing is open.");
        lineFailed();
        return true;
    }
    // Messages and notifications carry the upper-case global name, whatever was typed: "_line" is
    // reported as LINE.
    std::string name = vstlToUpper(command->globalName());
    editor->notify([&](PxEditorReactor& reactor) { reactor.commandWillStart(name.c_str()); });
    // A command may execute another one. The inner command starts with clear flags and the outer
    // one gets its own back afterwards, so a cancel inside the inner command does not make the
    // outer one end as cancelled.
    bool outerCancelled = cancelled_;
    bool outerFailed = failed_;
    cancelled_ = false;
    failed_ = false;
    ++depth_;
    {
        // The inner block ends the scope before the closing notifications go out: by then the undo
        // group is closed and the lock released.
        CommandScope scope(*command, name);
        VstlDynamicLinker& linker = vstlDynamicLinker();
        linker.enterModule(command->commandApp());
        // Memory running out fails the command, not the session: the drawing stays as the
        // command left it when the allocation failed.
        try {
            command->functionAddr()();
        } catch (const std::bad_alloc&) {
            pxutPrintf("\n** Out of memory: %s failed.", name.c_str());
            failed_ = true;
        }
        // The catch lies inside the enter/leave pair, so a command that runs out of memory still
        // leaves its module.
        linker.leaveModule();
    }
    --depth_;
    // While a nested command runs, the outer one may still hold objects open, so they are counted
    // only after the outermost command.
    if (depth_ == 0)
        warnOfOpenObjects(name);
    bool failed = failed_;
    bool cancelled = cancelled_;
    cancelled_ = outerCancelled;
    failed_ = outerFailed;
    // The name is kept as typed, prefixes included, so that a repeat is looked up in the same way.
    lastCommand_ = typedName;
    // A failure outranks a cancel: with both flags set only commandFailed() is sent.
    if (failed) {
        editor->notify([&](PxEditorReactor& reactor) { reactor.commandFailed(name.c_str()); });
        if (depth_ == 0)
            lineFailed();
    } else if (cancelled)
        editor->notify([&](PxEditorReactor& reactor) { reactor.commandCancelled(name.c_str()); });
    else
        editor->notify([&](PxEditorReactor& reactor) { reactor.commandEnded(name.c_str()); });
    return true;
}

void VstlCommandProcessor::lineFailed() {
    // A failure inside a running command does not end the session by itself; the outermost command
    // decides, after its depth is back at 0.
    if (!strict_ || quitting_ || depth_ > 0)
        return;
    stoppedAtFailure_ = true;
    vstlCommandLine().write("\n** Stopped at the first failed line (--strict).");
    quit();
}

void VstlCommandProcessor::quit(const std::function<bool()>& mayQuit) {
    if (quitting_)
        return;
    PxEditor* editor = pxedEditor();
    editor->notify([](PxEditorReactor& reactor) { reactor.beginQuit(); });
    // Nothing has been closed or unloaded yet, so an abort leaves the session as it was and run()
    // goes on prompting.
    if (mayQuit && !mayQuit()) {
        editor->notify([](PxEditorReactor& reactor) { reactor.quitAborted(); });
        return;
    }
    VstlDynamicLinker& linker = vstlDynamicLinker();
    // Modules get both messages while they are still loaded, and documents are closed before the
    // modules go, so module code is still present while the drawings close.
    linker.sendAppMessage(PxRx::kPreQuitMsg, nullptr);
    editor->notify([](PxEditorReactor& reactor) { reactor.quitWillStart(); });
    linker.sendAppMessage(PxRx::kQuitMsg, nullptr);
    vstlSession().closeAllDocuments();
    linker.unloadAll();
    quitting_ = true;
}
