// The skill model: the hero's skills, normal attacks and passive skills. For now it holds the least: its registration
// (handlers that only note that a message arrived) and its reset; the feature completes it.
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "gamecore/entity/ActorSkill.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class SkillModel : public ModelSingleton<SkillModel> {
public:
    // Registers the handlers of system 5, sub ids 1 to 3, 6, 10, 11, 26, 27; system 26, sub ids 106 to 108, 117.
    void registerProtocol() {
        registerArrivals("SkillModel", 5, {1, 2, 3, 6, 10, 11, 26, 27});
        registerArrivals("SkillModel", 26, {106, 107, 108, 117});
    }

    // (5, 2): use a skill at the target (handle 0 for none) and point (map
    // pixels), the caster facing `dir` (0 to 7).
    static void requestUseSkill(int skillId, std::int64_t targetHandle, int x, int y, int dir);
    // (5, 25): the same, with the map point where the hero stands after the skill.
    static void requestUseDisplacementSkill(int skillId, std::int64_t targetHandle, int x, int y, int dir, int moveX,
                                            int moveY);

    // Empties the hero's skill list and normal-attack list (leaving the scene). Nothing of them is held yet.
    void reset() {}

    // Reset: empties the hero's skills of the remaining kinds (the passive skills). Nothing of it is held yet.
    void fini() {
        shenBianSkills_.clear();
        normalSkillId_.reset();
        curUseSkillList_.reset();
        curAttackEvent_ = false;
    }

    // The hero's transformation skills by skill id, with their cooldowns.
    std::map<int, ActorSkill>& getShenBianSkills() { return shenBianSkills_; }
    // The first transformation skill (by id) whose cooldown is over, or none.
    std::optional<int> getCanUseShenBianSkill() const {
        for (const auto& [id, skill] : shenBianSkills_) {
            if (skill.cd == 0.0) return id;
        }
        return std::nullopt;
    }

    // The normal attack of the current transformation, none when it has none.
    const std::optional<int>& getNormalSkillId() const { return normalSkillId_; }
    void setNormalSkillId(std::optional<int> id) { normalSkillId_ = id; }
    // The skill ids the HUD offers; none: the hero's normal skills.
    const std::optional<std::vector<int>>& getCurUseSkillList() const { return curUseSkillList_; }
    void setCurUseSkillList(std::optional<std::vector<int>> list) { curUseSkillList_ = std::move(list); }
    // Whether the HUD shows the transformation's attack buttons; forwarded to
    // the HUD when it exists.
    void updateCurAttackEvent(bool transformed) { curAttackEvent_ = transformed; }
    bool getCurAttackEvent() const { return curAttackEvent_; }

private:
    friend ModelSingleton;
    SkillModel() = default;
    std::map<int, ActorSkill> shenBianSkills_;
    std::optional<int> normalSkillId_;
    std::optional<std::vector<int>> curUseSkillList_;
    bool curAttackEvent_ = false;
};
