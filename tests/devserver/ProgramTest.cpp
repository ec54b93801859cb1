// The devserver program: its command line, the ports line, what it logs,
// its refusal of taken ports, its stop on SIGTERM, its default ports
// against the client's default configuration, and the client's tables found
// wherever it is started (or stopping with the name of one it cannot read).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "native/http/HttpClient.h"
#include "tests/native/TempDir.h"
#include "tests/support/Pump.h"
#include "tests/support/ResourceOverlay.h"
#include "tools/devserver/DevServer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path programPath() {
    if (const char* build = std::getenv("RPG_BUILD_DIR")) return fs::path(build) / "tools/devserver/devserver";
    // Run by hand: next to the tests folder of the same build.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools/devserver/devserver";
}

// One run of the program with its standard output on a pipe and its
// standard error in a file.
class Program {
public:
    // Started in `folder` when one is given, else in the test's working folder.
    Program(std::vector<std::string> args, const std::string& errFile, const std::string& folder = {}) {
        int out[2];
        if (pipe(out) != 0) {
            ADD_FAILURE() << "no pipe";
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        const std::string path = fs::absolute(programPath()).string();
        std::vector<char*> argv{const_cast<char*>(path.c_str())};
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int rc = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        out_ = out[0];
        if (rc != 0) {
            ADD_FAILURE() << "cannot start " << path;
            pid_ = -1;
        }
    }
    ~Program() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }

    // The first line of standard output, or nothing when the output ends or
    // nothing comes within the wait limit.
    std::optional<std::string> firstLine() {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + testsupport::kWaitLimit;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            char c;
            if (read(out_, &c, 1) != 1) return std::nullopt;
            if (c == '\n') return line;
            line.push_back(c);
        }
        return std::nullopt;
    }

    // Waits for the program to end (killing it after the wait limit); its
    // exit code, or -1 when it did not exit by itself.
    int wait() {
        const auto deadline = std::chrono::steady_clock::now() + testsupport::kWaitLimit;
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                pid_ = -1;
                return -1;
            }
            std::this_thread::sleep_for(5ms);
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void stop() { kill(pid_, SIGTERM); }

private:
    pid_t pid_ = -1;
    int out_ = -1;
};

bool canConnect(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    close(fd);
    return ok;
}

long httpStatus(const std::string& url, std::string* body = nullptr) {
    native::HttpClient http;
    std::optional<native::HttpResponse> response;
    http.get(url, [&](const native::HttpResponse& r) { response = r; });
    if (!testsupport::pumpUntil([&] { return response.has_value(); })) return 0;
    if (body) *body = response->body;
    return response->status;
}

TEST(DevServerProgram, PrintsItsPortsServesAndStopsOnSigterm) {
    nativetest::TempDir dir;
    Program program({"--http-port", "0", "--game-port", "0"}, dir.file("stderr"));
    const auto line = program.firstLine();
    ASSERT_TRUE(line.has_value());
    std::smatch m;
    ASSERT_TRUE(std::regex_match(*line, m, std::regex(R"(devserver http=(\d+) game=(\d+))"))) << *line;
    const int httpPort = std::stoi(m[1]);
    const int gamePort = std::stoi(m[2]);
    EXPECT_NE(httpPort, 0);
    EXPECT_NE(gamePort, 0);

    const std::string base = "http://127.0.0.1:" + std::to_string(httpPort);
    std::string body;
    EXPECT_EQ(httpStatus(base + "/login/first?account=dev01&pw=Secret-Pw-9&game_id=0&plat_id=0&ditch_id=0", &body),
              200);
    const auto list = nlohmann::json::parse(body, nullptr, false);
    ASSERT_TRUE(list.is_object()) << body;
    EXPECT_EQ(list.value("login_port", 0), gamePort);
    EXPECT_TRUE(canConnect(gamePort));

    program.stop();
    EXPECT_EQ(program.wait(), 0);
    const std::string err = nativetest::readAll(dir.file("stderr"));
    EXPECT_NE(err.find("devserver: GET /login/first\n"), std::string::npos) << err;
    EXPECT_EQ(err.find("Secret-Pw-9"), std::string::npos) << "a query reached the log:\n" << err;
    EXPECT_EQ(err.find("account="), std::string::npos) << err;
}

