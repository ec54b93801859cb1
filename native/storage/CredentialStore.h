// Protected storage of account passwords, kept apart from the preferences.
//
// The desktop's Secret Service keeps them when one answers on the session bus
// (tried only when DBUS_SESSION_BUS_ADDRESS is set; every call is bounded by a
// time limit, so a silent service cannot hang the client). Otherwise they go
// to the file "credentials" of the data directory, readable and writable by
// its owner only (0600, in a 0700 directory), replaced atomically on each
// change. No secret and no account key is ever written to the log.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace native {

class CredentialStore {
public:
    enum class Backend { SecretService, File };

    struct Options {
        std::string directory;           // where the file fallback lives
        bool allowSecretService = true;  // false: always the file
        std::chrono::milliseconds serviceTimeout{3000};
    };

    // The store of the data directory; follows setDataDir.
    static CredentialStore& shared();

    explicit CredentialStore(Options options);
    ~CredentialStore();
    CredentialStore(const CredentialStore&) = delete;
    CredentialStore& operator=(const CredentialStore&) = delete;

    // Keeps `secret` under `account` (replacing an earlier one). False, with a
    // logged error that names neither, when it could not be kept.
    bool store(const std::string& account, const std::string& secret);
    std::optional<std::string> load(const std::string& account);
    // True when nothing is stored under `account` afterwards.
    bool remove(const std::string& account);
    std::vector<std::string> keys();

    // Which store answers; decided on first use, once.
    Backend backend();
    std::string filePath() const;
    const std::string& directory() const { return options_.directory; }

private:
    struct Service;
    Options options_;
    std::optional<Backend> backend_;
    std::unique_ptr<Service> service_;
};

}  // namespace native
