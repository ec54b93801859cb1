// The friends model: the hero's friends, enemies and blacklist, the friend
// requests waiting for an answer, the wanted board, the gift counts and the
// revenge and capture counters. It sends every request of system 25, handles
// every reply of system 25 and keeps the friend red dot of the system menu.
//
// Lists are absent until their first message (the getters return null); a
// handler that changes a list that never arrived changes nothing and still
// refreshes its windows. A list read from the wire is read whole before it
// replaces the stored one, and every count is checked against the bytes left
// before anything is allocated, so a truncated reply changes nothing.
// Windows are refreshed through FriendViews, only while open.
// Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/UiTypes.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/friends/config/FriendConfig.h"
#include "gamecore/systems/friends/model/FriendViews.h"

struct ProtocolArgs;
namespace native {
class NetPacket;
}
namespace engine {
class ParticleSystem;
}

// One relation: friends (type 1), enemies (type 2) and blacklisted roles.
struct FriendRecord {
    std::int64_t id = 0;
    int vip = 0;
    std::uint32_t friendly = 0;  // friendliness of a friend, hatred of an enemy
    int guildid = 0;
    int titlelv = 0;
    int iconId = 0;
    int type = 1;
    int level = 0;
    int professional = 0;
    int sex = 0;
    int online = 0;
    int retain = 0;
    int fight = 0;
    std::string name;
    std::string guildname;
};

// One friend request waiting for an answer.
struct FriendApply {
    std::int64_t invitationId = 0;
    int type = 0;
    int level = 0;
    int headlevel = 0;
    int iconId = 0;
    int sex = 0;
    std::string invitationName;
    std::string guid;  // the requester's sect name
};

// One notice of the wanted board, identified by (killId, publicId).
struct WantedRow {
    std::int64_t killId = 0;
    std::string killName;
    int killLevel = 0;
    std::string guildName;
    std::int64_t publicId = 0;
    std::string publicName;
    std::string arrestName;
    std::int64_t escapeTime = 0;  // seconds left, counted from when the row was stored
    int state = 0;                // 0 not published, 1 published, 2 capture under way, 3 captured
    int sex = 0;
    int iconId = 0;
};

class FriendModel : public ModelSingleton<FriendModel> {
public:
    using RecordMap = std::map<std::int64_t, FriendRecord>;
    using ApplyMap = std::map<std::int64_t, FriendApply>;
    using WantList = std::vector<WantedRow>;
    using GiveMap = std::map<std::int64_t, int>;
    // The texts of the lines friends sent (9, 11) that the player has not read
    // yet, by the friend's name.
    using LineMap = std::map<std::string, std::vector<std::string>>;
    // The unread lines kept per friend; older ones go first.
    static constexpr std::size_t kKeptLines = 50;

    static constexpr int kSys = 25;
    static constexpr const char* kWindowName = winnames::friendwin;
    static constexpr const char* kNoFriendNotice = "您没有好友，请先加好友";
    static constexpr const char* kRequestNotice = "有好友请求";
    static constexpr const char* kAutoAcceptNotice = "有好友请求并自动同意";
    static constexpr int kBlacklistTab = 7;

    // Registers the handlers of system 25, sub ids 1, 3, 5, 7 to 9, 17 to 24, 26, 28 to 30.
    void initFriendProtocol();
    // Leaving the game scene: forgets the board times and the five lists,
    // stops the revenge countdown and removes the flower effect. The gift
    // counts, the counters and the flags stay.
    void fini();
    // fini, and the kept gift counts, counters and flags forgotten too: the
    // model as the program started.
    void reset();

