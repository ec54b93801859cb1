/*
 * Plays the server side of a game: the server list and login over HTTP, framed messages on the
 * game connection, and timed messages from tick, all on one state guarded by mutex_. Login passes
 * along keys: loginServer issues one, (1, 0) trades it for a game key, (255, 1) opens the session,
 * and enterGame or reconnect brings a role into the world. handle offers a frame to the features
 * in a fixed order, and the first to answer ends the search. Their frames pass through numbered,
 * which sets the series and follows scene entries. persist writes what changed, and loadSaved
 * reads it back.
 */
#include "tools/devserver/DevWorld.h"
#include "gamecore/config/MonsterConfig.h"
#include "tools/devserver/DevRole.h"

#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>
#include <iterator>
#include <cstdlib>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "gamecore/entity/EntityEnums.h"
#include "native/net/NetPacket.h"
#include "native/text/Percent.h"
#include "tools/devserver/DevHeroProps.h"
#include "tools/devserver/DevScene.h"
#include "tools/devserver/DevScenes.h"
#include "tools/devserver/DevTarget.h"
#include "tools/devserver/DevSkills.h"

namespace devserver {

// Both keys are empty until issued, and the login checks refuse an empty one. Neither is saved, so
// after a restart a login has to begin again at the login-server request.
struct DevWorld::Account {
    std::int32_t id = 0;
    std::string name;
    std::string loginKey;  // issued by the login-server request, checked by (1, 0)
    std::string gameKey;   // issued by (1, 0), checked by (255, 1)
    int lastServerId = 0;  // the server of the last entry into the game
};

// The account and server decide which session may list, enter or delete the role. Unlike the
// account's keys, the reconnect key is saved with the role, so a client can take up its role again
// after the server was restarted.
struct DevWorld::RoleRecord {
    Role role;
    std::string account;
    int serverId = 0;
    std::string reconnectKey;  // issued at each entry into the game, checked by (255, 9)
    std::uint32_t createTime = 0;  // server time of the role's creation
    std::optional<std::int64_t> lastSeen;  // the clock at the role's last message in the world
    std::int64_t exp = 0;  // gathered within its level
};

namespace {

using Json = nlohmann::ordered_json;
using Query = std::map<std::string, std::string>;

// "a=1&b=2" into its decoded pairs (the client's percent rules: "+" is no
// blank); the first of a repeated key counts.
Query parseQuery(std::string_view query) {
    Query out;
    while (!query.empty()) {
        const auto amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        // The rest of the query is cut off before the pair is looked at, so the empty pair in
        // "a=1&&b=2" can be skipped and the loop still moves on.
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty()) continue;
        const auto eq = pair.find('=');
        // Without an "=" the position is npos, so the whole pair becomes the key and its value is
        // empty: "a&b=2" gives a = "" and b = "2".
        std::string key = native::percentDecode(pair.substr(0, eq));
        std::string value = eq == std::string_view::npos ? std::string() : native::percentDecode(pair.substr(eq + 1));
        out.emplace(std::move(key), std::move(value));
    }
    return out;
}

// A missing key and a key with an empty value look the same to the caller; the handlers refuse
// both through validAccount or toInt.
std::string queryValue(const Query& query, const std::string& key) {
    const auto it = query.find(key);
    return it == query.end() ? std::string() : it->second;
}

// A whole decimal number, or nothing.
std::optional<int> toInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "12x", and ec is set for a number beyond int. A
    // leading minus is accepted, a plus or a blank is not, so callers check the range themselves.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

HttpAnswer jsonAnswer(const Json& body) {
    return HttpAnswer{200, body.dump(), "application/json"};
}

// The HTTP status stays 200 here; the failure code travels in the JSON body's status field.
HttpAnswer failure(int status) {
    return jsonAnswer(Json{{"status", status}});
}

// The limit counts bytes, not characters, so a name of three-byte characters reaches it three
// times sooner.
bool validAccount(const std::string& name) {
    return !name.empty() && name.size() <= kAccountMaxBytes && utf8::is_valid(name.begin(), name.end());
}

// Role names: valid UTF-8 of 2 to 19 bytes, no control characters and no
// backslash (the client splits a display name at backslashes).
bool validRoleName(const std::string& name) {
    if (name.size() < kRoleNameMinBytes || name.size() > kRoleNameMaxBytes) return false;
    if (!utf8::is_valid(name.begin(), name.end())) return false;
    return std::none_of(name.begin(), name.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c < 0x20 || c == 0x7F || c == '\\';
    });
}

// Jobs and camps of this world; the client's creation window sends 1 for both.
bool validJob(int job) {
    return job >= 1 && job <= 3;
}
bool validCamp(int camp) {
    return camp >= 1 && camp <= 3;
}
bool validSex(int sex) {
    return sex == SEX::MALE || sex == SEX::FEMALE;
}
// Bits 0 to 2: camps 1 to 3 may be chosen.
constexpr std::uint16_t kSelectableCamps = 0x0007;

constexpr std::array<const char*, 8> kSurnames = {"李", "王", "张", "刘", "陈", "杨", "赵", "周"};
constexpr std::array<const char*, 8> kMaleNames = {"逍遥", "长风", "青云", "子墨", "天行", "无忌", "凌霄", "星河"};
constexpr std::array<const char*, 8> kFemaleNames = {"若雪", "灵儿", "紫嫣", "月华", "清歌", "素心", "听雨", "婉兮"};

std::string describe(const native::Frame& f) {
    return fmt::format("({}, {})", f.systemId, f.subId);
}

}  // namespace

// One rule for the state query, the login-server request and (1, 0), so that a server shown as
// closed over HTTP is closed on the game connection too.
bool stateBlocksEntering(int state) {
    return state == 0 || state == 4 || state == 10;
}

// creatures_, robots_ and combat_ are seeded from random_, and combat_ is handed the other two.
// Members are built in the order of their declaration, not of this list, so random_ has to be
// declared before all three, and combat_ after creatures_ and robots_.
DevWorld::DevWorld(WorldOptions options)
    : options_(std::move(options)), nextAccountId_(10001), nextRoleId_(100001),
      random_(std::random_device{}()),
      creatures_(random_()), robots_(random_()), combat_(creatures_, robots_, random_()) {
    movement_.allowLanding(DevSanjie::kSceneId, DevSanjie::kStartX, DevSanjie::kStartY);
    movement_.allowLanding(DevSanjie::kSceneId, DevSanjie::kStage3X, DevSanjie::kStage3Y);
    // The new server (the one the list recommends) opened at 10:00 two days
    // before the world started, as a game's newest server is in its opening
    // week; the others opened long ago.
    const std::int64_t opened = kServerTimeBase + (now() - kServerTimeBase) / 86400 * 86400 - 2 * 86400 + 10 * 3600;
    // The opening of server 2 is computed above: with the clock 5 days and 3 hours past
    // kServerTimeBase, the division drops the 3 hours, and opened lands 3 days and 10 hours past
    // the base. sendText counts from the base, so the base is taken off again for the text.
    servers_ = {
        ServerEntry{1, 1, "开发一服", 3, "2024-01-01 10:00:00", 1704074400},
        ServerEntry{2, 2, "开发二服", 5, DevMail::sendText(static_cast<std::uint32_t>(opened - kServerTimeBase)) + ":00",
                    opened},
        ServerEntry{3, 3, "开发三服", 4, "2025-09-01 10:00:00", 1756692000},
    };
    // Without a data directory save_ stays empty, and persist and deleteRole then leave the disk
    // alone. The log line comes after loading so that it can give the loaded counts.
    if (options_.dataDir) {
        save_ = std::make_unique<DevSaveFile>(*options_.dataDir);
        loadSaved();
        log(fmt::format("the world is kept in {}: {} accounts, {} roles", save_->path().string(), accounts_.size(),
                        roles_.size()));
    }
}

// A mailbox is made and seeded when it is first asked for, dated by the role's creation, or by the
// current time when the id names no role. One that loadSaved restored is already in the map and is
// not seeded again.
DevMail& DevWorld::mailOf(std::int32_t roleId) {
    auto [it, fresh] = mails_.try_emplace(roleId);
    if (fresh) {
        const auto role = roles_.find(roleId);
        it->second.seed(role == roles_.end() ? serverTime() : role->second.createTime);
    }
    return it->second;
}

// The standing is worked out once, at the first request for the role. createTime counts from
// kServerTimeBase, so the base is added to get the Unix seconds standingOf expects. Welfare is not
// among the parts partsOf saves, so after a restart it is worked out anew from the creation time.
DevWelfare& DevWorld::welfareOf(std::int32_t roleId) {
    if (const auto it = welfare_.find(roleId); it != welfare_.end()) return it->second;
    const auto role = roles_.find(roleId);
    const DevWelfare::Standing standing =
        role == roles_.end() ? DevWelfare::Standing{}
                             : DevWelfare::standingOf(kServerTimeBase + role->second.createTime, now());
    return welfare_.try_emplace(roleId, standing).first->second;
}

// Collects what is saved for one role, as JSON text by part name. A part with nothing to keep is
// left out, and loadSaved then leaves that feature untouched. A new part needs its counterpart in
// loadSaved, or it is written and never read.
std::map<std::string, std::string> DevWorld::partsOf(std::int32_t roleId) {
    std::map<std::string, std::string> out;
    if (const auto book = books_.find(roleId); book != books_.end()) out["quests"] = book->second.save().dump();
    if (auto bag = items_.save(roleId)) out["items"] = bag->dump();
    // Coins live with the fighter and the other balances with the purse, so either one is reason
    // enough to write the joint money part.
    if (combat_.hasFighter(roleId) || shop_.hasPurse(roleId)) {
        const auto& purse = shop_.purseOf(roleId);
        out["money"] = Json{{"bindCoin", combat_.heroMoney(roleId)},
                            {"yuanbao", purse.yuanbao},
                            {"bindYuanbao", purse.bindYuanbao},
                            {"recharged", purse.recharged}}
                           .dump();
    }
    if (const auto mail = mails_.find(roleId); mail != mails_.end()) out["mails"] = mail->second.save().dump();
    if (const auto* settings = settings_.settingsOf(roleId)) {
        // JSON object keys are text, so the number of a setting is written as text and turned back
        // with atoi on loading.
        Json keys = Json::object();
        for (const auto& [key, value] : *settings) keys[std::to_string(key)] = value;
        out["settings"] = Json{{"keys", keys}, {"realm", settings_.realmOf(roleId)}}.dump();
    } else if (settings_.realmOf(roleId) != 0) {
        out["settings"] = Json{{"realm", settings_.realmOf(roleId)}}.dump();
    }
    const auto role = roles_.find(roleId);
    if (role != roles_.end()) {
        const auto [low, high] = features_.words(roleId, role->second.role.level);
        out["features"] = Json{{"low", low}, {"high", high}}.dump();
    }
    // Only a field scene's place: a dungeon's run does not outlive the world.
    if (const auto place = movement_.where(roleId); place && place->fuben == 0 && worldScene(place->scene) &&
                                                    place->scene != kCaveSceneId) {
        out["place"] = Json{{"scene", place->scene}, {"x", place->at.x}, {"y", place->at.y}}.dump();
    }
    return out;
}

// Compares the state with the copies of what was last written and writes just the differences, so
// calling it often costs little when nothing changed. A failed write does not stop the world: the
// exception ends this round, and what was not written still differs and is tried again at the next
// call.
void DevWorld::persist() {
    if (!save_) return;
    try {
        for (const auto& [name, a] : accounts_) {
            const std::pair<std::int32_t, int> row{a->id, a->lastServerId};
            const auto saved = savedAccounts_.find(name);
            if (saved != savedAccounts_.end() && saved->second == row) continue;
            save_->putAccount(DevSaveFile::AccountRow{name, a->id, a->lastServerId});
            // Remembered after the write, not before: if putAccount throws, the old copy stays and
            // the account still counts as changed. The roles and parts below keep the same order.
            savedAccounts_[name] = row;
        }
        for (const auto& [id, r] : roles_) {
            DevSaveFile::RoleRow row;
            row.id = id;
            row.account = r.account;
            row.serverId = r.serverId;
            row.name = r.role.name;
            row.icon = r.role.icon;
            row.sex = r.role.sex;
            row.level = r.role.level;
            row.job = r.role.job;
            row.camp = r.role.camp;
            row.createTime = r.createTime;
            row.exp = r.exp;
            row.reconnectKey = r.reconnectKey;
            // Seen at the minute: a role in play is not written every message.
            row.lastSeen = r.lastSeen ? std::optional<std::int64_t>(*r.lastSeen / 60 * 60) : std::nullopt;
            // The row joined into one text serves as its fingerprint. A field added to the row
            // must be added here as well, or a change to that field alone is never written.
            const std::string key = fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", row.account, row.serverId,
                                                row.name, row.icon, row.sex, row.level, row.job, row.camp,
                                                row.createTime, row.exp, row.reconnectKey, row.lastSeen.value_or(-1), id);
            if (savedRoles_[id] == key) continue;
            save_->putRole(row);
            savedRoles_[id] = key;
        }
        // Parts are gathered for the session's role alone. Code that changes another role's parts
        // would have to write them itself.
        if (session_.roleId != 0 && roles_.count(session_.roleId)) {
            auto& saved = savedParts_[session_.roleId];
            std::map<std::string, std::string> changed;
            for (auto& [part, data] : partsOf(session_.roleId)) {
                // A part not written before compares against the empty text that the lookup
                // creates, so it counts as changed.
                if (saved[part] != data) changed.emplace(part, std::move(data));
            }
            if (!changed.empty()) {
                save_->putParts(session_.roleId, changed);
                for (auto& [part, data] : changed) saved[part] = std::move(data);
            }
        }
        // The world's own parts, which belong to no single role.
        std::map<std::string, std::string> world{{"sects", guild_.save().dump()},
                                                 {"soulWeapons", soulWeapons_.save().dump()},
                                                 {"offers", offers_.save().dump()}};
        // What remains in the map after this is what differs from the last write; with nothing
        // left, the file is not touched.
        std::erase_if(world, [&](const auto& part) { return savedWorldParts_[part.first] == part.second; });
        if (!world.empty()) {
            save_->putWorldParts(world);
            for (auto& [part, data] : world) savedWorldParts_[part] = std::move(data);
        }
        // Reached when every write of the round went through, so the next failure is logged again.
        saveFailed_ = false;
    } catch (const std::exception& e) {
        // Logged once until a write works again; the world plays on.
        if (!saveFailed_) log(fmt::format("error: the world cannot be saved: {}", e.what()));
        saveFailed_ = true;
    }
}