TEST(DevServerProgram, VerboseLogsTheGameConnectionsMessages) {
    nativetest::TempDir dir;
    Program program({"--verbose", "--http-port", "0", "--game-port", "0"}, dir.file("stderr"));
    const auto line = program.firstLine();
    ASSERT_TRUE(line.has_value());
    std::smatch m;
    ASSERT_TRUE(std::regex_match(*line, m, std::regex(R"(devserver http=\d+ game=(\d+))")));
    // A heartbeat frame: length 10, series 1, (0, 2), uint32 7.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(std::stoi(m[1])));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    const unsigned char frame[] = {10, 0, 0, 0, 1, 0, 0, 0, 0, 2, 7, 0, 0, 0};
    ASSERT_EQ(write(fd, frame, sizeof frame), static_cast<ssize_t>(sizeof frame));
    // The answer (0, 10) comes back: 4 + 6 + 4 bytes.
    unsigned char answer[14];
    std::size_t have = 0;
    while (have < sizeof answer) {
        pollfd p{fd, POLLIN, 0};
        ASSERT_GT(poll(&p, 1, static_cast<int>(testsupport::kWaitLimit.count())), 0);
        const ssize_t n = read(fd, answer + have, sizeof answer - have);
        ASSERT_GT(n, 0);
        have += static_cast<std::size_t>(n);
    }
    close(fd);
    EXPECT_EQ(answer[8], 0);
    EXPECT_EQ(answer[9], 10);

    program.stop();
    EXPECT_EQ(program.wait(), 0);
    const std::string err = nativetest::readAll(dir.file("stderr"));
    EXPECT_NE(err.find("(0, 2) on connection 1"), std::string::npos) << err;
}

TEST(DevServerProgram, RefusesATakenPortOrABadArgument) {
    devserver::DevServerOptions options;
    options.httpPort = 0;
    options.gamePort = 0;
    devserver::DevServer taken(options);
    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {"HTTP port taken", {"--http-port", std::to_string(taken.httpPort()), "--game-port", "0"}, "cannot start"},
        {"game port taken", {"--http-port", "0", "--game-port", std::to_string(taken.gamePort())}, "cannot start"},
        {"port out of range", {"--http-port", "70000"}, "70000"},
        {"not a number", {"--game-port", "x"}, "--game-port"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nativetest::TempDir dir;
        Program program(c.args, dir.file("stderr"));
        EXPECT_FALSE(program.firstLine().has_value()) << "no ports line";
        EXPECT_NE(program.wait(), 0);
        const std::string err = nativetest::readAll(dir.file("stderr"));
        EXPECT_NE(err.find(c.error), std::string::npos) << err;
    }
}

// Started in a folder without the client's resources, the program finds the
// checkout's tables above its own file (it reads every table the world needs
// before it listens, so a miss would stop it), says where, and serves.
TEST(DevServerProgram, FindsTheTablesWhereverItIsStarted) {
    nativetest::TempDir dir;
    const fs::path elsewhere = fs::path(dir.path()) / "elsewhere";
    fs::create_directories(elsewhere);
    Program program({"--http-port", "0", "--game-port", "0"}, dir.file("stderr"), elsewhere.string());
    const auto line = program.firstLine();
    ASSERT_TRUE(line.has_value()) << nativetest::readAll(dir.file("stderr"));
    std::smatch m;
    ASSERT_TRUE(std::regex_match(*line, m, std::regex(R"(devserver http=(\d+) game=\d+)"))) << *line;
    EXPECT_EQ(httpStatus("http://127.0.0.1:" + m[1].str() + "/login/first?account=dev01&pw=x&game_id=0&plat_id=0&ditch_id=0"),
              200);
    program.stop();
    EXPECT_EQ(program.wait(), 0);
    const std::string err = nativetest::readAll(dir.file("stderr"));
    const fs::path shipped = fs::canonical("res");
    EXPECT_NE(err.find("devserver: tables from "), std::string::npos) << err;
    const auto at = err.find("devserver: tables from ");
    if (at != std::string::npos) {
        const auto from = at + std::string_view("devserver: tables from ").size();
        const fs::path named = err.substr(from, err.find('\n', from) - from);
        EXPECT_TRUE(fs::equivalent(named, shipped)) << named << " is not " << shipped;
    }
}

