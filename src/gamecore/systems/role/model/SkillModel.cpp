/*
 * Files the hero's skills by kind and turns the messages of system 5 into table changes, HUD
 * redraws, hits and cast warnings. A handler reads its packet, makeRecord builds a record from the
 * skill tables, and study puts it in the table of its kind and redraws the HUD slots. Studied
 * skills and normal attacks live in two shared tables that are handed to the hero after a full
 * skill list; the other kinds and the slot assignments live in session_. The two shared tables are
 * used without a null check, so they must exist before a message arrives; reset() replaces them
 * and fini() replaces the session.
 */
#include "gamecore/systems/role/model/SkillModel.h"

#include <set>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "gamecore/action/SkillRequest.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/Effect.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/SkillOpenWin.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "gamecore/systems/role/view/SkillWin.h"
#include "native/net/NetPacket.h"

// Skill id to the words the caster speaks when onCastWarning names that skill: 193 makes it say
// "天雷", and an id that is not listed leaves it silent. The map is built on the first call and
// lives on, so the reference stays valid.
const std::map<int, std::string>& SkillModel::warningNames() {
    static const std::map<int, std::string> names = {
        {189, "飞升"}, {193, "天雷"}, {196, "地火"}, {199, "湮灭"}, {207, "传送"}, {209, "天幕"}, {211, "天幕·终"},
    };
    return names;
}

// The callbacks capture this as a raw pointer, so the model has to outlive their registration.
void SkillModel::registerProtocol() {
    PacketDispatcher::register_protocol_callback(5, 1, [this](const ProtocolArgs& args) { onSkillList(args.pack()); });
    // Messages 2 and 3 carry the same two integers, skill and level, and share one handler, which
    // itself tells a new skill from a new level.
    for (int sub : {2, 3}) {
        PacketDispatcher::register_protocol_callback(
            5, sub, [this](const ProtocolArgs& args) { onSkillStudied(args.asInt(0), args.asInt(1)); });
    }
    PacketDispatcher::register_protocol_callback(5, 6,
                                                 [this](const ProtocolArgs& args) { onSlotAssigned(args.pack()); });
    PacketDispatcher::register_protocol_callback(5, 10, [this](const ProtocolArgs& args) { onServerHit(args.pack()); });
    PacketDispatcher::register_protocol_callback(5, 11,
                                                 [this](const ProtocolArgs& args) { onSkillForgotten(args.asInt(0)); });
    PacketDispatcher::register_protocol_callback(5, 26,
                                                 [this](const ProtocolArgs& args) { onCastWarning(args.pack()); });
    PacketDispatcher::register_protocol_callback(5, 27,
                                                 [this](const ProtocolArgs& args) { onUniteSkill(args.pack()); });
    // The realm messages.
    registerRealmProtocol();
}

// ---- records ----

UserSkill SkillModel::makeRecord(int skillId, int level, std::int32_t cdMilliseconds, std::int32_t exp) {
    UserSkill record(skillId, level, cdMilliseconds, exp);
    const SkillConfig::SubLevel* sub = SkillConfig::getSubLevel(SkillConfig::loadSkillConfig(skillId), level);
    if (!sub) {
        // Such a skill is ready at once after every cast; said once per
        // skill and level so that a long fight does not flood the log.
        static std::set<std::pair<int, int>> told;
        // insert reports true only for a pair not seen before, which limits the warning to one for
        // each skill and level.
        if (told.insert({skillId, level}).second) {
            Log::logWarn("SkillModel: skill", skillId, "level", level, "has no record; its cooldown is 0");
        }
    }
    // The table holds milliseconds and the record seconds: 1500 becomes 1.5. Dividing by 1000.0
    // keeps the fraction, which an integer division would cut to 1.
    record.maxCD = sub ? sub->cooldownTime / 1000.0 : 0.0;
    record.skillIndex = SkillConfig::getSkillIndex(skillId);
    return record;
}

// Normal attacks are keyed by combo index, not by skill id, so a record with an index already
// taken replaces the one before it. Without an index there is no key, and the table stays as it
// was.
bool SkillModel::studyNormalAttackSkills(const UserSkill& record) {
    const std::optional<int> combo = SkillConfig::getNormalAttackIndex(record.skillId);
    if (!combo) {
        Log::logWarn("SkillModel: normal attack", record.skillId, "has no combo index; not filed");
        return false;
    }
    normalAttackSkills_->insert_or_assign(*combo, record);
    return true;
}