    // ---- queries ----
    bool isMyFriend(std::int64_t roleId) const;
    bool isMyBlackFriend(std::int64_t roleId) const;
    const RecordMap* getFriendList() const { return opt(stay_.friendList); }
    const RecordMap* getEnemyList() const { return opt(stay_.enemyList); }
    const RecordMap* getBlackList() const { return opt(stay_.blackList); }
    const ApplyMap* getApplyList() const { return opt(stay_.applyList); }
    const WantList* getWantList() const { return opt(stay_.wantList); }
    const GiveMap* getGiveData() const { return opt(kept_.giveData); }
    std::optional<int> getGiveDataById(std::int64_t roleId) const;
    // The friend's friendliness, 0 when not a friend.
    std::uint32_t getMyFriendly(std::int64_t roleId) const;
    // The team buff this friend gives: with friendliness 2 or more, the first
    // friendliness level (in table order) whose threshold is not below the
    // friendliness; nothing for 0 or 1, for someone who is no friend, or when
    // no level qualifies.
    const FriendConfig::FriendLevel* getFriendBuff(std::int64_t roleId) const;
    bool getState() const { return kept_.isMyrequest; }
    void setState(bool flag) { kept_.isMyrequest = flag; }
    bool haveApply() const { return kept_.haveApply; }
    std::optional<int> needFuchou() const { return kept_.needFuchou; }
    std::optional<int> needZhuapu() const { return kept_.needZhuapu; }
    // The enemy window marks news on the list on screen as seen.
    void setNeedFuchou(int v) { kept_.needFuchou = v; }
    void setNeedZhuapu(int v) { kept_.needZhuapu = v; }
    // The hero's friends as the platform role report carries them (a JSON
    // list of {roleid, intmacy, nexusid, nexusnam}); empty with no friend.
    std::string assemblyFriendsInfo() const;

    // ---- setters (each replaces the whole list; nothing makes it absent) ----
    void setFriendList(std::optional<RecordMap> list) { stay_.friendList = std::move(list); }
    void setEnemyList(std::optional<RecordMap> list) { stay_.enemyList = std::move(list); }
    void setBlackList(std::optional<RecordMap> list) { stay_.blackList = std::move(list); }
    void setApplyList(std::optional<ApplyMap> list) { stay_.applyList = std::move(list); }
    void setWantList(std::optional<WantList> list) { stay_.wantList = std::move(list); }
    void setGiveData(std::optional<GiveMap> map) { kept_.giveData = std::move(map); }
    // Each adds the record unless one with its id is there; true when added.
    bool insertFriendList(const FriendRecord& r) { return insertInto(stay_.friendList, r); }
    bool insertEnemyList(const FriendRecord& r) { return insertInto(stay_.enemyList, r); }
    bool insertBlackList(const FriendRecord& r) { return insertInto(stay_.blackList, r); }
    bool insertApplyList(const FriendApply& a);
    // Adds the row at the end unless the (killId, publicId) pair is there.
    bool insertWantList(const WantedRow& row);
    void deleteFriendList(std::int64_t roleId, int type);
    void updateFriendly(std::int64_t roleId, int kind, std::uint32_t value);
    void updateFriendOnline(std::int64_t roleId, int online);
    void checkRed();

    // ---- requests ----
    void requestFriendData();
    void requestAddFriend(std::int64_t roleId, const std::string& name);
    void responseAddFriend(std::int64_t requesterId, int isOk, int type);
    void requestAddBlackList(std::int64_t roleId, const std::string& name);
    void requestDelete(std::int64_t roleId, int type);
    void requestGiving(std::int64_t friendId, int count, std::int64_t series, int number);
    void requestGiveData();
    void requestSendFlower(std::int64_t friendId, int type, int itemId);

    // ---- the wanted board and the revenge fights ----
    void requestPublishArrest(int type, std::int64_t killId, std::int64_t publicId);
    void requestCaptureArrest(std::int64_t killId, std::int64_t publicId);
    void requestPKArrest(std::int64_t enemyId);
    void requestOpenWantedWin();
    void requestUpdateWantData(std::int64_t killId, std::int64_t publicId);
    void requestCountdownWin();
    void requestExitFbWin();
    void requestFuchouData();
    // Revenge fights left = MaxFuchouTimes - max(used, 0); absent until set.
    void setfuchouNumber(int used);
    std::optional<int> getfuchouNumber() const { return kept_.fuchouNumber; }
    void setfuchouTime(std::int64_t seconds) { kept_.fuchouTime = seconds; }
    std::int64_t getfuchouTime() const { return kept_.fuchouTime; }
    // Captures left = MaxZhuapuTimes - used, without a floor.
    void setZhuapuCishu(int used);
    std::optional<int> getZhuapuCishu() const { return kept_.zhuapuCishu; }
    int getSceneId() const { return FriendConfig::settings().sceneId; }
    int getFubenId() const { return FriendConfig::settings().fbId; }
    // The revenge recovery countdown on a label: HH:MM:SS, lowered every
    // second by the time that really elapsed; at 0 asks (25, 29) and stops.
    // Nothing without a label or while one runs.
    void updatefuchouTime(engine::TextPtr label, std::int64_t seconds);
    // HH:MM:SS of a time of day (the seconds modulo one day); 00:00:00 below zero.
    static std::string timeOfDay(std::int64_t seconds);
    bool countdownRunning() const { return !downCountTimer_.isIdle(); }
    void destroy() { downCountTimer_.stop(); }
    void setFirstShowWinTime();
    void setShowTime();
    void resetEscapeTime();
    std::optional<std::int64_t> firstTime() const { return stay_.firstTime; }
    std::optional<std::int64_t> showTime() const { return stay_.showTime; }
    // Fight start after a load of the fight scene.
    void Countdown();

