#include "native/system/UrlLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "native/system/SystemHelpers.h"

extern char** environ;

namespace native {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

std::shared_ptr<UrlLauncher>& installed() {
    static std::shared_ptr<UrlLauncher> launcher;
    return launcher;
}

}  // namespace

bool isWebAddress(std::string_view text) {
    if (text.empty() || text.size() > kMaxWebAddressBytes) return false;
    std::size_t rest = 0;
    if (startsWithNoCase(text, "http://")) {
        rest = 7;
    } else if (startsWithNoCase(text, "https://")) {
        rest = 8;
    } else {
        return false;
    }
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    // The host: what stands before the path, the query or the fragment.
    const std::size_t hostEnd = text.find_first_of("/?#", rest);
    const std::size_t hostLength = (hostEnd == std::string_view::npos ? text.size() : hostEnd) - rest;
    return hostLength > 0;
}

bool DesktopUrlLauncher::open(const std::string& url) {
    if (!isWebAddress(url) || program_.empty()) return false;
    // The argument vector: the program's name, then the address alone.
    std::vector<std::string> args{program_, url};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The opener and the browser it starts get none of the client's files
    // and sockets (only standard output and error), and no standard input.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program_.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        SystemHelpers::log(std::string("UrlLauncher: cannot start ") + program_ + ": " + std::strerror(error),
                           kLogYellow);
        return false;
    }
    // The browser opener may run for a while; collect its end off the game thread.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

void setUrlLauncher(std::shared_ptr<UrlLauncher> launcher) {
    installed() = std::move(launcher);
}

UrlLauncher& urlLauncher() {
    auto& launcher = installed();
    if (!launcher) launcher = std::make_shared<DesktopUrlLauncher>();
    return *launcher;
}

bool openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        SystemHelpers::log("UrlLauncher: not an http or https address; nothing is opened", kLogYellow);
        return false;
    }
    const bool opened = urlLauncher().open(url);
    SystemHelpers::log(opened ? "UrlLauncher: a page was handed to the browser"
                              : "UrlLauncher: the page could not be handed to the browser",
                       opened ? kLogGreen : kLogYellow);
    return opened;
}

}  // namespace native
