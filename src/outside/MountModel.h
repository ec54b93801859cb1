// MountModel lies outside the client: the hero's seven advancement lines,
// numbered 1 mount, 2 wings, 3 divine weapon, 4 pet, 5 artefact (ridden as a
// flying mount), 6 sword aura, 7 shadow trace. This stand-in is the least its
// callers need: its registration method registers nothing (a pair it took
// could hide a later model's handler); the lines' configurations and states
// are what the owning feature put there (nothing by default: every line
// closed, no pills, no skill book); a line's window opens the advancement
// window's stand-in on that line and is noted among the stand-in calls. The
// mount-state request goes to the server (and is kept).
// stand-in: outside
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/struct/UserItem.h"
#include "outside/StandInCalls.h"

class Callback;

class MountModel : public ModelSingleton<MountModel> {
public:
    static constexpr int kLineCount = 7;

    struct SkillItem {
        int id = 0;
        int count = 0;
        bool operator==(const SkillItem&) const = default;
    };

    // A line's configuration.
    struct LineConfig {
        int xiandanItemId = 0;
        int lingdanItemId = 0;
        // The skill book's levels 1..n: the item each level costs and the
        // stage it needs.
        std::vector<SkillItem> skillItems;
        std::vector<int> skillNeedStages;
        // The stage offering a direct-rise pill and the pills' item ids.
        std::optional<int> zhishengStep;
        std::vector<int> zhishengItems;

        int getXiandanItemId() const { return xiandanItemId; }
        int getLingDanItemId() const { return lingdanItemId; }
        int getSkillMaxLv() const { return static_cast<int>(skillItems.size()); }
        // Nothing outside levels 1..max.
        std::optional<SkillItem> getSkillItemByLv(int lv) const {
            if (lv < 1 || lv > getSkillMaxLv()) return std::nullopt;
            return skillItems[static_cast<std::size_t>(lv - 1)];
        }
        std::optional<int> getSkillNeedStage(int lv) const {
            if (lv < 1 || lv > static_cast<int>(skillNeedStages.size())) return std::nullopt;
            return skillNeedStages[static_cast<std::size_t>(lv - 1)];
        }
    };

    struct SkillInfo {
        int lv = 0;
    };

    // A line's state on the hero.
    struct LineState {
        std::optional<int> stage;  // nothing while the line is closed
        std::vector<SkillInfo> skills;
        // The advancement actions possible now.
        bool jinjiedan = false;
        bool equip = false;
        bool bless = false;
        bool huanxing = false;
        std::vector<std::pair<int, int>> openPills;  // (pill id, kind 1 or 2)

        const std::vector<SkillInfo>& getSkillInfo() const { return skills; }
        std::optional<int> getMountLevel() const { return stage; }
        // The look worn on the line; nothing while none is known.
        std::optional<int> modelId;
        std::optional<int> getMountId() const { return modelId; }
    };

    // The growth bonuses of other features keyed by feature id (the curse
    // seal reads 47): fractions added to their stage attributes, pill gains
    // and worn pieces. Empty: no bonus applies.
    struct GrowthBonus {
        double attrsAdd = 0;
        double lingdanAdd = 0;
        double equitAdd = 0;
    };
    std::map<int, GrowthBonus> addList;

    // Registers nothing.
    void initUpStepProtocol() {}

    // Reset: clears the data of the role that played.
    void fini() {
        needPopTip_ = false;
        configs_ = {};
        states_ = {};
        hasOpen_ = false;
        arrows_ = {};
        gearInUse_.clear();
        triggers_.clear();
    }

    static bool isLine(int line) { return line >= 1 && line <= kLineCount; }

    // Opens the advancement window "upStepWin" on the line (a skill-book
    // page with `skillBook`, which the stand-in window has not: the request
    // is noted); true when it went: a known line that is open on the hero.
    // Any other line tells the player "系统未开启" in the centre of the screen.
    bool getOpenWinByTag(int line, bool skillBook = false);

    // The current stage of line 1..7 as text ("5"); "0" while the line is
    // closed or unknown (the server-opening return page shows it).
    std::string getSysLevelByIndex(int line) const {
        if (!isLine(line)) return "0";
        return std::to_string(states_[index(line)].stage.value_or(0));
    }