// The kind is optional, and an empty one equals none of the constants, so a skill without a known
// type lands in otherSkill. Filing a skill again overwrites its record, and bsjSkill holds just
// one. The HUD is redrawn even if a normal attack was not filed.
void SkillModel::study(const UserSkill& record) {
    const std::optional<int> kind = SkillConfig::getSkillType(record.skillId);
    if (kind == SkillConfig::SKILL_TYPE_NORMAL) {
        studyNormalAttackSkills(record);
    } else if (kind == SkillConfig::SKILL_TYPE_BISHA) {
        session_.bsjSkill = record;
    } else if (kind == SkillConfig::SKILL_TYPE_SKILL) {
        userSkills_->insert_or_assign(record.skillId, record);
    } else if (kind == SkillConfig::SKILL_TYPE_FABAO) {
        session_.fabaoSkills.insert_or_assign(record.skillId, record);
    } else if (kind == SkillConfig::SKILL_TYPE_SHENBIAN) {
        session_.shenBianSkills.insert_or_assign(record.skillId, record);
    } else {
        session_.otherSkill.insert_or_assign(record.skillId, record);
    }
    refreshHudSlots();
}

void SkillModel::forgetSkill(int skillId) {
    const std::optional<int> kind = SkillConfig::getSkillType(skillId);
    if (kind == SkillConfig::SKILL_TYPE_SKILL) {
        userSkills_->erase(skillId);
    } else if (kind == SkillConfig::SKILL_TYPE_FABAO) {
        session_.fabaoSkills.erase(skillId);
    } else if (kind == SkillConfig::SKILL_TYPE_SHENBIAN) {
        session_.shenBianSkills.erase(skillId);
    }
}

// Slot -1 means "in no slot" and is stored as an empty position; 0 is a real slot. A skill already
// listed changes its position only. A new one gets a bare record at level 1 with no cooldown,
// which is separate from the studied record.
void SkillModel::equipSkillToSlot(int skillId, int slot) {
    const std::optional<int> pos = slot == -1 ? std::nullopt : std::optional<int>(slot);
    auto it = session_.equipedSkills.find(skillId);
    if (it != session_.equipedSkills.end()) {
        it->second.slotPos = pos;
        return;
    }
    UserSkill record(skillId, 1, 0, 0);
    record.slotPos = pos;
    equipSkill(record);
}

// Scans the whole table, as it is keyed by skill id, and returns the first match; a record without
// an index matches nothing. The pointer leads into the table, so do not keep it past a forgotten
// skill or a reset().
const UserSkill* SkillModel::getSkillBySkillIndex(int index) const {
    for (const auto& [id, record] : *userSkills_) {
        if (record.skillIndex == index) return &record;
    }
    return nullptr;
}

const UserSkill* SkillModel::getStudiedSkill(int skillId) const {
    auto it = userSkills_->find(skillId);
    return it == userSkills_->end() ? nullptr : &it->second;
}

// Looks among the studied skills, then the other skills, then the normal attacks, which must be
// scanned because their key is the combo index. The session's bsjSkill, fabaoSkills and
// shenBianSkills are not searched, so skills held there read as null.
const UserSkill* SkillModel::getIsStudiedSkill(int skillId) const {
    if (const UserSkill* own = getStudiedSkill(skillId)) return own;
    if (auto it = session_.otherSkill.find(skillId); it != session_.otherSkill.end()) return &it->second;
    for (const auto& [combo, record] : *normalAttackSkills_) {
        if (record.skillId == skillId) return &record;
    }
    return nullptr;
}

// ---- messages ----

void SkillModel::onSkillList(native::NetPacket& packet) {
    // Read to the end first: a short payload changes nothing.
    const int count = packet.readByte();
    std::vector<UserSkill> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Each field has its own statement because the reads must follow the order of the payload,
        // and C++ does not fix the order in which function arguments are evaluated.
        const int skillId = packet.readWord();
        const int level = packet.readByte();
        const std::int32_t cd = packet.readInt();
        const std::int32_t exp = packet.readInt();
        entries.push_back(makeRecord(skillId, level, cd, exp));
    }
    // Filing redraws the HUD's slots first: the hero then starts the sweeps
    // of the cooldowns that run, which a later redraw would stop.
    for (const UserSkill& record : entries) study(record);
    handTablesToHero();
}