void DevWorld::loadSaved() {
    // Rebuilds the world from the save file and fills the last-written copies as it goes, so that
    // the first persist does not write everything back. It runs from the constructor, before a
    // client can call in.
    savedWorldParts_ = save_->worldParts();
    if (const auto sects = savedWorldParts_.find("sects"); sects != savedWorldParts_.end()) {
        // The last argument turns exceptions off: broken text comes back as a discarded value,
        // which restore receives, and loading goes on.
        guild_.restore(nlohmann::json::parse(sects->second, nullptr, false));
    }
    if (const auto soul = savedWorldParts_.find("soulWeapons"); soul != savedWorldParts_.end()) {
        soulWeapons_.restore(nlohmann::json::parse(soul->second, nullptr, false));
    }
    if (const auto offers = savedWorldParts_.find("offers"); offers != savedWorldParts_.end()) {
        offers_.restore(nlohmann::json::parse(offers->second, nullptr, false));
    }
    for (const auto& a : save_->accounts()) {
        auto& slot = accounts_[a.name];
        slot = std::make_unique<Account>();
        slot->id = a.id;
        slot->name = a.name;
        slot->lastServerId = a.lastServerId;
        // Ids go on after the highest one loaded: starting at 10001, a saved account 10007 moves
        // the next id to 10008, so a new account cannot take an id already in use.
        nextAccountId_ = std::max(nextAccountId_, a.id + 1);
        savedAccounts_[a.name] = {a.id, a.lastServerId};
    }
    for (const auto& row : save_->roles()) {
        RoleRecord r;
        r.role.id = row.id;
        r.role.name = row.name;
        r.role.icon = static_cast<std::uint8_t>(row.icon);
        r.role.sex = static_cast<std::uint8_t>(row.sex);
        // The level is brought into 1 to kMaxDevLevel before the cast to one byte. Casting first
        // would turn a stored 300 into 44, which looks like a valid level.
        r.role.level = static_cast<std::uint8_t>(std::clamp(row.level, 1, kMaxDevLevel));
        r.role.job = static_cast<std::uint8_t>(row.job);
        r.role.camp = static_cast<std::uint8_t>(row.camp);
        r.account = row.account;
        r.serverId = row.serverId;
        r.createTime = row.createTime;
        r.exp = std::max<std::int64_t>(0, row.exp);
        r.reconnectKey = row.reconnectKey;
        r.lastSeen = row.lastSeen;
        nextRoleId_ = std::max(nextRoleId_, row.id + 1);
        const std::int32_t id = row.id;
        // The id and the level are copied out because r is moved into roles_ on the next line and
        // must not be read after that.
        const int level = r.role.level;
        roles_.emplace(id, std::move(r));
        auto parts = save_->parts(id);
        // A missing part and a part with broken text both come out as a discarded value, so the
        // checks below treat them alike: the feature is not restored and keeps its starting state.
        const auto read = [&](const char* part) {
            const auto it = parts.find(part);
            return it == parts.end() ? nlohmann::json(nlohmann::json::value_t::discarded)
                                     : nlohmann::json::parse(it->second, nullptr, false);
        };
        if (const auto quests = read("quests"); !quests.is_discarded()) {
            books_.insert_or_assign(id, DevQuests::restore(quests, level));
        }
        if (const auto bag = read("items"); !bag.is_discarded()) items_.restore(id, bag);
        if (const auto money = read("money"); money.is_object()) {
            combat_.setMoney(id, money.value("bindCoin", std::int64_t{0}));
            auto& purse = shop_.purseOf(id);
            // A balance missing from the saved part keeps the value the purse already has; a
            // missing recharge total counts as 0, and a negative one is raised to 0.
            purse.yuanbao = money.value("yuanbao", purse.yuanbao);
            purse.bindYuanbao = money.value("bindYuanbao", purse.bindYuanbao);
            purse.recharged = std::max<std::int64_t>(money.value("recharged", std::int64_t{0}), 0);
        }
        if (const auto mail = read("mails"); !mail.is_discarded()) {
            // Creating the entry here, and not through mailOf, is what keeps a restored mailbox
            // from being seeded as well.
            mails_[id].restore(mail, roles_.at(id).createTime);
        }
        if (const auto settings = read("settings"); settings.is_object()) {
            // Stays empty when the part holds a realm and no keys, so that "no settings stored" is
            // kept apart from "an empty set stored". partsOf writes the two cases differently too.
            std::optional<std::map<int, int>> keys;
            if (const auto k = settings.find("keys"); k != settings.end() && k->is_object()) {
                keys.emplace();
                for (const auto& [key, value] : k->items()) {
                    if (value.is_number_integer()) (*keys)[std::atoi(key.c_str())] = value.get<int>();
                }
            }
            settings_.restore(id, std::move(keys), settings.value("realm", 0));
        }
        if (const auto words = read("features"); words.is_object()) {
            features_.restore(id, words.value("low", 0u), words.value("high", 0u));
        }
        if (const auto place = read("place"); place.is_object()) {
            const int scene = place.value("scene", kSceneId);
            // The same condition as in partsOf, so a stored scene that is no field scene of this
            // world, or is the cave, is ignored.
            if (worldScene(scene) && scene != kCaveSceneId) {
                movement_.restore(id, DevMovement::Where{scene, 0, MapPoint{place.value("x", 0.0), place.value("y", 0.0)}});
            }
        }
        // Moved last, since read looks into parts until here. The texts become the copies that
        // persist compares with.
        savedParts_[id] = std::move(parts);
    }
}

DevWorld::~DevWorld() = default;

void DevWorld::log(std::string_view line) const {
    if (options_.log) options_.log(line);
}