    // ---- friend lines ----
    // Keeps a friend line for the friend by that name until it is read: the
    // friend's row shows how many and the newest, the friend red dot lights.
    void setOnlineNotShowingChat(const std::string& friendName, std::string text);
    // The unread lines of that friend, oldest first; null when none.
    const std::vector<std::string>* getWinNotOpenOnlineChat(const std::string& friendName) const;
    // That friend's lines read (the player opened the chat with the friend):
    // forgotten, the dots follow.
    void markFriendLinesRead(const std::string& friendName);
    bool hasUnreadFriendLines() const { return !stay_.unreadLines.empty(); }

    // ---- gifts and flowers ----
    // The flower-gift window on that friend (any friend without an id); with
    // no friend at all, the notice kNoFriendNotice.
    void openSendFlowerWin(std::optional<std::int64_t> roleId = std::nullopt);
    // The flower particles over the screen; nothing while one is remembered
    // (for 6.2 s after its start).
    void playFlowerEffect();
    bool flowerEffectPlaying() const { return flowerEffect_ != nullptr; }


private:
    friend ModelSingleton;
    FriendModel() = default;

    template <typename T>
    static const T* opt(const std::optional<T>& o) {
        return o ? &*o : nullptr;
    }
    static bool insertInto(std::optional<RecordMap>& map, const FriendRecord& r);
    static FriendRecord readRecord(native::NetPacket& p);
    static WantedRow readWanted(native::NetPacket& p, bool wideIcon);
    static void refresh(const char* window, void (FriendViews::*op)());
    std::int64_t now() const;
    double steadyNow() const;
    bool heroPresent() const;
    std::int64_t heroId() const;

    void repFriendData(native::NetPacket& p);
    void repFriendly(native::NetPacket& p);
    void repApply(const ProtocolArgs& a);
    void repAdded(native::NetPacket& p);
    void repOnline(native::NetPacket& p);
    void repWantBoard(native::NetPacket& p);
    void repWantAdded(native::NetPacket& p);
    void repWantChanged(std::int64_t killId, std::int64_t publicId, int state, std::int64_t seconds);
    void repWantRefreshed(std::int64_t killId, std::int64_t publicId, std::int64_t seconds);
    void repKilled(const std::string& killerName, std::int64_t killerId);
    void repFightResult(int result, std::uint32_t coins);
    void repGiveData(native::NetPacket& p);
    void repFuchou(int used, std::int64_t seconds);

    // What a stay in the game holds; fini forgets it.
    struct Stay {
        std::optional<RecordMap> friendList, enemyList, blackList;
        std::optional<ApplyMap> applyList;
        std::optional<WantList> wantList;
        std::optional<std::int64_t> firstTime, showTime;
        LineMap unreadLines;
    };
    // What the game keeps across stays: the gift counts, the counters and the flags.
    struct Kept {
        std::optional<GiveMap> giveData;
        std::optional<int> fuchouNumber;
        std::int64_t fuchouTime = 0;
        std::optional<int> zhuapuCishu;
        bool isMyrequest = false;
        std::optional<int> needFuchou, needZhuapu;
        bool haveApply = false;
    };
    Stay stay_;
    Kept kept_;
    Timer downCountTimer_;
    std::shared_ptr<engine::ParticleSystem> flowerEffect_;
    Callback flowerCb_;
};

