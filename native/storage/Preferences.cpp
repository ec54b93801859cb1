/*
 * Keeps settings as rows of a SQLite table, each with a kind that says how its value was stored.
 * The constructor opens the file, or a memory database when the file cannot be used; if both fail,
 * the database pointer stays null, getters return the default and setters return false. Getters go
 * through Impl::read() and convert between kinds where that makes sense, setters through
 * Impl::write(). The prepared statements are shared by all calls on an instance and hold bindings
 * while in use, so calls must not overlap.
 */
#include "native/storage/Preferences.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "native/storage/DataDir.h"
#include "native/system/SystemHelpers.h"

namespace native {
namespace {

constexpr const char* kMemory = ":memory:";

// These numbers are saved in the "kind" column, so existing ones must keep their meaning.
enum Kind : int { kText = 0, kInteger = 1, kFlag = 2, kDouble = 3 };

struct Stored {
    int kind = kText;
    std::string text;
    int64_t integer = 0;
    double real = 0.0;
};

struct StatementDeleter {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct DbDeleter {
    // sqlite3_close_v2 tolerates statements that are still open and finishes closing once they are
    // finalized.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, DbDeleter>;

void logError(const std::string& what) {
    SystemHelpers::log("[PREFS] " + what, kLogRed);
}

// "/a/p.sqlite" gives "/a". "p.sqlite" and "/p.sqlite" give an empty text, as there is no
// directory to create.
std::string parentOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return {};
    return path.substr(0, slash);
}

// Resets a statement when it goes out of scope, so its bindings and locks go too.
struct ResetGuard {
    sqlite3_stmt* stmt;
    ~ResetGuard() {
        // A reset alone keeps the bound values, so they are cleared separately.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

}  // namespace

struct Preferences::Impl {
    // Declared before the statements, so it is destroyed after them.
    Db db;
    Statement select;
    Statement upsert;
    Statement remove;
    Statement list;

    std::string error() const { return db ? sqlite3_errmsg(db.get()) : "no database"; }

    // Opens the file and prepares the statements; false leaves the Impl empty.
    bool open(const std::string& path, std::string& why) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // Taken over before the result is checked: SQLite usually returns a handle even when
        // opening fails, and it must be closed.
        db.reset(raw);
        if (rc != SQLITE_OK) {
            // Without a handle, as when memory runs out, only the result code can be turned into a
            // text.
            why = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
            db.reset();
            return false;
        }
        // Waits up to 2000 ms for another connection's lock before reporting the database as busy.
        sqlite3_busy_timeout(db.get(), 2000);
        // Durable commits: the write-ahead log synced on every commit. The
        // first statement also reads the file header, so a file that is not a
        // database fails here. Deleted values are overwritten with zeros, so a
        // value removed from the store does not stay readable in the file.
        const char* setup =
            "PRAGMA journal_mode=WAL;"
            "PRAGMA synchronous=FULL;"
            "PRAGMA secure_delete=ON;"
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";
        char* message = nullptr;
        if (sqlite3_exec(db.get(), setup, nullptr, nullptr, &message) != SQLITE_OK) {
            // The text is copied before the message is freed and the database closed, since
            // error() reads from the open handle.
            why = message ? message : error();
            sqlite3_free(message);
            db.reset();
            return false;
        }
        if (!prepare("SELECT kind, value FROM prefs WHERE key = ?1", select, why) ||
            !prepare("INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                     upsert, why) ||
            !prepare("DELETE FROM prefs WHERE key = ?1", remove, why) ||
            !prepare("SELECT key FROM prefs ORDER BY key", list, why)) {
            // Some statements may already be prepared; they are released before the database,
            // leaving the Impl ready for another open().
            select.reset();
            upsert.reset();
            remove.reset();
            list.reset();
            db.reset();
            return false;
        }
        return true;
    }

    bool prepare(const char* sql, Statement& out, std::string& why) {
        sqlite3_stmt* stmt = nullptr;
        // The length -1 means up to the terminating zero. SQLITE_PREPARE_PERSISTENT tells SQLite
        // that the statement will be kept and reused.
        if (sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
            why = error();
            return false;
        }
        out.reset(stmt);
        return true;
    }