std::int64_t DevWorld::now() const {
    // A clock from the options replaces the system's, and nowMs follows the same one, so the two
    // cannot drift apart under a set clock.
    if (options_.clock) return options_.clock();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::uint32_t DevWorld::serverTime() const {
    // Seconds since kServerTimeBase, the form in which the client gets times. A clock set before
    // the base gives 0; without the max the unsigned cast would turn it into a huge time.
    return static_cast<std::uint32_t>(std::max<std::int64_t>(0, now() - kServerTimeBase));
}

std::uint64_t DevWorld::heroHandle(std::int32_t roleId) {
    // The handle is the role id with bit 56 set, so role 100001 gets 2^56 + 100001. The cast
    // through uint32 keeps a negative id from filling the upper bits. The same role always gets
    // the same handle, so nothing has to be stored for it.
    return (std::uint64_t{1} << 56) + static_cast<std::uint32_t>(roleId);
}

std::string DevWorld::newKey() {
    // Padded with zeros to 16 hex digits, so the value 42 becomes "000000000000002a". A key made
    // here is never empty, which lets an empty key stand for "none issued".
    return fmt::format("{:016x}", random_());
}

// Finds the account or makes it with the next id, so a name is registered by its first valid
// request over HTTP. Accounts are held by pointer, so a reference from here stays good while other
// accounts are added. Code that must refuse unknown names looks in accounts_ instead, as
// loginServerLogin does.
DevWorld::Account& DevWorld::account(const std::string& name) {
    auto& slot = accounts_[name];
    if (!slot) {
        slot = std::make_unique<Account>();
        slot->id = nextAccountId_++;
        slot->name = name;
    }
    return *slot;
}

// accounts_ is keyed by name, so a lookup by id walks all of them; (255, 1) names its account by
// id.
DevWorld::Account* DevWorld::accountById(std::int32_t id) {
    for (auto& [name, a] : accounts_) {
        if (a->id == id) return a.get();
    }
    return nullptr;
}

const ServerEntry* DevWorld::server(int id) const {
    for (const auto& s : servers_) {
        if (s.id == id) return &s;
    }
    return nullptr;
}

std::vector<Role> DevWorld::roles(const std::string& accountName, int serverId) const {
    // Takes the lock itself, so code already running under it uses sessionRoles for the same
    // selection.
    std::lock_guard lock(mutex_);
    std::vector<Role> out;
    for (const auto& [id, r] : roles_) {
        if (r.account == accountName && r.serverId == serverId) out.push_back(r.role);
    }
    return out;
}

// The pointers lead into roles_ and stay good until a role is erased; callers use them within one
// request and do not keep them.
std::vector<const DevWorld::RoleRecord*> DevWorld::sessionRoles() const {
    std::vector<const RoleRecord*> out;
    for (const auto& [id, r] : roles_) {
        if (r.account == session_.account && r.serverId == session_.serverId) out.push_back(&r);
    }
    return out;
}

// Names are compared over all accounts and servers, so a name used on server 1 is taken on server
// 2 as well.
bool DevWorld::nameTaken(const std::string& name) const {
    return std::any_of(roles_.begin(), roles_.end(), [&](const auto& entry) { return entry.second.role.name == name; });
}

// Counts the roles of all servers and accounts. Index 0 of the array is unused so that a job
// number can index it directly. The strict comparison gives ties to the lower job: counts of 2, 1
// and 1 give job 2, and a world without roles gives job 1.
int DevWorld::leastChosenJobOf() const {
    std::array<int, 4> counts{};
    for (const auto& [id, r] : roles_) {
        if (validJob(r.role.job)) ++counts[r.role.job];
    }
    int best = 1;
    for (int job = 2; job <= 3; ++job) {
        if (counts[job] < counts[best]) best = job;
    }
    return best;
}

// ---- HTTP -------------------------------------------------------------------

HttpAnswer DevWorld::http(const std::string& method, const std::string& path, const std::string& query) {
    // Parsed before the lock is taken, since it touches nothing shared.
    const Query q = parseQuery(query);
    std::lock_guard lock(mutex_);
    // Declared after the lock, so it is destroyed first and its destructor runs while mutex_ is
    // still held. Swapping the two lines would end that. onFrame and tick use the same pair.
    const PersistOnExit saved{*this};
    if (method == "GET" && path == kServerListPath) {
        log(fmt::format("GET {}", path));
        return serverList(q);
    }
    if (method == "GET" && path == kServerPagePath) {
        log(fmt::format("GET {}", path));
        return serverPage(q);
    }
    if (method == "GET" && path == kServerStatePath) {
        log(fmt::format("GET {}", path));
        return serverState(q);
    }
    if (method == "GET" && path == kLoginServerPath) {
        log(fmt::format("GET {}", path));
        return loginServer(q);
    }
    // Usage reports and whatever else the client sends: accepted, not read.
    log(fmt::format("{} {} (accepted, not read)", method, path));
    return jsonAnswer(Json::object());
}

namespace {

// The ids go out as text while index, status and port stay numbers, and the name is
// percent-encoded. The list and the page both build their entries here, so the two cannot differ
// in form.
Json entryJson(const ServerEntry& s, const std::string& host, int port) {
    return Json{{"server_id", std::to_string(s.id)},
                {"merge_id", std::to_string(s.id)},
                {"name", native::percentEncode(s.name)},
                {"index", s.index},
                {"status", s.state},
                {"ip", host},
                {"port", port},
                {"onlinedate", s.openDate}};
}

}  // namespace

HttpAnswer DevWorld::serverList(const Query& query) {
    const std::string name = queryValue(query, "account");
    if (!validAccount(name)) return failure(kHttpStatusBadRequest);
    // Looking an account up also creates it, so asking for the server list is enough to register a
    // valid name.
    const Account& a = account(name);

    std::string withRoles;
    for (const auto& s : servers_) {
        const bool has = std::any_of(roles_.begin(), roles_.end(), [&](const auto& entry) {
            return entry.second.account == name && entry.second.serverId == s.id;
        });
        if (!has) continue;
        // The ids of the servers where the account has roles, joined by commas: roles on servers 1
        // and 3 give "1,3", and none gives an empty text.
        if (!withRoles.empty()) withRoles += ",";
        withRoles += std::to_string(s.id);
    }
    Json list = Json::array();
    for (const auto& s : servers_) list.push_back(entryJson(s, options_.host, options_.gamePort));
    return jsonAnswer(Json{{"status", kHttpStatusOk},
                           {"account", name},
                           {"total_server_num", servers_.size()},
                           {"last_server_id", a.lastServerId == 0 ? std::string() : std::to_string(a.lastServerId)},
                           {"dau_server_all", withRoles},
                           {"tuijian_server", "2"},
                           {"server_addr", options_.host},
                           {"login_port", options_.gamePort},
                           {"server_list", std::move(list)}});
}

HttpAnswer DevWorld::serverPage(const Query& query) {
    const auto begin = toInt(queryValue(query, "beginIndex"));
    const auto length = toInt(queryValue(query, "length"));
    // The toInt results are checked before they are dereferenced, so a missing or malformed number
    // is refused together with a length outside 0 to kMaxPageLength. Here the HTTP status is 400
    // too, unlike the answers of failure.
    if (!begin || !length || *length < 0 || *length > kMaxPageLength) {
        return HttpAnswer{400, Json{{"status", kHttpStatusBadRequest}}.dump(), "application/json"};
    }
    Json list = Json::array();
    for (const auto& s : servers_) {
        // A page is a window on the servers' index, not on their place in the list: beginIndex 2
        // with length 1 gives the server of index 2, and length 0 gives an empty list.
        if (s.index >= *begin && s.index - *begin < *length) {
            list.push_back(entryJson(s, options_.host, options_.gamePort));
        }
    }
    return jsonAnswer(Json{{"status", kHttpStatusOk}, {"server_list", std::move(list)}});
}

HttpAnswer DevWorld::serverState(const Query& query) {
    const auto id = toInt(queryValue(query, "serverid"));
    const ServerEntry* s = id ? server(*id) : nullptr;
    // An unknown server is reported with state 0, one of the states that block entering.
    if (!s) return jsonAnswer(Json{{"status", 0}});
    Json reply{{"status", s->state}};
    // The field is left out for a blocked server and not sent as false, so its presence carries
    // the meaning.
    if (!stateBlocksEntering(s->state)) reply["canEnter"] = true;
    return jsonAnswer(reply);
}

HttpAnswer DevWorld::loginServer(const Query& query) {
    const std::string name = queryValue(query, "account");
    const auto id = toInt(queryValue(query, "serverid"));
    const ServerEntry* s = id ? server(*id) : nullptr;
    if (!validAccount(name) || !s) return failure(kHttpStatusBadRequest);
    // Checked before the account is touched, so a closed server neither registers a name nor
    // replaces a login key.
    if (stateBlocksEntering(s->state)) return failure(kHttpStatusServerClosed);
    Account& a = account(name);
    // A new request replaces the key, so (1, 0) accepts the latest one and refuses those before
    // it.
    a.loginKey = newKey();
    return jsonAnswer(Json{{"status", kHttpStatusOk},
                           {"pw", a.loginKey},
                           {"is_gm", 0},
                           {"chat_level", 1},
                           {"world_chat_level", 1},
                           {"team_chat_level", 1},
                           {"guild_chat_level", 1},
                           {"vip_level_by_chat", 15},
                           {"vip_world_chat_level", 1},
                           {"vip_guild_chat_level", 1},
                           {"vip_team_chat_level", 1},
                           {"vip_chat_level", 1}});
}

// ---- the game connection ------------------------------------------------------

native::Frame DevWorld::frame(std::uint8_t sys, std::uint8_t sub, std::vector<std::uint8_t> body) {
    native::Frame f{nextSeries_, sys, sub, std::move(body)};
    // After INT32_MAX the count goes on at 1. The signed number cannot overflow, and 0 is left for
    // frames that have not been numbered yet.
    nextSeries_ = nextSeries_ == INT32_MAX ? 1 : nextSeries_ + 1;
    return f;
}

std::vector<native::Frame> DevWorld::onFrame(const native::Frame& received, std::size_t connection) {
    std::lock_guard lock(mutex_);
    const PersistOnExit saved{*this};
    // There is one session for the whole world. A frame from another connection replaces it with
    // an empty one, so that connection has to log in or reconnect before a hero is in the world
    // for it.
    if (connection != session_.connection) {
        session_ = Session();
        session_.connection = connection;
    }
    if (options_.verbose) log(fmt::format("{} on connection {}", describe(received), connection));
    try {
        Frames answer = handle(received);
        // Stamped after the request is handled. enterGame computes the time away from the earlier
        // stamp, and stamping first would make every absence 0. Requests handled without a role in
        // the session leave the stamps alone.
        if (const auto it = roles_.find(session_.roleId); session_.roleId != 0 && it != roles_.end()) {
            it->second.lastSeen = now();
        }
        return answer;
    } catch (const native::PacketReadError& e) {
        // A body too short for its fields ends here: the message gets no answer and the session
        // goes on. State changed before the exception stays changed, so handlers should read all
        // their fields before they act, as the login handlers do.
        log(fmt::format("error: {} from the client cannot be read: {}", describe(received), e.what()));
    } catch (const native::PacketWriteError& e) {
        log(fmt::format("error: the answer to {} cannot be written: {}", describe(received), e.what()));
    }
    return {};
}

DevGuild::Hero DevWorld::sectHero() {
    const DevChat::Speaker s = chatSpeaker();
    // Without a role the VIP level is 0 and vipTotal is not asked.
    return {s.roleId, s.name, s.level, s.roleId ? DevVip::level(vipTotal(s.roleId, s.level)) : 0};
}

DevChat::Speaker DevWorld::chatSpeaker() const {
    DevChat::Speaker s;
    const auto it = roles_.find(session_.roleId);
    // With no role in the session the default Speaker goes back, so callers that need a real hero
    // check sessionHero first.
    if (it == roles_.end()) return s;
    s.roleId = it->second.role.id;
    s.name = it->second.role.name;
    s.level = it->second.role.level;
    s.sex = it->second.role.sex;
    s.job = it->second.role.job;
    s.icon = it->second.role.icon;
    return s;
}

DevMarry::Hero DevWorld::marryHero() const {
    const auto speaker = chatSpeaker();
    return {speaker.roleId, speaker.name, speaker.sex, 0};
}

// The order of the calls below is part of the behaviour, because the first feature that answers
// returns and the later ones never see the frame. Each feature returns nullopt for a message that
// is not its own. Where sessionHero guards a call, the feature is not asked without a hero in the
// world; where the default Hero is passed, the feature is asked and has to cope with its id.
DevWorld::Frames DevWorld::handle(const native::Frame& f) {
    // Comes first because chat_ may answer the same (9, 1) and return; this call takes note of the
    // line and never answers it.
    voiceLines_.note(f);
    if (auto chat = sessionHero() ? chat_.handle(f, chatSpeaker(), serverTime()) : std::nullopt) {
        log(chat->log);
        return numbered(std::move(chat->frames));
    }
    if (auto sect = guild_.handle(f, sectHero())) {
        log(sect->log);
        // The hero belongs to its sect's camp: a sect founded, joined, switched
        // or left changes the hero's camp with it.
        if (const int camp = guild_.heroSectCamp(); camp != sectCamp_) {
            // The last camp is remembered so that the territory's frame goes out when the camp
            // changes and not with every sect message.
            sectCamp_ = camp;
            sect->frames.push_back(territory_.takeSectCamp(camp));
        }
        // Adds its frames before the numbering, so that they follow the sect's own in the series.
        // The same holds wherever frames are appended to an answer in this function.
        sectQuestFollows(sect->frames);
        return numbered(std::move(sect->frames));
    }
    if (auto answer = sessionHero() ? territory_.handle(f, territoryHero()) : std::nullopt) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto marry = sessionHero() ? marry_.handle(f, marryHero(), friends_, items_, serverTime()) : std::nullopt) {
        return marryAnswer(std::move(*marry));
    }
    if (f.systemId == 26 && (f.subId == 98 || f.subId == 99)) {
        // The rankings list the hero in its own place.
        const auto role = roles_.find(session_.roleId);
        if (sessionHero() && role != roles_.end()) {
            friends_.rankHero(DevFriends::RankedHero{role->first, role->second.role.name, role->second.role.level,
                                                     heroLevelRow(role->second.role.level).fightValue});
        } else {
            friends_.rankHero(std::nullopt);
        }
    }
    if (auto social = friends_.handle(f, sessionHero().value_or(DevMovement::Hero{}).roleId, now())) {
        log(social->log);
        const auto hero = sessionHero();
        // Most of these answers do not move the hero. Those that do go on below, where the hero is
        // placed before the creatures are gathered, as the companions are set out from its place.
        if (!social->placeAt || !hero) return numbered(std::move(social->frames));
        movement_.putHero(hero->roleId, *social->placeAt);
        // The way back to the village brings its creatures again; the fight scene has none.
        return numbered(friends_.inFight() ? std::move(social->frames) : withCreatures(std::move(social->frames)));
    }
    if (auto mail = sessionHero() ? mailOf(session_.roleId).handle(f, serverTime()) : std::nullopt) {
        log(mail->log);
        return numbered(std::move(mail->frames));
    }
    if (auto hud = hud_.handle(f, {sessionHero().value_or(DevMovement::Hero{}).roleId, serverTime()})) {
        log(hud->log);
        return numbered(std::move(hud->frames));
    }
    if (auto growth = growth_.handle(f, {sessionHero().value_or(DevMovement::Hero{}).roleId, serverTime()}, equip_, items_)) {
        log(growth->log);
        return numbered(std::move(growth->frames));
    }
    if (auto equip = equip_.handle(f, sessionHero().value_or(DevMovement::Hero{}).roleId, items_)) {
        log(equip->log);
        return numbered(std::move(equip->frames));
    }
    if (auto godEquip = godEquip_.handle(f)) {
        log(godEquip->log);
        return numbered(std::move(godEquip->frames));
    }
    if (auto hundun = hundun_.handle(f)) {
        log(hundun->log);
        return numbered(std::move(hundun->frames));
    }
    if (auto gossip = gossip_.handle(f)) {
        log(gossip->log);
        return numbered(std::move(gossip->frames));
    }
    if (auto ancient = ancient_.handle(f, sessionHero().value_or(DevMovement::Hero{}).roleId, items_)) {
        log(ancient->log);
        return numbered(std::move(ancient->frames));
    }
    // The tower floor belongs to climb_, so it is handed over before every request and
    // smallGrowth_ cannot work with an old one.
    smallGrowth_.setTowerFloor(climb_.reached());
    if (auto growth = smallGrowth_.handle(f, sessionHero().value_or(DevMovement::Hero{}).roleId, items_)) {
        log(growth->log);
        return numbered(std::move(growth->frames));
    }
    if (auto child = bringUp_.handle(f, sessionHero().value_or(DevMovement::Hero{}).roleId, items_, serverTime())) {
        // Into a trial's dungeon and out again: the hero is placed with the scene's creatures.
        return dungeonAnswer(DevDungeon::Answer{std::move(child->frames), std::move(child->log), child->placeAt});
    }
    if (auto soul = soulWeapons_.handle(f, sessionHero().value_or(DevMovement::Hero{}).roleId, items_)) {
        log(soul->log);
        return numbered(std::move(soul->frames));
    }
    if (auto fabao = fabao_.handle(f, sessionHero().value_or(DevMovement::Hero{}).roleId, items_)) {
        log(fabao->log);
        return numbered(std::move(fabao->frames));
    }
    if (auto fest = festival_.handle(f, serverTime(), chatSpeaker().name)) {
        log(fest->log);
        return numbered(std::move(fest->frames));
    }
    if (auto merge = hefu_.handle(f)) {
        log(merge->log);
        return numbered(std::move(merge->frames));
    }
    // As with the tower floor, today's recharge belongs to another feature and is passed on just
    // before it may be needed.
    nationalDay_.setTodayRecharge(recharge_.todayTotal());
    if (auto national = nationalDay_.handle(f, serverTime(), chatSpeaker().name)) {
        log(national->log);
        return numbered(std::move(national->frames));
    }
    // Taken before the request so that the count after it shows whether this one drew: 2 before
    // and 3 after reaches the quest book, 2 and 2 does not. Reading it later would always give
    // equal numbers.
    const int bowlDraws = dailyPages_.drawsMade(DevDailyPages::kTreasureBowl);
    if (auto daily = dailyPages_.handle(f, sessionHero().value_or(DevMovement::Hero{}).roleId, items_)) {
        log(daily->log);
        // A draw of the treasure bowl counts for the quests that ask for one.
        auto quest = sessionHero() && dailyPages_.drawsMade(DevDailyPages::kTreasureBowl) > bowlDraws
                         ? book().treasureBowlDrawn()
                         : std::nullopt;
        if (quest) {
            log(quest->log);
            for (auto& frame : quest->frames) daily->frames.push_back(std::move(frame));
            for (auto& frame : questMarks()) daily->frames.push_back(std::move(frame));
        }
        return numbered(std::move(daily->frames));
    }
    if (auto flower = flower_.handle(f)) {
        log(flower->log);
        return numbered(std::move(flower->frames));
    }
    if (auto draw = draws_.handle(f, {sessionHero().value_or(DevMovement::Hero{}).roleId, chatSpeaker().name,
                                      static_cast<double>(serverTime())}, items_)) {
        log(draw->log);
        return numbered(std::move(draw->frames));
    }
    if (auto offer = offers_.handle(f, static_cast<double>(serverTime()))) {
        log(offer->log);
        return numbered(std::move(offer->frames));
    }
    if (auto lottery = lottery_.handle(f, {sessionHero().value_or(DevMovement::Hero{}).roleId, chatSpeaker().name,
                                           static_cast<double>(serverTime())}, tips_)) {
        log(lottery->log);
        return numbered(std::move(lottery->frames));
    }
    if (auto board = boards_.handle(f, sessionHero().value_or(DevMovement::Hero{}).roleId,
                                    static_cast<double>(serverTime()), items_)) {
        log(board->log);
        return numbered(std::move(board->frames));
    }
    // Lets recharge_ sell for yuanbao without knowing the shop or the bag. nullopt tells it that
    // the price could not be paid.
    const auto payYuanbao = [this](std::int64_t price, const std::vector<DevRecharge::Goods>& goods)
        -> std::optional<std::vector<native::Frame>> {
        const std::int32_t roleId = sessionHero().value_or(DevMovement::Hero{}).roleId;
        // The price is taken first, so goods are given once it is paid. The frame with the new
        // balance goes behind those of the goods.
        auto balance = shop_.spend(roleId, 3, price);
        if (!balance) return std::nullopt;
        std::vector<native::Frame> frames;
        for (const auto& g : goods) frames.push_back(items_.give(roleId, g.itemId, g.count));
        frames.push_back(std::move(*balance));
        return frames;
    };
    if (auto recharge = recharge_.handle(f, openDay(), serverTime(), payYuanbao)) {
        log(recharge->log);
        return numbered(std::move(recharge->frames));
    }
    if (auto temple = temple_.handle(f)) {
        log(temple->log);
        return numbered(std::move(temple->frames));
    }
    if (auto ranks = openServer_.handle(f)) {
        log(ranks->log);
        return numbered(std::move(ranks->frames));
    }
    if (auto dragonSoul = dragonSoul_.handle(f, sessionLevel())) {
        log(dragonSoul->log);
        return numbered(std::move(dragonSoul->frames));
    }
    if (auto fashion = fashion_.handle(f)) {
        log(fashion->log);
        return numbered(std::move(fashion->frames));
    }
    if (auto welfare = welfareOf(session_.roleId).handle(f, now(), sessionLevel())) {
        log(welfare->log);
        return numbered(std::move(welfare->frames));
    }
    if (auto boss = worldBoss_.handle(f)) {
        log(boss->log);
        return numbered(std::move(boss->frames));
    }
    if (auto activity = activity_.handle(f, serverTime())) {
        log(activity->log);
        return numbered(std::move(activity->frames));
    }
    // Has to stand before items_, which also answers (8, 7) and would use up the ticket as an
    // ordinary item without opening the boss dungeon. For other items it returns nullopt and
    // items_ takes the frame.
    if (auto ticket = sessionHero() ? personalBossTicket(f) : std::nullopt) return std::move(*ticket);
    if (auto items = items_.handle(f, sessionHero().value_or(DevMovement::Hero{}).roleId)) {
        log(items->log);
        return numbered(std::move(items->frames));
    }
    if (auto tips = tips_.handle(f, sessionHero().value_or(DevMovement::Hero{}).roleId, items_)) {
        log(tips->log);
        return numbered(std::move(tips->frames));
    }
    if (auto role = DevRole::handle(f)) {
        log(role->log);
        return numbered(std::move(role->frames));
    }
    if (auto smelt = bag_.handle(f, items_, sessionHero().value_or(DevMovement::Hero{}).roleId)) {
        log(smelt->log);
        return numbered(std::move(smelt->frames));
    }
    // ---- target panel and world level ----
    const auto heroRole = roles_.find(session_.roleId);
    // Without a role in the session the panel is asked for level 1.
    if (auto target = DevTarget::handle(f, heroRole == roles_.end() ? 1 : heroRole->second.role.level)) {
        log(target->log);
        return numbered(std::move(target->frames));
    }
    // ---- end of target panel and world level ----
    if (auto hero = sessionHero()) {
        if (auto answer = shop_.handle(f, hero->roleId, items_)) {
            log(answer->log);
            return numbered(std::move(answer->frames));
        }
        if (auto answer = settings_.handle(f, {hero->roleId, heroHandle(hero->roleId)})) {
            log(answer->log);
            return numbered(std::move(answer->frames));
        }
        if (auto answer = titles_.handle(f, {hero->roleId, heroHandle(hero->roleId)})) {
            log(answer->log);
            return numbered(std::move(answer->frames));
        }
        if (auto answer = decorate_.handle(f, hero->roleId, serverTime())) {
            log(answer->log);
            return numbered(std::move(answer->frames));
        }
    }
    if (auto answer = sessionHero() ? sanjie_.onRequest(f, sanjieHero()) : std::nullopt) {
        return sanjieAnswer(std::move(*answer));
    }
    // Asked without a hero check, like the climb, the stage dungeon and the hall below: the
    // functions that send their answers place a hero if there is one.
    if (auto answer = arena_.onRequest(f)) return arenaOwnAnswer(std::move(*answer));
    if (auto answer = climb_.onRequest(f, nowMs(), chatSpeaker().name)) return dungeonAnswer(std::move(*answer));
    if (auto answer = stageDungeon_.onRequest(f, serverTime())) return dungeonAnswer(std::move(*answer));
    if (auto answer = crossHall_.onRequest(f, serverTime(), nowMs())) return crossHallAnswer(std::move(*answer));
    if (auto answer = sessionHero() ? timedScenes_.onRequest(f, timedSceneHero()) : std::nullopt) {
        return timedSceneAnswer(std::move(*answer));
    }
    if (auto answer = sessionHero() ? solo_.onRequest(f, soloHero()) : std::nullopt) {
        // A (20, 17) that places the hero counts as having entered the treasure dungeon for the
        // quests; a refused one has no placement and does not count. This is read before answer is
        // moved away below.
        const bool entered = answer->placeAt && f.systemId == 20 && f.subId == 17;
        if (auto quest = entered ? book().enteredDungeon(DevSoloDungeons::kTreasureFuben) : std::nullopt) {
            answer->log += "; " + quest->log;
            answer->frames.insert(answer->frames.end(), quest->frames.begin(), quest->frames.end());
        }
        return soloAnswer(std::move(*answer));
    }
    if (auto answer = sessionHero() ? kfBoss_.onRequest(f, kfBossHero(), serverTime(), nowMs()) : std::nullopt) {
        return kfBossAnswer(std::move(*answer));
    }
    // Recognised so that the log tells what was asked, but the client gets no frames for it.
    if (auto entry = activity_.unansweredEntry(f)) {
        log(entry->log);
        return {};
    }
    if (auto quest = sessionHero() ? questRequest(f) : std::nullopt) return std::move(*quest);
    // A claim of the experience dungeon's base costs its ingots first.
    std::optional<native::Frame> paid;
    // The body is checked for a byte before its first one is read as the claim's choice. A price
    // of 0 or none skips the payment, and the request goes on to dungeon_ as it is.
    if (f.systemId == 20 && f.subId == 44 && !f.body.empty()) {
        const auto price = dungeon_.claimPrice(f.body[0]);
        const auto hero = sessionHero();
        if (price && *price > 0 && hero) {
            paid = shop_.spend(hero->roleId, 3, *price);
            // Returning here keeps the claim from reaching dungeon_, so an unpaid claim gives
            // nothing and the run can still be claimed.
            if (!paid) {
                log(fmt::format("(20, 44): the claim costs {} yuanbao, more than the hero holds: refused", *price));
                return Frames{};
            }
        }
    }
    if (auto answer = dungeon_.onRequest(f, serverTime())) {
        // The balance frame follows the dungeon's own frames. The granted experience is fetched
        // after every dungeon answer; when nothing was granted, gainExp returns no frames.
        Frames out = dungeonAnswer(std::move(*answer));
        if (paid) out.push_back(numbered({*paid}).front());
        // A claimed run's experience goes to the hero.
        for (auto& m : numbered(gainExp(dungeon_.takeGranted(), "the experience dungeon claimed"))) out.push_back(std::move(m));
        return out;
    }
    // What no feature took is served here by system and message number. The login and role
    // messages of systems 1 and 255 are among them.
    switch (f.systemId) {
        case 1:
            if (f.subId == 0) return loginServerLogin(f);
            return movementRequest(f);
        case 9:
            // A (9, 1) arrives here when chat_ left it unanswered or was not asked for want of a
            // hero. gmLine then drops every channel but its own.
            if (f.subId == 1) return gmLine(f);
            break;
        case 5:
            if (f.subId == 1 || f.subId == 2 || f.subId == 25) return combatRequest(f);
            break;
        case 15:
            if (f.subId == 1) return combatRequest(f);
            break;
        case 139:
            if (f.subId == 40) return combatRequest(f);
            break;
        case 188:
            if (f.subId == 25) return companionRequest(f);
            break;
        case 200:
            if (f.subId == 1) return companionRequest(f);
            break;
        case 179:
            return revealRequest(f);
        case 23:
            return storeRequest(f);
        case 26:
            return mapRequest(f);
        case 255:
            switch (f.subId) {
                case 1:
                    return gameServerLogin(f);
                case 2:
                    return createRole(f);
                case 3:
                    return deleteRole(f);
                case 4:
                    return roleList();
                case 5:
                    return enterGame(f);
                case 6:
                    return randomName(f);
                case 7:
                    return leastChosenJob();
                case 8:
                    return campChoice();
                case 9:
                    return reconnect(f);
                case 10:
                    return serverChoice(f);
                default:
                    break;
            }
            break;
        case 0:
            if (f.subId == 2) return heartbeat();
            if (f.subId == 8) return serverTimeMessage();
            if (f.subId == 6 || f.subId == 57) return dialogRequest(f);
            break;
        default:
            break;
    }
    if (options_.verbose) log(fmt::format("{} not served", describe(f)));
    return {};
}

