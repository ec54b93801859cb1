// The HUD's frame: construction in its fixed order, the field and dungeon
// layouts, the task-panel slide, the new-player layout, the guide lookups
// and what destruction releases. The hero panel is MainPanelHero.cpp.
#include "gamecore/systems/main/view/MainPanel.h"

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

constexpr const char* kWebviewWindow = "webviewWin";
}  // namespace

MainPanel::MainPanel(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      hero_(std::make_unique<HudHeroPanel>(*this)),
      device_(std::make_unique<HudDeviceState>(*this)),
      skills_(std::make_unique<HudSkillButtons>(*this)),
      fight_(std::make_unique<HudFightModes>(*this)),
      treasure_(std::make_unique<HudTreasureButtons>(*this)),
      transform_(std::make_unique<HudTransformButtons>(*this)),
      menus_(std::make_unique<HudRightTopMenus>(*this)),
      sysOpen_(std::make_unique<HudSysOpen>(*this)),
      potion_(std::make_unique<HudRestorePotion>(*this)),
      map_(std::make_unique<HudMapCorner>(*this)),
      chat_(std::make_unique<HudChatStrip>(*this)),
      task_(std::make_unique<HudTaskPanel>(*this)),
      bosses_(std::make_unique<HudBossPanels>(*this)),
      showingSystemTipEffect(sysOpen_->showingSystemTipEffect),
      _taskminiwin(task_->_taskminiwin),
      bossStatisticsPanel(task_->bossStatisticsPanel),
      targetPanel(bosses_->targetPanel),
      showingBossPanel(bosses_->showingBossPanel),
      fyysAwardList(bosses_->fyysAwardList),
      btnNormalAttack(skills_->btnNormalAttack),
      jumpBtn(skills_->jumpBtn),
      changeBtn(skills_->changeBtn),
      rideBtn(skills_->rideBtn),
      manualFightBtn(fight_->manualFightBtn),
      autoFightBtn(fight_->autoFightBtn),
      changeGodBtn(transform_->changeGodBtn),
      uniteSkillBtn(transform_->uniteSkillBtn),
      skillPosTable(skills_->skillPosTable),
      slotSkillTables(skills_->slotSkillTables),
      btnFabaoSkills(treasure_->btnFabaoSkills),
      slotJumpSkill(skills_->slotJumpSkill),
      changeGodSkillSlot(transform_->changeGodSkillSlot),
      autoFightEffect(fight_->autoFightEffect),
      fabaoSkillPanel(treasure_->fabaoSkillPanel),
      BianShen_bg(transform_->BianShen_bg),
      angerBar(treasure_->angerBar),
      angerEffectCsb(treasure_->angerEffectCsb),
      uniteSkillId(transform_->uniteSkillId) {
    // 1-2: the frame fields start as declared; the regions come from the layout.
    initFrameWidgets();
    // 3: the two fight-mode buttons.
    fight_->initFightButtons();
    // 4: the chat strip, the activity and mail models, the experience bar.
    chat_->initChatList();
    activitymodel::instance()._init();
    MailModel::instance()._init();
    hero_->initExpBar();
    menus_->initRightMenuPanel();  // 5
    skills_->initJoytickPanel();   // 6
    hero_->initLeftTopPanel();     // 7
    // 8: the quest list, the tab strip of the team page and the statistics
    // panel the task area slides for.
    task_->initTaskPanel();
    notifyTeamPoint = seekWidgetByName("notifyPoint");
    initTabStrip({requiredWidget<engine::Widget>("taskTab"), requiredWidget<engine::Widget>("teamTab")},
                 regions_.contentPanel);
    task_->makeStatisticsPanel();
    task_->initCollectPanel();  // 9
    map_->initMapPanel();       // 10
    // 11: the skill buttons, then the treasure, change-god and unite buttons.
    skills_->initSkillPanel();
    treasure_->initFabaoControls();
    transform_->init();
    hero_->initPkModePanel();        // 12
    hero_->initMoneyPanel();         // 13
    device_->initPhoneStatePanel();  // 14
    bosses_->initBossPanel();        // 15
    bosses_->initStatisticsPanel();  // 16
    sysOpen_->initSysOpenPanel();    // 17
    device_->initYouMeTalkPanel();   // 18
    requestStartData();              // 19
    sysOpen_->initVipCards();        // 20
    potion_->initRestoreDan();       // 21
    // 22: the announcement gives way to the HUD.
    if (UIManager::instance().find_window(kWebviewWindow)) UIManager::instance().hideWindow(kWebviewWindow);
    startRefresh();  // 23
}

MainPanel::~MainPanel() = default;

void MainPanel::registerWindow() {
    UIManager::instance().registerWindow<MainPanel>(kWindowName, kLayoutPath, WINDOW_TYPE::MAIN);
}

std::shared_ptr<MainPanel> MainPanel::find() {
    return std::dynamic_pointer_cast<MainPanel>(UIManager::instance().find_window(kWindowName));
}

void MainPanel::open() {
    auto& ui = UIManager::instance();
    if (!ui.isRegistered(kWindowName)) registerWindow();
    ui.showWindow(kWindowName);
}

void MainPanel::close() {
    UIManager::instance().hide_window(kWindowName);
}

Joystick* MainPanel::findJoystick() {
    auto hud = find();
    return hud ? hud->joystick : nullptr;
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

void MainPanel::requestStartData() {
    TeamFbModel::instance().requestPlayerLeftCount();
    DragonSoulModel::instance().requestDragonSoulData();
}

void MainPanel::startRefresh() {
    // The hero's data is not complete when the HUD is built: the buttons that
    // depend on it refresh half a second later.
    if (refresh_) refresh_->cancel();
    refresh_ = &createCallback();
    refresh_->start(kRefreshDelay, [this](float) { updateShenBianBtn(); });
}

// ---- destruction ----

void MainPanel::destroy() {
    // In order: the mini map (1), the skill, jump, treasure and restore-pill
    // slots (2), the auto-fight banner (3), the transformation slots (4), the
    // pending refresh (5), the right-top list (6), the boss bar (7), the
    // award slots (8), the team rows (9) and the unite skill (10). The combat
    // corner releases its slots, the banner, the treasure holds and the unite
    // skill itself (destroySkillPanel); the list, the bar and the award slots
    // are held by their regions, which release them with their own state.
    MiniMap::destroy();
    skills_->destroy();
    treasure_->destroy();
    fight_->destroy();
    transform_->destroy();
    if (refresh_) refresh_->cancel();
    bosses_->destroy();
    menus_->destroy();
    memberPanelTable.clear();
    fight_->releaseButtonEffect();
    GUIWindow::destroy();
}

// ---- layouts ----

void MainPanel::setVisible(std::string_view widgetName, bool visible) const {
    if (auto widget = seekWidgetByName(widgetName)) widget->setVisible(visible);
}

void MainPanel::showSkillPanel() {
    auto hud = find();
    if (!hud) return;
    UIManager::instance().showWindow(kBattleInfoWindow);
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
    userHead->setTouchEnabled(true);
    manualFight();
    setVisible("FBStatisticsNode", false);
    updateSnowmanBossPanel(false);
    ++record_.resets;
}

void MainPanel::showOrHideUserWin(bool flag) {
    regions_.pkModelPanel->setVisible(flag);
    regions_.userPanel->setVisible(flag);
    regions_.rightMapPanel->setVisible(flag);
    device_->setShown(flag);
}

void MainPanel::hideNewPlayerIcon(bool visible) {
    showRightTopMenus(visible);
    for (const char* name : {"vip", "ymlsBtn", "restoreDanPanel", "BtnChange", "manualFightBtn", "Panel_sysopen"}) {
        setVisible(name, visible);
    }
    sysOpenFinish = !visible;
}

// ---- the new-player guide ----

std::optional<MainPanel::GuideTarget> MainPanel::find_component(int id) const {
    const auto parentOrigin = [](const engine::WidgetPtr& widget, engine::Vec2 by) {
        auto* parent = widget->getParent();
        const engine::Vec2 origin = parent ? parent->convertToWorldSpace({0.0f, 0.0f}) : engine::Vec2{};
        return engine::Vec2{origin.x + by.x, origin.y + by.y};
    };
    if (id > kMenuButtonBase && id <= kMenuButtonBase + kFirstRowSize) {
        auto button = menus_->firstRowButton(id - kMenuButtonBase);
        if (!button) return std::nullopt;
        return GuideTarget{button, regions_.rightTopMenuPanel->convertToWorldSpace(button->getPosition())};
    }
    switch (id) {
        case kSkillAngerBtn:
        case kSkillAngerBtn2: {
            auto button = seekWidgetByName("Button_fabao1");
            if (!button) return std::nullopt;
            const engine::Vec2 at = button->getPosition();
            return GuideTarget{button, {at.x - 40.0f, at.y + 40.0f}};
        }
        case kAutoFightBtn:
            return GuideTarget{manualFightBtn, regions_.skillPanel->convertToWorldSpace(manualFightBtn->getPosition())};
        case kYmlsBtn: {
            auto button = seekWidgetByName("ymlsBtn");
            if (!button) return std::nullopt;
            return GuideTarget{button, parentOrigin(button, {45.0f, 50.0f})};
        }
        case kMailBtn: {
            auto button = ChatModel::instance().mail_Btn();
            if (!button) return std::nullopt;
            return GuideTarget{button, parentOrigin(button, {35.0f, 100.0f})};
        }
        case kReturnBtn: {
            auto info = UIManager::instance().find_window(kBattleInfoWindow);
            auto exit = info ? info->seekWidgetByName("exitBtn") : nullptr;
            if (!exit) return std::nullopt;
            const engine::Vec2 at = exit->getPosition();
            auto* parent = exit->getParent();
            const engine::Vec2 moved{at.x, at.y - 35.0f};
            return GuideTarget{exit, parent ? parent->convertToWorldSpace(moved) : moved};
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
    hud->menus_->fillShown(out);
    hud->sysOpen_->fillShown(out);
    hud->skills_->fillShown(out);
    hud->map_->fillShown(out);
    hud->device_->fillShown(out);
    out.userPanel = hud->regions_.userPanel->isVisible();
    hud->fight_->fillShown(out);
    hud->hero_->fillShown(out);
    hud->task_->fillShown(out);
    hud->bosses_->fillShown(out);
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
