// Saving keeps a complete file under the drawing's name at every moment, and refuses names
// that are not files.
#include "IoTestSupport.h"

#include "io/VstlFileReplace.h"

#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

namespace {

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Writes beyond a size fail while it lives, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

using SafeWrite = IoTest;

TEST_F(SafeWrite, TheBackupIsMadeBesideTheFileWhichKeepsItsNameUntilTheNewOneReplacesIt) {
    const std::filesystem::path drawing = path("a.dwg");
    const std::filesystem::path backup = path("a.bak");
    writeText(drawing, "old");
    // The new file is missing, as when the save is cut short before the last step: the
    // drawing's name still holds the previous file.
    EXPECT_NE(vstlReplaceFile(path("missing.tmp"), drawing, true), Vstl::eOk);
    EXPECT_EQ(contentOf(drawing), "old");

    writeText(path("new.tmp"), "new");
    ASSERT_EQ(vstlReplaceFile(path("new.tmp"), drawing, true), Vstl::eOk);
    EXPECT_EQ(contentOf(drawing), "new");
    EXPECT_EQ(contentOf(backup), "old");
    EXPECT_FALSE(std::filesystem::exists(path("new.tmp")));

    // A second save replaces the backup.
    ASSERT_EQ(vstlWriteFileSafely(drawing, "newer", true), Vstl::eOk);
    EXPECT_EQ(contentOf(drawing), "newer");
    EXPECT_EQ(contentOf(backup), "new");
}

TEST_F(SafeWrite, AFailedWriteLeavesThePreviousFileAndNoTemporaryFile) {
    const std::filesystem::path file = path("picture.svg");
    writeText(file, "previous");
    {
        FileSizeLimit full(4);
        EXPECT_EQ(vstlWriteFileSafely(file, std::string(1 << 16, 'x')), Vstl::eFileWriteError);
    }
    EXPECT_EQ(contentOf(file), "previous");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(SafeWrite, ANameThatIsAFolderIsRefusedAndTheFolderKept) {
    const std::filesystem::path target = path("drawings.dwg");
    std::filesystem::create_directory(target);
    writeText(target / "inside.txt", "kept");
    for (bool backup : {true, false}) {
        EXPECT_EQ(db->saveAs(target.c_str(), backup), Vstl::eFileAccessErr);
        EXPECT_EQ(db->dxfOut(target.c_str()), Vstl::eFileAccessErr);
        EXPECT_TRUE(std::filesystem::is_directory(target));
        EXPECT_EQ(contentOf(target / "inside.txt"), "kept");
        EXPECT_FALSE(std::filesystem::exists(path("drawings.bak")));
    }
}

} // namespace