// The pointers to the tables are passed, not single records. After reset() the model points to new
// tables, so they have to be handed over again, which the next skill list does.
void SkillModel::handTablesToHero() const {
    if (auto hero = EntityManager::instance().get_player_avatar()) hero->setSkills(userSkills_, normalAttackSkills_);
}

void SkillModel::refreshHudSlots() const {
    if (auto hud = MainPanel::find()) {
        hud->setOrignSkill();
        hud->updateSkillInfoState();
    }
}

void SkillModel::onSkillStudied(int skillId, int level) {
    // An open skill window hears of a skill it already knew, once the
    // record has changed, so that it shows the new level.
    const bool known = getIsStudiedSkill(skillId) != nullptr;
    if (auto it = userSkills_->find(skillId); it != userSkills_->end()) {
        // The cooldowns stay those of the level the record was made at.
        it->second.level = level;
        refreshHudSlots();
    } else {
        const UserSkill record = makeRecord(skillId, level, 0);
        // Only indexes 1 to 4 open the window for a new skill; index 5 or no index is filed
        // without it.
        if (record.skillIndex && *record.skillIndex >= 1 && *record.skillIndex <= 4) {
            SkillOpenWin::openBySkill(*record.skillIndex);
        }
        study(record);
    }
    if (!known) return;
    if (auto win = SkillWin::findOpen()) win->showTigs(skillId);
}

void SkillModel::onSlotAssigned(native::NetPacket& packet) {
    const int count = packet.readByte();
    std::vector<std::pair<int, int>> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int skillId = packet.readShort();
        const int slot = packet.readInt();
        entries.emplace_back(skillId, slot);
    }
    if (entries.empty()) Log::logWarn("SkillModel: the skill slots were not assigned");
    for (const auto& [skillId, slot] : entries) {
        // The slot is kept twice, in the studied record and in equipedSkills, and both are set
        // from the same pair so that they agree. A skill not yet studied gets the second entry
        // only.
        if (auto it = userSkills_->find(skillId); it != userSkills_->end()) {
            it->second.slotPos = slot == -1 ? std::nullopt : std::optional<int>(slot);
        }
        equipSkillToSlot(skillId, slot);
    }
    if (auto win = SkillWin::findOpen()) {
        win->updateSkillListItems();
        win->udpateSkillKeySetting();
    }
}

void SkillModel::onServerHit(native::NetPacket& packet) {
    const std::int64_t hurtHandle = packet.readInt64();
    const std::int64_t attackerHandle = packet.readInt64();
    const int skillId = packet.readWord();
    const int time = packet.readWord();
    const int attackCount = packet.readWord();
    const int critCount = packet.readWord();
    // These last four fields are not used, but reading them takes the message to its end before
    // the hit is applied.
    packet.readByte();  // success
    packet.readByte();  // direction
    packet.readInt();   // x
    packet.readInt();   // y
    auto& registry = EntityManager::instance();
    auto hurt = std::dynamic_pointer_cast<Actor>(registry.get_entity(hurtHandle));
    auto attacker = registry.get_entity(attackerHandle);
    if (!hurt || !attacker) return;
    hurt->serverHurt(attacker, skillId, time, attackCount, critCount);
}

void SkillModel::onSkillForgotten(int skillId) {
    forgetSkill(skillId);
    // The kind comes from the configuration, not from the tables, so it can still be asked after
    // the record is gone.
    if (SkillConfig::getSkillType(skillId) != SkillConfig::SKILL_TYPE_FABAO) return;
    if (auto hud = MainPanel::find()) hud->forgetFabaoSkill(skillId);
}