namespace {

native::NetPacket reader(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

}  // namespace

// (1, 0): account name, password (the login key), real server id.
DevWorld::Frames DevWorld::loginServerLogin(const native::Frame& f) {
    auto in = reader(f);
    const std::string name = in.readString();
    const std::string password = in.readString();
    const int serverId = in.readInt();

    native::NetPacket out;
    const auto refuse = [&](LoginResult result) {
        out.writeByte(result);
        return Frames{frame(1, 0, out.data())};
    };
    // Looked up and not created: a name that never went through the HTTP requests is refused.
    const auto it = accounts_.find(name);
    if (it == accounts_.end()) return refuse(kLoginWrongAccount);
    Account& a = *it->second;
    // The test for an empty key matters: without it, an account that never asked the login server
    // would accept an empty password.
    if (a.loginKey.empty() || password != a.loginKey) return refuse(kLoginWrongPassword);
    const ServerEntry* s = server(serverId);
    if (!s) return refuse(kLoginNoSuchServer);
    // The state is tested again on the game connection, since this message can come without a
    // fresh HTTP request.
    if (stateBlocksEntering(s->state)) return refuse(kLoginMaintenance);

    // Each login issues a new game key, and (255, 1) accepts the latest one. The account id goes
    // out with it because (255, 1) names the account by id.
    a.gameKey = newKey();
    out.writeByte(kLoginOk);
    out.writeInt(a.id);
    out.writeString(options_.host);
    out.writeInt(options_.gamePort);
    out.writeString("");  // last login address
    out.writeString(a.gameKey);
    return {frame(1, 0, out.data())};
}

// (255, 1): account id, game-server key.
DevWorld::Frames DevWorld::gameServerLogin(const native::Frame& f) {
    auto in = reader(f);
    const std::int32_t id = in.readInt();
    const std::string key = in.readString();
    Account* a = accountById(id);
    native::NetPacket out;
    // An unknown account and a wrong key get the same answer. As in (1, 0), a key that was never
    // issued cannot match an empty one.
    if (!a || a->gameKey.empty() || key != a->gameKey) {
        out.writeByte(kLoginWrongPassword);
        return {frame(255, 1, out.data())};
    }
    session_.account = a->name;
    session_.loggedIn = true;
    // A login clears the server and the role, so a second login on the same connection has to
    // choose and enter again, and sessionHero gives nothing until then.
    session_.serverId = 0;
    session_.roleId = 0;
    out.writeByte(kLoginOk);
    return {frame(255, 1, out.data())};
}

// (255, 10): the server id twice.
DevWorld::Frames DevWorld::serverChoice(const native::Frame& f) {
    auto in = reader(f);
    const int id = in.readInt();
    // Read though not used, so a body with one number is refused as too short.
    in.readInt();
    if (!session_.loggedIn) return {};
    // An unlisted id leaves the earlier choice in place. None of the paths sends an answer;
    // without any accepted choice, (255, 4) is what tells the client so, by its refusal.
    if (!server(id)) {
        log(fmt::format("error: (255, 10) names server {}, which is not listed", id));
        return {};
    }
    session_.serverId = id;
    return {};
}

// (255, 4): account id, count, the roles, default role, least-chosen job,
// selectable camps; a negative count alone is a refusal.
DevWorld::Frames DevWorld::roleList() {
    native::NetPacket out;
    if (!session_.loggedIn || session_.serverId == 0) {
        out.writeInt(0);
        out.writeChar(static_cast<std::int8_t>(-1));
        return {frame(255, 4, out.data())};
    }
    const auto mine = sessionRoles();
    out.writeInt(account(session_.account).id);
    // One signed byte: a negative value means a refusal, so the count must stay below 128.
    // createRole holds it to kMaxRolesPerServer.
    out.writeChar(static_cast<std::int8_t>(mine.size()));
    for (const RoleRecord* r : mine) {
        out.writeInt(r->role.id);
        out.writeString(r->role.name);
        out.writeByte(r->role.icon);
        out.writeByte(r->role.sex);
        out.writeByte(r->role.level);
        out.writeByte(r->role.job);
        out.writeByte(r->role.camp);
    }
    out.writeByte(0);  // preselect the first role
    out.writeByte(static_cast<std::uint8_t>(leastChosenJobOf()));
    out.writeWord(kSelectableCamps);
    return {frame(255, 4, out.data())};
}

// (255, 2): name, sex, job, icon, camp, platform tag -> role id, result.
DevWorld::Frames DevWorld::createRole(const native::Frame& f) {
    auto in = reader(f);
    const std::string name = in.readString();
    const int sex = in.readChar();
    const int job = in.readChar();
    const int icon = in.readChar();
    const int camp = in.readChar();
    // Read to check that the body is complete; the tag itself is not kept.
    in.readString();  // platform tag

    const auto answer = [&](std::int32_t id, RoleResult result) {
        native::NetPacket out;
        out.writeInt(id);
        out.writeByte(result);
        return Frames{frame(255, 2, out.data())};
    };
    // The first check that fails decides the result, and every refusal carries role id 0. The
    // login check has to be first, because the role limit at the end depends on the session's
    // account and server.
    if (!session_.loggedIn || session_.serverId == 0) return answer(0, kNotLoggedIn);
    if (!validRoleName(name)) return answer(0, kIllegalName);
    if (nameTaken(name)) return answer(0, kNameTaken);
    if (!validSex(sex)) return answer(0, kSexError);
    if (!validJob(job)) return answer(0, kJobError);
    if (!validCamp(camp)) return answer(0, kCampError);
    if (sessionRoles().size() >= kMaxRolesPerServer) return answer(0, kGeneralError);

    RoleRecord r;
    // The id is drawn after all checks, so a refused request uses none up.
    r.role.id = nextRoleId_++;
    r.role.name = name;
    r.role.icon = static_cast<std::uint8_t>(icon);
    r.role.sex = static_cast<std::uint8_t>(sex);
    r.role.level = 1;
    r.role.job = static_cast<std::uint8_t>(job);
    r.role.camp = static_cast<std::uint8_t>(camp);
    r.account = session_.account;
    r.serverId = session_.serverId;
    r.createTime = serverTime();
    const std::int32_t id = r.role.id;
    roles_.emplace(id, std::move(r));
    log(fmt::format("role {} created on server {}", id, session_.serverId));
    // The role now exists but is not in the world: the client still has to send (255, 5) for it.
    return answer(id, kRoleOk);
}

// (255, 3): role id -> role id, result (signed).
DevWorld::Frames DevWorld::deleteRole(const native::Frame& f) {
    auto in = reader(f);
    const std::int32_t id = in.readInt();
    native::NetPacket out;
    out.writeInt(id);
    const auto it = roles_.find(id);
    if (!session_.loggedIn) {
        out.writeChar(static_cast<std::int8_t>(-2));
    } else if (it == roles_.end() || it->second.account != session_.account ||
               it->second.serverId != session_.serverId) {
        out.writeChar(static_cast<std::int8_t>(-7));
    } else {
        // The quests, mails and welfare of the role go with it, as they are kept here by role id.
        roles_.erase(it);
        books_.erase(id);
        mails_.erase(id);
        welfare_.erase(id);
        if (save_) {
            // A failed write is logged and the deletion goes on in memory, so the client is still
            // told that it worked.
            try {
                save_->deleteRole(id);
            } catch (const std::exception& e) {
                log(fmt::format("error: role {} cannot be deleted from the save file: {}", id, e.what()));
            }
        }
        savedRoles_.erase(id);
        savedParts_.erase(id);
        // Otherwise sessionHero would go on naming a role that is no longer in roles_.
        if (session_.roleId == id) session_.roleId = 0;
        out.writeChar(static_cast<std::int8_t>(0));
    }
    return {frame(255, 3, out.data())};
}

// (255, 5): role id, platform tag -> result, then the first world messages.
DevWorld::Frames DevWorld::enterGame(const native::Frame& f) {
    auto in = reader(f);
    const std::int32_t id = in.readInt();
    in.readString();  // platform tag
    const auto refuse = [&](RoleResult result) {
        native::NetPacket out;
        out.writeByte(result);
        return Frames{frame(255, 5, out.data())};
    };
    if (!session_.loggedIn || session_.serverId == 0) return refuse(kNotLoggedIn);
    const auto it = roles_.find(id);
    if (it == roles_.end() || it->second.account != session_.account || it->second.serverId != session_.serverId) {
        return refuse(kRoleNotFound);
    }
    RoleRecord& r = it->second;
    // A new key at each entry makes those of earlier entries useless for (255, 9).
    r.reconnectKey = newKey();
    session_.roleId = id;
    // reconnect looks here to tell a hero this run already knows from one whose client outlived a
    // restart.
    enteredThisRun_.insert(id);
    account(session_.account).lastServerId = session_.serverId;
    log(fmt::format("role {} enters server {}", id, session_.serverId));

    native::NetPacket ok;
    ok.writeByte(kRoleOk);
    Frames out{frame(255, 5, ok.data())};
    native::NetPacket key;
    key.writeString(r.reconnectKey);
    // The client gets the reconnect key right after the result and before the world's messages.
    out.push_back(frame(0, 61, key.data()));
    // These frames come back numbered already; passing them through numbered again would give each
    // a second series number.
    for (auto& m : worldEntry(r, true)) out.push_back(std::move(m));
    return out;
}

// The scene entry first and, for a first entry, the hero; the scene's
// creatures; for a first entry the hero's buffs and the server time.
DevWorld::Frames DevWorld::worldEntry(const RoleRecord& r, bool firstEntry) {
    // (0, 13): where the hero stands (the entry point the first time).
    const DevMovement::Where where = movement_.enter(r.role.id);
    const MapPoint at = where.at;
    // numbered sees the scene entry in this frame and tells the movement and the scene features
    // where the hero stands, so the calls below can rely on its place.
    Frames out = numbered({sceneEntry(at, where.scene, where.fuben)});
    monsterScene_ = true;  // the creatures follow below
    // Called for its effect on the book; the frames it returns are dropped here. The same goes for
    // the sect's standing below.
    if (auto quest = book().levelReached(r.role.level)) log(quest->log);  // listed on the quest request
    if (auto quest = book().sectStanding(r.role.level, guild_.heroSect().has_value())) log(quest->log);
    // A reconnecting client keeps its hero, so the appearance is sent for a first entry alone.
    if (firstEntry) {
        HeroLook look;
        look.roleId = r.role.id;
        look.name = r.role.name;
        look.sex = r.role.sex;
        look.job = r.role.job;
        look.icon = r.role.icon;
        look.level = r.role.level;
        look.exp = r.exp;
        look.createTime = r.createTime;
        look.at = at;
        look.looks = looks_.heroLooks(r.role.id);
        // A role without a fighter yet has no coins to show, and the row is then left as HeroLook
        // has it.
        if (combat_.hasFighter(r.role.id)) look.rows["bindCoin"] = combat_.heroMoney(r.role.id);
        // The features the role has open: its level's and those a GM line opened.
        const auto [low, high] = features_.words(r.role.id, r.role.level);
        look.rows["systemOpenL"] = low;
        look.rows["systemOpenH"] = high;
        look.rows["vip"] = DevVip::level(vipTotal(r.role.id, r.role.level));
        for (auto& m : numbered({heroAppearance(heroHandle(r.role.id), look)})) out.push_back(std::move(m));
    }
    for (auto& m : numbered(companionsEntered())) out.push_back(std::move(m));
    // The client's scene entry clears every entity but the hero.
    if (firstEntry) {
        // Sets the fighter up for a new entry. A reconnect keeps the fight's state and tells it of
        // the new scene; for a hero new to this run, reconnect has already called this itself.
        combat_.heroEntered(r.role.id, r.role.level);
    } else {
        combat_.sceneEntered();
    }
    for (auto& m : numbered(creatures_.sceneFrames(now(), where.scene))) out.push_back(std::move(m));
    // The client loses its marks with the scene entry. Without the clear, questMarks would take
    // the old marks as still shown and not send them.
    marksShown_.clear();
    for (auto& m : numbered(questMarks())) out.push_back(std::move(m));
    // The robot player appears in the village and the valley and nowhere else.
    const bool withRobot = where.scene == kSceneId || where.scene == kValleySceneId;
    for (auto& m : numbered(robots_.sceneEntered(creatures_.creatures(), now(), withRobot))) out.push_back(std::move(m));
    // A reconnect ends here: what follows is the state a client has to be given once, when it
    // enters.
    if (!firstEntry) return out;
    for (auto& m : numbered(godEquip_.entryFrames())) out.push_back(std::move(m));
    for (auto& m : numbered(fabao_.entryFrames())) out.push_back(std::move(m));
    for (auto& m : numbered(titles_.levelReached(r.role.id, r.role.level))) out.push_back(std::move(m));
    // The world level's figures, open: the HUD icon shows from its minimum level.
    for (auto& m : numbered({DevTarget::worldLevel(r.role.level)})) out.push_back(std::move(m));
    for (auto& m : numbered(fashion_.entryFrames())) out.push_back(std::move(m));
    // The seconds since the role's last message, or options_.newRoleAway for a role never seen.
    // After a restart the stamp is the saved one, rounded down to the minute, so the absence can
    // come out up to 59 seconds too long.
    const std::optional<std::int64_t> away =
        r.lastSeen ? std::optional<std::int64_t>(now() - *r.lastSeen) : options_.newRoleAway;
    for (auto& m : numbered(welfareOf(r.role.id).entryFrames(now(), openDay(), away, r.role.level))) {
        out.push_back(std::move(m));
    }
    for (auto& m : numbered(activity_.entryFrames(serverTime()))) out.push_back(std::move(m));
    // Without this option the limited offers and the relations frame are not sent on entry, and
    // tick does not send offers by itself either.
    if (options_.offersOnTheirOwn) {
        for (auto& m : numbered(offers_.entryFrames(static_cast<double>(serverTime())))) out.push_back(std::move(m));
        for (auto& m : numbered({friends_.relationsFrame()})) out.push_back(std::move(m));
    }
    // The god-equipment gift pack's button waits for its flag.
    for (auto& m : numbered({recharge_.godGiftFlag()})) out.push_back(std::move(m));
    // The balances the mall, the market and the top-ups left.
    for (auto& m : numbered(shop_.balanceFrames(r.role.id))) out.push_back(std::move(m));
    for (auto& m : numbered({DevVip::state(vipTotal(r.role.id, r.role.level))})) out.push_back(std::move(m));
    for (auto& m : serverTimeMessage()) out.push_back(std::move(m));
    // After the server time: the client takes a buff's end as its time left
    // from the server time it has when the buff comes.
    for (auto& m : heroBuffGiven(r.role.id)) out.push_back(std::move(m));
    for (auto& m : numbered(chat_.entryFrames(serverTime()))) out.push_back(std::move(m));
    return out;
}

// (255, 6): sex -> result, sex, a free name.
DevWorld::Frames DevWorld::randomName(const native::Frame& f) {
    auto in = reader(f);
    const int sex = in.readByte();
    native::NetPacket out;
    if (!validSex(sex)) {
        out.writeByte(kSexError);
        out.writeByte(static_cast<std::uint8_t>(sex));
        out.writeString("");
        return {frame(255, 6, out.data())};
    }
    // Each sex has 8 given names for 8 surnames, so 64 names are possible. A name is offered, not
    // reserved: createRole may still find it taken by the time it is used.
    const auto& given = sex == SEX::MALE ? kMaleNames : kFemaleNames;
    std::vector<std::string> free;
    for (const char* s : kSurnames) {
        for (const char* g : given) {
            std::string name = std::string(s) + g;
            if (!nameTaken(name)) free.push_back(std::move(name));
        }
    }
    // Must come before the draw, because size() - 1 of an empty list wraps to the largest number.
    if (free.empty()) {
        out.writeByte(kNoRandomName);
        out.writeByte(static_cast<std::uint8_t>(sex));
        out.writeString("");
        return {frame(255, 6, out.data())};
    }
    out.writeByte(kRoleOk);
    out.writeByte(static_cast<std::uint8_t>(sex));
    out.writeString(free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(random_)]);
    return {frame(255, 6, out.data())};
}

