/*
 * Keeps account passwords in one of two places, picked on first use: the Secret Service through
 * libsecret, or a private text file. The public methods check the account key, ask backend(), and
 * then either pass the request to Service or work on the file. Service runs its libsecret calls
 * through withTimeout(). The file is handled as a whole: readFile() turns it into a map, the
 * method looks up or changes an entry, and writeFile() puts a full new file in place of the old
 * one.
 */
#include "native/storage/CredentialStore.h"

#include <errno.h>
#include <fcntl.h>
#include <libsecret/secret.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "native/storage/DataDir.h"
#include "native/system/SystemHelpers.h"

namespace native {
namespace {

constexpr const char* kFileName = "credentials";
// readFile() compares the whole first line with this text, so changing it makes existing files
// unreadable to the client.
constexpr const char* kFileHeader = "rpgclient-credentials 1";
// 1 << 20 is 1,048,576 bytes, 1 MiB.
constexpr size_t kMaxFileSize = 1 << 20;

void logError(const std::string& what) {
    SystemHelpers::log("[CREDENTIALS] " + what, kLogRed);
}

// The schema name and the "account" attribute together find an item, so changing either hides
// passwords stored earlier. The entry with a null name ends the attribute list. The struct is
// static because libsecret is handed a pointer to it.
const SecretSchema* schema() {
    static const SecretSchema s = {
        "org.rpgclient.Password",
        SECRET_SCHEMA_NONE,
        {{"account", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &s;
}

// Runs `call` with a cancellable that a watchdog cancels when the call takes
// longer than `limit`; libsecret's blocking calls then return at once.
template <typename Call>
auto withTimeout(std::chrono::milliseconds limit, Call call) {
    GCancellable* cancellable = g_cancellable_new();
    std::mutex mutex;
    std::condition_variable cv;
    // Guarded by the mutex. The flag, not the notification, says that the call ended: it covers
    // spurious wake-ups and a notify sent before the watchdog began to wait.
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        // wait_for returns the predicate's value, so false means the limit passed with the call
        // still running.
        if (!cv.wait_for(lock, limit, [&] { return done; })) g_cancellable_cancel(cancellable);
    });
    // Runs on the calling thread, which stays blocked until the call ends or is cancelled. `call`
    // must not throw: leaving here with the watchdog unjoined would end the program.
    auto result = call(cancellable);
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    cv.notify_one();
    // The join comes before the unref and before the locals die, since the watchdog uses all of
    // them by reference.
    watchdog.join();
    g_object_unref(cancellable);
    return result;
}

// Frees the error and sets the caller's pointer to null, so it must be called once, after the last
// use of the error. A null error gives "unknown error".
std::string takeError(GError*& error) {
    std::string text = error && error->message ? error->message : "unknown error";
    if (error) g_error_free(error);
    error = nullptr;
    return text;
}

// ---- file fallback --------------------------------------------------------

std::string toHex(const std::string& bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Unsigned, so that bytes from 0x80 up shift to 8..15 and not to a negative index. The byte
    // 0x4A becomes "4a". Hex also keeps spaces and line breaks, the file's separators, out of keys
    // and secrets.
    for (unsigned char c : bytes) {
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 0x0F]);
    }
    return out;
}

// The strict inverse of toHex(): an odd length, an upper-case digit or another character gives
// nothing. "4a" becomes 4 << 4 | 10 = 74, the letter J. An empty text decodes to an empty string,
// so an empty secret survives the round trip.
std::optional<std::string> fromHex(const std::string& hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = digit(hex[i]);
        const int lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<char>(hi << 4 | lo));
    }
    return out;
}

using SecretMap = std::map<std::string, std::string>;

// Reads the file; a missing file is an empty map. Nothing on a file that may
// not be trusted or cannot be read (logged).
std::optional<SecretMap> readFile(const std::string& path) {
    // With O_NOFOLLOW the open fails if the last part of the path is a symbolic link.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        // No file yet is the normal state before the first store(), not an error.
        if (errno == ENOENT) return SecretMap{};
        logError("cannot open the credential file: " + std::string(std::strerror(errno)));
        return std::nullopt;
    }
    struct stat st {};
    // Checks the opened descriptor, not the path, so the file examined is the one read below, even
    // if the name is replaced meanwhile.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
        logError("the credential file is not a regular file of this user; ignored");
        close(fd);
        return std::nullopt;
    }
    // 077 covers the group and other bits: 0644 & 077 is 044 and triggers the change, 0600 & 077
    // is 0.
    if ((st.st_mode & 077) != 0) {
        SystemHelpers::log("[CREDENTIALS] the credential file was readable by others; restricted to its owner",
                           kLogYellow);
        fchmod(fd, S_IRUSR | S_IWUSR);
    }
    if (static_cast<size_t>(st.st_size) > kMaxFileSize) {
        logError("the credential file is too large; ignored");
        close(fd);
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    ssize_t n;
    // The size is tested again because the file may have grown since fstat. After the loop, n
    // tells end of file (0) from a read error (negative).
    while ((n = read(fd, buffer, sizeof buffer)) > 0 && text.size() <= kMaxFileSize) {
        text.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    if (n < 0) {
        logError("cannot read the credential file");
        return std::nullopt;
    }
    SecretMap map;
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kFileHeader) {
        // A file of zero bytes counts as an empty store; other text without the header is refused.
        if (text.empty()) return map;
        logError("the credential file has an unknown format; ignored");
        return std::nullopt;
    }
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        // Hex holds no space, so the first one separates the key from the secret.
        const auto space = line.find(' ');
        auto key = space == std::string::npos ? std::nullopt : fromHex(line.substr(0, space));
        auto secret = space == std::string::npos ? std::nullopt : fromHex(line.substr(space + 1));
        // Only the bad line is lost, but the next change writes the map back without it.
        if (!key || !secret) {
            logError("skipped a malformed line of the credential file");
            continue;
        }
        // If a key occurs twice, the later line wins.
        map[*key] = *secret;
    }
    return map;
}

