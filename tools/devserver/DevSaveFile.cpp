#include "tools/devserver/DevSaveFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace devserver {

namespace {

// IF NOT EXISTS lets this run at each opening, but it leaves an existing table as it is, so a
// column added here does not reach an older file. role_parts has no foreign key, which is why
// deleteRole clears both tables itself. A role's name is unique over the whole table, not per
// server.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    name TEXT PRIMARY KEY,
    id INTEGER NOT NULL UNIQUE,
    last_server INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS roles (
    id INTEGER PRIMARY KEY,
    account TEXT NOT NULL,
    server INTEGER NOT NULL,
    name TEXT NOT NULL UNIQUE,
    icon INTEGER NOT NULL,
    sex INTEGER NOT NULL,
    level INTEGER NOT NULL,
    job INTEGER NOT NULL,
    camp INTEGER NOT NULL,
    create_time INTEGER NOT NULL,
    exp INTEGER NOT NULL,
    reconnect_key TEXT NOT NULL,
    last_seen INTEGER
);
CREATE TABLE IF NOT EXISTS role_parts (
    role INTEGER NOT NULL,
    part TEXT NOT NULL,
    data TEXT NOT NULL,
    PRIMARY KEY (role, part)
);
CREATE TABLE IF NOT EXISTS world_parts (
    part TEXT PRIMARY KEY,
    data TEXT NOT NULL
);
)sql";

}  // namespace

// A prepared statement: its values bound by position (from 1), its rows
// stepped through; finalised when it goes.
class DevSaveFile::Statement {
public:
    // The text is passed with its length, so the view need not end in a zero byte. When preparing
    // fails the destructor does not run, but SQLite has then left stmt_ null and nothing leaks.
    Statement(DevSaveFile& file, std::string_view sql) : file_(file) {
        if (sqlite3_prepare_v2(file.db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
            file.fail("a statement cannot be prepared");
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int at, std::int64_t value) {
        check(sqlite3_bind_int64(stmt_, at, value));
        return *this;
    }
    Statement& bind(int at, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the text now, so the caller's string may go before
        // the statement runs.
        check(sqlite3_bind_text(stmt_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& bindNull(int at) {
        check(sqlite3_bind_null(stmt_, at));
        return *this;
    }
    // The next row; false at the end.
    bool row() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) file_.fail("a statement failed");
        return false;
    }
    void run() {
        while (row()) {
        }
    }
    // Ready for the next values.
    void reset() {
        // SQLite refuses new values on a stepped statement until it is reset. The reset keeps the
        // old bindings, so they are cleared separately, and a value left unbound next time would
        // be NULL.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    std::int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    bool isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
    std::string text(int column) const {
        // The text is fetched before its byte count, since the fetch may convert the value and the
        // count must describe the converted form. A NULL column yields an empty string; a caller
        // that must tell the two apart asks isNull first.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }

private:
    void check(int rc) {
        if (rc != SQLITE_OK) file_.fail("a value cannot be bound");
    }
    DevSaveFile& file_;
    sqlite3_stmt* stmt_ = nullptr;
};

// A throwing constructor never reaches the destructor, so each failure after the lock file is
// opened closes what it holds by hand. The lock comes before the database, so a second server is
// turned away without touching the save file.
DevSaveFile::DevSaveFile(const std::filesystem::path& folder) : path_(folder / kSaveFileName) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) throw std::runtime_error(fmt::format("cannot make the data folder {}: {}", folder.string(), ec.message()));
    const std::filesystem::path lock = folder / kSaveLockName;
    // O_CLOEXEC keeps a program started from this process from inheriting the descriptor, which
    // would hold the lock on after this object closed its own.
    lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ < 0) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", lock.string(), std::strerror(errno)));
    }
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(lockFd_);
        lockFd_ = -1;
        throw std::runtime_error(fmt::format(
            "another development server keeps its world in {} (its lock {} is held); give this one another data folder",
            folder.string(), lock.string()));
    }
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close_v2(db_);
        db_ = nullptr;
        ::close(lockFd_);
        lockFd_ = -1;
        throw std::runtime_error(fmt::format("cannot open the save file {}: {}", path_.string(), why));
    }
    try {
        // Opening does not yet read the file, so one that is not a database shows itself in this
        // block. In WAL mode with synchronous=NORMAL, a power loss may drop the latest commits but
        // leaves the database consistent.
        exec("PRAGMA journal_mode=WAL;");
        exec("PRAGMA synchronous=NORMAL;");
        exec(kSchema);
    } catch (...) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        ::close(lockFd_);
        lockFd_ = -1;
        throw;
    }
}

DevSaveFile::~DevSaveFile() {
    // The database closes first, so the lock still keeps other servers out while SQLite finishes
    // with its write-ahead log.
    if (db_) sqlite3_close_v2(db_);
    if (lockFd_ >= 0) ::close(lockFd_);
}

void DevSaveFile::fail(std::string_view what) const {
    // The reason is the connection's latest error, so this must be called before any further
    // SQLite call on db_.
    throw std::runtime_error(fmt::format("the save file {}: {}: {}", path_.string(), what, sqlite3_errmsg(db_)));
}

void DevSaveFile::exec(std::string_view sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(fmt::format("the save file {}: {}", path_.string(), why));
    }
}

std::vector<DevSaveFile::AccountRow> DevSaveFile::accounts() {
    std::vector<AccountRow> out;
    Statement s(*this, "SELECT name, id, last_server FROM accounts ORDER BY id");
    while (s.row()) {
        out.push_back(AccountRow{s.text(0), static_cast<std::int32_t>(s.integer(1)), static_cast<int>(s.integer(2))});
    }
    return out;
}

