// The sect model: what the client knows of the hero's sect (id, name,
// leader, money, building levels, a pending hand-over of the lead), the
// hero's contribution and building-box state, the member, application, sect
// list and shop lists, the donation and expulsion counts and the three
// auto-accept settings. From them it derives the hero's job and its rights,
// the building checks, the building-box countdown, the automatic acceptance
// of applications, the member sorts and the camp price, and it offers the
// entry points of the activity hall, the link router and the menus. Its data
// comes from GuildCC, and it sends only through GuildCC.
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers/Timer.h"
#include "common/ui/WindowNames.h"
#include "engine/base/Types.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/guild/model/GuildStructs.h"

class GuildModel : public ModelSingleton<GuildModel> {
public:
    static constexpr const char* kWindowName = winnames::guildWin;

    // Reset on leaving the scene: stops the building-box countdown and
    // forgets the sect, so that the next role never sees this one's.
    void fini();

    // ---- stored values ----
    std::int32_t getState() const { return sect_.state; }
    void setState(std::int32_t state) { sect_.state = state; }
    // The sect name (none: no sect); storing it also refreshes an open character window.
    std::optional<std::string> getGuildName() const { return sect_.guildName; }
    void setGuildName(std::optional<std::string> name);
    const std::string& getGuildLeaderName() const { return sect_.leaderName; }
    void setGuildLeaderName(std::string name) { sect_.leaderName = std::move(name); }
    std::int64_t getGuildMoney() const { return sect_.guildMoney; }
    void setGuildMoney(std::int64_t money) { sect_.guildMoney = money; }
    // Main hall (the sect level), treasure pavilion, weapon pavilion.
    using Levels = std::array<int, 3>;
    const Levels& getBuildingLevels() const { return sect_.levels; }
    void setBuildingLevels(int level, int zhenbaoLevel, int weaponLevel) {
        sect_.levels = {level, zhenbaoLevel, weaponLevel};
    }
    // One level in place, by building 1 to 3 (the building window's upgrade reply).
    void setBuildingLevel(int building, int level) {
        if (building >= 1 && building <= 3) sect_.levels[static_cast<std::size_t>(building - 1)] = level;
    }
    // The member a hand-over of the lead goes to (0 none) and its seconds left.
    std::pair<std::int32_t, std::int32_t> getShanRangInfo() const { return {sect_.shanRangId, sect_.shanrangLeftTime}; }
    void setShanRangInfo(std::int32_t id, std::int32_t leftTime) {
        sect_.shanRangId = id;
        sect_.shanrangLeftTime = leftTime;
    }
    // The hero's contribution; none before the server told it.
    std::optional<std::int64_t> getAttriValue() const { return sect_.attriValue; }
    void setAttriValue(std::int64_t value) { sect_.attriValue = value; }
    // Boxes the hero may still exchange; none before the first building reply.
    std::optional<int> getBoxLeftNum() const { return sect_.boxLeftNum; }
    void setBoxLeftNum(int num) { sect_.boxLeftNum = num; }
    // Seconds until the next building box (0 ready); none before the first countdown.
    std::optional<double> getLeftTime() const { return sect_.leftTime; }
    // The day's expulsions the server counted; none before (10, 53).
    std::optional<int> getTickNumLeft() const { return sect_.tickLeft; }
    void setTickNumLeft(int n) { sect_.tickLeft = n; }
    // Donations left; none before (10, 6).
    std::optional<int> getDonateLeftTime() const { return sect_.donateLeftCount; }
    void setDonateLeftTime(int n) { sect_.donateLeftCount = n; }
    std::vector<ShopItemStruct>& getStoreList() { return sect_.storeList; }
    void setStoreList(std::vector<ShopItemStruct> list) { sect_.storeList = std::move(list); }
    // Sorted by job, highest first.
    std::vector<MemberStruct>& getMemberListData() { return sect_.memberList; }
    const std::vector<MemberStruct>& getMemberListData() const { return sect_.memberList; }
    void setMemberListData(std::vector<MemberStruct> list);
    const std::vector<ApplyListStruct>& getApplyListData() const { return sect_.applyList; }
    void setApplyListData(std::vector<ApplyListStruct> list) { sect_.applyList = std::move(list); }
    const std::vector<GuildListStruct>& getGuildData() const { return sect_.guildInfo; }
    void setGuildData(std::vector<GuildListStruct> list) { sect_.guildInfo = std::move(list); }
    // The auto-accept settings 1 to 3; one never set counts as off.
    void setSetting(int index, bool flag) { settings_[index] = flag; }
    const std::map<int, bool>& getSetting() const { return settings_; }
    bool settingOn(int index) const {
        auto it = settings_.find(index);
        return it != settings_.end() && it->second;
    }
    // The bit positions of the three settings in the hero's settings flags.
    static std::array<int, 3> getSettingTypeId();

