// The HUD's frame: construction in its fixed order, the field and dungeon
// layouts, the new-player layout, the guide's lookups, what destruction
// releases and what the HUD shows. The parts live in the Hud*.cpp files,
// each with the frame's forwarders to it; the team page is MainPanelTeam.cpp.
#include "common/ui/WindowNames.h"
#include "gamecore/systems/main/view/MainPanel.h"

#include "common/helpers/EngineUIHelper.h"

#include <cmath>
#include <utility>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/ai/heroAI/HeroAutoFightAI.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/activityex/model/ActivityExModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/baguamijing/model/baguamijingmodel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/model/MailModel.h"
#include "gamecore/systems/dragonSoul/model/DragonSoulModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalHuGuoChuMoModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "gamecore/systems/main/view/BossStatisticsPanel.h"
#include "gamecore/systems/main/view/HudBossPanels.h"
#include "gamecore/systems/main/view/HudChatStrip.h"
#include "gamecore/systems/main/view/HudDeviceState.h"
#include "gamecore/systems/main/view/HudFightModes.h"
#include "gamecore/systems/main/view/HudHeroPanel.h"
#include "gamecore/systems/main/view/HudMapCorner.h"
#include "gamecore/systems/main/view/HudRestorePotion.h"
#include "gamecore/systems/main/view/HudRightTopMenus.h"
#include "gamecore/systems/main/view/HudSkillButtons.h"
#include "gamecore/systems/main/view/HudSysOpen.h"
#include "gamecore/systems/main/view/HudTaskPanel.h"
#include "gamecore/systems/main/view/HudTransformButtons.h"
#include "gamecore/systems/main/view/HudTreasureButtons.h"
#include "gamecore/systems/main/view/MiniMap.h"
#include "outside/BossHPBar.h"
#include "outside/TeamFbModel.h"

namespace {

// The pending refresh after construction.
constexpr float kRefreshDelay = 0.5f;

}  // namespace

namespace {

// The HUD's layout is made at the design size: spread over the window before
// the parts read their widgets' places.
engine::NodePtr spreadOverTheWindow(engine::NodePtr root) {
    if (root) engineUIHelper::spreadToWindow(*root);
    return root;
}

}  // namespace