// (255, 7): result, the job chosen by the fewest roles.
DevWorld::Frames DevWorld::leastChosenJob() {
    native::NetPacket out;
    out.writeByte(kRoleOk);
    out.writeByte(static_cast<std::uint8_t>(leastChosenJobOf()));
    return {frame(255, 7, out.data())};
}

// (255, 8): result, the camp for a random choice.
DevWorld::Frames DevWorld::campChoice() {
    native::NetPacket out;
    out.writeByte(kRoleOk);
    out.writeByte(1);
    return {frame(255, 8, out.data())};
}

// (255, 9): hero id, reconnect key -> (0, 62) result, then the scene entry.
DevWorld::Frames DevWorld::reconnect(const native::Frame& f) {
    auto in = reader(f);
    const std::int32_t id = in.readInt();
    const std::string key = in.readString();
    native::NetPacket result;
    const auto it = roles_.find(id);
    // The key stands in for the login: no (255, 1) is needed before it. An empty stored key means
    // that the role never entered, and it cannot match. The result 1 refuses and 0 accepts.
    if (it == roles_.end() || it->second.reconnectKey.empty() || key != it->second.reconnectKey) {
        result.writeChar(static_cast<std::int8_t>(1));
        return {frame(0, 62, result.data())};
    }
    const RoleRecord& r = it->second;
    // Filled from the role's record, since a new connection starts with an empty session. All four
    // must be set before worldEntry, which asks sessionHero and sessionRoles' fields for the hero.
    session_.account = r.account;
    session_.loggedIn = true;
    session_.serverId = r.serverId;
    session_.roleId = id;
    // A hero this run of the world has not seen yet (the server started
    // again under the client) stands in the world as its entry puts it.
    const bool newToThisRun = enteredThisRun_.insert(id).second;
    // Has to run before worldEntry, which on a reconnect tells the fight of a new scene and
    // nothing more.
    if (newToThisRun) combat_.heroEntered(id, r.role.level);
    // A reconnect sends no welfare entry, so the online count is kept going here, or started if
    // this run has none.
    welfareOf(id).returned(now());
    log(fmt::format("role {} reconnected", id));
    result.writeChar(static_cast<std::int8_t>(0));
    Frames out{frame(0, 62, result.data())};
    for (auto& m : worldEntry(r, false)) out.push_back(std::move(m));
    // The buff the client keeps from the world before it started again is
    // no buff of this one, which would never end it: it ends now.
    if (newToThisRun) {
        for (auto& m : numbered({DevCreatures::heroBuffEnded(heroHandle(id), 0)})) out.push_back(std::move(m));
    }
    return out;
}

// ---- movement ------------------------------------------------------------------

std::optional<DevMovement::Hero> DevWorld::sessionHero() const {
    // The common test for a hero in the world. Both parts are needed: a login without an entered
    // role gives nothing, and so does a session whose role was deleted.
    if (!session_.loggedIn || session_.roleId == 0) return std::nullopt;
    return DevMovement::Hero{session_.roleId, heroHandle(session_.roleId)};
}

// The last step for frames that features build with series 0. It gives them their numbers in the
// order they will be sent and watches for (0, 13), so scene state follows whoever caused the
// entry. Call it once per frame, after everything that belongs in the answer has been added.
DevWorld::Frames DevWorld::numbered(Frames frames) {
    for (auto& f : frames) {
        if (f.systemId == 0 && f.subId == 13) {
            // A scene entry without the creatures brings the hero where no monster stands.
            monsterScene_ = creaturesShown_;
            // Whatever sent it, the hero stands there now.
            auto in = native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
            DevMovement::Where where;
            where.fuben = in.readWord();
            where.scene = in.readWord();
            where.at.x = in.readInt();
            where.at.y = in.readInt();
            // Done without a check on who moved the hero, so a feature that sends a scene entry
            // without calling putHero still leaves movement_ with the right place.
            if (const auto hero = sessionHero()) movement_.entered(hero->roleId, where);
            if (where.scene != kCaveSceneId) story_.left();
            solo_.sceneEntered(where.fuben);
            timedScenes_.sceneEntered(where.scene);
        }
        // The body is moved into the new frame, which is why the scene entry had to be read before
        // this line.
        f = frame(f.systemId, f.subId, std::move(f.body));
    }
    // The flag holds for one answer: withCreatures sets it, this call uses it up. Left standing,
    // it would make a later entry into an empty scene look as if it had monsters.
    creaturesShown_ = false;
    return frames;
}

// Looks for a scene entry in the frames and sets or clears the boss arena by it. It returns true
// when the hero entered a boss dungeon that has a boss for it.
bool DevWorld::arenaFollows(const Frames& frames) {
    const auto entry =
        std::find_if(frames.begin(), frames.end(), [](const native::Frame& f) { return f.systemId == 0 && f.subId == 13; });
    // Frames without a scene entry leave the arena as it is; this differs from an entry elsewhere,
    // which closes it below.
    if (entry == frames.end()) return false;
    auto body = native::NetPacket::incoming(entry->series, entry->systemId, entry->subId, entry->body);
    const int dungeon = body.readWord();
    const auto boss = dungeon == DevSoloDungeons::kBossFuben || dungeon == DevSoloDungeons::kRealmsFuben
                          ? solo_.arenaBoss(soloHero())
                          : std::nullopt;
    if (!boss) {
        creatures_.leaveArena();
        return false;
    }
    const MonsterRow* row = MonsterConfig::getMonsterById(boss->monsterId);
    WaveMonster monster{boss->monsterId, row ? row->name.c_str() : "首领",
                        static_cast<std::uint16_t>(row ? row->level : sessionLevel()), row ? row->modelid : 1001};
    creatures_.enterArena(monster, boss->hp, boss->tileX, boss->tileY);
    return true;
}

// Called from withKills after each attack, it passes the state of a dungeon's boss on and returns
// the frames and awards that follow. The frames are not numbered yet.
DevWorld::Frames DevWorld::arenaHits() {
    const std::int32_t roleId = chatSpeaker().roleId;
    if (timedScenes_.baguaBossStanding()) {
        const Creature* boss = creatures_.baguaBoss();
        // While the realm's boss lives, or when it is not to be found, there is nothing to tell;
        // the fall is reported once it is dead, and a nullopt from baguaBossFell gives nothing
        // more.
        if (!boss || boss->alive) return {};
        auto fall = timedScenes_.baguaBossFell(nowMs());
        if (!fall) return {};
        log(fall->answer.log);
        Frames frames = std::move(fall->answer.frames);
        for (const auto& award : fall->awards) frames.push_back(items_.give(roleId, award.item, award.count));
        return frames;
    }
    const Creature* boss = creatures_.arenaBoss();
    if (!boss) return {};
    // solo_ is given the boss's health now and at full and works out from them what the hit
    // brings: frames, items and experience.
    auto hit = solo_.bossHit(boss->hp, boss->maxHp, soloHero());
    if (!hit.log.empty()) log(hit.log);
    Frames frames = std::move(hit.frames);
    for (const auto& [item, count] : hit.awards) frames.push_back(items_.give(roleId, item, count));
    if (hit.experience > 0) {
        log(fmt::format("the treasure waves cleared: {} experience", hit.experience));
        for (auto& m : gainExp(hit.experience, "the treasure waves cleared")) frames.push_back(std::move(m));
    }
    return frames;
}

// Turns the changes that the dungeons have waiting into creatures and frames. The take functions
// hand over what is due, and what has to leave is handled before what comes, so an old boss is
// gone before its successor appears. The frames come back unnumbered; the callers number them.
DevWorld::Frames DevWorld::arenaChanges() {
    Frames frames;
    const auto gone = [&] {
        // A frame that removes the boss is sent when it still lives. The arena itself is closed
        // either way.
        if (const Creature* before = creatures_.arenaBoss(); before && before->alive) {
            native::NetPacket out;
            out.writeInt64(static_cast<std::int64_t>(before->handle));
            frames.push_back(native::Frame{0, 0, 5, out.data()});
        }
        creatures_.leaveArena();
    };
    const auto comes = [&](std::int32_t id, std::uint32_t hp, int sceneId, int x, int y) {
        const MonsterRow* row = MonsterConfig::getMonsterById(id);
        WaveMonster monster{id, row ? row->name.c_str() : "首领",
                            static_cast<std::uint16_t>(row ? row->level : sessionLevel()), row ? row->modelid : 1001};
        for (auto& m : creatures_.arenaBossAppears(monster, hp, sceneId, x, y)) frames.push_back(std::move(m));
        // The auto fight's monster search finds it.
        monsterScene_ = true;
        log(fmt::format("boss {} stands on tile ({}, {})", id, x, y));
    };
    if (solo_.takeWaveBossGone()) gone();
    if (auto wave = solo_.takeWaveComing()) {
        const MonsterRow* row = MonsterConfig::getMonsterById(wave->monsterId);
        WaveMonster monster{wave->monsterId, row ? row->name.c_str() : "怪物",
                            static_cast<std::uint16_t>(row ? row->level : sessionLevel()), row ? row->modelid : 1001};
        // The wave's monsters are spread over this box of tiles, given by two corners.
        const TileBox box{wave->x0, wave->y0, wave->x1, wave->y1};
        for (auto& m : creatures_.spawnWave(monster, wave->count, DevSoloDungeons::kTreasureScene, box,
                                            DevSoloDungeons::kWaveMonsterHp)) {
            frames.push_back(std::move(m));
        }
        // The auto fight's monster search finds them.
        monsterScene_ = true;
        log(fmt::format("{} of monster {} come in tiles ({}, {}) to ({}, {})", wave->count, wave->monsterId, box.x0,
                        box.y0, box.x1, box.y1));
    }
    if (auto boss = solo_.takeWaveBossComing(soloHero())) {
        comes(boss->monsterId, boss->hp, DevSoloDungeons::kTreasureScene, boss->tileX, boss->tileY);
    }
    if (timedScenes_.takeBaguaBossGone()) {
        for (auto& m : creatures_.baguaBossLeaves()) frames.push_back(std::move(m));
    }
    if (auto boss = timedScenes_.takeBaguaBossComing()) {
        // The health of the realm's boss grows with the hero: at level 40 it is 40 times
        // kBaguaBossHpPerLevel. At least level 1 is taken, so it never starts with 0.
        const auto level = static_cast<std::uint32_t>(std::max(sessionLevel(), 1));
        const MonsterRow* row = MonsterConfig::getMonsterById(boss->monsterId);
        WaveMonster monster{boss->monsterId, row ? row->name.c_str() : "首领",
                            static_cast<std::uint16_t>(row ? row->level : sessionLevel()), row ? row->modelid : 1001};
        // It stands among the realm's creatures.
        for (auto& m : creatures_.baguaBossComes(monster, level * DevTimedScenes::kBaguaBossHpPerLevel, boss->tileX,
                                                 boss->tileY)) {
            frames.push_back(std::move(m));
        }
        log(fmt::format("boss {} stands on tile ({}, {})", boss->monsterId, boss->tileX, boss->tileY));
    }
    return frames;
}

