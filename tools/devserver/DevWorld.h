// The small world of the development server: a few game servers, the
// accounts and roles made in this run, and the session of the connected
// client. It answers the account service's HTTP requests and the game
// connection's messages; the sockets are DevServer's.
//
// One account service and one game server stand for every listed server:
// the login server and the game server are the same loopback port, and the
// server id the client picks only decides whose roles it sees. Accounts are
// made on first sight; nothing outlives the process.
//
// Thread-safe: the HTTP threads and the game connection's thread call in at
// the same time, and one lock guards the world.
//
// Test and development tooling only: the client never depends on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"
#include "tools/devserver/DevCombat.h"
#include "tools/devserver/DevCreatures.h"
#include "tools/devserver/DevDialogs.h"
#include "tools/devserver/DevArena.h"
#include "tools/devserver/DevClimbTower.h"
#include "tools/devserver/DevMarry.h"
#include "tools/devserver/DevCrossHall.h"
#include "tools/devserver/DevKfBoss.h"
#include "tools/devserver/DevDungeon.h"
#include "tools/devserver/DevStageDungeon.h"
#include "tools/devserver/DevFeatures.h"
#include "tools/devserver/DevItems.h"
#include "tools/devserver/DevTips.h"
#include "tools/devserver/DevBag.h"
#include "tools/devserver/DevMap.h"
#include "tools/devserver/DevDecorate.h"
#include "tools/devserver/DevGodEquip.h"
#include "tools/devserver/DevEquip.h"
#include "tools/devserver/DevEquipGrowth.h"
#include "tools/devserver/DevHud.h"
#include "tools/devserver/DevHundun.h"
#include "tools/devserver/DevLevel.h"
#include "tools/devserver/DevLooks.h"
#include "tools/devserver/DevDragonSoul.h"
#include "tools/devserver/DevFabao.h"
#include "tools/devserver/DevAncient.h"
#include "tools/devserver/DevGossipCard.h"
#include "tools/devserver/DevGrowth.h"
#include "tools/devserver/DevBringUp.h"
#include "tools/devserver/DevSoulWeapons.h"
#include "tools/devserver/DevBoards.h"
#include "tools/devserver/DevDraws.h"
#include "tools/devserver/DevOffers.h"
#include "tools/devserver/DevLottery.h"
#include "tools/devserver/DevRecharge.h"
#include "tools/devserver/DevVip.h"
#include "tools/devserver/DevFabaoMagic.h"
#include "tools/devserver/DevFestival.h"
#include "tools/devserver/DevHefu.h"
#include "tools/devserver/DevOpenServer.h"
#include "tools/devserver/DevDailyPages.h"
#include "tools/devserver/DevNationalDay.h"
#include "tools/devserver/DevFlower.h"
#include "tools/devserver/DevSanjie.h"
#include "tools/devserver/DevSoloDungeons.h"
#include "tools/devserver/DevWorldBoss.h"
#include "tools/devserver/DevTimedScenes.h"
#include "tools/devserver/DevTerritory.h"
#include "tools/devserver/DevFashion.h"
#include "tools/devserver/DevActivity.h"
#include "tools/devserver/DevWelfare.h"
#include "tools/devserver/DevSettings.h"
#include "tools/devserver/DevShop.h"
#include "tools/devserver/DevQuests.h"
#include "tools/devserver/DevStoryDungeon.h"
#include "tools/devserver/DevTalk.h"
#include "tools/devserver/DevChat.h"
#include "tools/devserver/DevVoice.h"
#include "tools/devserver/DevFriends.h"
#include "tools/devserver/DevGuild.h"
#include "tools/devserver/DevMail.h"
#include "tools/devserver/DevSaveFile.h"
#include "tools/devserver/DevTitles.h"
#include "tools/devserver/DevReveal.h"
#include "tools/devserver/DevStore.h"
#include "tools/devserver/DevMovement.h"
#include "tools/devserver/DevPets.h"
#include "tools/devserver/DevRobots.h"

