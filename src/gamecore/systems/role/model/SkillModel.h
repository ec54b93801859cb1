// The skill model: the hero's skills, normal attacks and passive skills. For now it holds the least: the skill list
// (5, 1), filed by skill kind and handed to the hero; a skill learnt or raised (5, 2) / (5, 3), a forgotten skill
// (5, 11) and the unite skill's grant (5, 27), each passed on to the HUD's combat corner; the other registrations
// (handlers that only note that a message arrived) and its reset; the feature completes it.
// Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <optional>
#include <utility>
#include <vector>

#include "gamecore/entity/ActorSkill.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"

namespace native {
class NetPacket;
}

class SkillModel : public ModelSingleton<SkillModel> {
public:
    // Registers the handlers of system 5, sub ids 1 to 3, 6, 10, 11, 26, 27; system 26, sub ids 106 to 108, 117.
    void registerProtocol();

    // The skill list (5, 1): count (uint8), then per entry skill id (uint16),
    // level (uint8), remaining cooldown in milliseconds (int32), exp (int32).
    // Each entry is filed with `study`; then the hero, when there is one, is
    // given the active skills and the normal attacks.
    void onSkillList(native::NetPacket& packet);
    // A skill learnt or raised to a level ((5, 2) and (5, 3): skill id, level). It is filed (a cooldown already
    // running is kept), the hero gets the lists again and the HUD rebuilds its slots; a skill the hero did not have
    // before whose slot index is 1 to 4 is greeted by the skill-open window.
    void onSkillStudied(int skillId, int level);
    // (5, 11): a skill is forgotten. A treasure skill also leaves its HUD button.
    void onSkillForgotten(int skillId);
    // (5, 27): the unite skill is offered (skill id uint16, end time int32 in server seconds) until the end time.
    void onUniteSkill(native::NetPacket& packet);

    // Files a record by the kind of its skill: a normal attack at its combo
    // index (one without combo index is not filed), an active skill under its
    // id, every other kind under its id among the other skills. A record of
    // the same id or combo index is replaced.
    void study(const ActorSkill& record);

    // A learned-skill record: the level's full cooldown and the slot index
    // from the skill tables, the remaining cooldown given in milliseconds.
    static ActorSkill makeRecord(int skillId, int level, std::int32_t cdMilliseconds);

    // The active skills by id; the normal attacks by combo index 1 to 4; the
    // skills of the other kinds by id.
    const std::map<int, ActorSkill>& getSkills() const { return userSkills_; }
    const std::map<int, ActorSkill>& getNormalAttackSkills() const { return normalAttackSkills_; }
    const std::map<int, ActorSkill>& getotherSkill() const { return otherSkill_; }
    // The active skill of a skill-button slot index (1 to 5), or none.
    const ActorSkill* getSkillBySkillIndex(int index) const;

    // (5, 2): use a skill at the target (handle 0 for none) and point (map
    // pixels), the caster facing `dir` (0 to 7).
    static void requestUseSkill(int skillId, std::int64_t targetHandle, int x, int y, int dir);
    // (5, 25): the same, with the map point where the hero stands after the skill.
    static void requestUseDisplacementSkill(int skillId, std::int64_t targetHandle, int x, int y, int dir, int moveX,
                                            int moveY);

    // The general confirm window: closes an open "skillResetTips", opens a
    // fresh one and fills it with SkillResetTips::showTipsWin. The actions
    // close the window themselves.
    static void showTipsWin(const std::string& text, const std::optional<std::string>& title_name,
                            std::function<void()> func_1, std::function<void()> func_2,
                            const std::optional<std::string>& btn1_title = {},
                            const std::optional<std::string>& btn2_title = {});

    // Empties the hero's skill list and normal-attack list (leaving the scene).
    void reset() {
        userSkills_.clear();
        normalAttackSkills_.clear();
    }

    // Reset: empties the hero's skills of the remaining kinds (the passive skills).
    void fini() {
        otherSkill_.clear();
        shenBianSkills_.clear();
        normalSkillId_.reset();
        curUseSkillList_.reset();
        curAttackEvent_ = false;
    }

    // The hero's transformation skills by skill id, with their cooldowns.
    std::map<int, ActorSkill>& getShenBianSkills() { return shenBianSkills_; }
    // The current and the full cooldown, in seconds, of a learnt transformation skill; none when it is not learnt.
    std::optional<double> getShenBianSkillCD(int skillId) const {
        auto it = shenBianSkills_.find(skillId);
        return it == shenBianSkills_.end() ? std::nullopt : std::optional<double>(it->second.cd);
    }
    std::optional<double> getShenBianSkillMaxCD(int skillId) const {
        auto it = shenBianSkills_.find(skillId);
        return it == shenBianSkills_.end() ? std::nullopt : std::optional<double>(it->second.maxCD);
    }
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
    // the HUD when it exists (its normal attack and slots follow).
    void updateCurAttackEvent(bool transformed);
    bool getCurAttackEvent() const { return curAttackEvent_; }

    // Asks for the realm data (26, 107); true.
    bool sendJingjieData() {
        PacketDispatcher::send_protocol(26, 107);
        return true;
    }

    // ---- realm ----
    // One promotion condition of the hero's next realm: its kind and the hero's value for it.
    struct JingjieCond {
        int type = 0;
        std::int32_t data = 0;
        friend bool operator==(const JingjieCond&, const JingjieCond&) = default;
    };
    // Registers the realm messages: (26, 106) an entity's realm changed,
    // (26, 107) the condition progress, (26, 108) one condition changed,
    // (26, 117) the realm notice (read by nobody).
    void registerRealmProtocol();
    // Asks the server to promote the hero to the next realm: (26, 106).
    static void sendPromoteJingjie();
    // The condition list: empty until the first (26, 107), replaced by each;
    // leaving the scene keeps it.
    const std::vector<JingjieCond>& getjingjietiaojianData() const { return jingjieData_; }
    // (26, 107): count (int8, a negative count reads as 0), then per entry kind
    // (int8) and value (int32). The whole payload is read before the list is
    // replaced: one cut short changes nothing. The open realm window refreshes.
    void requestJingjieData(native::NetPacket& packet);
    // (26, 108): every entry of that kind takes the value; the open realm window refreshes.
    void requestUpdateJingjieData(int type, std::int32_t value);
    // (26, 106): the entity's head realm line shows the level; the hero also keeps it.
    static void requestPromoteJingjie(std::int64_t handle, int level);
    // ---- end realm ----

private:
    friend ModelSingleton;
    SkillModel() = default;
    // The open HUD's slots follow the learnt list again.
    void refreshHudSlots() const;
    std::map<int, ActorSkill> userSkills_;
    std::map<int, ActorSkill> normalAttackSkills_;
    std::map<int, ActorSkill> otherSkill_;
    std::map<int, ActorSkill> shenBianSkills_;
    std::optional<int> normalSkillId_;
    std::optional<std::vector<int>> curUseSkillList_;
    bool curAttackEvent_ = false;
    // ---- realm ----
    std::vector<JingjieCond> jingjieData_;
    // ---- end realm ----
};
