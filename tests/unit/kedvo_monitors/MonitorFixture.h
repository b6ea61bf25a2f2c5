// A document of its own and a scripted command line for the monitor tests: commands run
// through the host's command processor, and everything printed is kept.
#pragma once

#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "PxRxDictionary.h"
#include "ScriptedInput.h"
#include "ap/VstlDocManager.h"
#include "ed/VstlCommandProcessor.h"
#include "ed/commands/VstlEditorCommands.h"
#include "util/KedvoText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class MonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        pxrxSysRegistry();
        static bool registered = false;
        if (!registered)
            vstlRegisterEditorCommands();
        registered = true;
        vstlDocManager().appContextNewDocument(nullptr);
        document = pxDocManagerPtr()->curDocument();
        db = document->database();
        input = std::make_unique<ScriptedInput>(std::vector<std::string>{});
    }
    void TearDown() override {
        input.reset();
        vstlDocManager().closeAll();
    }

    // Runs the command with its replies and returns what was printed meanwhile.
    std::string run(const char* command, std::vector<std::string> replies = {}) {
        input.reset(); // before the next one takes the command line over
        input = std::make_unique<ScriptedInput>(std::move(replies));
        vstlCommandProcessor().execute(command);
        EXPECT_TRUE(input->allRead()) << command;
        return input->output;
    }
    // What was printed since the last call.
    std::string printed() {
        std::string text = input->output;
        input->output.clear();
        return text;
    }

    static std::string dbText(PxDbDatabase* database) {
        CString text;
        return KedvoText::databaseText(database, text);
    }

    PxApDocument* document = nullptr;
    PxDbDatabase* db = nullptr;
    std::unique_ptr<ScriptedInput> input;
};

// True when every line occurs in the text, each after the one before.
inline ::testing::AssertionResult containsInOrder(const std::string& text,
                                                  const std::vector<std::string>& lines) {
    std::size_t from = 0;
    for (const std::string& line : lines) {
        std::size_t at = text.find(line, from);
        if (at == std::string::npos)
            return ::testing::AssertionFailure()
                   << "missing (in order) " << ::testing::PrintToString(line) << " in "
                   << ::testing::PrintToString(text);
        from = at + line.size();
    }
    return ::testing::AssertionSuccess();
}