namespace devserver {

// The server clock counts seconds from 2010-01-01 00:00 at UTC+8.
inline constexpr std::int64_t kServerTimeBase = 1262275200;

// The account service's routes.
inline constexpr const char* kServerListPath = "/login/first";
inline constexpr const char* kLoginServerPath = "/login/";
inline constexpr const char* kServerPagePath = "/login/getServerList";
inline constexpr const char* kServerStatePath = "/login/serverState";

// Roles one account may hold on one server.
inline constexpr std::size_t kMaxRolesPerServer = 3;
// Role names: at least 2 and fewer than 20 bytes of UTF-8.
inline constexpr std::size_t kRoleNameMinBytes = 2;
inline constexpr std::size_t kRoleNameMaxBytes = 19;
// Account names: 1 to 64 bytes.
inline constexpr std::size_t kAccountMaxBytes = 64;
// A server page asks for at most this many entries.
inline constexpr int kMaxPageLength = 100;

// Server states the client knows (1 busy, 2 recommended, 3 smooth, 4 under
// maintenance, 5 new); 0, 4 and 10 block entering.
bool stateBlocksEntering(int state);

// Role results of system 255 as the client reads them: an unsigned byte whose
// value minus 256 names the failure.
enum RoleResult : std::uint8_t {
    kRoleOk = 0,
    kNotLoggedIn = 256 - 2,
    kGeneralError = 256 - 5,
    kNameTaken = 256 - 6,
    kRoleNotFound = 256 - 7,
    kSexError = 256 - 8,
    kNoRandomName = 256 - 9,
    kCampError = 256 - 10,
    kJobError = 256 - 11,
    kIllegalName = 256 - 12,
};

// Results of the login server's (1, 0) and the game server's (255, 1).
enum LoginResult : std::uint8_t {
    kLoginOk = 0,
    kLoginWrongPassword = 1,
    kLoginWrongAccount = 2,
    kLoginMaintenance = 5,
    kLoginNoSuchServer = 7,
};

// Failure statuses of the HTTP replies ("status" 1 is success).
inline constexpr int kHttpStatusOk = 1;
inline constexpr int kHttpStatusBadRequest = 2;
inline constexpr int kHttpStatusServerClosed = 3;

struct ServerEntry {
    int id = 0;
    int index = 0;
    std::string name;
    int state = 0;
    std::string openDate;       // as the list shows it
    std::int64_t openTime = 0;  // the same moment, Unix seconds
};

struct Role {
    std::int32_t id = 0;
    std::string name;
    std::uint8_t icon = 0;
    std::uint8_t sex = 0;  // SEX of the entity enumerations
    std::uint8_t level = 1;
    std::uint8_t job = 0;
    std::uint8_t camp = 0;
};

struct HttpAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

struct WorldOptions {
    // The address and port of the game connection, announced in the server
    // list and the login server's reply.
    std::string host = "127.0.0.1";
    int gamePort = 0;
    // Unix seconds; the system clock when empty.
    std::function<std::int64_t()> clock;
    // One line per call, from any thread; nothing is logged when empty.
    std::function<void(std::string_view)> log;
    // Also logs every message of the game connection.
    bool verbose = false;
    // The advancement offers' list and the critical kind go out on their own
    // after the hero's entry (the development server; the tests' worlds ask).
    bool offersOnTheirOwn = false;
    // The seconds a role that was never in the world counts as away at its
    // first entry (a demonstration of the offline hang-up result). None: a
    // new role was away for no time and has no offline result; a role that
    // was in the world is away from its last message to its next entry.
    std::optional<std::int64_t> newRoleAway;
    // The folder of the world's save file (DevSaveFile.h): accounts, roles
    // and their state are read from it at the start and written to it as
    // they change. None: nothing outlives the world.
    std::optional<std::filesystem::path> dataDir;
};

class DevWorld {
public:
    explicit DevWorld(WorldOptions options);
    ~DevWorld();
    DevWorld(const DevWorld&) = delete;
    DevWorld& operator=(const DevWorld&) = delete;

    // One HTTP request: its method, path and raw query (the text after '?').
    // The log names the method and the path, never the query.
    HttpAnswer http(const std::string& method, const std::string& path, const std::string& query);

    // One frame of the game connection with the number of its connection
    // (a new number is a new client connection, starting a fresh session);
    // returns the frames to send back, in order. A message that cannot be
    // read is logged and answered with nothing.
    std::vector<native::Frame> onFrame(const native::Frame& frame, std::size_t connection);

    // The frames the world sends on its own at this moment (the fight's timed
    // events), numbered in the session's series; the server calls it every
    // kTickIntervalMs (DevCombat.h).
    std::vector<native::Frame> tick();