    static void bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so `text` may end before the step. The
        // explicit length keeps embedded zero bytes.
        sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }

    std::optional<Stored> read(const std::string& key) {
        sqlite3_stmt* stmt = select.get();
        ResetGuard guard{stmt};
        bindText(stmt, 1, key);
        // The key is the primary key, so one step gives the only row or SQLITE_DONE for an absent
        // key.
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) return std::nullopt;
        if (rc != SQLITE_ROW) {
            logError("cannot read \"" + key + "\": " + error());
            return std::nullopt;
        }
        Stored s;
        s.kind = sqlite3_column_int(stmt, 0);
        const bool null = sqlite3_column_type(stmt, 1) == SQLITE_NULL;
        switch (s.kind) {
            case kText: {
                // Read as a blob to get the stored bytes with their length. The pointer may be
                // null for an empty value, and the text then stays empty.
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, 1));
                const int size = sqlite3_column_bytes(stmt, 1);
                if (bytes) s.text.assign(bytes, static_cast<size_t>(size));
                break;
            }
            case kInteger:
            case kFlag:
                s.integer = sqlite3_column_int64(stmt, 1);
                break;
            case kDouble:
                // SQLite keeps a NaN as NULL.
                s.real = null ? std::numeric_limits<double>::quiet_NaN() : sqlite3_column_double(stmt, 1);
                break;
            default:
                // A kind that is not known here counts as absent to callers.
                logError("unknown value kind of \"" + key + "\"");
                return std::nullopt;
        }
        return s;
    }

    template <typename Bind>
    bool write(const std::string& key, int kind, Bind bindValue) {
        // `bindValue` has to fill parameter 3; key and kind are bound here. The guard clears all
        // three on each way out.
        sqlite3_stmt* stmt = upsert.get();
        ResetGuard guard{stmt};
        bindText(stmt, 1, key);
        sqlite3_bind_int(stmt, 2, kind);
        bindValue(stmt);
        // The upsert returns no rows, so SQLITE_DONE is its success.
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            logError("cannot write \"" + key + "\": " + error());
            return false;
        }
        return true;
    }
};

// Reopens when the data directory has changed, closing the old database first. References from
// before the change dangle, so fetch the store anew.
Preferences& Preferences::shared() {
    static std::unique_ptr<Preferences> instance;
    const std::string path = dataDir() + "/preferences.sqlite";
    if (!instance || instance->path() != path) {
        instance.reset();
        instance = std::make_unique<Preferences>(path);
    }
    return *instance;
}

Preferences::Preferences(const std::string& path) : impl_(std::make_unique<Impl>()), path_(path) {
    std::string why;
    if (path != kMemory) {
        const std::string parent = parentOf(path);
        // The result is not needed: if the directory is missing, the open below fails and reports
        // it.
        if (!parent.empty()) makeDirectories(parent);
        persistent_ = impl_->open(path, why);
        if (!persistent_) {
            logError("cannot use the preferences file " + path + " (" + why +
                     "); settings are kept in memory only for this run");
        }
    }
    // Also the direct road for the path ":memory:". A failed open() left the Impl empty, so it can
    // be used again.
    if (!persistent_ && !impl_->open(kMemory, why)) logError("cannot open in-memory preferences: " + why);
}

Preferences::~Preferences() = default;

std::string Preferences::getStringForKey(const std::string& key, const std::string& def) {
    if (!impl_->db) return def;
    auto s = impl_->read(key);
    // Numbers are not turned into text: a stored integer 5 read as a string gives the default.
    if (!s || s->kind != kText) return def;
    return s->text;
}

int64_t Preferences::getIntegerForKey(const std::string& key, int64_t def) {
    if (!impl_->db) return def;
    auto s = impl_->read(key);
    if (!s) return def;
    switch (s->kind) {
        case kInteger:
            return s->integer;
        case kFlag:
            return s->integer != 0 ? 1 : 0;
        case kDouble:
            // Inside (-2^63, 2^63) a double truncates to a representable integer.
            if (std::isfinite(s->real) && s->real > -9223372036854775808.0 && s->real < 9223372036854775808.0) {
                // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2. NaN, infinities
                // and values out of range give the default.
                return static_cast<int64_t>(s->real);
            }
            return def;
        default:
            return def;
    }
}