MainPanel::MainPanel(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(spreadOverTheWindow(std::move(root)), type, std::move(timeline), std::move(frame), std::move(param)),
      parts_{.hero = std::make_unique<HudHeroPanel>(*this),
             .device = std::make_unique<HudDeviceState>(*this),
             .chat = std::make_unique<HudChatStrip>(*this),
             .menus = std::make_unique<HudRightTopMenus>(*this),
             .sysOpen = std::make_unique<HudSysOpen>(*this),
             .potion = std::make_unique<HudRestorePotion>(*this),
             .map = std::make_unique<HudMapCorner>(*this),
             .task = std::make_unique<HudTaskPanel>(*this),
             .bosses = std::make_unique<HudBossPanels>(*this),
             .skills = std::make_unique<HudSkillButtons>(*this),
             .fight = std::make_unique<HudFightModes>(*this),
             .treasure = std::make_unique<HudTreasureButtons>(*this),
             .transform = std::make_unique<HudTransformButtons>(*this)} {
    // 1-2: the frame fields start as declared; the regions come from the layout.
    initFrameWidgets();
    // 3: the two fight-mode buttons.
    parts_.fight->initFightButtons();
    // 4: the chat strip, the activity and mail models, the experience bar.
    parts_.chat->initChatList();
    activitymodel::instance()._init();
    MailModel::instance()._init();
    parts_.hero->initExpBar();
    parts_.menus->initRightMenuPanel();  // 5
    parts_.skills->initJoytickPanel();   // 6
    parts_.hero->initLeftTopPanel();     // 7
    // 8: the quest list, the tab strip of the team page and the statistics
    // panel the task area slides for.
    parts_.task->initTaskPanel();
    notifyTeamPoint_ = seekWidgetByName("notifyPoint");
    initTabStrip({requiredWidget<engine::Widget>("taskTab"), requiredWidget<engine::Widget>("teamTab")},
                 regions_.contentPanel);
    parts_.task->makeStatisticsPanel();
    parts_.task->initCollectPanel();  // 9
    parts_.map->initMapPanel();       // 10
    // 11: the skill buttons, then the treasure, change-god and unite buttons.
    parts_.skills->initSkillPanel();
    parts_.treasure->initFabaoControls();
    parts_.transform->init();
    parts_.hero->initPkModePanel();        // 12
    parts_.hero->initMoneyPanel();         // 13
    parts_.device->initPhoneStatePanel();  // 14
    parts_.bosses->initBossPanel();        // 15
    parts_.bosses->initStatisticsPanel();  // 16
    parts_.sysOpen->initSysOpenPanel();    // 17
    parts_.device->initYouMeTalkPanel();   // 18
    // 19: the data the HUD asks for at its start.
    TeamFbModel::instance().requestPlayerLeftCount();
    DragonSoulModel::instance().requestDragonSoulData();
    parts_.sysOpen->initVipCards();   // 20
    parts_.potion->initRestoreDan();  // 21
    // 22: the announcement gives way to the HUD.
    if (UIManager::instance().find_window(winnames::webviewWin)) UIManager::instance().hideWindow(winnames::webviewWin);
    // 23: the hero's data is not complete when the HUD is built: the buttons
    // that depend on it refresh half a second later.
    refresh_ = &createCallback();
    refresh_->start(kRefreshDelay, [this](float) { updateShenBianBtn(); });
    // 24: a HUD built while the hero is in the world (the first one was
    // closed) shows what the hero and the scene are now: their changes came
    // before it. The first HUD of a stay finds no hero yet.
    parts_.hero->showHero();
    parts_.skills->showHeroSkills();
    parts_.device->updateSystemTime();
    parts_.map->showSceneName();
}

MainPanel::~MainPanel() = default;

std::shared_ptr<MainPanel> MainPanel::find() {
    return std::dynamic_pointer_cast<MainPanel>(UIManager::instance().find_window(kWindowName));
}

void MainPanel::open() {
    UIManager::instance().showWindow(kWindowName);
}

void MainPanel::close() {
    UIManager::instance().hide_window(kWindowName);
}

Joystick* MainPanel::findJoystick() {
    auto hud = find();
    return hud ? hud->parts_.skills->joystick() : nullptr;
}

// ---- construction ----

void MainPanel::initFrameWidgets() {
    regions_.userPanel = requiredWidget<engine::Widget>("UserPanel");
    regions_.taskPanel = requiredWidget<engine::Widget>("taskPanel");
    regions_.collectPanel = requiredWidget<engine::Widget>("collectPanel");
    regions_.rightMapPanel = requiredWidget<engine::Widget>("rightMapPanel");
    regions_.rightTopMenuPanel = requiredWidget<engine::Widget>("rightTopMenuPanel");
    regions_.skillPanel = requiredWidget<engine::Widget>("SkillPanel");
    regions_.leftBottomPanel = requiredWidget<engine::Widget>("LeftBottomPanel");
    regions_.mapName = requiredWidget<engine::Text>("mapName");
    regions_.pkModelPanel = requiredWidget<engine::Widget>("PKModelPanel");
    regions_.batteryBg = requiredWidget<engine::Widget>("Image_battery_bg");
    regions_.baguaPanel = requiredWidget<engine::Widget>("baguaPanel");
    regions_.bossBuffPanel = requiredWidget<engine::Widget>("Panel_boss_buff");
    regions_.bossBuffPanel->setVisible(false);
    for (const char* name : {"Image_4", "Image_4_0"})
        requiredWidget<engine::ImageView>(name)->ignoreContentAdaptWithSize(true);
    regions_.restoreDanPanel = requiredWidget<engine::Widget>("restoreDanPanel");
    regions_.contentPanel = requiredWidget<engine::Widget>("contentPanel");
    regions_.showArrowBtn = requiredWidget<engine::Widget>("showArrowBtn");
    regions_.sysOpenPanel = seekWidgetByName("Panel_sysopen");
}

// ---- destruction ----

void MainPanel::destroy() {
    // In order: the mini map; the slots and sweeps of the skill buttons, the
    // treasure buttons (with their holds) and the restore potion; the
    // auto-fight banner; the change-god slot and the unite skill; the pending
    // refresh; the task area's backdrop fitting; the boss bar and the award
    // slots; the right-top list and its red-dot bindings; the team rows; the
    // auto-fight button's effect.
    MiniMap::destroy();
    parts_.skills->destroy();
    parts_.treasure->destroy();
    parts_.potion->destroy();
    parts_.fight->destroy();
    parts_.transform->destroy();
    if (refresh_) refresh_->cancel();
    parts_.task->destroy();
    parts_.bosses->destroy();
    parts_.menus->destroy();
    memberPanelTable.clear();
    parts_.fight->releaseButtonEffect();
    GUIWindow::destroy();
}

// ---- layouts ----

void MainPanel::setVisible(std::string_view widgetName, bool visible) const {
    if (auto widget = seekWidgetByName(widgetName)) widget->setVisible(visible);
}

void MainPanel::showSkillPanel() {
    auto hud = find();
    if (!hud) return;
    // Entering a dungeon: the panel shows with the scene, not over the loading screen.
    UIManager::instance().showWindow(BattleInfoNode::kWindowName);
    hud->showSkill();
}

void MainPanel::showSkill() {
    GetXianqipuBtn()->setVisible(false);
    regions_.contentPanel->setVisible(false);
    regions_.rightTopMenuPanel->setVisible(false);
    regions_.taskPanel->setVisible(false);
    if (regions_.sysOpenPanel) regions_.sysOpenPanel->setVisible(false);
    if (isCompleteCollect == 0) regions_.collectPanel->setVisible(false);
}

void MainPanel::resetSomeThing() {
    regions_.contentPanel->setVisible(true);
    regions_.rightTopMenuPanel->setVisible(true);
    regions_.taskPanel->setVisible(true);
    showRightTopMenus(true);
    if (regions_.sysOpenPanel && sysOpenFinish != true) regions_.sysOpenPanel->setVisible(true);
    GetXianqipuBtn()->setVisible(true);
    if (isCompleteCollect == 0) {
        regions_.collectPanel->setVisible(true);
        GetXianqipuBtn()->setVisible(false);
    }
    parts_.hero->headButton()->setTouchEnabled(true);
    parts_.fight->manualFight();
    setVisible("FBStatisticsNode", false);
    updateSnowmanBossPanel(false);
}

void MainPanel::showOrHideUserWin(bool flag) {
    regions_.pkModelPanel->setVisible(flag);
    regions_.userPanel->setVisible(flag);
    regions_.rightMapPanel->setVisible(flag);
    parts_.device->setShown(flag);
}

void MainPanel::hideNewPlayerIcon(bool visible) {
    showRightTopMenus(visible);
    for (const char* name : {"vip", kKillBossName, "restoreDanPanel", "BtnChange", "manualFightBtn", "Panel_sysopen"}) {
        setVisible(name, visible);
    }
    sysOpenFinish = !visible;
}

// ---- the new-player guide ----

std::optional<GuideComponent> MainPanel::find_component(int id) const {
    const auto parentOrigin = [](const engine::WidgetPtr& widget, engine::Vec2 by) {
        auto* parent = widget->getParent();
        const engine::Vec2 origin = parent ? parent->convertToWorldSpace({0.0f, 0.0f}) : engine::Vec2{};
        return engine::Vec2{origin.x + by.x, origin.y + by.y};
    };
    if (id > kMenuButtonBase && id <= kMenuButtonBase + kFirstRowSize) {
        auto button = parts_.menus->firstRowButton(id - kMenuButtonBase);
        if (!button) return std::nullopt;
        return GuideComponent{button, regions_.rightTopMenuPanel->convertToWorldSpace(button->getPosition())};
    }
    switch (id) {
        case kSkillAngerBtn:
        case kSkillAngerBtn2: {
            auto button = seekWidgetByName("Button_fabao1");
            if (!button) return std::nullopt;
            const engine::Vec2 at = button->getPosition();
            return GuideComponent{button, {at.x - 40.0f, at.y + 40.0f}};
        }
        case kAutoFightBtn: {
            const auto& button = parts_.fight->manualFightButton();
            return GuideComponent{button, regions_.skillPanel->convertToWorldSpace(button->getPosition())};
        }
        case kYmlsBtn: {
            // The demon-hunt button of the map corner.
            auto button = seekWidgetByName(kKillBossName);
            if (!button) return std::nullopt;
            return GuideComponent{button, parentOrigin(button, {45.0f, 50.0f})};
        }
        case kMailBtn: {
            auto button = ChatModel::instance().mail_Btn();
            if (!button) return std::nullopt;
            return GuideComponent{button, parentOrigin(button, {35.0f, 100.0f})};
        }
        case kReturnBtn: {
            auto info = UIManager::instance().find_window(winnames::battleInfoNode);
            auto exit = info ? info->seekWidgetByName("exitBtn") : nullptr;
            if (!exit) return std::nullopt;
            const engine::Vec2 at = exit->getPosition();
            auto* parent = exit->getParent();
            const engine::Vec2 moved{at.x, at.y - 35.0f};
            return GuideComponent{exit, parent ? parent->convertToWorldSpace(moved) : moved};
        }
        default:
            return std::nullopt;
    }
}

engine::WidgetPtr MainPanel::getInstructionChild(std::string_view name) const {
    if (name == ChatModel::kMailTipName) return ChatModel::instance().getInstructionChild(name);
    return seekWidgetByName(name);
}

// ---- what the HUD shows ----

MainPanel::Shown MainPanel::shown() {
    auto hud = find();
    if (!hud) return {};
    Shown out = hud->record_;
    hud->parts_.menus->fillShown(out);
    hud->parts_.sysOpen->fillShown(out);
    hud->parts_.skills->fillShown(out);
    hud->parts_.map->fillShown(out);
    hud->parts_.device->fillShown(out);
    out.userPanel = hud->regions_.userPanel->isVisible();
    hud->parts_.fight->fillShown(out);
    hud->parts_.hero->fillShown(out);
    hud->parts_.bosses->fillShown(out);
    return out;
}

// ---- what the frame shares with its parts ----

HudRegions& HudPart::regions() const {
    return hud_.regions_;
}

HudShown& HudPart::record() const {
    return hud_.record_;
}

void HudPart::setVisible(std::string_view widgetName, bool visible) const {
    hud_.setVisible(widgetName, visible);
}
