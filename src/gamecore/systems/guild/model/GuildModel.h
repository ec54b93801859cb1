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
    void fini() { sect_ = Sect{}; }

    // The hero's sect name; none while no sect is held.
    std::optional<std::string> getGuildName() const { return sect_.guildName; }
    // Keeps the sect name (none: no sect) and shows it on the open character window.
    void setGuildName(std::optional<std::string> name);
    // The hero's job position (1 to 5) in the loaded member list; 1 when the hero is not in it.
    int getMyJobPos() const { return sect_.jobPos; }
    void setMyJobPos(int job) { sect_.jobPos = job; }
    static bool checkIsFuZongzhu(int job) { return job >= 4; }
    static bool checkIsZongzhu(int job) { return job == 5; }

    // The pending applications to the hero's sect (applicant ids).
    const std::vector<std::int64_t>& getApplyListData() const { return sect_.applies; }
    void setApplyListData(std::vector<std::int64_t> applies) { sect_.applies = std::move(applies); }

    // The sect's buildings: 1 the main hall, 2 and 3 the two pavilions.
    struct Building {
        int level = 1;
        int maxLevel = 1;
        // The funds the next level costs.
        std::int64_t nextCost = 0;
    };
    void setBuilding(int building, Building b) {
        if (isBuilding(building)) sect_.buildings[static_cast<std::size_t>(building - 1)] = b;
    }
    void setFunds(std::int64_t funds) { sect_.funds = funds; }
    // The building has no next level.
    bool checkMaxLv(int building) const {
        return !isBuilding(building) || buildingOf(building).level >= buildingOf(building).maxLevel;
    }
    // The hero may raise it: deputy leader or leader, and a pavilion's next
    // level does not pass the main hall's level.
    bool checkBuildUpgradeCond(int building) const {
        if (!isBuilding(building) || !checkIsFuZongzhu(sect_.jobPos)) return false;
        return building == 1 || buildingOf(building).level + 1 <= buildingOf(1).level;
    }
    // Deputy leader or leader, and the funds cover the next level.
    bool checkBuildingMoney(int building) const {
        return isBuilding(building) && checkIsFuZongzhu(sect_.jobPos) && sect_.funds >= buildingOf(building).nextCost;
    }
    // Seconds until the next building box, and the boxes left to exchange;
    // none before the first building reply.
    std::optional<int> getLeftTime() const { return sect_.leftTime; }
    std::optional<int> getBoxLeftNum() const { return sect_.boxLeftNum; }
    void setBoxes(std::optional<int> leftTime, std::optional<int> boxLeftNum) {
        sect_.leftTime = leftTime;
        sect_.boxLeftNum = boxLeftNum;
    }
    // The hero's sect contribution; none while no sect is held.
    std::optional<std::int64_t> getAttriValue() const { return std::nullopt; }
    // The hero stands in the sect territory: dungeon 19 of scene 703.
    static constexpr int kTerritoryFuben = 19;
    static constexpr int kTerritoryScene = 703;
    bool isInGuildScene() const;
    // The hero's sect state: its sect id, 0 for none. It is compared with
    // the territory sect of monsters, which the hero may not attack.
    std::int32_t getState() const { return sect_.state; }
    void setState(std::int32_t state) { sect_.state = state; }

    // The sect's treasure and weapon windows; without a sect (state 0) the
    // notices "仙宗系统未开启" and "请先加入仙宗". Nothing is returned.
    void openGuildZhenbao();
    void openGuildWeapon();

private:
    friend ModelSingleton;
    GuildModel() = default;
    static bool isBuilding(int building) { return building >= 1 && building <= 3; }
    const Building& buildingOf(int building) const { return sect_.buildings[static_cast<std::size_t>(building - 1)]; }
    // The hero's sect as the server told it: fini forgets it.
    struct Sect {
        std::int32_t state = 0;
        int jobPos = 1;
        std::vector<std::int64_t> applies;
        std::array<Building, 3> buildings{};
        std::int64_t funds = 0;
        std::optional<int> leftTime;
        std::optional<int> boxLeftNum;
        std::optional<std::string> guildName;
    };
    Sect sect_;
};
