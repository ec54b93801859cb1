// Handing web addresses to the desktop's browser: which texts are addresses,
// the argument vector the opener gets (no shell ever reads the address), and
// the installed launcher that the client goes through.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "native/system/SystemHelpers.h"
#include "native/system/UrlLauncher.h"
#include "tests/native/TempDir.h"
#include "tests/support/RecordingUrlLauncher.h"

namespace {

TEST(UrlLauncher, OnlyHttpAndHttpsAddressesWithAHostAreWebAddresses) {
    struct Case {
        std::string text;
        bool web;
    };
    const std::vector<Case> cases = {
        {"http://example.com", true},
        {"https://example.com/notice.html?rand=1700000123", true},
        {"HTTPS://Example.COM/a#b", true},
        {"http://127.0.0.1:8700/n", true},
        {"https://例子.测试/公告", true},
        {"javascript:alert(1)", false},
        {"JavaScript://example.com/%0aalert(1)", false},
        {"file:///etc/passwd", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"ftp://example.com/f", false},
        {"", false},
        {"http://", false},
        {"https:///path", false},
        {"http:/example.com", false},
        {"example.com", false},
        {" http://example.com", false},
        {"http://example.com/a b", false},
        {"http://example.com/\na", false},
        {"http://example.com/\x7f", false},
        {std::string("http://example.com/\0a", 21), false},
        {"http://" + std::string(native::kMaxWebAddressBytes, 'a'), false},
        {"http://" + std::string(native::kMaxWebAddressBytes - 7, 'a'), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(native::isWebAddress(c.text), c.web) << c.text.substr(0, 60);
    }
}

// An opener that writes how many arguments it got, then each one on a line
// of its own, and last a line "done".
class FakeOpener {
public:
    // `watchedFd`: a descriptor of the test; the opener writes "inherited"
    // when it has it open too.
    explicit FakeOpener(int watchedFd = -1) {
        program_ = dir_.file("opener.sh");
        output_ = dir_.file("args.txt");
        std::ofstream(program_) << "#!/bin/sh\n"
                                   "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; "
                                << "if [ -e /proc/self/fd/" << watchedFd << " ]; then echo inherited; fi; "
                                << "echo done; } > \"" << output_ << ".part\"\n"
                                   "mv \""
                                << output_ << ".part\" \"" << output_ << "\"\n";
        chmod(program_.c_str(), 0700);
    }
    const std::string& program() const { return program_; }
    const std::filesystem::path& dir() const { return dir_.path(); }
    // The lines it wrote, once it has run (empty when it did not within 10 s).
    std::vector<std::string> lines() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(output_) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::vector<std::string> out;
        std::ifstream in(output_);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    bool ran() const { return std::filesystem::exists(output_) || std::filesystem::exists(output_ + ".part"); }

private:
    nativetest::TempDir dir_;
    std::string program_;
    std::string output_;
};

TEST(UrlLauncher, TheDesktopLauncherPassesTheAddressAsOneArgumentWithoutAShell) {
    // A file of the client open without close-on-exec: the opener must not get it.
    nativetest::TempDir scratch;
    const int opened = open(scratch.file("kept").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(opened, 0);
    // Well above the descriptors a shell uses for its own redirections.
    const int kept = fcntl(opened, F_DUPFD, 200);
    close(opened);
    ASSERT_GE(kept, 200);
    FakeOpener opener(kept);
    // Characters a shell would act on: command separators, substitutions,
    // quotes, a redirection and a glob.
    const std::string marker = (opener.dir() / "pwned").string();
    const std::string url = "https://example.com/a?x=1;touch%20" + marker + "&y=$(touch${IFS}" + marker +
                            ")`touch${IFS}" + marker + "`'\"|>" + marker + "*";
    ASSERT_TRUE(native::isWebAddress(url));
    native::DesktopUrlLauncher launcher(opener.program());
    ASSERT_TRUE(launcher.open(url));
    EXPECT_EQ(opener.lines(), (std::vector<std::string>{"1", url, "done"})) << "one argument, none of our files";
    for (const auto& entry : std::filesystem::directory_iterator(opener.dir())) {
        EXPECT_EQ(entry.path().filename().string().find("pwned"), std::string::npos) << entry.path();
    }
    close(kept);
}

TEST(UrlLauncher, TheDesktopLauncherRefusesOtherTextsAndAMissingProgram) {
    FakeOpener opener;
    native::DesktopUrlLauncher launcher(opener.program());
    for (const char* text : {"javascript:alert(1)", "file:///etc/passwd", "-h", "", "http://"}) {
        EXPECT_FALSE(launcher.open(text)) << text;
    }
    EXPECT_FALSE(opener.ran()) << "nothing was started for them";

    native::ScopedLogCapture log;
    native::DesktopUrlLauncher missing((opener.dir() / "no-such-opener").string());
    EXPECT_FALSE(missing.open("https://example.com/"));
    EXPECT_TRUE(log.contains("cannot start")) << log.text();
    EXPECT_EQ(native::DesktopUrlLauncher().program(), "xdg-open");
}

TEST(UrlLauncher, OpenUrlGoesThroughTheInstalledLauncherAndNeverLogsTheAddress) {
    native::ScopedLogCapture log;
    {
        testsupport::ScopedRecordingLauncher launcher;
        EXPECT_TRUE(native::openUrl("https://example.com/n?token=t0k3n"));
        EXPECT_FALSE(native::openUrl("javascript:alert('t0k3n')"));
        EXPECT_FALSE(native::openUrl("data:text/plain,t0k3n"));
        EXPECT_EQ(launcher.opened(), std::vector<std::string>{"https://example.com/n?token=t0k3n"})
            << "the others never reach the launcher";
        launcher->succeeds = false;
        EXPECT_FALSE(native::openUrl("http://example.com/t0k3n"));
        EXPECT_EQ(launcher.opened().size(), 2u);
    }
    EXPECT_TRUE(log.contains("handed to the browser")) << log.text();
    EXPECT_TRUE(log.contains("not an http or https address")) << log.text();
    EXPECT_EQ(log.text().find("t0k3n"), std::string::npos) << log.text();
    EXPECT_NE(dynamic_cast<native::DesktopUrlLauncher*>(&native::urlLauncher()), nullptr)
        << "the desktop's launcher is back";
}

}  // namespace
