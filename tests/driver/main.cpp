// vestrel-scripttest: runs one script test. The host runs the script in a fresh temporary
// folder with the Kedvo module loaded; its transcript, with what varies from run to run
// masked, must equal the expected transcript NAME.out beside NAME.scr.
//
//   vestrel-scripttest --host PATH/vestrel --script NAME.scr [--update]
//                      [--host-option OPTION ...] [--expected FILE.out]
//
// --update (or VESTREL_UPDATE_SCRIPTS=1 in the environment) rewrites NAME.out instead and
// prints how many of its lines changed; where VESTREL_UPDATE_REPORT names a file, that line is
// appended to it too, so scripts/test can list every rewritten transcript at the end.
// --host-option passes an option to the host (--gui); --expected compares with another
// transcript than NAME.out, so two scripts (gestures in the windows and typed actions) can be
// held to the same one.
#include "LineChanges.h"
#include "ScriptMasking.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Arguments {
    std::string host;
    std::string script;
    std::string expected;
    std::vector<std::string> hostOptions;
    bool update = false;
};

bool parse(int argc, char** argv, Arguments& arguments) {
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--host" && i + 1 < argc)
            arguments.host = argv[++i];
        else if (argument == "--script" && i + 1 < argc)
            arguments.script = argv[++i];
        else if (argument == "--update")
            arguments.update = true;
        else if (argument == "--host-option" && i + 1 < argc)
            arguments.hostOptions.push_back(argv[++i]);
        else if (argument == "--expected" && i + 1 < argc)
            arguments.expected = argv[++i];
        else
            return false;
    }
    const char* update = std::getenv("VESTREL_UPDATE_SCRIPTS");
    if (update != nullptr && std::strcmp(update, "1") == 0)
        arguments.update = true;
    return !arguments.host.empty() && !arguments.script.empty();
}

// A file that cannot be opened reads as empty. Binary mode keeps the bytes as they are, so the
// comparison is exact.
std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

// Runs the host in folder with stdout and stderr into files; returns its exit status.
int runHost(const Arguments& arguments, const fs::path& folder) {
    fs::path profile = folder / "profile";
    fs::create_directories(profile);
    std::vector<std::string> command = {arguments.host, "--no-logo", "--profile", profile.string(),
                                        "--load",       "Kedvo.zev", "--script",  arguments.script};
    command.insert(command.begin() + 1, arguments.hostOptions.begin(), arguments.hostOptions.end());
    pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        int out = open((folder / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open((folder / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0)
            _exit(126);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        int in = open("/dev/null", O_RDONLY);
        dup2(in, STDIN_FILENO);
        std::vector<char*> argv;
        for (std::string& word : command)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

void printDifference(const std::string& expected, const std::string& actual) {
    std::vector<std::string> expectedLines = splitLines(expected);
    std::vector<std::string> actualLines = splitLines(actual);
    size_t line = 0;
    while (line < expectedLines.size() && line < actualLines.size() &&
           expectedLines[line] == actualLines[line])
        ++line;
    std::cerr << "First difference at line " << line + 1 << ":\n";
    for (size_t i = line; i < expectedLines.size() && i < line + 8; ++i)
        std::cerr << "- " << expectedLines[i] << "\n";
    for (size_t i = line; i < actualLines.size() && i < line + 8; ++i)
        std::cerr << "+ " << actualLines[i] << "\n";
}

// Rewrites the expected transcript where it differs and says by how much.
void updateExpected(const fs::path& expectedPath, const std::string& masked) {
    const bool existed = fs::exists(expectedPath);
    const std::string previous = existed ? readFile(expectedPath) : std::string();
    std::string outcome;
    if (!existed)
        outcome = "new, " + std::to_string(splitLines(masked).size()) + " lines";
    else
        outcome = describeLineChanges(countLineChanges(splitLines(previous), splitLines(masked)));
    if (!existed || previous != masked)
        std::ofstream(expectedPath, std::ios::binary) << masked;
    const std::string line = expectedPath.string() + ": " + outcome + "\n";
    std::cout << line;
    if (const char* report = std::getenv("VESTREL_UPDATE_REPORT"); report != nullptr && *report)
        std::ofstream(report, std::ios::app) << line;
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (!parse(argc, argv, arguments)) {
        std::cerr << "usage: vestrel-scripttest --host PATH --script NAME.scr [--update]"
                     " [--host-option OPTION ...] [--expected FILE.out]\n";
        return 2;
    }
    arguments.host = fs::absolute(arguments.host).string();
    arguments.script = fs::absolute(arguments.script).string();
    fs::path expectedPath = arguments.expected.empty()
                                ? fs::path(arguments.script).replace_extension(".out")
                                : fs::absolute(arguments.expected);

    std::string pattern = (fs::temp_directory_path() / "vestrel-script-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::cerr << "cannot create a temporary folder: " << std::strerror(errno) << "\n";
        return 2;
    }
    fs::path folder = pattern;
    // The files a script works on (damaged drawings, say) lie in NAME.files beside it.
    const fs::path files = fs::path(arguments.script).replace_extension(".files");
    std::error_code error;
    if (fs::is_directory(files, error))
        fs::copy(files, folder, fs::copy_options::recursive, error);
    int status = runHost(arguments, folder);
    std::string transcript = readFile(folder / "stdout.txt");
    std::string errors = readFile(folder / "stderr.txt");
    std::string masked = maskTranscript(transcript, folder.string(),
                                        fs::canonical(arguments.host).parent_path().string());
    std::error_code ignored;
    fs::remove_all(folder, ignored);

    if (status != 0) {
        std::cerr << "The host exited with status " << status << ".\n"
                  << errors << "\n"
                  << masked << "\n";
        return 1;
    }
    if (arguments.update) {
        updateExpected(expectedPath, masked);
        return 0;
    }
    if (!fs::exists(expectedPath)) {
        std::cerr << "No expected transcript " << expectedPath.string() << "; the host printed:\n"
                  << masked;
        return 1;
    }
    std::string expected = readFile(expectedPath);
    if (expected != masked) {
        printDifference(expected, masked);
        return 1;
    }
    if (!errors.empty())
        std::cerr << errors;
    return 0;
}
