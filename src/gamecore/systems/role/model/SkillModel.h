// The skill model: the hero's learned skills filed by kind, the skill messages
// of system 5 (list, learn or upgrade, slots, hits, forget, cast warnings,
// joint skills), the two casting requests, the transformation state and the
// entry to the common confirm dialog.
//
// The hero is given the active-skill and normal-attack tables themselves (they
// are shared, not copied), so the hero's cooldowns run on the model's records.
// Leaving the scene (fini, then reset) empties every skill collection and the
// transformation state; a hero given the old tables keeps them.
// Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/struct/UserSkill.h"

namespace native {
class NetPacket;
}

class SkillModel : public ModelSingleton<SkillModel> {
public:
    // The speech-bubble texts of the cast warnings, by skill id.
    static const std::map<int, std::string>& warningNames();

    // Registers, in this order: (5, 1); (5, 2) and (5, 3); (5, 6); (5, 10),
    // (5, 11), (5, 26), (5, 27); then the realm messages (26, 106), (26, 107),
    // (26, 108), (26, 117).
    void registerProtocol();

    // ---- messages ----

    // The skill list (5, 1): count (uint8), then per entry skill id (uint16),
    // level (uint8), remaining cooldown in milliseconds (int32), exp (int32).
    // The whole list is read before anything is filed; entries add to the
    // collections or replace records of the same id, records the list does not
    // name stay. Then the hero is given the tables and the HUD redraws.
    void onSkillList(native::NetPacket& packet);
    // A skill learnt or raised ((5, 2) and (5, 3): skill id, level). A held
    // active skill only takes the level (its cooldowns stay); any other is
    // filed as a new record, a skill of slot index 1 to 4 announced by the
    // skill-open window first. An open "skillWin" is told of an upgrade.
    void onSkillStudied(int skillId, int level);
    // (5, 6): count (uint8), then per entry skill id (int16) and slot (int32,
    // -1 for none). A count of 0 is a failed assignment (logged). An open
    // "skillWin" is told afterwards either way.
    void onSlotAssigned(native::NetPacket& packet);
    // (5, 10): a server hit. Both entities known: the hurt one's serverHurt.
    void onServerHit(native::NetPacket& packet);
    // (5, 11): a skill is forgotten (active, treasure and transformation
    // skills; a treasure skill also leaves its HUD button).
    void onSkillForgotten(int skillId);
    // (5, 26): a cast warning: skill id (int32), caster handle (int64), point
    // count (uint8), range (int32), time (int32), then the points (int32 x,
    // int32 y, map pixels). The skill's start effects show at every point
    // (also with an unknown caster); a known caster says the warning name.
    void onCastWarning(native::NetPacket& packet);
    // (5, 27): the joint skill is offered (skill id uint16, end time int32 in
    // server seconds) until the end time; dropped without the HUD.
    void onUniteSkill(native::NetPacket& packet);

    // ---- records ----

    // A learned-skill record: the level's full cooldown and the slot index
    // from the skill tables, the remaining cooldown given in milliseconds. A
    // skill or level without a record gets the full cooldown 0 (logged once
    // per skill and level).
    static UserSkill makeRecord(int skillId, int level, std::int32_t cdMilliseconds, std::int32_t exp = 0);

    // Files a record by the kind of its skill: a normal attack at its combo
    // index (one without combo index is not filed), the anger skill as the one
    // such record, active, treasure and transformation skills under their id,
    // every other kind under its id among the other skills. A record of the
    // same id or combo index is replaced. The HUD's slots follow.
    void study(const UserSkill& record);
    // A normal attack at its combo index; false when it has none.
    bool studyNormalAttackSkills(const UserSkill& record);
    // Removes a record by the kind of its skill.
    void forgetSkill(int skillId);
    void equipSkill(const UserSkill& record) { session_.equipedSkills.insert_or_assign(record.skillId, record); }
    // Records the server's slot of a skill (-1: none).
    void equipSkillToSlot(int skillId, int slot);

    // The active skills by id; the normal attacks by combo index 1 to 4; the
    // skills of the other kinds by id. The tables themselves.
    const SkillTable& getSkills() const { return *userSkills_; }
    const SkillTable& getNormalAttackSkills() const { return *normalAttackSkills_; }
    const SkillTable& getotherSkill() const { return session_.otherSkill; }
    const SkillTable& getFabaoSkills() const { return session_.fabaoSkills; }
    const SkillTable& getEquipedSkills() const { return session_.equipedSkills; }
    const std::optional<UserSkill>& getBsjSkill() const { return session_.bsjSkill; }
    // The active skill of a skill-button slot index (1 to 5), or none.
    const UserSkill* getSkillBySkillIndex(int index) const;
    const UserSkill* getStudiedSkill(int skillId) const;
    // Among the active skills, then the other skills, then the normal attacks.
    const UserSkill* getIsStudiedSkill(int skillId) const;

    // ---- casting ----

    // (5, 2): use a skill at the target (handle 0 for none) and point (map
    // pixels), the caster facing `dir` (0 to 7). Every call sends
    // (skillrequest::useSkill, which the hero's actions send).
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

    // ---- leaving the scene ----

    // New empty tables of active skills and normal attacks; a hero given the
    // old ones keeps them.
    void reset();
    // The other skills, the anger, treasure, transformation and slotted
    // skills and the transformation state: all emptied, so that nothing of
    // one role reaches the next.
    void fini();

    // ---- transformation ----

    // The hero's transformation skills by skill id, with their cooldowns.
    SkillTable& getShenBianSkills() { return session_.shenBianSkills; }
    // The current and the full cooldown, in seconds, of a learnt transformation skill; none when it is not learnt.
    std::optional<double> getShenBianSkillCD(int skillId) const;
    std::optional<double> getShenBianSkillMaxCD(int skillId) const;
    // The first transformation skill (by id) whose cooldown is over, or none.
    std::optional<int> getCanUseShenBianSkill() const;

    // The normal attack of the current transformation, none when it has none.
    const std::optional<int>& getNormalSkillId() const { return session_.normalSkillId; }
    void setNormalSkillId(std::optional<int> id) { session_.normalSkillId = id; }
    // The skill ids the HUD offers; none: the hero's normal skills.
    const std::optional<std::vector<int>>& getCurUseSkillList() const { return session_.curUseSkillList; }
    void setCurUseSkillList(std::optional<std::vector<int>> list) { session_.curUseSkillList = std::move(list); }
    // Whether the HUD shows the transformation's attack buttons; forwarded to
    // the HUD when it exists (its normal attack and slots follow).
    void updateCurAttackEvent(bool transformed);
    bool getCurAttackEvent() const { return session_.curAttackEvent; }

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
    // The hero gets the tables (when there is a hero).
    void handTablesToHero() const;

    SkillTablePtr userSkills_ = std::make_shared<SkillTable>();
    SkillTablePtr normalAttackSkills_ = std::make_shared<SkillTable>();
    // What fini forgets; the learnt and normal-attack tables above stay (reset() renews those).
    struct Session {
        std::optional<UserSkill> bsjSkill;
        SkillTable fabaoSkills;
        SkillTable shenBianSkills;
        SkillTable otherSkill;
        SkillTable equipedSkills;
        std::optional<int> normalSkillId;
        std::optional<std::vector<int>> curUseSkillList;
        bool curAttackEvent = false;
    };
    Session session_;
    // ---- realm ----
    std::vector<JingjieCond> jingjieData_;
    // ---- end realm ----
};