    const std::vector<ServerEntry>& servers() const { return servers_; }
    // The roles of an account on a server, oldest first.
    std::vector<Role> roles(const std::string& account, int serverId) const;
    // The server time now: seconds since kServerTimeBase.
    std::uint32_t serverTime() const;
    // Where the world has the role's hero (map pixels), nothing before its
    // first entry; whether it is in the protected travel state.
    std::optional<MapPoint> heroPlace(std::int32_t roleId) const;
    bool heroProtected(std::int32_t roleId) const;
    // Where the world has the role's pet or child (by its handle); nothing
    // for another handle or before the hero's first entry.
    std::optional<MapPoint> companionPlace(std::int32_t roleId, std::uint64_t handle) const;
    // The creatures of the scene as they are now (the NPC first).
    std::vector<Creature> creatures() const;
    // The bags of the roles (tests).
    DevItems& items() { return items_; }
    DevEquip& equip() { return equip_; }
    DevEquipGrowth& equipGrowth() { return growth_; }
    // The role's hero as the fight has it: HP, bound money, knocked down.
    std::int64_t heroHp(std::int32_t roleId) const;
    std::int64_t heroMoney(std::int32_t roleId) const;
    bool heroDown(std::int32_t roleId) const;

    // The hero's entity handle for a role: above 2^53, so that a handle
    // carried as a double would show.
    static std::uint64_t heroHandle(std::int32_t roleId);

private:
    struct Account;
    struct RoleRecord;
    struct Session {
        std::size_t connection = 0;
        std::string account;  // set by an accepted (255, 1) or reconnect
        bool loggedIn = false;
        int serverId = 0;  // from (255, 10)
        std::int32_t roleId = 0;
    };
    using Frames = std::vector<native::Frame>;

    void log(std::string_view line) const;

    HttpAnswer serverList(const std::map<std::string, std::string>& query);
    HttpAnswer serverPage(const std::map<std::string, std::string>& query);
    HttpAnswer serverState(const std::map<std::string, std::string>& query);
    HttpAnswer loginServer(const std::map<std::string, std::string>& query);