DevWorld::Frames DevWorld::soloAnswer(DevSoloDungeons::Answer answer) {
    Frames frames = timedSceneAnswer(std::move(answer));
    // Asked after the answer itself, because a scene entry in it may open or close the arena
    // first; a boss added earlier would be cleared away by that.
    for (auto& m : numbered(arenaChanges())) frames.push_back(std::move(m));
    return frames;
}

// Adds to a scene entry what stands in the scene: companions, creatures, quest marks and the
// robot. Frames without an entry come back unchanged, so callers can pass any answer through. The
// result must go to numbered next, which reads the flag set at the end.
DevWorld::Frames DevWorld::withCreatures(Frames frames) {
    const auto entry =
        std::find_if(frames.begin(), frames.end(), [](const native::Frame& f) { return f.systemId == 0 && f.subId == 13; });
    if (entry == frames.end()) return frames;
    // Before the creatures are gathered, since an open arena changes which ones the scene has and
    // whether the robot comes.
    arenaFollows(frames);
    // The entry names its dungeon, then its scene (uint16 each).
    auto body = native::NetPacket::incoming(entry->series, entry->systemId, entry->subId, entry->body);
    // Read and dropped, to get to the scene id behind it.
    body.readWord();
    const int sceneId = body.readWord();
    for (auto& m : companionsEntered()) frames.push_back(std::move(m));
    // The fight is told of the new scene before the creatures are sent, in the same order as in
    // worldEntry.
    combat_.sceneEntered();
    for (auto& m : creatures_.sceneFrames(now(), sceneId)) frames.push_back(std::move(m));
    marksShown_.clear();
    for (auto& m : questMarks()) frames.push_back(std::move(m));
    // The robot player walks the village and the valley; the dungeons (a boss's arena in the
    // valley's scene too) and the wood are the hero's alone.
    const bool withRobot = (sceneId == kSceneId || sceneId == kValleySceneId) && !creatures_.arenaBoss();
    for (auto& m : robots_.sceneEntered(creatures_.creatures(), now(), withRobot)) frames.push_back(std::move(m));
    creaturesShown_ = true;
    return frames;
}

// System 1 from the hero in the world; nothing without one.
DevWorld::Frames DevWorld::movementRequest(const native::Frame& f) {
    const auto hero = sessionHero();
    if (!hero) {
        if (options_.verbose) log(fmt::format("{} without a hero in the world", describe(f)));
        return {};
    }
    // A companion's move is passed to pets_ and never answered. What comes back is a reason for a
    // refusal, which is logged.
    if (f.subId == 4) {
        const auto place = movement_.where(hero->roleId);
        if (auto refused = pets_.moved(f, hero->roleId, place ? place->scene : kSceneId)) log(*refused);
        return {};
    }
    // A request that leads into another scene brings a (0, 13), and withCreatures then fills that
    // scene; plain steps pass through it unchanged.
    return numbered(withCreatures(movement_.onRequest(f, *hero)));
}

// The dialog answer (0, 6) and the monster search (0, 57) from the hero in
// the world; nothing without one.
DevWorld::Frames DevWorld::dialogRequest(const native::Frame& f) {
    if (!sessionHero()) return {};
    if (f.subId == 57 && !monsterScene_) {
        // Pointing at the village's monsters would send the hero's auto fight
        // round in a loop of searches.
        log("monster search: no monsters in this scene, not answered");
        return {};
    }
    if (f.subId == 57 && creatures_.sceneId() != kSceneId) {
        // In a dungeon or the wood: the living monster nearest the hero.
        const auto place = sessionPlace();
        const Creature* nearest = nullptr;
        double best = 0;
        for (const Creature& c : creatures_.creatures()) {
            // Creatures of another type and dead ones are skipped. If the hero's place is not
            // known, all are skipped, and the search ends without an answer.
            if (c.type != 1 || !c.alive || !place) continue;
            const MapPoint at = creaturePlace(c);
            const double d = std::hypot(at.x - place->at.x, at.y - place->at.y);
            // The first candidate is always taken, and a later one has to be strictly nearer, so
            // ties stay with the earlier one. The distance is measured between places on the map,
            // while the answer names the tile.
            if (!nearest || d < best) {
                nearest = &c;
                best = d;
            }
        }
        if (!nearest) {
            log("monster search: no living monster in this scene, not answered");
            return {};
        }
        native::NetPacket out;
        out.writeShort(static_cast<std::int16_t>(nearest->tileX));
        out.writeShort(static_cast<std::int16_t>(nearest->tileY));
        log(fmt::format("monster search: the nearest monster at tile ({}, {})", nearest->tileX, nearest->tileY));
        return numbered({native::Frame{0, 0, 57, out.data()}});
    }
    auto answer = dialogs_.onRequest(f);
    if (!answer) return {};
    if (!answer->log.empty()) log(answer->log);
    return numbered(std::move(answer->frames));
}

// The reveals' direct-rise query (179, 33) and dungeon leave (179, 29).
DevWorld::Frames DevWorld::mapRequest(const native::Frame& f) {
    auto answer = map_.onRequest(f);
    if (!answer) return {};
    log(answer->log);
    return numbered(std::move(answer->frames));
}

// The warehouse requests (23, n) from the hero in the world.
DevWorld::Frames DevWorld::storeRequest(const native::Frame& f) {
    if (!sessionHero()) return {};
    auto answer = store_.onRequest(f);
    if (!answer) return {};
    log(answer->log);
    return numbered(std::move(answer->frames));
}

DevWorld::Frames DevWorld::revealRequest(const native::Frame& f) {
    auto answer = reveal_.onRequest(f);
    if (!answer) return {};
    log(answer->log);
    return numbered(std::move(answer->frames));
}

// (9, 1): channel (uint8), cost flag (uint8), text. Channel 7 carries GM
// lines; the features that know a line answer it.
DevWorld::Frames DevWorld::gmLine(const native::Frame& f) {
    constexpr int kGmChannel = 7;
    auto in = reader(f);
    const int channel = in.readByte();
    in.readByte();
    const std::string text = in.readString();
    // Lines of other channels are read and dropped without an answer or a log line.
    if (channel != kGmChannel) return {};
    // Without a hero the features below get the default Hero, so lines that concern the world
    // alone still work.
    const auto hero = sessionHero().value_or(DevMovement::Hero{});
    if (text == "@buff" && sessionHero()) {
        log(fmt::format("@buff: the buff again for role {}, {} ms", hero.roleId, kHeroBuffMilliseconds));
        return heroBuffGiven(hero.roleId);
    }
    // As in handle, the first feature that knows the line answers and ends the search, so a new
    // command must not share its text with one matched earlier.
    if (auto answer = movement_.gm(text, hero)) {
        log(answer->log);
        return numbered(withCreatures(std::move(answer->frames)));
    }
    if (auto answer = dialogs_.gm(text)) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = sessionHero() ? book().gm(text) : std::nullopt) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = dungeon_.gm(text, serverTime())) return dungeonAnswer(std::move(*answer));
    if (auto answer = climb_.gm(text, nowMs())) return dungeonAnswer(std::move(*answer));
    if (auto answer = stageDungeon_.gm(text, serverTime())) return dungeonAnswer(std::move(*answer));
    if (auto answer = sanjie_.gm(text, sanjieHero())) return sanjieAnswer(std::move(*answer));
    if (auto answer = worldBoss_.gm(text, {hero.roleId, chatSpeaker().name})) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = timedScenes_.gm(text, timedSceneHero())) return soloAnswer(std::move(*answer));
    if (auto answer = solo_.gm(text, soloHero())) return soloAnswer(std::move(*answer));
    if (auto answer = arena_.gm(text)) return arenaOwnAnswer(std::move(*answer));
    if (auto answer = crossHall_.gm(text, serverTime(), nowMs())) return crossHallAnswer(std::move(*answer));
    if (auto answer = kfBoss_.gm(text)) return kfBossAnswer(std::move(*answer));
    if (auto answer = equip_.gm(text, hero.roleId, chatSpeaker().level)) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = looks_.gm(text, hero.roleId, robots_)) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = shop_.gm(text, hero.roleId)) {
        log(answer->log);
        // A top-up changes the total that the VIP level is reckoned from, so the VIP frames
        // follow. They are built after shop_ has booked the amount.
        if (text.rfind("@recharge", 0) == 0) {
            for (auto& frame : DevVip::frames(vipTotal(hero.roleId, sessionLevel()))) {
                answer->frames.push_back(std::move(frame));
            }
        }
        return numbered(std::move(answer->frames));
    }
    if (auto answer = guild_.gm(text, sectHero())) {
        log(answer->log);
        sectQuestFollows(answer->frames);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = territory_.gm(text, territoryHero())) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = sessionHero() ? marry_.gm(text, marryHero(), friends_, items_) : std::nullopt) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = friends_.gm(text)) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = offers_.gm(text, static_cast<double>(serverTime()))) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = sessionHero() ? mailOf(session_.roleId).gm(text, serverTime()) : std::nullopt) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = voiceLines_.gm(text, serverTime())) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = chat_.gm(text, serverTime())) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = gossip_.gm(text, hero.roleId, items_)) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = ancient_.gm(text, hero.roleId, items_)) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = smallGrowth_.gm(text, hero.roleId, items_)) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = bringUp_.gm(text, hero.roleId, items_)) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = soulWeapons_.gm(text, hero.roleId, items_)) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = fabao_.gm(text, hero.roleId, items_)) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = features_.gm(text, hero.roleId)) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = titles_.gm(text, hero.roleId)) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = welfareOf(hero.roleId).gm(text, now())) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = festival_.gm(text)) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = hefu_.gm(text)) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (text.rfind("@openday ", 0) == 0) {
        // The number starts at offset 9, the length of "@openday ". "@openday 5" fixes the day at
        // 5; 0, a negative number or plain text gives the day back to the calendar.
        const int day = std::atoi(text.c_str() + 9);
        openDayOverride_ = day > 0 ? std::optional<int>(day) : std::nullopt;
        log(fmt::format("@openday: the server's open day is {}", openDay()));
        return serverTimeMessage();
    }
    if (auto answer = openServer_.gm(text)) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = recharge_.gm(text, openDay())) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = nationalDay_.gm(text)) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    if (auto answer = activity_.gm(text, serverTime())) {
        log(answer->log);
        return numbered(std::move(answer->frames));
    }
    // Asked last, after every feature has declined. The level lines go through levelChange so that
    // the role, its fight and its quests all follow.
    if (auto answer = DevLevel::gm(text, sessionLevel())) return numbered(levelChange(std::move(*answer)));
    log(fmt::format("GM line not understood: {}", text));
    return {};
}

int DevWorld::sessionLevel() const {
    const auto it = roles_.find(session_.roleId);
    return it == roles_.end() ? 1 : it->second.role.level;
}

// The one way a level changes after a role is made: GM lines and gainExp both come here. It stores
// the level and the experience, tells the fight, the features, the titles and the quests, and
// returns all their frames unnumbered.
DevWorld::Frames DevWorld::levelChange(DevLevel::Answer answer) {
    const auto it = roles_.find(session_.roleId);
    log(it == roles_.end() ? "level change without a role in the world: " + answer.log : answer.log);
    if (!answer.level || it == roles_.end()) return {};
    // Taken before the level is overwritten, as the comparison further down needs the total at the
    // old level.
    const std::int64_t vipBefore = vipTotal(it->first, it->second.role.level);
    it->second.role.level = static_cast<std::uint8_t>(*answer.level);
    it->second.exp = answer.exp;
    combat_.levelChanged(it->first, *answer.level);
    // The level's property list first: the client sees the features open at the new level.
    for (auto& frame : features_.levelReached(it->first, *answer.level)) answer.frames.push_back(std::move(frame));
    for (auto& frame : titles_.levelReached(it->first, *answer.level)) answer.frames.push_back(std::move(frame));
    if (auto quest = book().levelReached(*answer.level)) {
        log(quest->log);
        for (auto& frame : quest->frames) answer.frames.push_back(std::move(frame));
    }
    if (auto quest = book().sectStanding(*answer.level, guild_.heroSect().has_value())) {
        log(quest->log);
        for (auto& frame : quest->frames) answer.frames.push_back(std::move(frame));
    }
    for (auto& frame : questMarks()) answer.frames.push_back(std::move(frame));
    // The level's VIP credit may change the VIP standing; the level's own
    // property list carries the VIP of the credit alone, right while nothing
    // was recharged.
    const std::int64_t vipAfter = vipTotal(it->first, *answer.level);
    auto vip = DevVip::frames(vipAfter);
    if (vipAfter != vipBefore) answer.frames.push_back(std::move(vip[0]));
    // The second VIP frame goes out when recharges add to the level's own credit; without them the
    // property list already shows the right VIP.
    if (vipAfter != DevVip::total(*answer.level, 0)) answer.frames.push_back(std::move(vip[1]));
    // The move is needed: a member of a parameter is not moved by a plain return and would be
    // copied.
    return std::move(answer.frames);
}

std::int64_t DevWorld::vipTotal(std::int32_t roleId, int level) {
    // A role without a purse counts as having recharged 0.
    return DevVip::total(level, shop_.hasPurse(roleId) ? shop_.purseOf(roleId).recharged : 0);
}

DevQuests& DevWorld::book() {
    const auto role = roles_.find(session_.roleId);
    const int level = role == roles_.end() ? 1 : role->second.role.level;
    // The level matters when the book is first made; an existing book is returned as it is and
    // learns of new levels through levelReached. With no role in the session the book is that of
    // id 0, so callers check sessionHero first.
    return books_.try_emplace(session_.roleId, level).first->second;
}