void SkillModel::onCastWarning(native::NetPacket& packet) {
    const int skillId = packet.readInt();
    const std::int64_t casterHandle = packet.readInt64();
    const int count = packet.readByte();
    // Range and time are not used, but they stand before the points; leaving out a read would
    // shift every coordinate after it.
    packet.readInt();  // range
    packet.readInt();  // time
    std::vector<std::pair<int, int>> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int x = packet.readInt();
        const int y = packet.readInt();
        points.emplace_back(x, y);
    }
    auto caster = std::dynamic_pointer_cast<Actor>(EntityManager::instance().get_entity(casterHandle));
    const auto& events = SkillConfig::getActionEvent();
    if (auto it = events.find(skillId); it != events.end()) {
        const auto& scene = SceneManager::instance();
        // Each point gets its own set of effects: 3 points and 2 start events of type "effect"
        // create 6. A missing caster does not stop them; it only ends the handler before the
        // spoken name.
        for (const auto& [x, y] : points) {
            const engine::Vec2 at = scene.mapPosToGLPos(static_cast<float>(x), static_cast<float>(y));
            const TargetInfo target{at.x, at.y, 100.0f, std::nullopt};
            for (const SkillEvent& event : it->second.startEvent) {
                if (event.type == "effect") Effect::create(event, caster, target);
            }
        }
    }
    if (!caster) return;
    if (auto name = warningNames().find(skillId); name != warningNames().end()) caster->talk(name->second);
}

void SkillModel::onUniteSkill(native::NetPacket& packet) {
    const int skillId = packet.readWord();
    const std::int32_t endTime = packet.readInt();
    // The model keeps neither value, so without a HUD the message has no effect.
    if (auto hud = MainPanel::find()) hud->flushUniteSkill(skillId, endTime);
}

// ---- casting ----

void SkillModel::requestUseSkill(int skillId, std::int64_t targetHandle, int x, int y, int dir) {
    skillrequest::useSkill(skillId, targetHandle, x, y, dir);
}

void SkillModel::requestUseDisplacementSkill(int skillId, std::int64_t targetHandle, int x, int y, int dir, int moveX,
                                             int moveY) {
    skillrequest::useDisplacementSkill(skillId, targetHandle, x, y, dir, moveX, moveY);
}

void SkillModel::showTipsWin(const std::string& text, const std::optional<std::string>& title_name,
                             std::function<void()> func_1, std::function<void()> func_2,
                             const std::optional<std::string>& btn1_title,
                             const std::optional<std::string>& btn2_title) {
    auto& ui = UIManager::instance();
    // An open tips window is hidden first, so that each call goes through a full show with its own
    // text and callbacks.
    if (ui.find_window(SkillResetTips::kWindowName)) ui.hide_window(SkillResetTips::kWindowName);
    auto win = ui.showWindowAs<SkillResetTips>(SkillResetTips::kWindowName);
    if (win) win->showTipsWin(text, title_name, std::move(func_1), std::move(func_2), btn1_title, btn2_title);
}

// ---- leaving the scene ----

void SkillModel::reset() {
    // New tables are made instead of clearing the old ones, so whoever still holds the old
    // pointers keeps their contents unchanged.
    userSkills_ = std::make_shared<SkillTable>();
    normalAttackSkills_ = std::make_shared<SkillTable>();
}

void SkillModel::fini() {
    session_ = Session{};
}

// ---- transformation ----

std::optional<double> SkillModel::getShenBianSkillCD(int skillId) const {
    // Empty means the skill is not held, which differs from 0.0, a held skill whose cooldown is
    // over.
    auto it = session_.shenBianSkills.find(skillId);
    return it == session_.shenBianSkills.end() ? std::nullopt : std::optional<double>(it->second.cd);
}

std::optional<double> SkillModel::getShenBianSkillMaxCD(int skillId) const {
    auto it = session_.shenBianSkills.find(skillId);
    return it == session_.shenBianSkills.end() ? std::nullopt : std::optional<double>(it->second.maxCD);
}

std::optional<int> SkillModel::getCanUseShenBianSkill() const {
    for (const auto& [id, skill] : session_.shenBianSkills) {
        // The comparison is exact: a rest of 0.01 still counts as running. With cooldowns 2.5, 0
        // and 0 in table order, the second skill is returned.
        if (skill.cd == 0.0) return id;
    }
    return std::nullopt;
}

// The flag is stored before the HUD is looked up, so the state is kept even when no HUD exists.
void SkillModel::updateCurAttackEvent(bool transformed) {
    session_.curAttackEvent = transformed;
    if (auto hud = MainPanel::find()) hud->updateCurAttackEvent(transformed);
}