    Frames handle(const native::Frame& frame);
    Frames loginServerLogin(const native::Frame& frame);
    Frames gameServerLogin(const native::Frame& frame);
    Frames serverChoice(const native::Frame& frame);
    Frames roleList();
    Frames createRole(const native::Frame& frame);
    Frames deleteRole(const native::Frame& frame);
    Frames enterGame(const native::Frame& frame);
    Frames randomName(const native::Frame& frame);
    Frames leastChosenJob();
    Frames campChoice();
    Frames reconnect(const native::Frame& frame);
    Frames heartbeat();
    Frames serverTimeMessage();
    Frames worldEntry(const RoleRecord& role, bool firstEntry);
    Frames movementRequest(const native::Frame& frame);
    Frames dialogRequest(const native::Frame& frame);
    Frames revealRequest(const native::Frame& frame);
    Frames storeRequest(const native::Frame& frame);
    Frames mapRequest(const native::Frame& frame);
    Frames gmLine(const native::Frame& frame);
    // The skill list (5, 1), casts (5, 2) and (5, 25), picks (15, 1) and the
    // revive (139, 40) from the hero in the world; nothing without one.
    Frames combatRequest(const native::Frame& frame);
    std::optional<DevCombat::Hero> combatHero() const;
    // The attack requests of the hero's child (188, 25) and pet (200, 1).
    Frames companionRequest(const native::Frame& frame);
    // What the falls of a cast (the hero's or a companion's) bring: the
    // dungeons' counts, the quests' kills, the story dungeon's end and the
    // experience, after the cast's own frames.
    Frames withKills(Frames castFrames);
    // The hero's pet and child appearing beside it (after a scene entry).
    Frames companionsEntered();
    std::int64_t nowMs() const;
    // The hero of the session, while it is in the world.
    std::optional<DevMovement::Hero> sessionHero() const;
    Frames dungeonAnswer(DevDungeon::Answer answer);
    // The quest requests ((6, n), (146, n), the gathers (26, 24), the NPC
    // operations (0, 5)) and the story dungeon's ((179, 28), (179, 29) and
    // its (26, 33)) from the hero in the world; nothing for another message.
    std::optional<Frames> questRequest(const native::Frame& frame);
    // The session role's quest book (a new role's at first).
    DevQuests& book();
    // Experience gained by the session's role: the experience rows (0, 7), or
    // the level's frames when it passes levels; the jade's share of it.
    Frames gainExp(std::int64_t amount, std::string_view why);
    // The awards of a handed-in quest: experience, copper, items.
    Frames questAwards(const std::vector<QuestAward>& awards, int questId);
    // The quest marks (0, 33) of the NPCs of the hero's scene that differ
    // from those the client shows (all of them after a scene entry).
    Frames questMarks();
    // The sect quest follows the hero's sect and level after the sect changed:
    // its offer or withdrawal and the NPC marks that changed, added to `into`.
    void sectQuestFollows(Frames& into);
    // The session hero's scene, its dungeon and point as the world has them.
    std::optional<DevMovement::Where> sessionPlace() const;
    // The save file: what changed since the last write goes to it (the
    // accounts, the roles, the parts of the session's role); a failed write
    // is logged and play goes on.
    void persist();
    // Runs persist() when a call into the world ends (declared after the lock).
    struct PersistOnExit {
        DevWorld& world;
        ~PersistOnExit() { world.persist(); }
    };
    // The saved world read back at the start.
    void loadSaved();
    // A role's parts as the save file keeps them: part name to JSON text.
    std::map<std::string, std::string> partsOf(std::int32_t roleId);
    Frames sanjieAnswer(DevSanjie::Answer answer);
    Frames marryAnswer(DevMarry::Answer answer);
    Frames timedSceneAnswer(DevTimedScenes::Answer answer);
    // A scene entry among the frames takes the hero into the arena of the
    // solo dungeon he entered (its boss stands alone in it) or out of any
    // arena; true for an entry into an arena.
    bool arenaFollows(const Frames& frames);
    // The health the arena's boss lost to a blow: its panel or ranking, and
    // at its fall its award into the bag.
    Frames arenaHits();
    // A boss or a wave that comes or goes while the hero stays in the scene
    // (a treasure wave's boss or monsters, the bagua realm's boss on its
    // timer): their (0, 5) and (0, 2), not numbered.
    Frames arenaChanges();
    // A solo dungeon's answer, with the wave boss it brings or takes away.
    Frames soloAnswer(DevSoloDungeons::Answer answer);
    DevTimedScenes::Hero timedSceneHero() const;
    DevSoloDungeons::Hero soloHero() const;
    // A use (8, 7) of the personal boss's ticket: one ticket goes and the
    // hero enters the boss's arena; nothing for any other message or stack.
    std::optional<Frames> personalBossTicket(const native::Frame& f);
    DevSanjie::HeroInfo sanjieHero() const;
    DevTerritory::Hero territoryHero() const;
    Frames arenaAnswer(DevArena::Answer answer);
    Frames arenaOwnAnswer(DevArena::Answer answer);
    Frames crossHallAnswer(DevCrossHall::Answer answer);
    Frames kfBossAnswer(DevKfBoss::Answer answer);
    DevKfBoss::HeroInfo kfBossHero() const;
    // The level of the session's role (1 without one).
    int sessionLevel() const;
    // A level answer: the role takes the new level; its frames, unnumbered
    // (none for a refused line or without a role).
    Frames levelChange(DevLevel::Answer answer);
    // The recharged total of the role's VIP standing (DevVip).
    std::int64_t vipTotal(std::int32_t roleId, int level);
    // The feature's unnumbered frames, numbered in the session's series.
    Frames numbered(Frames frames);
    // After a scene entry (0, 13) among the frames, the hero's companions,
    // the scene's creatures and the robot player walking in.
    Frames withCreatures(Frames frames);

    native::Frame frame(std::uint8_t sys, std::uint8_t sub, std::vector<std::uint8_t> body);
    Account& account(const std::string& name);
    Account* accountById(std::int32_t id);
    const ServerEntry* server(int id) const;
    std::vector<const RoleRecord*> sessionRoles() const;
    bool nameTaken(const std::string& name) const;
    int leastChosenJobOf() const;
    std::string newKey();
    std::int64_t now() const;
    // The server-open day of the session's server (from 1; 0 before it opened).
    int openDay() const;

    WorldOptions options_;
    std::vector<ServerEntry> servers_;

