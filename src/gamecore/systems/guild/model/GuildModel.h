// The sect model. For now it holds the least: its reset; the feature completes it.
// Game thread only.
// stand-in: 22
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

class GuildModel : public ModelSingleton<GuildModel> {
public:
    // Reset: stops the building-box exchange timer and forgets the sect.
    void fini() {
        state_ = 0;
        jobPos_ = 1;
        applies_.clear();
        buildings_ = {};
        funds_ = 0;
        leftTime_.reset();
        boxLeftNum_.reset();
        guildName_.reset();
    }

    // The hero's sect name; none while no sect is held.
    std::optional<std::string> getGuildName() const { return guildName_; }
    // Keeps the sect name (none: no sect) and shows it on the open character window.
    void setGuildName(std::optional<std::string> name);
    // The hero's job position (1 to 5) in the loaded member list; 1 when the hero is not in it.
    int getMyJobPos() const { return jobPos_; }
    void setMyJobPos(int job) { jobPos_ = job; }
    static bool checkIsFuZongzhu(int job) { return job >= 4; }
    static bool checkIsZongzhu(int job) { return job == 5; }

    // The pending applications to the hero's sect (applicant ids).
    const std::vector<std::int64_t>& getApplyListData() const { return applies_; }
    void setApplyListData(std::vector<std::int64_t> applies) { applies_ = std::move(applies); }

    // The sect's buildings: 1 the main hall, 2 and 3 the two pavilions.
    struct Building {
        int level = 1;
        int maxLevel = 1;
        // The funds the next level costs.
        std::int64_t nextCost = 0;
    };
    void setBuilding(int building, Building b) {
        if (isBuilding(building)) buildings_[static_cast<std::size_t>(building - 1)] = b;
    }
    void setFunds(std::int64_t funds) { funds_ = funds; }
    // The building has no next level.
    bool checkMaxLv(int building) const {
        return !isBuilding(building) || buildingOf(building).level >= buildingOf(building).maxLevel;
    }
    // The hero may raise it: deputy leader or leader, and a pavilion's next
    // level does not pass the main hall's level.
    bool checkBuildUpgradeCond(int building) const {
        if (!isBuilding(building) || !checkIsFuZongzhu(jobPos_)) return false;
        return building == 1 || buildingOf(building).level + 1 <= buildingOf(1).level;
    }
    // Deputy leader or leader, and the funds cover the next level.
    bool checkBuildingMoney(int building) const {
        return isBuilding(building) && checkIsFuZongzhu(jobPos_) && funds_ >= buildingOf(building).nextCost;
    }
    // Seconds until the next building box, and the boxes left to exchange;
    // none before the first building reply.
    std::optional<int> getLeftTime() const { return leftTime_; }
    std::optional<int> getBoxLeftNum() const { return boxLeftNum_; }
    void setBoxes(std::optional<int> leftTime, std::optional<int> boxLeftNum) {
        leftTime_ = leftTime;
        boxLeftNum_ = boxLeftNum;
    }
    // The hero's sect contribution; none while no sect is held.
    std::optional<std::int64_t> getAttriValue() const { return std::nullopt; }
    // The hero stands in the sect territory: dungeon 19 of scene 703.
    static constexpr int kTerritoryFuben = 19;
    static constexpr int kTerritoryScene = 703;
    bool isInGuildScene() const;
    // The hero's sect state: its sect id, 0 for none. It is compared with
    // the territory sect of monsters, which the hero may not attack.
    std::int32_t getState() const { return state_; }
    void setState(std::int32_t state) { state_ = state; }

    // The sect's treasure and weapon windows; without a sect (state 0) the
    // notices "仙宗系统未开启" and "请先加入仙宗". Nothing is returned.
    void openGuildZhenbao();
    void openGuildWeapon();

private:
    friend ModelSingleton;
    GuildModel() = default;
    static bool isBuilding(int building) { return building >= 1 && building <= 3; }
    const Building& buildingOf(int building) const { return buildings_[static_cast<std::size_t>(building - 1)]; }
    std::int32_t state_ = 0;
    int jobPos_ = 1;
    std::vector<std::int64_t> applies_;
    std::array<Building, 3> buildings_{};
    std::int64_t funds_ = 0;
    std::optional<int> leftTime_;
    std::optional<int> boxLeftNum_;
    // ---- the sect name the character window shows ----
    std::optional<std::string> guildName_;
};
