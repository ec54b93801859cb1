// Runs the client executable as a player would start it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string clientPath() {
    const char* build = std::getenv("RPG_BUILD_DIR");
    return std::string(build ? build : "build/dev") + "/app/rpgclient";
}

pid_t spawn(const std::vector<std::string>& args) {
    pid_t pid = fork();
    if (pid == 0) {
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

int waitExit(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
    pid_t pid = spawn({"--no-such-option"});
    EXPECT_NE(waitExit(pid), 0);
}

}  // namespace
