#include "gamecore/systems/fabao/model/FabaoModel.h"

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/fabao/config/FabaoConfig.h"
#include "gamecore/systems/fabao/view/FabaoDisplayWin.h"
#include "gamecore/systems/main/view/MainPanel.h"

namespace {

constexpr const char* kOwner = "FabaoModel:";

}  // namespace

const FabaoModel::FabaoInfo* FabaoModel::recordAt(int position) const {
    if (!held_.infos || position < 1 || position > static_cast<int>(held_.infos->size())) return nullptr;
    return &(*held_.infos)[static_cast<std::size_t>(position - 1)];
}

std::optional<int> FabaoModel::replaceRecord(const FabaoInfo& record) {
    if (!held_.infos) return std::nullopt;
    std::optional<int> position;
    for (std::size_t i = 0; i < held_.infos->size(); ++i) {
        if ((*held_.infos)[i].index == record.index) {
            (*held_.infos)[i] = record;
            position = static_cast<int>(i) + 1;
            break;
        }
    }
    if (!held_.keyInfos) held_.keyInfos.emplace();
    (*held_.keyInfos)[record.index] = record;
    return position;
}

void FabaoModel::setFazhenList(std::vector<FazhenSlot> slots) {
    std::map<int, FazhenSlot> keyed;
    std::vector<FazhenData> data;
    for (const auto& s : slots) {
        keyed[s.index] = s;
        if (s.index == 0 || !held_.keyInfos) continue;
        if (auto it = held_.keyInfos->find(s.index); it != held_.keyInfos->end()) data.push_back(it->second);
    }
    held_.keyFazhen = std::move(keyed);
    setFazhen(std::move(slots), std::move(data));
}

void FabaoModel::setFazhen(std::vector<FazhenSlot> slots, std::vector<FazhenData> data) {
    held_.fazhen = std::move(slots);
    held_.fazhenData = std::move(data);
    if (auto hud = MainPanel::find()) hud->updateFabaoSkill(held_.fazhenData);
}

void FabaoModel::setBattleFabaoIndex(int index) {
    held_.battleIndex = index;
    if (!held_.infos) return;
    held_.battleRecord.reset();
    held_.battleQuality.reset();
    for (const auto& r : *held_.infos) {
        if (r.index != index) continue;
        const auto quality = r.id == 0 ? std::nullopt : FabaoConfig::getQualityById(r.id);
        if (quality) {
            held_.battleRecord = r;
            held_.battleQuality = quality;
        }
        break;
    }
    if (auto hero = EntityManager::instance().get_player_avatar()) hero->updateFabaoQuality();
}

void FabaoModel::openByTag(int /*tag*/) { UIManager::instance().showWindow(kWindowName); }

namespace {

// The record of the treasure in slot 1 when it is activated.
const FabaoModel::FabaoInfo* firstSlotRecord(const FabaoModel& model) {
    const auto& slots = model.getFazhenList();
    if (slots.empty() || slots.front().index == 0) return nullptr;
    const auto* record = model.recordAt(slots.front().index);
    if (!record || record->id == 0) return nullptr;
    return record;
}

}  // namespace

std::optional<int> FabaoModel::getMajorSkillId() const {
    const auto* record = firstSlotRecord(*this);
    if (!record) return std::nullopt;
    const auto skills = FabaoConfig::getSkillConfig(record->id);
    if (skills.empty()) return std::nullopt;
    return skills.front().skillId;
}

std::optional<int> FabaoModel::getMajorSkillIcon() const {
    const auto* record = firstSlotRecord(*this);
    if (!record) return std::nullopt;
    const auto skills = FabaoConfig::getSkillConfig(record->id);
    if (skills.empty()) return std::nullopt;
    return SkillConfig::getSkillIconId(skills.front().skillId, skills.front().skillLevel);
}

std::optional<bool> FabaoModel::isNeedNotice(const FabaoInfo& record) {
    const auto stars = FabaoConfig::getStarConf(record.id);
    if (!stars) {
        Log::logError(kOwner, kNoStarTable, record.id);
        return std::nullopt;
    }
    const auto* current = FabaoConfig::findStarRow(record.id, record.starNum, record.stageNum);
    if (!current) return false;
    const auto& last = stars->back();
    if (last.starNum == record.starNum && last.stage == record.stageNum) return false;
    return ItemModel::instance().getItemCountById(current->itemId) >= current->itemCount;
}

bool FabaoModel::isAcitveNeedNotice(const ActiveRecord& r) {
    if (r.canActiveLow == 1 && r.ifActiveLow == 0) return true;
    if (r.canActiveLow != 0 || r.ifActiveLow != 0) return false;
    if (FabaoConfig::getGainConfById(r.index) != FABAO_GAIN_WAY_ITEM) return false;
    const auto value = FabaoConfig::getGainItemValueById(r.index);
    return value && ItemModel::instance().getItemCountById(value->first) >= 1;
}

void FabaoModel::openFabaoDisplay(int fabaoId) { FabaoDisplayWin::createByData(fabaoId); }