    // "3阶坐骑": the stage and the line's name; empty for an unknown line.
    static std::string getName(int line, int stage) {
        static constexpr std::array<const char*, kLineCount> kNames = {"坐骑", "翅膀", "神兵", "宠物",
                                                                       "法器", "剑气", "影迹"};
        if (!isLine(line)) return {};
        return std::to_string(stage) + "阶" + kNames[index(line)];
    }
    std::optional<int> getZhishengStep(int line, int /*stage*/) const {
        return isLine(line) ? configs_[index(line)].zhishengStep : std::nullopt;
    }
    std::vector<int> getNeedZhisheng(int line, int /*stage*/) const {
        return isLine(line) ? configs_[index(line)].zhishengItems : std::vector<int>{};
    }
    // The line's type as the server knows it: the line's number; 0 for none.
    static int getServerType(int line) { return isLine(line) ? line : 0; }

    // Indexed by line - 1.
    std::array<LineConfig, kLineCount>& getSysConfig() { return configs_; }
    std::array<LineState, kLineCount>& getSysModel() { return states_; }

    bool getDanOpenState(int line, int pillId, int kind) const {
        if (!isLine(line)) return false;
        for (const auto& [id, k] : states_[index(line)].openPills) {
            if (id == pillId && k == kind) return true;
        }
        return false;
    }
    bool CheckJinjiedanNotice(int line) const { return isLine(line) && states_[index(line)].jinjiedan; }
    bool getEquipInfoByType(int line) const { return isLine(line) && states_[index(line)].equip; }
    bool checkBlessNotice(int line) const { return isLine(line) && states_[index(line)].bless; }
    bool checkHuanxingNotice(int line) const { return isLine(line) && states_[index(line)].huanxing; }

    // True once the bless red dot is no longer wanted.
    bool getHasOpen() const { return hasOpen_; }
    void setHasOpen(bool flag) { hasOpen_ = flag; }

    // Asks for mount state 0 (on foot), 1 (riding) or 2 (flying) with (1, 20);
    // nothing is awaited: the change comes back as the hero's state word.
    void sendMountState(int state) { PacketDispatcher::send_protocol(1, 20, {state}); }

    // The pending advancement tip, read and cleared by the next world-scene entry.
    bool getIsNeedPopTip() const { return needPopTip_; }
    void setIsNeedPopTip(bool flag) { needPopTip_ = flag; }

    // ---- bag changes ----
    // Whether to offer the advancement-pill prompt after the bag gained the
    // item (none: after a whole bag); the prompt comes with the feature: the
    // check is noted with the item id.
    void checkPopTip(std::optional<int> itemId = std::nullopt) {
        StandInCalls::note("MountModel::checkPopTip", itemId);
    }
    // The advancement tips' quiet table (line to its pending quiet
    // callback), which the tip module hands over and shares.
    using TipQuietTable = std::map<int, std::shared_ptr<Callback>>;
    void setCallBack(std::shared_ptr<TipQuietTable> table) { callBack_ = std::move(table); }
    const std::shared_ptr<TipQuietTable>& getCallBack() const { return callBack_; }
    // The player followed a line's tip: the line's advancement arrow is on.
    void setArrowState(int line, bool on) {
        if (isLine(line)) arrows_[index(line)] = on;
    }
    bool getArrowState(int line) const { return isLine(line) && arrows_[index(line)]; }

    // ---- tooltips and item use ----
    // The worn gear of the advancement lines by template type (what the
    // owning feature put there; empty by default).
    std::map<int, std::shared_ptr<UserItem>>& wornGear() { return gearInUse_; }
    // Puts on / takes off the gear of its line; the requests of the lines
    // come with the feature: each is noted with the piece's series.
    void putOnEquip(const UserItem& item) { StandInCalls::note("MountModel::putOnEquip", item.series); }
    void putOffEquip(const UserItem& item) { StandInCalls::note("MountModel::putOffEquip", item.series); }
    // The stage from which the line's pill works best (set by the feature), or nothing.
    std::map<std::pair<int, int>, int>& triggers() { return triggers_; }
    std::optional<int> getTrigger(int line, int itemId) const {
        auto it = triggers_.find({line, itemId});
        return it == triggers_.end() ? std::nullopt : std::optional<int>(it->second);
    }
    // The lines' names and feature ids, by line - 1.
    static const std::array<std::string, kLineCount>& getSysName() {
        static const std::array<std::string, kLineCount> kNames = {"坐骑", "翅膀", "神兵", "宠物",
                                                                   "法器", "剑气", "影迹"};
        return kNames;
    }
    static const std::array<int, kLineCount>& getSysIds() {
        static const std::array<int, kLineCount> kIds = {6, 7, 9, 8, 10, 11, 12};
        return kIds;
    }

private:
    friend ModelSingleton;
    MountModel() = default;
    static std::size_t index(int line) { return static_cast<std::size_t>(line - 1); }