bool Preferences::getBoolForKey(const std::string& key, bool def) {
    if (!impl_->db) return def;
    auto s = impl_->read(key);
    if (!s) return def;
    switch (s->kind) {
        case kInteger:
        case kFlag:
            return s->integer != 0;
        case kDouble:
            // NaN is neither true nor false, so the default decides; 0.5 counts as true.
            return std::isnan(s->real) ? def : s->real != 0.0;
        default:
            return def;
    }
}

double Preferences::getDoubleForKey(const std::string& key, double def) {
    if (!impl_->db) return def;
    auto s = impl_->read(key);
    if (!s) return def;
    switch (s->kind) {
        case kDouble:
            // A stored NaN comes back as NaN, not as the default.
            return s->real;
        case kInteger:
            // Beyond 2^53 the result may be rounded: 9007199254740993 becomes 9007199254740992.
            return static_cast<double>(s->integer);
        case kFlag:
            return s->integer != 0 ? 1.0 : 0.0;
        default:
            return def;
    }
}

bool Preferences::setStringForKey(const std::string& key, const std::string& value) {
    if (!impl_->db) return false;
    return impl_->write(key, kText, [&](sqlite3_stmt* stmt) { Impl::bindText(stmt, 3, value); });
}

bool Preferences::setIntegerForKey(const std::string& key, int64_t value) {
    if (!impl_->db) return false;
    return impl_->write(key, kInteger, [&](sqlite3_stmt* stmt) { sqlite3_bind_int64(stmt, 3, value); });
}

bool Preferences::setBoolForKey(const std::string& key, bool value) {
    if (!impl_->db) return false;
    return impl_->write(key, kFlag, [&](sqlite3_stmt* stmt) { sqlite3_bind_int64(stmt, 3, value ? 1 : 0); });
}

bool Preferences::setDoubleForKey(const std::string& key, double value) {
    if (!impl_->db) return false;
    // SQLite stores a NaN as NULL; the kind saved beside it lets read() restore it.
    return impl_->write(key, kDouble, [&](sqlite3_stmt* stmt) { sqlite3_bind_double(stmt, 3, value); });
}

bool Preferences::hasKey(const std::string& key) {
    // Goes through read(), so a row that cannot be read or has an unknown kind counts as missing.
    return impl_->db && impl_->read(key).has_value();
}

bool Preferences::deleteValueForKey(const std::string& key) {
    if (!impl_->db) return false;
    sqlite3_stmt* stmt = impl_->remove.get();
    ResetGuard guard{stmt};
    Impl::bindText(stmt, 1, key);
    // Deleting an absent key also ends in SQLITE_DONE and returns true.
    if (sqlite3_step(stmt) != SQLITE_DONE) {
        logError("cannot delete \"" + key + "\": " + impl_->error());
        return false;
    }
    // The write-ahead log still holds the page as it was before the delete:
    // copy the zeroed page into the file and empty the log.
    if (persistent_ && sqlite3_changes(impl_->db.get()) > 0) {
        // The guard would reset only on return, but the statement has to be finished before the
        // checkpoint. The second reset does no harm.
        sqlite3_reset(stmt);
        // The delete is already committed, so the checkpoint's outcome does not affect the result.
        sqlite3_wal_checkpoint_v2(impl_->db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
    return true;
}

std::vector<std::string> Preferences::keys() {
    std::vector<std::string> out;
    if (!impl_->db) return out;
    sqlite3_stmt* stmt = impl_->list.get();
    ResetGuard guard{stmt};
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, 0));
        // A null pointer comes with length 0, so an empty key is built from "".
        out.emplace_back(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    }
    // After an error the keys gathered so far are still returned.
    if (rc != SQLITE_DONE) logError("cannot list keys: " + impl_->error());
    return out;
}

}  // namespace native
