#include "ed/VstlCommandProcessor.h"

#include "PxEdCommandStack.h"
#include "PxEditorReactor.h"
#include "PxRxDynamicLinker.h"
#include "PxUtPrintf.h"
#include "base/VstlText.h"
#include "ed/VstlCommandLine.h"
#include "rx/VstlDynamicLinker.h"

#include <sstream>
#include <vector>

namespace {
// How many requests a session may still make after its input has ended before the host
// gives up on a command that keeps asking.
constexpr int kRequestsAllowedAfterEnd = 1000;

std::vector<std::string> splitAtBlanks(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}
} // namespace

VstlCommandProcessor& vstlCommandProcessor() {
    static VstlCommandProcessor processor;
    return processor;
}

void VstlCommandProcessor::run() {
    VstlCommandLine& commandLine = vstlCommandLine();
    while (!quitting_) {
        std::string line;
        VstlCommandLine::Reply reply = commandLine.read("\nCommand: ", line);
        if (reply == VstlCommandLine::Reply::kCancel) {
            if (commandLine.atEndOfInput()) {
                commandLine.write("QUIT");
                quit();
            }
            continue;
        }
        if (commandLine.requestsAfterEnd() > kRequestsAllowedAfterEnd) {
            commandLine.write("\n** The input has ended but a command keeps asking; quitting.");
            quit();
            continue;
        }
        if (reply == VstlCommandLine::Reply::kEmpty) {
            if (!lastCommand_.empty())
                execute(lastCommand_);
            continue;
        }
        runLine(line);
    }
}

// As on every CAD host's command line, a blank ends a reply: the first word is the command,
// the others answer its first prompts.
void VstlCommandProcessor::runLine(const std::string& line) {
    std::vector<std::string> words = splitAtBlanks(line);
    if (words.empty())
        return;
    for (size_t i = 1; i < words.size(); ++i)
        vstlCommandLine().queueInput(words[i]);
    execute(words[0]);
}

bool VstlCommandProcessor::execute(const std::string& typedName) {
    PxEditor* editor = pxedEditor();
    PxEdCommand* command = pxedRegCmds()->lookupTypedCmd(typedName.c_str());
    if (command == nullptr) {
        std::string name = vstlToUpper(typedName);
        editor->notify([&](PxEditorReactor& reactor) { reactor.unknownCommand(name.c_str()); });
        pxutPrintf("\nUnknown command \"%s\".", name.c_str());
        return false;
    }
    std::string name = vstlToUpper(command->globalName());
    editor->notify([&](PxEditorReactor& reactor) { reactor.commandWillStart(name.c_str()); });
    bool outerCancelled = cancelled_;
    bool outerFailed = failed_;
    cancelled_ = false;
    failed_ = false;
    ++depth_;
    VstlDynamicLinker& linker = vstlDynamicLinker();
    linker.enterModule(command->commandApp());
    command->functionAddr()();
    linker.leaveModule();
    --depth_;
    bool failed = failed_;
    bool cancelled = cancelled_;
    cancelled_ = outerCancelled;
    failed_ = outerFailed;
    lastCommand_ = typedName;
    if (failed)
        editor->notify([&](PxEditorReactor& reactor) { reactor.commandFailed(name.c_str()); });
    else if (cancelled)
        editor->notify([&](PxEditorReactor& reactor) { reactor.commandCancelled(name.c_str()); });
    else
        editor->notify([&](PxEditorReactor& reactor) { reactor.commandEnded(name.c_str()); });
    return true;
}

void VstlCommandProcessor::quit() {
    if (quitting_)
        return;
    PxEditor* editor = pxedEditor();
    editor->notify([](PxEditorReactor& reactor) { reactor.beginQuit(); });
    VstlDynamicLinker& linker = vstlDynamicLinker();
    linker.sendAppMessage(PxRx::kPreQuitMsg, nullptr);
    editor->notify([](PxEditorReactor& reactor) { reactor.quitWillStart(); });
    linker.sendAppMessage(PxRx::kQuitMsg, nullptr);
    linker.unloadAll();
    quitting_ = true;
}