    bool needPopTip_ = false;
    std::array<LineConfig, kLineCount> configs_{};
    std::array<LineState, kLineCount> states_{};
    bool hasOpen_ = false;
    std::shared_ptr<TipQuietTable> callBack_;
    std::array<bool, kLineCount> arrows_{};

    // ---- advancement gear as the equipment checks read it ----
public:
    // The hero's grade in the line of the gear item; none while that line is
    // not open (what the owning feature set; nothing by default).
    std::optional<int> getGradeByItem(int itemId) const {
        const auto it = gearGrades_.find(itemId);
        if (it == gearGrades_.end()) return std::nullopt;
        return it->second;
    }
    void setGradeByItem(int itemId, std::optional<int> grade) {
        if (grade) {
            gearGrades_[itemId] = *grade;
        } else {
            gearGrades_.erase(itemId);
        }
    }
    // The gear piece in use of an item type, or none.
    std::shared_ptr<UserItem> getEquipItem(int itemType) const {
        const auto it = gearInUse_.find(itemType);
        return it == gearInUse_.end() ? nullptr : it->second;
    }
    void setEquipItem(int itemType, std::shared_ptr<UserItem> piece) { gearInUse_[itemType] = std::move(piece); }

private:
    std::map<int, int> gearGrades_;
    std::map<int, std::shared_ptr<UserItem>> gearInUse_;
    std::map<std::pair<int, int>, int> triggers_;
    // ---- least operation another player's panel calls ----
public:
    // One attribute of a line at a stage.
    struct Attr {
        int type = 0;
        std::int32_t value = 0;
    };
    // The attribute list of line 1..7 at a stage: what the owning feature set,
    // else the stage's row of the line's shipped stage table
    // (res/data/config/mounts/mountStageConf.json and the six others, "stages"
    // by stage from 1, each row's "attrs"); empty for a stage no table holds.
    std::vector<Attr> getAttrs(int line, int stage) const {
        auto it = attrs_.find({line, stage});
        return it == attrs_.end() ? stageTableAttrs(line, stage) : it->second;
    }
    static std::vector<Attr> stageTableAttrs(int line, int stage);
    void setAttrs(int line, int stage, std::vector<Attr> list) { attrs_[{line, stage}] = std::move(list); }
    void clearAttrs() { attrs_.clear(); }

private:
    std::map<std::pair<int, int>, std::vector<Attr>> attrs_;
    // ---- end of the least operation ----

    // ---- the lines' worn gear (bag window and smelting) ----
public:
    // The line (1 to 7) an advancement-gear kind belongs to: 50-52 mount,
    // 55-57 wings, 60-62 divine weapon, 65-67 pet, 197-199 artefact, 202-204
    // sword aura, 208-210 shadow trace; 0 for other kinds.
    static int lineOfGearType(int type) {
        static constexpr std::array<int, kLineCount> kFirst = {50, 55, 60, 65, 197, 202, 208};
        for (int line = 1; line <= kLineCount; ++line) {
            const int first = kFirst[index(line)];
            if (type >= first && type <= first + 2) return line;
        }
        return 0;
    }
    // The current grade of the line the gear of that template kind belongs
    // to, nothing while the line is closed.
    std::optional<int> getGradeByType(int type) const {
        const int line = lineOfGearType(type);
        return line ? states_[index(line)].stage : std::nullopt;
    }
    std::shared_ptr<UserItem> getItemByType(int type) const { return getEquipItem(type); }
    void clearEquipItems() { gearInUse_.clear(); }
};