std::optional<DevMovement::Where> DevWorld::sessionPlace() const {
    const auto hero = sessionHero();
    return hero ? movement_.where(hero->roleId) : std::nullopt;
}

// Gives experience to the session's role and returns the unnumbered frames for it. Nothing happens
// without a role or for an amount of 0 or less, so callers need not check either.
DevWorld::Frames DevWorld::gainExp(std::int64_t amount, std::string_view why) {
    const auto it = roles_.find(session_.roleId);
    if (it == roles_.end() || amount <= 0) return {};
    RoleRecord& r = it->second;
    const DevLevel::Progress before{r.role.level, r.exp};
    const DevLevel::Progress after = DevLevel::gain(before, amount);
    Frames out;
    // Just one branch stores the new experience: levelChange does it along with the level, the
    // other one directly. One gain may pass several levels, and levelFrames gets both ends of the
    // step.
    if (after.level != before.level) {
        out = levelChange(DevLevel::Answer{DevLevel::levelFrames(before.level, after.level, after.exp),
                                           fmt::format("{}: {} experience, level {} to {}", why, amount, before.level,
                                                       after.level),
                                           after.level, after.exp});
    } else {
        r.exp = after.exp;
        out.push_back(DevLevel::expFrame(after.level, after.exp));
    }
    // The experience jade is filled with the same amount, whether or not the level rose.
    for (auto& f : items_.fillJade(r.role.id, amount)) out.push_back(std::move(f));
    return out;
}

// Hands out the awards of a finished quest, each by the feature that owns the balance or the bag,
// and collects their frames. Awards with a count of 0 or less are passed over.
DevWorld::Frames DevWorld::questAwards(const std::vector<QuestAward>& awards, int questId) {
    Frames out;
    const auto hero = sessionHero();
    if (!hero) return out;
    for (const QuestAward& a : awards) {
        if (a.count <= 0) continue;
        switch (a.type) {
            case kAwardExp: {
                auto exp = gainExp(a.count, fmt::format("quest {} rewarded", questId));
                out.insert(out.end(), exp.begin(), exp.end());
                break;
            }
            case kAwardCopper:
                // setMoney takes the new total and not the gain, so the award is added to what the
                // hero has.
                out.push_back(combat_.setMoney(hero->roleId, combat_.heroMoney(hero->roleId) + a.count));
                break;
            case kAwardItem:
                // At most 999 of an item are given at once: a count of 1500 gives 999. The cap is
                // applied before the cast to int, so a large count cannot wrap.
                if (a.id > 0) out.push_back(items_.give(hero->roleId, a.id, static_cast<int>(std::min<std::int64_t>(a.count, 999))));
                break;
            case kAwardYuanbao: {
                auto& purse = shop_.purseOf(hero->roleId);
                purse.yuanbao += a.count;
                out.push_back(DevFeatures::heroRow("noBindYuanBao", purse.yuanbao));
                break;
            }
            default:
                log(fmt::format("quest {}: award of type {} not given by this world", questId, a.type));
                break;
        }
    }
    return out;
}

// Called after every sect message. The quest book compares the standing with what it knows and
// returns nothing when it did not change, so most calls add no frames.
void DevWorld::sectQuestFollows(Frames& into) {
    if (!sessionHero()) return;
    // A sect joined or left offers or withdraws the sect quest.
    auto quest = book().sectStanding(sessionLevel(), guild_.heroSect().has_value());
    if (!quest) return;
    log(quest->log);
    for (auto& frame : quest->frames) into.push_back(std::move(frame));
    for (auto& frame : questMarks()) into.push_back(std::move(frame));
}

// Works out the mark over every NPC of the scene and returns frames for those that differ from
// what the client shows. After a scene entry, a mark of 2 is sent, the same 2 is not sent again,
// and a later 0 is sent to take it away.
DevWorld::Frames DevWorld::questMarks() {
    Frames out;
    if (!sessionHero()) return out;
    DevQuests& quests = book();
    for (const auto& [handle, npcId] : creatures_.npcs()) {
        const auto mark = static_cast<std::uint8_t>(quests.markOf(npcId));
        const auto shown = marksShown_.find(handle);
        // A scene entry clears the client's marks: a mark of 0 need not be sent then.
        if (shown == marksShown_.end() ? mark == 0 : shown->second == mark) {
            marksShown_[handle] = mark;
            continue;
        }
        marksShown_[handle] = mark;
        native::NetPacket body;
        body.writeUint64(handle);
        body.writeByte(mark);
        out.push_back(native::Frame{0, 0, 33, body.data()});
    }
    return out;
}

// nullopt means the message is not a quest's, and handle goes on with other handlers. An empty
// Frames means it was dealt with and needs no answer, which ends the search.
std::optional<DevWorld::Frames> DevWorld::questRequest(const native::Frame& f) {
    const bool story = (f.systemId == 179 && (f.subId == 28 || f.subId == 29)) || (f.systemId == 26 && f.subId == 33);
    if (story) {
        auto answer = story_.onRequest(f, book(), creatures_);
        if (!answer) return std::nullopt;
        log(answer->log);
        // A story step that does not move the hero is logged and sends nothing.
        if (!answer->placeAt) return Frames{};
        return numbered(withCreatures(std::move(answer->frames)));
    }
    const bool quest = f.systemId == 6 || f.systemId == 146 || (f.systemId == 26 && f.subId == 24) ||
                       (f.systemId == 0 && f.subId == 5);
    if (!quest) return std::nullopt;
    DevQuests& quests = book();
    Frames out;
    if (f.systemId == 0) {
        // The client names an NPC by its handle, the quests by its id. An unknown handle gives id
        // 0.
        const auto npcOf = [this](std::int64_t handle) -> std::int32_t {
            for (const auto& [h, id] : creatures_.npcs()) {
                if (static_cast<std::int64_t>(h) == handle) return id;
            }
            return 0;
        };
        auto talk = talk_.onRequest(f, quests, sessionLevel(), npcOf);
        if (!talk) return std::nullopt;
        log(talk->log);
        out = std::move(talk->frames);
        // The awards follow the talk's own frames, and are given when the talk has handed a quest
        // in.
        if (talk->handedIn) {
            auto awards = questAwards(talk->awards, *talk->handedIn);
            out.insert(out.end(), awards.begin(), awards.end());
        }
    } else if (f.systemId == 6 && f.subId == 2) {
        // The branch quest window's hand-in.
        auto in = native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
        const int taskId = in.readWord();
        const QuestRow* row = questRow(taskId);
        // This window hands in quests whose row has type 1 and no others. The checks of whether
        // the quest was accepted and done lie in handIn, which returns nullopt for a refusal.
        auto done = row && row->type == 1 ? quests.handIn(taskId, sessionLevel()) : std::nullopt;
        if (!done) {
            log(fmt::format("branch quest {} hand-in refused: not accepted or not done", taskId));
            return Frames{};
        }
        log(done->answer.log);
        out = std::move(done->answer.frames);
        auto awards = questAwards(done->awards, taskId);
        out.insert(out.end(), awards.begin(), awards.end());
    } else if (f.systemId == 26) {
        auto in = native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
        const std::int64_t handle = in.readInt64();
        // The client sends handle 0 when it breaks the gathering off.
        if (handle == 0) {
            log("collect stopped");
            return Frames{};
        }
        const Creature* collectable = creatures_.collectable(static_cast<std::uint64_t>(handle));
        if (!collectable) {
            log(fmt::format("collect of {}: no collectable of that handle in the hero's scene", handle));
            return Frames{};
        }
        // Copied out, because the pointer leads into creatures_, which gathered changes below.
        const std::int32_t id = collectable->id;
        auto answer = quests.collect(handle, id);
        log(answer.log);
        out = std::move(answer.frames);
        // The realm's herb is gone once gathered, and counts for its task.
        for (auto& m : creatures_.gathered(static_cast<std::uint64_t>(handle), now())) out.push_back(std::move(m));
        // The flag marks a gathered herb; withKills passes false for a killed monster.
        if (auto hunted = timedScenes_.baguaHunted(id, true)) {
            log(hunted->log);
            for (auto& m : hunted->frames) out.push_back(std::move(m));
        }
    } else {
        auto answer = quests.onRequest(f);
        if (!answer) return std::nullopt;
        log(answer->log);
        out = std::move(answer->frames);
        // A ring's hand-in: its quest's awards and the ring's.
        if (const auto given = quests.takeRingAwards(); !given.empty()) {
            auto in = native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
            // The quest's number is read again for the log, in the width its message uses: an int
            // in (6, 9), a word in the others.
            const int taskId = f.subId == 9 ? in.readInt() : in.readWord();
            auto awards = questAwards(given, taskId);
            out.insert(out.end(), awards.begin(), awards.end());
        }
    }
    // Any of the branches may have changed what an NPC has to offer, so the marks are worked out
    // once at the end.
    for (auto& m : questMarks()) out.push_back(std::move(m));
    return numbered(std::move(out));
}

// A dungeon answer: an entry places the hero and brings the scene's creatures.
DevWorld::Frames DevWorld::dungeonAnswer(DevDungeon::Answer answer) {
    log(answer.log);
    const auto hero = sessionHero();
    // Without a placement, or without a hero to place, the frames are sent as they are and no
    // scene is filled.
    if (!answer.placeAt || !hero) return numbered(std::move(answer.frames));
    movement_.putHero(hero->roleId, *answer.placeAt);
    return numbered(withCreatures(std::move(answer.frames)));
}

// A marriage answer: the trial's entry and the way out place the hero with
// the scene's creatures; the banquet has none (its guests are players).
DevWorld::Frames DevWorld::marryAnswer(DevMarry::Answer answer) {
    if (marry_.inBanquet()) return sanjieAnswer(DevSanjie::Answer{std::move(answer.frames), std::move(answer.log), answer.placeAt});
    return dungeonAnswer(DevDungeon::Answer{std::move(answer.frames), std::move(answer.log), answer.placeAt});
}

// A three-realms answer: an entry or the way out places the hero.
DevWorld::Frames DevWorld::sanjieAnswer(DevSanjie::Answer answer) {
    log(answer.log);
    const auto hero = sessionHero();
    // The hero is placed, but no creatures are added, so numbered notes a scene without monsters
    // and the monster search there stays unanswered.
    if (answer.placeAt && hero) movement_.putHero(hero->roleId, *answer.placeAt);
    return numbered(std::move(answer.frames));
}

// A timed scene's answer: an entry or the way out places the hero.
DevWorld::Frames DevWorld::timedSceneAnswer(DevTimedScenes::Answer answer) {
    log(answer.log);
    const auto hero = sessionHero();
    if (answer.placeAt && hero) movement_.putHero(hero->roleId, *answer.placeAt);
    // A boss dungeon's arena shows its boss.
    if (arenaFollows(answer.frames)) return numbered(withCreatures(std::move(answer.frames)));
    // The way back to the village brings its creatures again; another scene has none.
    std::optional<int> entered;
    // An answer may hold several scene entries; the last one decides where the hero ends up.
    for (const auto& f : answer.frames) {
        if (f.systemId != 0 || f.subId != 13) continue;
        auto body = native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
        body.readWord();
        entered = body.readWord();
    }
    // The bagua realm has creatures of its own; its boss only while its timer says so.
    const bool populated = entered == kSceneId || entered == kBaguaSceneId;
    // Cleared before the creatures are gathered, so a boss left over from an earlier visit is not
    // shown.
    if (entered == kBaguaSceneId && !timedScenes_.baguaBossStanding()) creatures_.baguaBossLeaves();
    // creatures_ has to learn of a scene without creatures as well, or it would keep those of the
    // scene before.
    if (entered && !populated) creatures_.enterEmptyScene(*entered);
    return numbered(populated ? withCreatures(std::move(answer.frames)) : std::move(answer.frames));
}

std::optional<DevWorld::Frames> DevWorld::personalBossTicket(const native::Frame& f) {
    // The first field is an 8-byte series, so a shorter body is left to items_.
    if (f.systemId != 8 || f.subId != 7 || f.body.size() < 8) return std::nullopt;
    auto in = native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
    const std::int64_t series = in.readInt64();
    const auto hero = soloHero();
    const auto& bag = items_.bagOf(hero.roleId);
    const auto it = std::find_if(bag.begin(), bag.end(), [&](const DevItems::Stack& s) { return s.series == series; });
    // The use of any other item, or of a stack the hero does not hold, goes back to handle and
    // from there to items_.
    if (it == bag.end() || it->itemId != DevSoloDungeons::kBossKey) return std::nullopt;
    // One ticket for one entry, whatever count the use names.
    native::NetPacket one;
    one.writeInt64(series);
    one.writeWord(1);
    // The ticket is used first, and without an answer to that there is no entry. items_ gets a
    // message made here, so it handles the count and the frames as for any use.
    auto use = items_.handle(native::Frame{f.series, 8, 7, one.data()}, hero.roleId);
    if (!use) return std::nullopt;
    auto entry = solo_.enterPersonalBoss(hero);
    entry.log = use->log + "; with the ticket " + entry.log;
    // The bag's change is told before the scene entry that it pays for.
    entry.frames.insert(entry.frames.begin(), use->frames.begin(), use->frames.end());
    return timedSceneAnswer(std::move(entry));
}

DevSoloDungeons::Hero DevWorld::soloHero() const {
    const auto s = chatSpeaker();
    return DevSoloDungeons::Hero{s.roleId, s.name, sessionLevel()};
}

DevTimedScenes::Hero DevWorld::timedSceneHero() const {
    const auto s = chatSpeaker();
    return DevTimedScenes::Hero{s.roleId, s.name, heroHandle(s.roleId), nowMs(), serverTime()};
}

DevTerritory::Hero DevWorld::territoryHero() const {
    const auto speaker = chatSpeaker();
    return DevTerritory::Hero{speaker.roleId, speaker.name, guild_.heroSect(), guild_.heroSectName()};
}

DevSanjie::HeroInfo DevWorld::sanjieHero() const {
    const auto s = chatSpeaker();
    return DevSanjie::HeroInfo{s.roleId, s.name, s.level, s.sex, s.icon, nowMs()};
}

// An arena answer: an entry places the hero (the arena has no creatures).
DevWorld::Frames DevWorld::arenaAnswer(DevArena::Answer answer) {
    log(answer.log);
    const auto hero = sessionHero();
    if (answer.placeAt && hero) movement_.putHero(hero->roleId, *answer.placeAt);
    return numbered(std::move(answer.frames));
}

// An answer of the arena itself: a challenge used or given back also tells
// the activity hall its count.
DevWorld::Frames DevWorld::arenaOwnAnswer(DevArena::Answer answer) {
    // The count goes behind the arena's frames and is numbered with them. The hall and boss
    // answers below go to arenaAnswer directly, as they use no arena challenge.
    if (auto told = activity_.tellCount(DevActivity::kArenaCountId, arena_.challengesLeft())) {
        answer.frames.push_back(std::move(*told));
    }
    return arenaAnswer(std::move(answer));
}

