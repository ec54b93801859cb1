// The development world's save file: a SQLite database in the server's data
// folder that keeps the accounts, the roles and each role's state, so that a
// restart of the server loses no role.
//
//   accounts    name, id, the server entered last
//   roles       id, account, server, name, icon, sex, level, job, camp, the
//               creation time, the experience gathered in the level, the
//               reconnect key of its last entry and when it was last seen
//   role_parts  one row per role and part (the quest book, the bag, the
//               money, the mail, the settings, the open features, the place):
//               the part's JSON text as its feature writes it
//   world_parts one row per part of the world that belongs to no single role
//               (the sects, the soul weapons and transformations, the start
//               of the advancement offers): the part's JSON text as its
//               feature writes it
//
// Every statement is prepared with its values bound as parameters; nothing
// that reaches the server becomes part of a statement's text. A write is
// one transaction. A file whose tables cannot be read, or one another server
// holds (an exclusive lock of the folder's lock file while this object
// lives), is refused at opening with the file's name and why.
//
// Not thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace devserver {

// The save file's name in the data folder, and the lock beside it.
inline constexpr const char* kSaveFileName = "world.sqlite";
inline constexpr const char* kSaveLockName = "world.lock";

class DevSaveFile {
public:
    struct AccountRow {
        std::string name;
        std::int32_t id = 0;
        int lastServerId = 0;
    };
    struct RoleRow {
        std::int32_t id = 0;
        std::string account;
        int serverId = 0;
        std::string name;
        int icon = 0, sex = 0, level = 1, job = 0, camp = 0;
        std::uint32_t createTime = 0;
        std::int64_t exp = 0;
        std::string reconnectKey;
        std::optional<std::int64_t> lastSeen;
    };

    // Opens the save file in the folder (made when missing), its tables
    // made when new. Throws std::runtime_error naming the file and why.
    explicit DevSaveFile(const std::filesystem::path& folder);
    ~DevSaveFile();
    DevSaveFile(const DevSaveFile&) = delete;
    DevSaveFile& operator=(const DevSaveFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

    std::vector<AccountRow> accounts();
    std::vector<RoleRow> roles();
    // The parts of a role: part name to JSON text.
    std::map<std::string, std::string> parts(std::int32_t roleId);

    // Each write is one transaction; a failure is thrown as
    // std::runtime_error (the world logs it and plays on).
    void putAccount(const AccountRow& account);
    void putRole(const RoleRow& role);
    void putParts(std::int32_t roleId, const std::map<std::string, std::string>& parts);
    // The world's own parts: part name to JSON text.
    std::map<std::string, std::string> worldParts();
    void putWorldParts(const std::map<std::string, std::string>& parts);
    void deleteRole(std::int32_t roleId);

private:
    class Statement;
    void exec(std::string_view sql);
    [[noreturn]] void fail(std::string_view what) const;
    // The rows of a part table in one transaction: the statement binds the
    // role (when given), the part's name and its text, in that order.
    void putPartRows(std::string_view sql, std::optional<std::int32_t> roleId,
                     const std::map<std::string, std::string>& parts);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    int lockFd_ = -1;
};

}  // namespace devserver