// write() may take fewer bytes than offered: of 300 bytes it may take 200, and the next round then
// sends the 100 from offset 200. An interrupted call is repeated.
bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Replaces the file atomically: a new owner-only file, synced, renamed over
// the old one, then the directory synced.
bool writeFile(const std::string& directory, const std::string& path, const SecretMap& map) {
    if (!makeDirectories(directory)) return false;
    static std::atomic<unsigned> counter{0};
    // The name stays in the target's directory, because rename cannot cross file systems. Process
    // id and counter keep writers apart, as in "credentials.tmp.4242.0"; O_EXCL refuses a name
    // that exists.
    const std::string temp = path + ".tmp." + std::to_string(getpid()) + "." + std::to_string(counter++);
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        logError("cannot create the credential file: " + std::string(std::strerror(errno)));
        return false;
    }
    std::string text = std::string(kFileHeader) + "\n";
    for (const auto& [key, secret] : map) text += toHex(key) + " " + toHex(secret) + "\n";
    // fchmod sets 0600 whatever the umask. The fsync must come before the rename, or a crash could
    // leave the final name on a file whose contents never reached the disk.
    bool ok = fchmod(fd, S_IRUSR | S_IWUSR) == 0 && writeAll(fd, text) && fsync(fd) == 0;
    // Overwrite the buffer that held the secrets before it is freed.
    std::fill(text.begin(), text.end(), '\0');
    // close() stands first so that the descriptor is released even when an earlier step failed.
    ok = close(fd) == 0 && ok;
    // Until the rename succeeds the old file is untouched, so a failure costs the new change only.
    if (!ok || rename(temp.c_str(), path.c_str()) != 0) {
        logError("cannot write the credential file: " + std::string(std::strerror(errno)));
        unlink(temp.c_str());
        return false;
    }
    // Makes the rename itself durable. The new file is already in place, so a failure here does
    // not change the result.
    if (const int dir = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

}  // namespace

// ---- Secret Service -------------------------------------------------------

struct CredentialStore::Service {
    // The limit for each single call, not for a whole sequence.
    std::chrono::milliseconds timeout;