// A cross-server hall answer: an entry places the hero, as the arena's does.
DevWorld::Frames DevWorld::crossHallAnswer(DevCrossHall::Answer answer) {
    return arenaAnswer(DevArena::Answer{std::move(answer.frames), std::move(answer.log), answer.placeAt});
}

// A cross-server boss answer: the entry and the way out place the hero, as the arena's do.
DevWorld::Frames DevWorld::kfBossAnswer(DevKfBoss::Answer answer) {
    return arenaAnswer(DevArena::Answer{std::move(answer.frames), std::move(answer.log), answer.placeAt});
}

DevKfBoss::HeroInfo DevWorld::kfBossHero() const {
    const auto s = chatSpeaker();
    return DevKfBoss::HeroInfo{s.roleId, s.name};
}

// ---- fights -------------------------------------------------------------------

std::int64_t DevWorld::nowMs() const {
    // The options' clock gives whole seconds, so under it the milliseconds move in steps of 1000.
    if (options_.clock) return options_.clock() * 1000;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::optional<DevCombat::Hero> DevWorld::combatHero() const {
    const auto hero = sessionHero();
    // A hero whose place is not known cannot fight: combatRequest and companionRequest then answer
    // nothing.
    const auto at = hero ? movement_.place(hero->roleId) : std::nullopt;
    if (!at) return std::nullopt;
    return DevCombat::Hero{hero->roleId, hero->handle, *at, sessionLevel()};
}

DevWorld::Frames DevWorld::combatRequest(const native::Frame& f) {
    const auto hero = combatHero();
    if (!hero) {
        if (options_.verbose) log(fmt::format("{} without a hero in the world", describe(f)));
        return {};
    }
    if (f.systemId == 5 && f.subId == 1) {
        const auto role = roles_.find(hero->roleId);
        return numbered({skillListFrame(role == roles_.end() ? 1 : role->second.role.level)});
    }
    if (f.systemId == 5) {
        auto cast = combat_.cast(f, *hero, nowMs());
        // Some skills move the hero. movement_ has to follow, or the next range check would start
        // from the old place.
        if (cast.heroMovedTo) movement_.skillMoved(hero->roleId, *cast.heroMovedTo);
        return numbered(withKills(std::move(cast.frames)));
    }
    if (f.systemId == 15) {
        std::string line;
        auto picked = combat_.pick(f, *hero, line);
        log(line);
        // The fight decides whether the drop may be picked up, and the bag takes it. An item id of
        // 0 means that there is nothing for the bag.
        if (picked.itemId != 0) picked.frames.push_back(items_.give(hero->roleId, picked.itemId, picked.count));
        return numbered(std::move(picked.frames));
    }
    auto revive = combat_.revive(f, *hero);
    // No frames means that the fight had nobody to revive, so nothing is sent.
    if (revive.frames.empty()) {
        log(fmt::format("revive request of hero {}, who is not knocked down", hero->roleId));
        return {};
    }
    if (revive.placeAt) {
        // Back on its feet at the entry point of the scene it fell in.
        const auto place = sessionPlace();
        const WorldScene* scene = place ? worldScene(place->scene) : nullptr;
        // In the village the place that the fight named stands; in another world scene its own
        // entry point replaces it.
        if (scene && place->scene != kSceneId) revive.placeAt = scene->entry;
        // The frames of putHero are sent here because the revival has no scene entry of its own.
        // The dungeon and scene answers drop them, as those answers bring an entry.
        for (auto& m : movement_.putHero(hero->roleId, *revive.placeAt)) revive.frames.push_back(std::move(m));
    }
    log(fmt::format("hero {} revived{}", hero->roleId, revive.placeAt ? " at the entry point" : " in place"));
    return numbered(std::move(revive.frames));
}

DevWorld::Frames DevWorld::companionRequest(const native::Frame& f) {
    const auto hero = combatHero();
    if (!hero) {
        if (options_.verbose) log(fmt::format("{} without a hero in the world", describe(f)));
        return {};
    }
    // System 188 is the child's skill and 200 the pet's. Without that companion the request is
    // dropped.
    const auto companion = f.systemId == 188 ? pets_.child(hero->roleId) : pets_.pet(hero->roleId);
    if (!companion) return {};
    auto frames = combat_.companionCast(f, *companion, *hero, nowMs());
    if (frames.empty()) {
        log(fmt::format("{} of hero {} refused: not the companion's skill, or the hero is down", describe(f),
                        hero->roleId));
        return numbered(std::move(frames));
    }
    // A monster the pet or the child fells counts as the hero's kill.
    return numbered(withKills(std::move(frames)));
}

// Completes the frames of an attack with all that follows from it: dungeon progress, titles,
// quests, experience, the next wave and the marks. The dungeons look for kills in the frames
// themselves, and the list from takeKills serves the rest.
DevWorld::Frames DevWorld::withKills(Frames frames) {
    for (auto& m : arenaHits()) frames.push_back(std::move(m));
    for (auto& m : dungeon_.kills(frames, serverTime())) frames.push_back(std::move(m));
    for (auto& m : stageDungeon_.kills(frames, serverTime())) frames.push_back(std::move(m));
    for (auto& m : marry_.trialKills(frames, serverTime())) frames.push_back(std::move(m));
    for (const DevCombat::Kill& killed : combat_.takeKills()) {
        story_.killed(killed.id, nowMs());
        for (auto& frame : titles_.killed(session_.roleId, killed.id)) frames.push_back(std::move(frame));
        if (auto counted = book().kill(killed.id)) {
            log(counted->log);
            for (auto& frame : counted->frames) frames.push_back(std::move(frame));
        }
        // The experience is kExpPerMonsterLevel for each level of the monster, multiplied as
        // 64-bit numbers. A level gained here already counts for the next kill in the list.
        const auto exp =
            gainExp(std::int64_t{kExpPerMonsterLevel} * killed.level, fmt::format("monster {} killed", killed.id));
        frames.insert(frames.end(), exp.begin(), exp.end());
        // May finish a wave, and the next one is fetched by arenaChanges below; that is why that
        // call stands after this loop.
        if (auto wave = solo_.waveKill(killed.id)) {
            log(wave->log);
            for (auto& frame : wave->frames) frames.push_back(std::move(frame));
        }
        if (auto hunted = timedScenes_.baguaHunted(killed.id, false)) {
            log(hunted->log);
            for (auto& frame : hunted->frames) frames.push_back(std::move(frame));
        }
    }
    // The next treasure wave, its boss.
    for (auto& m : arenaChanges()) frames.push_back(std::move(m));
    if (auto marks = questMarks(); !marks.empty()) frames.insert(frames.end(), marks.begin(), marks.end());
    return frames;
}

DevWorld::Frames DevWorld::companionsEntered() {
    const auto hero = sessionHero();
    const auto at = hero ? movement_.place(hero->roleId) : std::nullopt;
    const auto role = hero ? roles_.find(hero->roleId) : roles_.end();
    if (!at || role == roles_.end()) return {};
    const auto where = movement_.where(hero->roleId);
    // If the scene is not known, the companions are placed as in the village.
    return pets_.sceneEntered(
        DevPets::Master{hero->roleId, hero->handle, role->second.role.name, *at, where ? where->scene : kSceneId});
}

// Sends what falls due by time and not by request. It takes the lock like the other entry points,
// and most parts do nothing without a hero in the world.
std::vector<native::Frame> DevWorld::tick() {
    std::lock_guard lock(mutex_);
    const PersistOnExit saved{*this};
    auto frames = combat_.tick(nowMs(), combatHero());
    for (auto& f : climb_.tick(nowMs())) frames.push_back(std::move(f));
    for (auto& f : heroBuffsEnded()) frames.push_back(std::move(f));
    if (options_.offersOnTheirOwn) {
        for (auto& f : offers_.tick(static_cast<double>(serverTime()))) frames.push_back(std::move(f));
    }
    // Numbered before the answers below, each of which numbers its own frames, so the series rises
    // in the order of sending.
    auto out = numbered(std::move(frames));
    // The timed activities' answers that fell due, each through its own
    // answer path (which logs it and places the hero), in this order.
    const auto send = [&out](auto due, auto answerPath) {
        for (auto& answer : due) {
            auto more = answerPath(std::move(answer));
            out.insert(out.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
        }
    };
    send(crossHall_.tick(nowMs()), [this](DevCrossHall::Answer a) { return crossHallAnswer(std::move(a)); });
    send(kfBoss_.tick(nowMs()), [this](DevKfBoss::Answer a) { return kfBossAnswer(std::move(a)); });
    // Sent through soloAnswer and not timedSceneAnswer, so that a boss whose time has come or run
    // out is put in place or taken away in the same tick.
    send(timedScenes_.tick(nowMs()), [this](DevTimedScenes::Answer a) { return soloAnswer(std::move(a)); });
    send(sanjie_.tick(nowMs()), [this](DevSanjie::Answer a) { return sanjieAnswer(std::move(a)); });
    if (auto beaten = story_.tick(nowMs())) {
        log(beaten->log);
        auto more = numbered(withCreatures(std::move(beaten->frames)));
        out.insert(out.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return out;
}

DevWorld::Frames DevWorld::heroBuffGiven(std::int32_t roleId) {
    // A buff given again replaces the running one and starts its full time anew. The end is kept
    // in milliseconds for the check in heroBuffsEnded, the start in server time for the frame that
    // ends it.
    heroBuffs_[roleId] = HeroBuff{nowMs() + kHeroBuffMilliseconds, serverTime()};
    return numbered({DevCreatures::heroBuffs(serverTime())});
}

DevWorld::Frames DevWorld::heroBuffsEnded() {
    const auto hero = sessionHero();
    if (!hero) return {};
    const auto buff = heroBuffs_.find(hero->roleId);
    // Only the session's hero is looked at; a buff of another role stays in the map until that
    // role is back and is ended then if its time is over.
    if (buff == heroBuffs_.end() || nowMs() < buff->second.endsMs) return {};
    // Built before the erase, as it still reads the entry's start time.
    Frames out{DevCreatures::heroBuffEnded(hero->handle, buff->second.startedAt)};
    heroBuffs_.erase(buff);
    log(fmt::format("the buff of role {} is over", hero->roleId));
    return out;
}

std::vector<Creature> DevWorld::creatures() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the caller can go through it while the world plays
    // on.
    return creatures_.creatures();
}

std::int64_t DevWorld::heroHp(std::int32_t roleId) const {
    std::lock_guard lock(mutex_);
    return combat_.heroHp(roleId);
}

std::int64_t DevWorld::heroMoney(std::int32_t roleId) const {
    std::lock_guard lock(mutex_);
    return combat_.heroMoney(roleId);
}

bool DevWorld::heroDown(std::int32_t roleId) const {
    std::lock_guard lock(mutex_);
    return combat_.heroDown(roleId);
}

std::optional<MapPoint> DevWorld::heroPlace(std::int32_t roleId) const {
    std::lock_guard lock(mutex_);
    return movement_.place(roleId);
}

std::optional<MapPoint> DevWorld::companionPlace(std::int32_t roleId, std::uint64_t handle) const {
    std::lock_guard lock(mutex_);
    // The pet or the child, whichever carries the handle; a companion that is not out is skipped.
    for (const auto& companion : {pets_.pet(roleId), pets_.child(roleId)}) {
        if (companion && companion->handle == handle) return companion->at;
    }
    return std::nullopt;
}

bool DevWorld::heroProtected(std::int32_t roleId) const {
    std::lock_guard lock(mutex_);
    return movement_.isProtected(roleId);
}

// (0, 2) -> (0, 10): the server time; with the hero in the world, now and
// then a monster's speech line after it.
// (129, 1) -> (129, 1): the 26 settings kept for the player, all at their
// defaults (slots 1 to 4 in order and in the auto fight, the treasure's skill
// by itself, the nearest target of any kind, effects, shakes, music and
// sound on, 10 other players drawn, full volumes).
DevWorld::Frames DevWorld::heartbeat() {
    native::NetPacket out;
    out.writeUInt(serverTime());
    // The time goes out first, and the rest of the answer follows it. Speech, regrowth and the
    // robots' walks hang on this message, so they stop while a client sends no heartbeat.
    Frames answer{frame(0, 10, out.data())};
    if (sessionHero()) {
        for (auto& m : numbered(creatures_.speech(now()))) answer.push_back(std::move(m));
        for (auto& m : numbered(creatures_.regrown(now()))) answer.push_back(std::move(m));
        // In the experience dungeon a monster killed without a fight, or
        // gone with its wave, stays where it is too.
        const auto busy = [this](std::uint64_t handle) {
            if (combat_.busy(handle)) return true;
            // Outside the waves, being busy in a fight is the one thing that holds a robot's
            // target in place.
            if (!creatures_.inWaves()) return false;
            const Creature* monster = creatures_.monster(handle);
            return !monster || !monster->alive;
        };
        for (auto& m : numbered(robots_.strolls(now(), busy))) answer.push_back(std::move(m));
        // The friends' fight moves on with the heartbeat as well. Its frames are numbered last, in
        // the order they are sent.
        if (auto fight = friends_.fightTick(now())) {
            log(fight->log);
            for (auto& m : numbered(std::move(fight->frames))) answer.push_back(std::move(m));
        }
    }
    return answer;
}

// (0, 8) -> (26, 8): server time, 0, the server's open day (counted from 1), 0.
// Open days are the server's calendar days: the day it opened is day 1 and
// each midnight of the server's clock starts the next, whatever the hour it
// opened at (counted in whole 24 hours from the opening hour, a server opened
// at 10:00 two days ago was on its second day until 10:00).
int DevWorld::openDay() const {
    // A day set by "@openday" goes before the calendar and holds for every server.
    if (openDayOverride_) return *openDayOverride_;
    const ServerEntry* s = server(session_.serverId);
    if (!s) return 0;
    const std::int64_t at = now();
    // A server that is not open yet, like an unknown one above, has open day 0.
    if (at < s->openTime) return 0;
    const auto dayOf = [](std::int64_t t) {
        const std::int64_t since = t - kServerTimeBase;
        // Rounds down for times before the base as well: one second before it gives -(86400 /
        // 86400) = -1 and not 0, so the days on both sides of the base stay apart.
        return since >= 0 ? since / 86400 : -((-since + 86399) / 86400);
    };
    // Opened at 10:00 on day 3 and asked at 03:00 on day 5, the server is on open day 5 - 3 + 1 =
    // 3, though 48 hours have not passed yet.
    return static_cast<int>(dayOf(at) - dayOf(s->openTime) + 1);
}

DevWorld::Frames DevWorld::serverTimeMessage() {
    native::NetPacket out;
    out.writeUInt(serverTime());
    out.writeUInt(0);
    // Never negative: openDay gives 0, a positive set day, or a count from 1, so the cast keeps
    // the value.
    out.writeUInt(static_cast<std::uint32_t>(openDay()));
    out.writeUInt(0);
    return {frame(26, 8, out.data())};
}

}  // namespace devserver
