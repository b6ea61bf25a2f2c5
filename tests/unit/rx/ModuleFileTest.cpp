// A module file is checked against its own headers before it is loaded.
#include "PxRxDictionary.h"
#include "PxRxDynamicLinker.h"
#include "ScriptedInput.h"
#include "rx/VstlModuleFile.h"

#include <elf.h>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// The host library itself serves as a sound shared library.
std::string hostLibraryPath() {
    Dl_info info{};
    // dladdr looks up which loaded object holds the function's address, so this finds the very
    // library the test process is running with, wherever it was built.
    EXPECT_NE(dladdr(reinterpret_cast<void*>(&vstlModuleFileProblem), &info), 0);
    return info.dli_fname;
}

class ModuleFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Opening at the end makes tellg return the file's size; the read position must then go
        // back to the start before reading.
        std::ifstream in(hostLibraryPath(), std::ios::binary | std::ios::ate);
        library.resize(static_cast<std::size_t>(in.tellg()));
        in.seekg(0);
        in.read(library.data(), static_cast<std::streamsize>(library.size()));
        // The largest fixed cut below is 65536 bytes. A library of more than 131072 bytes makes
        // sure that each of those sizes really cuts something off.
        ASSERT_GT(library.size(), 1u << 17);
    }
    void TearDown() override { std::filesystem::remove(path); }
    void writeFirst(std::size_t count) {
        // Truncation matters because the tests write the same path repeatedly: a shorter cut must
        // not keep the tail of a longer one. The temporary stream closes at the end of the
        // statement, so the bytes are on file before the check reads them.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(library.data(), static_cast<std::streamsize>(count));
    }

    std::string library;
    std::string path = std::filesystem::temp_directory_path() /
                       ("VstlCutModule" + std::to_string(getpid()) + ".zev");
};

TEST_F(ModuleFile, ASoundLibraryPassesAndEveryCutOneIsRefused) {
    writeFirst(library.size());
    EXPECT_EQ(vstlModuleFileProblem(path), "");
    // The message depends on whether a whole ELF header is there. 0 and 16 bytes are less than its
    // 64, so the file does not count as a library; from 64 bytes on the header can be read but
    // what it describes is not all present. The last case lacks a single byte.
    const struct {
        std::size_t size;
        const char* problem;
    } cases[] = {
        {0, "it is not a shared library"},
        {16, "it is not a shared library"},
        {sizeof(Elf64_Ehdr), "the file is cut short or damaged"},
        {4096, "the file is cut short or damaged"},
        {1u << 16, "the file is cut short or damaged"},
        {library.size() - 1, "the file is cut short or damaged"},
    };
    for (const auto& c : cases) {
        writeFirst(c.size);
        EXPECT_EQ(vstlModuleFileProblem(path), c.problem) << c.size << " bytes";
    }
    EXPECT_EQ(vstlModuleFileProblem(path + ".missing"), "it cannot be read");
}

TEST_F(ModuleFile, TheLinkerRefusesACutModuleWithAMessage) {
    writeFirst(1u << 16);
    // Must exist before loadModule is called, since the refusal is read from the output it
    // collects.
    ScriptedInput output({});
    auto* linker = PxRxDynamicLinker::cast(pxrxSysRegistry()->at("DynamicLinker"));
    ASSERT_NE(linker, nullptr);
    EXPECT_FALSE(linker->loadModule(path.c_str(), true));
    EXPECT_NE(output.output.find("the file is cut short or damaged."), std::string::npos)
        << output.output;
}

} // namespace
