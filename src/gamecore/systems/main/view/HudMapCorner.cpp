// The map corner: the map button and name, the mini map and the demon-hunt
// button, with the frame's forwarders to them.
#include "gamecore/systems/main/view/HudMapCorner.h"

#include <fmt/format.h>

#include <string>

#include "common/helpers/EngineUIHelper.h"
#include "engine/animation/DragonBoneHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/scene/SceneConfig.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/MainModel.h"
#include "gamecore/systems/main/view/HudShown.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/MiniMap.h"
#include "gamecore/systems/map/view/MapWin.h"
#include "common/ui/UIManager.h"
#include "outside/YaoShouLieShaWin.h"
#include "outside/yaoshoulieshamodel.h"

namespace {

// The map name above its siblings, and where the demon-hunt button stands.
constexpr int kMapNameZ = 5;
constexpr engine::Vec2 kKillBossPos{47.0f, 47.0f};
// The demon-hunt button while its feature is closed: its figure drawn at half
// its brightness (the container draws nothing of its own, so its brightness
// flag alone shows nothing); the caption keeps its colour, to be read.
constexpr engine::Color3B kClosedTint{128, 128, 128};

void openMapWindow(engine::Widget*) {
    MapWin::open();
}

// The demon-suppression tower's first floor. The hunt lies outside the
// client: its window is the stand-in that tells the player so.
void askSuppressionTower() {
    auto win = std::dynamic_pointer_cast<YaoShouLieShaWin>(
        UIManager::instance().showWindow(YaoShouLieShaWin::kWindowName));
    if (win) win->enterWin(false, 1);
    yaoshoulieshamodel::instance().requestgetZhenmoData(1);
}

// The sealing altar's first floor, told to the guide, with the usage milestone.
void askSealingAltar() {
    yaoshoulieshamodel::instance().requestFengMoData(1);
    Instruction::instance().handleUIComponentClick(instruct_index::YMLS);
}

}  // namespace

void HudMapCorner::initMapPanel() {
    miniMapPanel_ = hud_.requiredWidget<engine::Widget>("Panel_bg");
    auto mapButton = hud_.requiredWidget<engine::Widget>("Button_1");
    auto nameButton = hud_.requiredWidget<engine::Widget>("btnMapName");
    regions().mapName->setLocalZOrder(kMapNameZ);
    mapButton->addClickEventListener(openMapWindow);
    nameButton->addClickEventListener(openMapWindow);
    const engine::Vec2 at = nameButton->getPosition();
    engineUIHelper::addAreaToWidget(regions().rightMapPanel.get(), nameButton.get(), openMapWindow, 0,
                                    at.x - nameButton->getContentSize().width / 2.0f, at.y - 30.0f);
    MiniMap::init(miniMapPanel_.get(), mapButton.get());

    bossBg_ = hud_.requiredWidget<engine::Widget>("Image_boss_bg");
    killBossBtn_ = MainModel::instance().createKillBossBtn(
        bossBg_.get(), "降妖伏魔", [](engine::Widget*) { MainPanel::onKillBossClick(); }, MainPanel::kKillBossName);
    killBossBtn_->setPosition(kKillBossPos.x, kKillBossPos.y);
}

void HudMapCorner::updateMapLayout() {
    const bool dungeon = SceneManager::instance().isFuben();
    if (!dungeon) {
        const bool open = GameSysModel::instance().isSysEnabled(SystemIDS::siZhenmota);
        killBossBtn_->setBright(open);
        for (const auto& part : killBossBtn_->getChildren()) {
            if (dynamic_cast<engine::DragonBoneNode*>(part.get())) part->setColor(open ? engine::Color3B::WHITE : kClosedTint);
        }
        auto& hunt = yaoshoulieshamodel::instance();
        if (open && hunt.ZhenyaoTime) hunt.updateZhenyaoState(*hunt.ZhenyaoTime);
    }
    bossBg_->setVisible(!dungeon);
    miniMapPanel_->setVisible(dungeon);
}

void HudMapCorner::setMapName(std::string_view name) {
    regions().mapName->setString(std::string(name));
}

void HudMapCorner::showSceneName() {
    const auto& scenes = SceneManager::instance();
    const int scene = scenes.get_cur_scene();
    if (scene == 0) return;
    const int fuben = scenes.get_cur_fuben();
    const auto name = fuben != 0 ? SceneConfig::getFuBenName(fuben) : SceneConfig::getSceneName(scene);
    if (name) setMapName(*name);
    updateMapLayout();
}

void HudMapCorner::fillShown(HudShown& out) const {
    out.miniMapPanel = miniMapPanel_->isVisible();
    out.mapName = regions().mapName->getString();
}

// ---- the frame's operations of the map corner ----

void MainPanel::onKillBossClick() {
    auto& sys = GameSysModel::instance();
    auto& guide = Instruction::instance();
    if (sys.isSysEnabled(SystemIDS::siZhenmota)) {
        if (guide.isYMLSInstruction()) {
            askSealingAltar();
        } else {
            askSuppressionTower();
        }
    } else if (guide.isYMLSInstruction()) {
        askSealingAltar();
    } else {
        ChatModel::instance().showText(
            fmt::format("{}级开启降妖伏魔", sys.getSysOpenLevel(SystemIDS::siZhenmota).value_or(0)));
        return;
    }
    LoginModel::instance().savePlayerActionsDot("03", "00");
}

void MainPanel::updateMapLayout() {
    if (auto hud = find()) hud->parts_.map->updateMapLayout();
}

void MainPanel::setMapName(std::string_view name) {
    if (auto hud = find()) hud->parts_.map->setMapName(name);
}
