/*
 * Decides which features are open and reacts when that changes. isSysEnabled combines the hero's
 * open words with the level table of sysopenConf, and the table getters pass straight through to
 * that class. When an open word changes, setState compares it with its predecessor and sends each
 * newly opened id through onFeatureOpened to the reveal, the HUD and the tip. The only state kept
 * is the id of the last feature announced by getNextSysTip.
 */
#include "gamecore/systems/main/model/GameSysModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/render/ResourceFiles.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/firsttopup/model/FirstTopUpModel.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/main/config/sysopenConf.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/systemopen/SystemOpenDialog.h"
#include "outside/VipcardModel.h"
#include "outside/xianqipu_model.h"

namespace {

constexpr int kFirstLevelId = 150;

// The display names of the next-feature tip.
const std::map<int, const char*>& systemName() {
    static const std::map<int, const char*> names = {
        {0, "法宝"},  {1, "仙宗"},  {2, "必杀技"}, {3, "离线挂机"}, {4, "竞技场"}, {5, "问鼎仙魔"},
        {6, "坐骑"},  {7, "仙羽"},  {8, "灵宠"},   {9, "神兵"},     {10, "法器"},  {11, "剑气"},
        {12, "影迹"}, {13, "修为"}, {14, "境界"},  {15, "时装"},    {16, "仙轮"},  {17, "排行榜"},
        {18, "社交"}, {19, "市场"}, {38, "飞升"},  {42, "仙侣"},    {203, "神器"},
    };
    return names;
}

// The advancement lines that get the full-screen reveal when they open.
constexpr int kShowDialogSysIds[] = {SystemIDS::siMount,  SystemIDS::siPet,    SystemIDS::siShenbing, SystemIDS::siWing,
                                     SystemIDS::siZunBao, SystemIDS::siZhanQi, SystemIDS::siYingJi};

}  // namespace

bool GameSysModel::isSysEnabled(int sysId) const {
    const auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return false;
    // Ids outside the words are decided by level, and 64 to 149 belong to neither range. A hero
    // whose level is not known counts as level 0.
    if (sysId < 0 || sysId > 63) {
        if (sysId < kFirstLevelId) return false;
        const auto level = sysopenConf::OpenLevel(sysId);
        return level && hero->getLevel().value_or(0) >= *level;
    }
    const auto word = sysId < 32 ? hero->openWords().getSystemOpenL() : hero->openWords().getSystemOpenH();
    // Id 40 reads the high word and tests bit 40 % 32 = 8. A word not yet received makes the
    // result false.
    return word && ((*word >> (sysId % 32)) & 1u);
}

std::optional<int> GameSysModel::getSysOpenLevel(int sysId) const {
    return sysopenConf::OpenLevel(sysId);
}

std::optional<int> GameSysModel::getSysOpenServerDay(int sysId) const {
    return sysopenConf::OpenServerDay(sysId);
}

std::optional<std::string> GameSysModel::getSysNameById(int sysId) const {
    return sysopenConf::sysName(sysId);
}

// Only the feature's own icon is checked for existence; the fallback path is returned unchecked.
std::string GameSysModel::geticonPathBySysId(std::optional<int> sysId) const {
    const auto path = [](int id) { return fmt::format("icon/system_icon/{}.png", id); };
    std::string own = path(sysId.value_or(kFallbackIconId));
    return engine::ResourceFiles::exists(own) ? own : path(kFallbackIconId);
}

// Takes the first match in sequence order. With open levels 30, 80, 50 and hero level 40 the tip
// is the feature at 80, although 50 is nearer.
std::optional<GameSysModel::NextSysTip> GameSysModel::getNextSysTip(int level) {
    for (const auto& entry : sysopenConf::sequence()) {
        if (entry.openLevel <= level) continue;
        currentOpenSysId_ = entry.sysId;
        const auto& names = systemName();
        // The name comes from the built-in map, not from the table's sysName; an id absent from
        // the map still gives a tip, with an empty name.
        const auto name = names.find(entry.sysId);
        return NextSysTip{entry.sysId, entry.openLevel, name == names.end() ? "" : name->second, entry.sysId};
    }
    return std::nullopt;
}

std::optional<int> GameSysModel::needShowSysDialog(int sysId) const {
    if (std::find(std::begin(kShowDialogSysIds), std::end(kShowDialogSysIds), sysId) == std::end(kShowDialogSysIds))
        return std::nullopt;
    return sysId;
}

// Acts on rising bits only. With first = 32, previous 0b0011 and word 0b0110, bit 2 opens id 34,
// bit 1 was set already and bit 0 has fallen. Only ids listed in SystemIDS::kAll are looked at, in
// that list's order.
void GameSysModel::setState(std::uint32_t word, int first, int last, std::optional<std::uint32_t> previous) {
    if (!previous) return;
    for (const int id : SystemIDS::kAll) {
        // The last test keeps the shift below 32, as shifting a 32-bit value further is undefined.
        if (id < first || id > last || id - first >= 32) continue;
        const std::uint32_t bit = std::uint32_t{1} << (id - first);
        if ((word & bit) && !(*previous & bit)) onFeatureOpened(id);
    }
}

// The steps add up rather than exclude each other: siMount gets the reveal, its ride button and
// the tip. An id without a case still reaches the tip at the end.
void GameSysModel::onFeatureOpened(int sysId) const {
    if (const auto reveal = needShowSysDialog(sysId)) SystemOpenDialog::create(*reveal);
    switch (sysId) {
        case SystemIDS::siXianQiPu:
            xianqipu_model::instance().showBtn();
            break;
        case SystemIDS::siFuliHall:
            MainPanel::updateRightMenuPanel(3);
            break;
        case SystemIDS::siKillBoss:
            MainPanel::updateMapLayout();
            break;
        case SystemIDS::siMount:
            MainPanel::showRideBtn(true);
            break;
        default:
            break;
    }
    MainPanel::showSystemTipEffect(sysId);
}

// The parameter is not used: isSysEnabled takes the level from the hero, so the hero must already
// carry the new level when this is called.
void GameSysModel::onLevelChange(int /*level*/) {
    if (isSysEnabled(SystemIDS::siShouchong)) FirstTopUpModel::instance().showBtn();
    if (isSysEnabled(SystemIDS::siVIPCard)) VipcardModel::instance().showBtns();
    LoginModel::instance().YR_levelupDot();
}
