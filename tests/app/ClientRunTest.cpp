// Runs the client executable as a player would start it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/Error.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string clientPath() {
    const char* build = std::getenv("RPG_BUILD_DIR");
    return std::string(build ? build : "build/dev") + "/app/rpgclient";
}

// Starts the client; its standard error goes to `errorFile` when one is given.
pid_t spawn(const std::vector<std::string>& args, const std::string& errorFile = {}) {
    pid_t pid = fork();
    if (pid == 0) {
        if (!errorFile.empty()) {
            const int fd = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || dup2(fd, STDERR_FILENO) < 0) _exit(126);
            close(fd);
        }
        std::vector<char*> argv;
        std::string path = clientPath();
        argv.push_back(path.data());
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

// The exit code, or -1 when the client did not exit by itself (a signal, a crash).
int waitExit(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ClientRun : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = std::filesystem::temp_directory_path() / ("rpg_app_" + std::to_string(getpid()));
        std::filesystem::create_directories(dataDir_);
    }
    void TearDown() override { std::filesystem::remove_all(dataDir_); }
    std::filesystem::path dataDir_;
};

TEST_F(ClientRun, ExitsCleanlyAfterFrameBudget) {
    ASSERT_TRUE(std::filesystem::exists(clientPath()));
    pid_t pid = spawn({"--frames", "5", "--fps", "200", "--data-dir", dataDir_.string()});
    EXPECT_EQ(waitExit(pid), 0);
}

TEST_F(ClientRun, ExitsCleanlyOnSignal) {
    const auto log = dataDir_ / "client.log";
    pid_t pid = spawn({"--data-dir", dataDir_.string(), "--log-file", log.string()});
    // Wait until the frame loop runs (the start line is written after the
    // signal handlers are installed), then ask it to stop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline &&
           (!std::filesystem::exists(log) || std::filesystem::file_size(log) == 0)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGTERM);
    EXPECT_EQ(waitExit(pid), 0);
}

TEST_F(ClientRun, RefusesUnknownOption) {
    // The command-line reader's code for arguments it does not know, with a
    // message naming the argument; the client never starts.
    const auto errors = dataDir_ / "stderr.txt";
    pid_t pid = spawn({"--no-such-option"}, errors.string());
    EXPECT_EQ(waitExit(pid), static_cast<int>(CLI::ExitCodes::ExtrasError));
    const std::string text = readFile(errors);
    EXPECT_NE(text.find("--no-such-option"), std::string::npos) << text;
    EXPECT_EQ(text.find("[CLIENT]"), std::string::npos) << "nothing of the client ran: " << text;
}

}  // namespace
