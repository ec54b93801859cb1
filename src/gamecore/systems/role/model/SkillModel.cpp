#include "gamecore/systems/role/model/SkillModel.h"

#include "common/Log.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/SkillOpenWin.h"
#include "gamecore/systems/role/config/SkillConfig.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "common/ui/UIManager.h"
#include "native/net/NetPacket.h"

void SkillModel::registerProtocol() {
    PacketDispatcher::register_protocol_callback(5, 1, [this](const ProtocolArgs& args) { onSkillList(args.pack()); });
    for (int sub : {2, 3}) {
        PacketDispatcher::register_protocol_callback(
            5, sub, [this](const ProtocolArgs& args) { onSkillStudied(args.asInt(0), args.asInt(1)); });
    }
    PacketDispatcher::register_protocol_callback(5, 11,
                                                 [this](const ProtocolArgs& args) { onSkillForgotten(args.asInt(0)); });
    PacketDispatcher::register_protocol_callback(5, 27,
                                                 [this](const ProtocolArgs& args) { onUniteSkill(args.pack()); });
    registerArrivals("SkillModel", 5, {6, 10, 26});
    registerRealmProtocol();
}

ActorSkill SkillModel::makeRecord(int skillId, int level, std::int32_t cdMilliseconds) {
    ActorSkill record;
    record.skillId = skillId;
    record.level = level;
    record.cd = cdMilliseconds > 0 ? cdMilliseconds / 1000.0 : 0.0;
    record.maxCD = SkillConfig::getSkillCDTime(skillId, level) / 1000.0;
    record.skillIndex = SkillConfig::getSkillIndex(skillId);
    return record;
}

void SkillModel::study(const ActorSkill& record) {
    const std::optional<int> kind = SkillConfig::getSkillType(record.skillId);
    if (kind == SkillConfig::SKILL_TYPE_NORMAL) {
        const std::optional<int> combo = SkillConfig::getNormalAttackIndex(record.skillId);
        if (!combo) {
            Log::logWarn("SkillModel: normal attack", record.skillId, "has no combo index; not filed");
            return;
        }
        normalAttackSkills_.insert_or_assign(*combo, record);
    } else if (kind == SkillConfig::SKILL_TYPE_SKILL) {
        userSkills_.insert_or_assign(record.skillId, record);
    } else if (kind == SkillConfig::SKILL_TYPE_SHENBIAN) {
        shenBianSkills_.insert_or_assign(record.skillId, record);
    } else {
        otherSkill_.insert_or_assign(record.skillId, record);
    }
}

const ActorSkill* SkillModel::getSkillBySkillIndex(int index) const {
    for (const auto& [id, record] : userSkills_) {
        if (record.skillIndex == index) return &record;
    }
    return nullptr;
}

void SkillModel::onSkillList(native::NetPacket& packet) {
    const int count = packet.readByte();
    for (int i = 0; i < count; ++i) {
        const int skillId = packet.readWord();
        const int level = packet.readByte();
        const std::int32_t cd = packet.readInt();
        packet.readInt();  // exp: read by nothing
        study(makeRecord(skillId, level, cd));
    }
    // The slots first: the hero starts the sweeps of the cooldowns that run.
    refreshHudSlots();
    if (auto hero = EntityManager::instance().get_player_avatar()) hero->setSkills(userSkills_, normalAttackSkills_);
}

void SkillModel::refreshHudSlots() const {
    if (auto hud = MainPanel::find()) {
        hud->setOrignSkill();
        hud->updateSkillInfoState();
    }
}

void SkillModel::updateCurAttackEvent(bool transformed) {
    curAttackEvent_ = transformed;
    if (auto hud = MainPanel::find()) hud->updateCurAttackEvent(transformed);
}

void SkillModel::onSkillStudied(int skillId, int level) {
    const bool known = userSkills_.count(skillId) || otherSkill_.count(skillId) || shenBianSkills_.count(skillId);
    ActorSkill record = makeRecord(skillId, level, 0);
    // A raise keeps the cooldown that runs.
    for (const auto* held : {&userSkills_, &otherSkill_, &shenBianSkills_}) {
        if (auto it = held->find(skillId); it != held->end()) record.cd = it->second.cd;
    }
    study(record);
    refreshHudSlots();
    if (auto hero = EntityManager::instance().get_player_avatar()) hero->setSkills(userSkills_, normalAttackSkills_);
    const bool active = SkillConfig::getSkillType(skillId) == SkillConfig::SKILL_TYPE_SKILL;
    if (!known && active && record.skillIndex && *record.skillIndex >= 1 && *record.skillIndex <= 4) {
        SkillOpenWin::openBySkill(*record.skillIndex);
    }
}

void SkillModel::onSkillForgotten(int skillId) {
    userSkills_.erase(skillId);
    otherSkill_.erase(skillId);
    shenBianSkills_.erase(skillId);
    if (SkillConfig::getSkillType(skillId) != SkillConfig::SKILL_TYPE_FABAO) return;
    if (auto hud = MainPanel::find()) hud->forgetFabaoSkill(skillId);
}

void SkillModel::onUniteSkill(native::NetPacket& packet) {
    const int skillId = packet.readWord();
    const std::int32_t endTime = packet.readInt();
    if (auto hud = MainPanel::find()) hud->flushUniteSkill(skillId, endTime);
}

void SkillModel::requestUseSkill(int skillId, std::int64_t targetHandle, int x, int y, int dir) {
    PacketDispatcher::send_protocol(5, 2, {skillId, targetHandle, x, y, dir});
}

void SkillModel::requestUseDisplacementSkill(int skillId, std::int64_t targetHandle, int x, int y, int dir, int moveX,
                                             int moveY) {
    PacketDispatcher::send_protocol(5, 25, {skillId, targetHandle, x, y, dir, moveX, moveY});
}

void SkillModel::showTipsWin(const std::string& text, const std::optional<std::string>& title_name,
                             std::function<void()> func_1, std::function<void()> func_2,
                             const std::optional<std::string>& btn1_title,
                             const std::optional<std::string>& btn2_title) {
    auto& ui = UIManager::instance();
    SkillResetTips::registerIfAbsent();
    if (ui.find_window(SkillResetTips::kWindowName)) ui.hide_window(SkillResetTips::kWindowName);
    auto win = ui.showWindowAs<SkillResetTips>(SkillResetTips::kWindowName);
    if (win) win->showTipsWin(text, title_name, std::move(func_1), std::move(func_2), btn1_title, btn2_title);
}