    // ---- jobs and members ----
    // The hero's job in the member list; 1 without a hero or when not in it.
    int getMyJobPos() const;
    static bool checkIsZhanglao(int job) { return job >= 3; }
    static bool checkIsFuZongzhu(int job) { return job >= 4; }
    static bool checkIsZongzhu(int job) { return job == 5; }
    // The member actions panel for a member that is not the hero.
    void openBtnPanelByJob(const MemberStruct& data, engine::Vec2 point);
    // "ui/common_/<ceil(index / 3)>.png"; none for 0 or below.
    static std::optional<std::string> getTitlePath(std::int64_t index);

    // The member sorts: in place, then call_back(); sortFlag true puts the
    // larger key first (the offline sort: the smaller offline time).
    using Members = std::vector<MemberStruct>;
    static void sortByXiuwei(Members& data, const std::function<void()>& call_back, bool sortFlag);
    static void sortByName(Members& data, const std::function<void()>& call_back, bool sortFlag);
    static void sortByLevel(Members& data, const std::function<void()>& call_back, bool sortFlag);
    static void sortByJob(Members& data, const std::function<void()>& call_back, bool sortFlag);
    static void sortByAttribSortFlag(Members& data, const std::function<void()>& call_back, bool sortFlag);
    static void sortByHuoyueSortFlag(Members& data, const std::function<void()>& call_back, bool sortFlag);
    static void sortByOfflineSortFlag(Members& data, const std::function<void()>& call_back, bool sortFlag);

    // ---- buildings (1 main hall, 2 treasure pavilion, 3 weapon pavilion) ----
    // No level row above the building's level.
    bool checkMaxLv(int index) const;
    // Vice leader or leader, and a pavilion's next level does not pass the main hall's.
    bool checkBuildUpgradeCond(int index) const;
    // Vice leader or leader, and the sect money covers the next level (false at the top).
    bool checkBuildingMoney(int index) const;
    bool moreThanOpenServerDay(int day = 0) const;
    // (Re)starts the building-box countdown.
    void startExchangeTimer(std::int64_t curAttriValue, double leftTime, int leftNum);
    bool exchangeTimerRunning() const { return exchangeTimer_ && !exchangeTimer_->isIdle(); }
    // The seconds the countdown accumulated towards its next refresh while the sect window was closed.
    double accumulatedTime() const { return accumulated_; }

    // ---- applications ----
    // Accepts pending applications by the settings; isWin: the settings
    // window's, not reloaded from the hero's flags.
    void autoAnswerApply(bool isWin = false);

    // ---- camp ----
    std::int64_t getSwitchGuildCampNeedMoney() const;

    // ---- entry points ----
    static void openLingdiTab();
    // Shows the notice and answers true while the territory war is not open yet.
    bool checkLingdiOpen() const;
    void reqEnterFYYSFB();
    void openGuildZhenbao();
    void openGuildWeapon();
    static constexpr int kTerritoryFuben = 19;
    static constexpr int kTerritoryScene = 703;
    bool isInGuildScene() const;
    static constexpr int kLingdiActivityId = 16;

private:
    friend ModelSingleton;
    GuildModel() = default;
    void countdownTick(double dt, std::int64_t contribution, int boxes);

    // What the server told of the hero's sect; fini forgets it.
    struct Sect {
        std::int32_t state = 0;
        std::optional<std::string> guildName;
        std::string leaderName;
        std::int64_t guildMoney = 0;
        Levels levels{1, 1, 1};
        std::int32_t shanRangId = 0;
        std::int32_t shanrangLeftTime = 0;
        std::optional<std::int64_t> attriValue;
        std::optional<double> leftTime;
        std::optional<int> boxLeftNum;
        std::optional<int> tickLeft;
        std::optional<int> donateLeftCount;
        std::vector<ShopItemStruct> storeList;
        std::vector<MemberStruct> memberList;
        std::vector<ApplyListStruct> applyList;
        std::vector<GuildListStruct> guildInfo;
    };
    Sect sect_;
    std::map<int, bool> settings_;
    std::shared_ptr<Timer> exchangeTimer_;
    double accumulated_ = 0.0;
};