std::vector<DevSaveFile::RoleRow> DevSaveFile::roles() {
    std::vector<RoleRow> out;
    Statement s(*this,
                "SELECT id, account, server, name, icon, sex, level, job, camp, create_time, exp, reconnect_key, "
                "last_seen FROM roles ORDER BY id");
    while (s.row()) {
        RoleRow r;
        r.id = static_cast<std::int32_t>(s.integer(0));
        r.account = s.text(1);
        r.serverId = static_cast<int>(s.integer(2));
        r.name = s.text(3);
        r.icon = static_cast<int>(s.integer(4));
        r.sex = static_cast<int>(s.integer(5));
        r.level = static_cast<int>(s.integer(6));
        r.job = static_cast<int>(s.integer(7));
        r.camp = static_cast<int>(s.integer(8));
        r.createTime = static_cast<std::uint32_t>(s.integer(9));
        r.exp = s.integer(10);
        r.reconnectKey = s.text(11);
        // NULL leaves lastSeen empty, which stays distinct from a stored 0.
        if (!s.isNull(12)) r.lastSeen = s.integer(12);
        out.push_back(std::move(r));
    }
    return out;
}

std::map<std::string, std::string> DevSaveFile::parts(std::int32_t roleId) {
    std::map<std::string, std::string> out;
    Statement s(*this, "SELECT part, data FROM role_parts WHERE role = ?1");
    s.bind(1, roleId);
    while (s.row()) out.emplace(s.text(0), s.text(1));
    return out;
}

void DevSaveFile::putAccount(const AccountRow& account) {
    Statement s(*this,
                "INSERT INTO accounts (name, id, last_server) VALUES (?1, ?2, ?3) "
                "ON CONFLICT(name) DO UPDATE SET id = excluded.id, last_server = excluded.last_server");
    s.bind(1, account.name).bind(2, account.id).bind(3, account.lastServerId).run();
}

// The id decides between insert and update. With role 7 stored, saving id 7 rewrites its row, but
// giving it a name that role 9 holds throws and leaves the row as it was.
void DevSaveFile::putRole(const RoleRow& r) {
    Statement s(*this,
                "INSERT INTO roles (id, account, server, name, icon, sex, level, job, camp, create_time, exp, "
                "reconnect_key, last_seen) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13) "
                "ON CONFLICT(id) DO UPDATE SET account = excluded.account, server = excluded.server, "
                "name = excluded.name, icon = excluded.icon, sex = excluded.sex, level = excluded.level, "
                "job = excluded.job, camp = excluded.camp, create_time = excluded.create_time, exp = excluded.exp, "
                "reconnect_key = excluded.reconnect_key, last_seen = excluded.last_seen");
    s.bind(1, r.id).bind(2, r.account).bind(3, r.serverId).bind(4, r.name).bind(5, r.icon).bind(6, r.sex);
    s.bind(7, r.level).bind(8, r.job).bind(9, r.camp).bind(10, r.createTime).bind(11, r.exp).bind(12, r.reconnectKey);
    if (r.lastSeen) {
        s.bind(13, *r.lastSeen);
    } else {
        s.bindNull(13);
    }
    s.run();
}

// Parts absent from the map keep their stored rows; this never removes one.
void DevSaveFile::putParts(std::int32_t roleId, const std::map<std::string, std::string>& parts) {
    putPartRows(
        "INSERT INTO role_parts (role, part, data) VALUES (?1, ?2, ?3) "
        "ON CONFLICT(role, part) DO UPDATE SET data = excluded.data",
        roleId, parts);
}

std::map<std::string, std::string> DevSaveFile::worldParts() {
    std::map<std::string, std::string> out;
    Statement s(*this, "SELECT part, data FROM world_parts");
    while (s.row()) out.emplace(s.text(0), s.text(1));
    return out;
}

void DevSaveFile::putWorldParts(const std::map<std::string, std::string>& parts) {
    putPartRows(
        "INSERT INTO world_parts (part, data) VALUES (?1, ?2) ON CONFLICT(part) DO UPDATE SET data = excluded.data",
        std::nullopt, parts);
}

void DevSaveFile::putPartRows(std::string_view sql, std::optional<std::int32_t> roleId,
                              const std::map<std::string, std::string>& parts) {
    if (parts.empty()) return;
    exec("BEGIN IMMEDIATE;");
    try {
        Statement s(*this, sql);
        for (const auto& [part, data] : parts) {
            // With a role the positions are role 1, part 2, data 3; without one they are part 1,
            // data 2, matching the two SQL texts passed in.
            int at = 1;
            if (roleId) s.bind(at++, *roleId);
            s.bind(at, part).bind(at + 1, data).run();
            s.reset();
        }
        exec("COMMIT;");
    } catch (...) {
        // Unwinding has already finalised the statement declared in the try block, so it is no
        // longer open when the rollback undoes the rows written before the failure.
        exec("ROLLBACK;");
        throw;
    }
}

void DevSaveFile::deleteRole(std::int32_t roleId) {
    exec("BEGIN IMMEDIATE;");
    try {
        // One transaction covers both deletes, so a failure cannot leave a role stripped of its
        // parts, or parts without their role. An id with no rows is no error.
        Statement parts(*this, "DELETE FROM role_parts WHERE role = ?1");
        parts.bind(1, roleId).run();
        Statement role(*this, "DELETE FROM roles WHERE id = ?1");
        role.bind(1, roleId).run();
        exec("COMMIT;");
    } catch (...) {
        exec("ROLLBACK;");
        throw;
    }
}

}  // namespace devserver