    // True when a Secret Service answers within the time limit.
    bool probe() {
        GError* error = nullptr;
        // SECRET_SERVICE_OPEN_SESSION makes the probe set up a session too, which tests more than
        // the presence of the service.
        SecretService* service = withTimeout(
            timeout, [&](GCancellable* c) { return secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, c, &error); });
        if (!service) {
            SystemHelpers::log("[CREDENTIALS] no Secret Service (" + takeError(error) + "); using the private file",
                               kLogYellow);
            return false;
        }
        g_object_unref(service);
        return true;
    }

    bool store(const std::string& account, const std::string& secret) {
        GError* error = nullptr;
        // The trailing nullptr ends libsecret's variable list of attributes. An item with the same
        // attributes is replaced, so an account has one password.
        const gboolean ok = withTimeout(timeout, [&](GCancellable* c) {
            return secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, "rpgclient account password",
                                              secret.c_str(), c, &error, "account", account.c_str(), nullptr);
        });
        if (!ok) logError("the Secret Service did not keep the password: " + takeError(error));
        return ok;
    }

    // Nothing when absent; `failed` tells a fault from an absent entry.
    std::optional<std::string> load(const std::string& account, bool& failed) {
        GError* error = nullptr;
        gchar* value = withTimeout(timeout, [&](GCancellable* c) {
            return secret_password_lookup_sync(schema(), c, &error, "account", account.c_str(), nullptr);
        });
        // A null value alone means no such entry; only a set error marks a fault.
        failed = error != nullptr;
        if (failed) logError("the Secret Service did not answer: " + takeError(error));
        if (!value) return std::nullopt;
        std::string out(value);
        // `out` is already a copy; libsecret's own buffer must go back through its matching free
        // function, which clears it.
        secret_password_free(value);
        return out;
    }

    bool remove(const std::string& account) {
        GError* error = nullptr;
        // The returned flag is left aside, since it is also false when nothing matched. Only
        // `error` tells a failure, so removing an absent account succeeds.
        withTimeout(timeout, [&](GCancellable* c) {
            return secret_password_clear_sync(schema(), c, &error, "account", account.c_str(), nullptr);
        });
        if (error) {
            logError("the Secret Service did not remove the password: " + takeError(error));
            return false;
        }
        return true;
    }

    std::vector<std::string> keys() {
        GError* error = nullptr;
        // An empty attribute table matches every item of the schema.
        GHashTable* match = g_hash_table_new(g_str_hash, g_str_equal);
        GList* items = withTimeout(timeout, [&](GCancellable* c) {
            // SECRET_SEARCH_ALL is needed to get more than one match. Loading the secrets is not
            // requested, as only the attributes are read.
            return secret_password_searchv_sync(schema(), match, SECRET_SEARCH_ALL, c, &error);
        });
        g_hash_table_unref(match);
        std::vector<std::string> out;
        if (error) logError("the Secret Service did not list passwords: " + takeError(error));
        for (GList* it = items; it; it = it->next) {
            GHashTable* attributes = secret_retrievable_get_attributes(SECRET_RETRIEVABLE(it->data));
            if (!attributes) continue;
            if (auto* account = static_cast<const char*>(g_hash_table_lookup(attributes, "account"))) {
                out.emplace_back(account);
            }
            g_hash_table_unref(attributes);
        }
        // Releases the list and the items in it; after an error the list may be null, which this
        // call accepts.
        g_list_free_full(items, g_object_unref);
        return out;
    }
};

// A changed data directory destroys the old store and builds a new one, which picks its backend
// afresh. References taken earlier then dangle, so call shared() again after setDataDir().
CredentialStore& CredentialStore::shared() {
    static std::unique_ptr<CredentialStore> instance;
    const std::string dir = dataDir();
    if (!instance || instance->directory() != dir) {
        instance.reset();
        instance = std::make_unique<CredentialStore>(Options{dir});
    }
    return *instance;
}

CredentialStore::CredentialStore(Options options) : options_(std::move(options)) {}

CredentialStore::~CredentialStore() = default;

std::string CredentialStore::filePath() const {
    return options_.directory + "/" + kFileName;
}

CredentialStore::Backend CredentialStore::backend() {
    if (!backend_) {
        // Set before the probe, so every way it can fail leaves the file as the choice. The result
        // is kept, and a silent service costs its time limit (3000 ms by default) once per store.
        backend_ = Backend::File;
        const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        if (options_.allowSecretService && bus && bus[0] != '\0') {
            auto service = std::make_unique<Service>(Service{options_.serviceTimeout});
            if (service->probe()) {
                service_ = std::move(service);
                backend_ = Backend::SecretService;
            }
        }
    }
    return *backend_;
}

bool CredentialStore::store(const std::string& account, const std::string& secret) {
    if (account.empty()) {
        logError("refused to store a password without an account key");
        return false;
    }
    if (backend() == Backend::SecretService) return service_->store(account, secret);
    auto map = readFile(filePath());
    if (!map) map.emplace();  // an unusable file is replaced by a sound one
    (*map)[account] = secret;
    return writeFile(options_.directory, filePath(), *map);
}

std::optional<std::string> CredentialStore::load(const std::string& account) {
    if (account.empty()) return std::nullopt;
    if (backend() == Backend::SecretService) {
        bool failed = false;
        // `failed` goes no further: callers get nothing for a fault as for an absent entry, and
        // the log tells them apart.
        return service_->load(account, failed);
    }
    auto map = readFile(filePath());
    if (!map) return std::nullopt;
    auto it = map->find(account);
    if (it == map->end()) return std::nullopt;
    return it->second;
}

bool CredentialStore::remove(const std::string& account) {
    // store() refuses an empty key, so there is nothing to remove.
    if (account.empty()) return true;
    if (backend() == Backend::SecretService) return service_->remove(account);
    auto map = readFile(filePath());
    // An unreadable file cannot show that the account is gone, hence false; store() replaces such
    // a file instead.
    if (!map) return false;
    // Nothing was erased, so the file need not be rewritten.
    if (map->erase(account) == 0) return true;
    return writeFile(options_.directory, filePath(), *map);
}

std::vector<std::string> CredentialStore::keys() {
    if (backend() == Backend::SecretService) return service_->keys();
    std::vector<std::string> out;
    if (auto map = readFile(filePath())) {
        // The map gives the keys in byte order; the service's list comes in whatever order
        // libsecret returns.
        for (const auto& [key, secret] : *map) out.push_back(key);
    }
    return out;
}

}  // namespace native
