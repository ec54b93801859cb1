// The boss forbidden ground model: a dungeon of floors, each holding bosses
// that respawn on their own timers. It keeps the respawn state of every
// floor (and raises the activity prompt for the floors the player follows),
// the floor the window shows, the bosses and the owner of the floor the hero
// is on (which it draws into the HUD's quest area), and the drop log.
//
// Every reply is read whole before anything changes: a message too short for
// its fields gets the dispatcher's error banner and changes nothing. Counts
// below 0 read as none.
//
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/entity/EntityFwd.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/struct/UserItem.h"

namespace native {
class NetPacket;
}

// The entry conditions of a boss (the first element of its `challengeCond`).
struct ForbiddenCityCond {
    int playerLevel = 0;
    int vipLevel = 0;
    bool canCostMoney = false;
    int costYuanBao = 0;
    int costBindYuanBao = 0;
};

// One boss row of the forbidden ground's table.
struct ForbiddenCityRow {
    int index = 0;
    int sceneLayer = 0;
    int sceneIndex = 0;
    std::optional<int> fbid;
    int sceneid = 0;
    int monsterId = 0;
    int monsterLevel = 0;
    std::pair<int, int> monsterPosition{0, 0};
    bool isCross = false;
    ForbiddenCityCond challengeCond;
    int rewardConfId = 0;
    std::vector<AwardRecord> awards;
};

class shoulingjingdimodel : public ModelSingleton<shoulingjingdimodel> {
public:
    static constexpr const char* kConfFile = "res/data/config/fuben/ForbiddenCityConf.json";
    static constexpr const char* kWindowName = winnames::shoulingjingdiWin;
    static constexpr const char* kStoreKey = "CB_Sljd";
    // The rows of the HUD boss list.
    static constexpr int kHudRows = 7;
    // The wait before the boss list replaces the owner panel.
    static constexpr float kReshowDelay = 3.0f;
    // The level shown for a boss no row names.
    static constexpr int kDefaultLevel = 70;

    // A boss of the floor the window shows (20/67).
    struct FloorEntry {
        int state = 0;
        double leftRefreshTime = 0;
        int costYuanBao = 0;
        int costBindYuanBao = 0;
    };
    // A boss of the floor the hero is on (20/69).
    struct FightEntry {
        int state = 0;
        double leftRefreshTime = 0;
        int monsterId = 0;
    };
    // A boss of any floor (20/71).
    struct AllFloorEntry {
        int ceng = 0;
        int index = 0;
        int state = 0;
        int leftRefreshTime = 0;
        int monsterId = 0;
    };
    // A line of the drop log (26/127).
    struct DropEntry {
        std::string tipStr;
        std::optional<UserItem> item;  // decoded from tipStr; none when it holds no item record
        std::string roleName;
        std::string monsName;
        int itemId = 0;
        int sceneId = 0;
        int addCount = 0;
        int time = 0;
    };

    // Registers the handlers of system 20, sub ids 67, 69 to 73; system 26, sub id 127; and the three windows.
    void initshoulingjingdiProtocol();

    // ---- table ----
    // Forgets the table: the next use reads it again.
    void reloadConfig();
    const std::vector<ForbiddenCityRow>& rows();
    // The dungeon id of the forbidden ground: `fbid` of the table's first row. None (logged once) when the table or
    // that value is missing.
    std::optional<int> getFubenId();
    // The floor count: `sceneLayer` of the last row (0 without rows).
    int getMaxCeng();
    // The rows of the floor, in table order.
    std::vector<const ForbiddenCityRow*> getConfigByCeng(int floor);
    const std::vector<AwardRecord>* getReWardById(int id);
    std::optional<int> getMonsterLevelById(int id);
    std::optional<std::pair<int, int>> getBossPositionById(int id);

    // ---- follow flags ----
    // One flag per floor, all false, then the saved ones.
    void initData();
    void saveShoulingjingdiNoticeData();
    void loadShoulingjingdiNoticeData();
    // The local-storage key of the hero's flags.
    static std::string storeKey();
    bool isFollowed(int floor) const;
    void setFollowed(int floor, bool flag);
    std::vector<bool> CheckBox_Shoulingjingdi;

    // ---- prompt ----
    void setNeedRed(bool flag) { _needRed = flag; }
    bool getNeedRed() const { return _needRed.value_or(false); }
    // Recomputes the floors with a respawned boss and the red flag from the last all-floor list.
    void updateAllBossData();
    std::map<int, AllFloorEntry> noticeData;
    std::vector<AllFloorEntry> allMonsterData;

    // ---- requests ----
    void requestshoulingjingdiData(int floor);
    void requestEntershoulingjingdi(int floor, int bossIndex, int type);
    void requestAllshoulingjingdi();
    void reqDrop();

    // ---- replies (the raw packet, read in wire order) ----
    void floorDataResponse(native::NetPacket& p);
    void fightDataResponse(native::NetPacket& p);
    void ownerResponse(native::NetPacket& p);
    void allFloorResponse(native::NetPacket& p);
    void dropResponse(native::NetPacket& p);

    // ---- HUD ----
    // The boss list of the floor the hero is on, in the HUD's quest area.
    void showMainPanel();
    // Redraws the list's times and colours.
    void updateViewState();
    void startUpdateTime();
    void endTime();
    // The owner panel in place of the list.
    void showguishuzheWin();
    void updateguishuzheWin(int hpPresent, const std::string& killBossName, int rewardId);
    void setGuishuHandle(std::uint64_t handle) { GuishuHandle = handle; }
    void setBossHandle(std::optional<std::uint64_t> handle) { BossHandle = handle; }
    // An entity the server destroyed: the tracked boss brings the list back after 3 s.
    void onEntityDestroy(const Entity& entity);
    // Gives the quest area back to the quests.
    void hideshoulingjingdiLayer();
    // The attack button: walks to the boss and fights its owner (nothing when the hero owns it).
    void attackOwner();
    // The list's boss time: "已刷新" at 0 or less, else mm:ss below an hour and hh:mm:ss from one.
    static std::string timeText(double seconds);

    // ---- drop log ----
    const std::vector<DropEntry>& getDropInfo() const { return dropInfo; }
    void setDropInfo(std::vector<DropEntry> list) { dropInfo = std::move(list); }
    // The item record of a tip: the text between its first "##" and the first "@@" after it; none when the marks
    // are missing or the record names no item.
    static std::optional<UserItem> decodeTip(const std::string& tipStr);

    // Stops the list countdown and empties the drop log.
    void destroy();
    // Reset when leaving the scene state.
    void fini();

    // ---- state ----
    std::vector<FloorEntry> windata;
    std::vector<FightEntry> fightdata;
    std::optional<int> ceng;
    std::optional<bool> isShowingData;
    bool isShowingGuishu = false;
    bool enterActivity = false;
    std::uint64_t GuishuHandle = 0;
    std::optional<std::uint64_t> BossHandle;
    std::string guishuzheName;
    std::optional<int> bossId;
    std::optional<int> rewardId;
    std::vector<DropEntry> dropInfo;
    // Whether the HUD list rows are drawn (the Part's row references).
    bool hasTimeRows() const { return listBuilt_; }
    bool reshowPending() const { return !_cb.isIdle(); }
    bool listCounting() const;

private:
    friend ModelSingleton;
    shoulingjingdimodel();

    bool inGround();
    void drawRow(int i, bool withSide);

    std::optional<bool> _needRed;
    bool tableRead_ = false;
    std::vector<ForbiddenCityRow> rows_;
    bool listBuilt_ = false;
    std::unique_ptr<Timer> downCountTimer;
    Callback _cb;
};