    mutable std::mutex mutex_;
    std::map<std::string, std::unique_ptr<Account>> accounts_;
    std::map<std::int32_t, RoleRecord> roles_;  // by role id, in creation order
    std::int32_t nextAccountId_;
    std::int32_t nextRoleId_;
    std::int32_t nextSeries_ = 1;
    Session session_;
    std::unique_ptr<DevSaveFile> save_;
    // What the save file holds now: accounts (name, id, last server), role
    // rows and parts as written last.
    std::map<std::string, std::pair<std::int32_t, int>> savedAccounts_;
    std::map<std::int32_t, std::string> savedRoles_;
    std::map<std::int32_t, std::map<std::string, std::string>> savedParts_;
    std::map<std::string, std::string> savedWorldParts_;
    bool saveFailed_ = false;
    // The roles whose hero entered (or reconnected) in this run of the world.
    std::set<std::int32_t> enteredThisRun_;
    // The hero's buff of each role given at its entry, until its time is
    // over: when it ends (nowMs) and the server time it started.
    struct HeroBuff {
        std::int64_t endsMs = 0;
        std::uint32_t startedAt = 0;
    };
    std::map<std::int32_t, HeroBuff> heroBuffs_;
    // The removal of the session hero's buff whose time is over.
    Frames heroBuffsEnded();
    // The buff given to a role (at its entry, or again by "@buff"): its
    // list (4, 4), its time counted from now.
    Frames heroBuffGiven(std::int32_t roleId);
    DevMovement movement_;
    // The quest book of each role, and the marks the client shows now (by NPC handle).
    std::map<std::int32_t, DevQuests> books_;
    std::map<std::uint64_t, std::uint8_t> marksShown_;
    DevStoryDungeon story_;
    DevFeatures features_;
    DevLooks looks_;
    DevHud hud_;
    DevGodEquip godEquip_;
    DevEquip equip_;
    DevEquipGrowth growth_;
    DevHundun hundun_;
    DevFashion fashion_;
    // Each role's welfare hall, made when the world first answers for it.
    std::map<std::int32_t, DevWelfare> welfare_;
    DevWelfare& welfareOf(std::int32_t roleId);
    DevActivity activity_;
    DevItems items_;
    DevTips tips_;
    DevBag bag_;
    DevSettings settings_;
    DevShop shop_;
    DevDungeon dungeon_{&creatures_};
    DevClimbTower climb_;
    DevStageDungeon stageDungeon_;
    DevArena arena_;
    DevCrossHall crossHall_;
    DevKfBoss kfBoss_;
    DevTalk talk_;
    DevTitles titles_;
    DevChat chat_;
    DevVoiceLines voiceLines_;
    DevFriends friends_;
    DevMarry marry_;
    DevGuild guild_;
    DevTerritory territory_;
    // The camp of the hero's sect when its sect last answered.
    int sectCamp_ = 0;
    // Each role's mail, seeded at its creation.
    std::map<std::int32_t, DevMail> mails_;
    DevMail& mailOf(std::int32_t roleId);
    DevChat::Speaker chatSpeaker() const;
    // The hero as the sect answers see it (its VIP level with it).
    DevGuild::Hero sectHero();
    DevMarry::Hero marryHero() const;
    DevDecorate decorate_;
    DevReveal reveal_;
    DevStore store_;
    DevMap map_;
    DevDialogs dialogs_;
    std::mt19937_64 random_;
    DevCreatures creatures_;
    DevRobots robots_;
    DevCombat combat_;
    DevPets pets_;
    DevDragonSoul dragonSoul_;
    DevFabao fabao_;
    DevSoulWeapons soulWeapons_;
    DevGrowth smallGrowth_;
    DevAncient ancient_;
    DevGossipCard gossip_;
    DevBringUp bringUp_;
    DevFabaoMagic temple_;
    DevOpenServer openServer_;
    // The open day that `gm @openday N` sets in place of the server's own (0 goes back).
    std::optional<int> openDayOverride_;
    DevNationalDay nationalDay_;
    DevDailyPages dailyPages_;
    DevFlower flower_;
    DevFestival festival_;
    DevHefu hefu_;
    DevDraws draws_;
    DevOffers offers_;
    DevLottery lottery_;
    DevBoards boards_;
    DevRecharge recharge_;
    DevSanjie sanjie_;
    DevWorldBoss worldBoss_;
    DevTimedScenes timedScenes_;
    DevSoloDungeons solo_;
    // Whether the hero's scene shows the creatures (the monster search is
    // answered only there), and whether the batch being numbered brought them.
    bool monsterScene_ = true;
    bool creaturesShown_ = false;
};

}  // namespace devserver