// --res names the resource folder (res/ itself or the folder holding it); a
// table that the world needs and cannot be read stops the program before it
// serves, with the file's name; a folder without resources is refused.
TEST(DevServerProgram, ReadsTheNamedResourcesAndStopsOnATableItCannotRead) {
    const std::string feature = "res/data/config/main/sysopenConf.json";
    const std::string mall = "res/data/config/mall/GameStore.json";
    struct Case {
        const char* what;
        std::string removed;  // a table taken out of the copy
        std::string broken;   // a table whose text is not JSON
        bool holdingFolder;   // --res names the folder that holds res/
        bool served;
        std::string error;
    };
    const Case cases[] = {
        {"the res folder", "", "", false, true, ""},
        {"the folder holding it", "", "", true, true, ""},
        {"a missing table", feature, "", false, false, feature},
        {"a client table the shop needs", mall, "", true, false, mall},
        {"a table that is not JSON", "", feature, false, false, feature + " ("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ResourceOverlay copy;
        if (!c.removed.empty()) {
            copy.write(c.removed, "");
            fs::remove(copy.root() / c.removed);
        }
        if (!c.broken.empty()) copy.write(c.broken, "{ not json");
        // The overlay's res/ must be a folder of its own for --res to name it.
        copy.write("res/devserver-test.txt", "");
        nativetest::TempDir dir;
        const fs::path named = c.holdingFolder ? copy.root() : copy.root() / "res";
        Program program({"--http-port", "0", "--game-port", "0", "--res", named.string()}, dir.file("stderr"),
                        dir.path().string());
        const auto line = program.firstLine();
        EXPECT_EQ(line.has_value(), c.served);
        if (c.served) program.stop();
        EXPECT_EQ(program.wait() == 0, c.served);
        const std::string err = nativetest::readAll(dir.file("stderr"));
        if (c.served) {
            EXPECT_NE(err.find("devserver: tables from " + (copy.root() / "res").string() + "\n"), std::string::npos)
                << err;
        } else {
            EXPECT_NE(err.find("devserver: cannot start: cannot read the table " + c.error), std::string::npos) << err;
        }
    }
    nativetest::TempDir empty;
    Program program({"--res", empty.path().string()}, empty.file("stderr"));
    EXPECT_FALSE(program.firstLine().has_value());
    EXPECT_NE(program.wait(), 0);
    const std::string err = nativetest::readAll(empty.file("stderr"));
    EXPECT_NE(err.find("--res " + empty.path().string() + ": no client resources there"), std::string::npos) << err;
}

TEST(DevServerDefaults, TheClientsDefaultAddressesReachIt) {
    std::ifstream in("res/app_config.json");
    ASSERT_TRUE(in) << "run from the source folder";
    const auto config = nlohmann::json::parse(in);
    const std::regex url(R"(http://127\.0\.0\.1:(\d+)(/.*))");
    std::smatch m;
    const std::string login = config.at("default_login_url");
    ASSERT_TRUE(std::regex_match(login, m, url)) << login;
    EXPECT_EQ(std::stoi(m[1]), devserver::kDefaultHttpPort);
    EXPECT_EQ(m[2].str(), devserver::kLoginServerPath);
    // The server list is the login address followed by "first".
    EXPECT_EQ(m[2].str() + "first", devserver::kServerListPath);
    const std::string data = config.at("default_server_data_url");
    ASSERT_TRUE(std::regex_match(data, m, url)) << data;
    EXPECT_EQ(std::stoi(m[1]), devserver::kDefaultHttpPort);
    EXPECT_EQ(m[2].str(), devserver::kServerPagePath);
}

}  // namespace
