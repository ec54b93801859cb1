/*
 * Checks how CredentialStore keeps passwords when it falls back to a file: contents, permissions,
 * odd input, and how the file backend gets chosen. Each test works in its own temporary directory
 * and often opens a second store, or goes to the file directly, to see what is really on disk. Two
 * tests change the session bus address, which is process-wide, so they save it first and put it
 * back at the end.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "native/storage/CredentialStore.h"
#include "native/storage/DataDir.h"
#include "native/storage/Preferences.h"
#include "native/system/SystemHelpers.h"
#include "tests/native/TempDir.h"

namespace {

using namespace std::string_literals;
using native::CredentialStore;
using nativetest::TempDir;

CredentialStore::Options fileOnly(const std::string& dir) {
    CredentialStore::Options o;
    o.directory = dir;
    // Forces the file backend, so these tests do not depend on, or write to, the secret service of
    // the desktop they run on.
    o.allowSecretService = false;
    return o;
}

mode_t modeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    // Drops the file type and keeps the permission, set-id and sticky bits, so comparing with 0600
    // is exact.
    return st.st_mode & 07777;
}

TEST(CredentialStore, FileFallbackKeepsSecretsOwnerOnly) {
    TempDir dir;
    const std::string home = dir.file("client");
    CredentialStore store(fileOnly(home));
    ASSERT_EQ(store.backend(), CredentialStore::Backend::File);
    EXPECT_FALSE(store.load("alice").has_value());

    // The s suffix makes a std::string that keeps the zero byte and the text after it; a plain
    // literal would end there.
    const std::string odd = "pa ss\nword \xe5\xaf\x86\xe7\xa0\x81 \0 end"s;
    ASSERT_TRUE(store.store("alice", "s3cr3t-one"));
    ASSERT_TRUE(store.store("bob@example", odd));
    ASSERT_TRUE(store.store("alice", "s3cr3t-two"));  // replaces
    EXPECT_EQ(modeOf(store.filePath()), 0600u);
    EXPECT_EQ(modeOf(home), 0700u);

    // A second instance (a restart) reads the same file.
    CredentialStore again(fileOnly(home));
    EXPECT_EQ(again.load("alice"), "s3cr3t-two");
    EXPECT_EQ(again.load("bob@example"), odd);
    // Storing alice twice leaves one key, not two.
    EXPECT_EQ(again.keys(), (std::vector<std::string>{"alice", "bob@example"}));

    EXPECT_TRUE(again.remove("alice"));
    // Removing a name that was never stored counts as success.
    EXPECT_TRUE(again.remove("nobody"));
    // The removal went through the other instance, so this one must read the file again and not
    // answer from memory.
    EXPECT_FALSE(store.load("alice").has_value());
    EXPECT_EQ(store.load("bob@example"), odd);
    EXPECT_EQ(modeOf(store.filePath()), 0600u);
    // No temporary files are left behind.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(home)) ++files;
    EXPECT_EQ(files, 1);
}

TEST(CredentialStore, PasswordsNeverReachPreferencesTheLogOrTheClearText) {
    TempDir dir;
    native::ScopedLogCapture log;
    native::Preferences prefs(dir.file("preferences.sqlite"));
    prefs.setStringForKey("userName", "account-42");
    // Shares its directory with the preferences, so the scan below covers the files of both.
    CredentialStore store(fileOnly(dir.path().string()));
    ASSERT_TRUE(store.store("account-42", "hunter2-password"));
    EXPECT_FALSE(store.store("", "hunter2-password"));  // refused, logged
    prefs.setIntegerForKey("lastServer", 7);
    ASSERT_EQ(store.load("account-42"), "hunter2-password");

    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(nativetest::readAll(entry.path().string()).find("hunter2"), std::string::npos) << entry.path();
    }
    // Without this, the two checks that follow would also pass if nothing had been logged at all.
    EXPECT_FALSE(log.text().empty());
    EXPECT_FALSE(log.contains("hunter2")) << log.text();
    EXPECT_FALSE(log.contains("account-42")) << log.text();
}

TEST(CredentialStore, LooseOrForeignFilesAreHandled) {
    TempDir dir;
    CredentialStore store(fileOnly(dir.path().string()));
    ASSERT_TRUE(store.store("alice", "pw"));

    // Someone widened the mode: the next read narrows it again.
    chmod(store.filePath().c_str(), 0644);
    EXPECT_EQ(store.load("alice"), "pw");
    EXPECT_EQ(modeOf(store.filePath()), 0600u);

    // A file in another format is ignored, then replaced by a sound one.
    nativetest::writeAll(store.filePath(), "garbage\n");
    native::ScopedLogCapture log;
    EXPECT_FALSE(store.load("alice").has_value());
    EXPECT_TRUE(log.contains("unknown format"));
    ASSERT_TRUE(store.store("carol", "pw3"));
    EXPECT_EQ(store.load("carol"), "pw3");
    EXPECT_EQ(modeOf(store.filePath()), 0600u);

    // A symbolic link in place of the file is not followed.
    const std::string elsewhere = dir.file("elsewhere");
    nativetest::writeAll(elsewhere, "rpgclient-credentials 1\n");
    std::filesystem::remove(store.filePath());
    std::filesystem::create_symlink(elsewhere, store.filePath());
    EXPECT_FALSE(store.load("carol").has_value());
}

TEST(CredentialStore, WithoutASessionBusTheSharedStoreUsesTheFile) {
    TempDir dir;
    const char* saved = getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied because the pointer from getenv may not survive the unsetenv below.
    const std::string bus = saved ? saved : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // Set before shared() is used, so that the shared store's file lies in the temporary
    // directory.
    native::setDataDir(dir.path().string());
    auto& store = CredentialStore::shared();
    EXPECT_EQ(store.backend(), CredentialStore::Backend::File);
    EXPECT_EQ(store.filePath(), dir.file("credentials"));
    ASSERT_TRUE(store.store("alice", "pw"));
    EXPECT_TRUE(std::filesystem::exists(dir.file("credentials")));
    native::setDataDir("");
    if (saved) setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
}

// A bus where nobody answers must not hang the client: the probe gives up
// within its time limit and the file takes over. Both a missing socket and a
// socket that accepts connections and never speaks.
TEST(CredentialStore, UnansweredSessionBusFallsBackToTheFile) {
    TempDir dir;
    const std::string silent = dir.file("silent-bus");
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // Strictly less, because sun_path is a fixed array and the copy below includes the closing
    // zero byte.
    ASSERT_LT(silent.size(), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, silent.c_str(), silent.size() + 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // accept() is never called. The kernel still completes connections into the backlog, so a
    // client gets through and then waits for an answer that does not come.
    ASSERT_EQ(listen(listener, 8), 0);

    const char* saved = getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string bus = saved ? saved : "";
    for (const std::string& socketPath : {dir.file("no-bus-socket"), silent}) {
        SCOPED_TRACE(socketPath);
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + socketPath).c_str(), 1);
        CredentialStore::Options o;
        o.directory = dir.file("store");
        // Keeps the wait on the silent socket short. allowSecretService keeps its default here,
        // since the file is meant to take over after a failed probe and not because the service
        // was ruled out.
        o.serviceTimeout = std::chrono::milliseconds(300);
        CredentialStore store(o);
        EXPECT_EQ(store.backend(), CredentialStore::Backend::File);
        EXPECT_TRUE(store.store("alice", "pw"));
        EXPECT_EQ(store.load("alice"), "pw");
    }
    if (saved)
        setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    close(listener);
}

}  // namespace
