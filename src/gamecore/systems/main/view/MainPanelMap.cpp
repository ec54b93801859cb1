// The HUD's map corner: the map button and the map name, which open the map
// window; in a dungeon the mini map, in the field the demon-hunt button.
#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/MainModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/MiniMap.h"
#include "gamecore/systems/map/view/MapWin.h"
#include "outside/yaoshoulieshamodel.h"

namespace {

// Shared by three listeners in initMapPanel, for the map button, the name button and the extra
// touch area beside it; the widget argument goes unused, so one function fits them all.
void openMapWindow(engine::Widget*) {
    MapWin::open();
}

// The sealing altar's first floor, told to the guide, with the usage milestone.
void askSealingAltar() {
    yaoshoulieshamodel::instance().requestFengMoData(1);
    Instruction::instance().handleUIComponentClick(instruct_index::YMLS);
}

}  // namespace

// Works on mapName_ and rightMapPanel_, which must be bound before this runs, as both are
// dereferenced without a test.
void MainPanel::initMapPanel() {
    miniMapPanel_ = requiredWidget<engine::Widget>("Panel_bg");
    auto mapButton = requiredWidget<engine::Widget>("Button_1");
    auto nameButton = requiredWidget<engine::Widget>("btnMapName");
    mapName_->setLocalZOrder(kMapNameZ);
    mapButton->addClickEventListener(openMapWindow);
    nameButton->addClickEventListener(openMapWindow);
    // The extra touch area starts at the name button's x less half its width: a button at x 200
    // and 120 wide gives 140, with y taken 30 lower.
    const engine::Vec2 at = nameButton->getPosition();
    engineUIHelper::addAreaToWidget(rightMapPanel_.get(), nameButton.get(), openMapWindow, 0,
                                    at.x - nameButton->getContentSize().width / 2.0f, at.y - 30.0f);
    MiniMap::init(miniMapPanel_.get(), mapButton.get());

    bossBg_ = requiredWidget<engine::Widget>("Image_boss_bg");
    // The click lambda captures nothing, so the button holds no pointer to this HUD.
    killBossBtn_ = MainModel::instance().createKillBossBtn(
        bossBg_.get(), "降妖伏魔", [](engine::Widget*) { onKillBossClick(); }, "killbossBtn");
    killBossBtn_->setPosition(kKillBossPos.x, kKillBossPos.y);
}

// Three outcomes share one tap. With the feature open it requests the hunt data, or the altar data
// while the guide is on its YMLS step; with the feature locked, the guide step still gets its
// altar request.
void MainPanel::onKillBossClick() {
    auto& sys = GameSysModel::instance();
    auto& guide = Instruction::instance();
    auto& hunt = yaoshoulieshamodel::instance();
    if (sys.isSysEnabled(SystemIDS::siZhenmota)) {
        if (guide.isYMLSInstruction()) {
            askSealingAltar();
        } else {
            hunt.requestgetZhenmoData(1);
        }
    } else if (guide.isYMLSInstruction()) {
        askSealingAltar();
    } else {
        // Tells the level at which the feature opens, with 0 standing in where none is known, and
        // returns before the action is recorded below.
        ChatModel::instance().showText(
            fmt::format("{}级开启降妖伏魔", sys.getSysOpenLevel(SystemIDS::siZhenmota).value_or(0)));
        return;
    }
    LoginModel::instance().savePlayerActionsDot("03", "00");
}

// Swaps the two faces of the corner: the hunt button's background and the mini map take opposite
// visibility, so one of them shows at a time.
void MainPanel::updateMapLayout() {
    auto hud = find();
    if (!hud) return;
    const bool dungeon = SceneManager::instance().isFuben();
    if (!dungeon) {
        const bool open = GameSysModel::instance().isSysEnabled(SystemIDS::siZhenmota);
        // Changes the look alone; a tap on the dimmed button is answered by the level text in
        // onKillBossClick.
        hud->killBossBtn_->setBright(open);
        auto& hunt = yaoshoulieshamodel::instance();
        // ZhenyaoTime may be empty, so it is tested before it is dereferenced.
        if (open && hunt.ZhenyaoTime) hunt.updateZhenyaoState(*hunt.ZhenyaoTime);
    }
    hud->bossBg_->setVisible(!dungeon);
    hud->miniMapPanel_->setVisible(dungeon);
}

// With no HUD found the name is dropped, not kept for later.
void MainPanel::setMapName(std::string_view name) {
    if (auto hud = find()) hud->mapName_->setString(std::string(name));
}
