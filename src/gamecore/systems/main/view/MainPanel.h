// The main HUD: the one window of the window name "mainWin", on screen for
// the whole stay in the world. It hosts the hero panel with money and device
// state (top left and top middle), the chat strip (bottom left), the task
// and team area (left), the map corner and the right-top menus (top right),
// the joystick (bottom left) and the combat corner (bottom right), drawn
// from res/ui/main/mainWin.json.
//
// Life cycle: the scene state opens it once per stay (showWindow); the
// system menu and a boss entrance only hide it (hideWindow, keeping the
// object and all it shows); leaving the scene state destroys it. The HUD
// keeps no game state: the models that own the figures push them in through
// the operations below, also while it is hidden.
//
// Class-level operations look the HUD up by its window name and do nothing
// (and give back nothing) while it is not open. Instance operations run on
// the HUD that find() gives.
//
// Game thread only; tweens and callbacks run on the engine's scheduler.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gamecore/instruction/InstructionHost.h"
#include "common/ui/GUIWindow.h"
#include "engine/base/Types.h"
#include "gamecore/struct/UserSkill.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"
#include "gamecore/systems/main/view/BossStatisticsPanel.h"
#include "gamecore/systems/main/view/HudPart.h"
#include "gamecore/systems/main/view/HudShown.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/main/view/Joystick.h"
#include "gamecore/systems/main/view/TeamTabPage.h"
#include "outside/GroupButton.h"
#include "outside/TaskCollectWin.h"
#include "outside/TaskMiniWin.h"
#include "outside/TeamModel.h"

class BagSlot;
class HudBossPanels;
class HudChatStrip;
class HudDeviceState;
class HudFightModes;
class HudHeroPanel;
class HudMapCorner;
class HudRestorePotion;
class HudRightTopMenus;
class HudSysOpen;
class HudTaskPanel;
class HudSkillButtons;
class HudTransformButtons;
class HudTreasureButtons;
class BossHPBar;
class Callback;
class PlayerAvatar;
class CsbFileEffect;
class SlotSkill;
class Timer;
namespace engine {
class Button;
class ImageView;
class ListView;
class LoadingBar;
class ProgressTimer;
class Text;
class Widget;
}  // namespace engine

class MainPanel : public GUIWindow, public TeamTabPage, public InstructionComponentHost, public InstructionChildHost {
    // The parts, made first: names below that callers read live in them.
    friend class HudPart;
    std::unique_ptr<HudHeroPanel> hero_;
    std::unique_ptr<HudDeviceState> device_;
    std::unique_ptr<HudSkillButtons> skills_;
    std::unique_ptr<HudFightModes> fight_;
    std::unique_ptr<HudTreasureButtons> treasure_;
    std::unique_ptr<HudTransformButtons> transform_;
    std::unique_ptr<HudRightTopMenus> menus_;
    std::unique_ptr<HudSysOpen> sysOpen_;
    std::unique_ptr<HudRestorePotion> potion_;
    std::unique_ptr<HudMapCorner> map_;
    std::unique_ptr<HudChatStrip> chat_;
    std::unique_ptr<HudTaskPanel> task_;
    std::unique_ptr<HudBossPanels> bosses_;

public:
    static constexpr const char* kWindowName = "mainWin";
    static constexpr const char* kLayoutPath = "main/mainWin";
    // The dungeon HUD's battle panel, opened with the dungeon layout.
    static constexpr const char* kBattleInfoWindow = "battleInfoNode";
    static constexpr const char* kMenuWindow = "menuItemWin";

    // The task panel's slide and the fade before the HUD hides itself.
    static constexpr float kTweenSeconds = 0.18f;
    static constexpr float kTaskSlide = 330.0f;
    // The pending refresh after construction.
    static constexpr float kRefreshDelay = 0.5f;
    // The red dot of the head button, in the button's space.
    static constexpr engine::Vec2 kHeadNoticePos{20.0f, 75.0f};

    // The guide's component ids (instruct_comps).
    static constexpr int kMenuButtonBase = 300;
    static constexpr int kSkillAngerBtn = 350;
    static constexpr int kAutoFightBtn = 351;
    static constexpr int kYmlsBtn = 352;
    static constexpr int kMailBtn = 353;
    static constexpr int kReturnBtn = 354;
    static constexpr int kSkillAngerBtn2 = 355;
    // Guides told of HUD clicks.
    static constexpr int kGuideAutoFight = 2;
    static constexpr int kGuideRideUpStep = 5;
    static constexpr int kGuideFaBao = 7;
    static constexpr int kGuideSkillUp = 19;

    MainPanel(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
              std::any param);
    ~MainPanel() override;

    // Registers "mainWin" with the window manager as a main HUD window.
    static void registerWindow();
    // The HUD while it exists (also while hidden), else nothing.
    static std::shared_ptr<MainPanel> find();
    static bool isOpen() { return find() != nullptr; }
    // Opens the HUD (registering its class when nothing is registered under
    // the name) and closes it again; for the tools and the tests.
    static void open();
    static void close();

    // The joystick of the open HUD, or none.
    static Joystick* findJoystick();
    // The head button's tap from elsewhere (the desktop key): the system
    // menu opens, the HUD fades out and hides. Nothing without the HUD.
    static void openSystemMenu();
    static constexpr float kMenuFadeSeconds = kTweenSeconds;

    void destroy() override;
    void active() override {}
    void unActive() override {}

    // ---- frame fields ----
    bool isHideRightTask = false;
    bool isNewPlayer = false;
    int sex = 0;
    int iconId = 0;
    std::optional<bool> sysOpenFinish;
    // The xianqipu collection state (0 while incomplete), once its panel knows it.
    std::optional<int> isCompleteCollect;
    // The head button (the dragon-soul model sets its red dot too).
    std::shared_ptr<engine::Button> userHead;
    // The run's virtual joystick, set up on this HUD's pad.
    Joystick* joystick = nullptr;

    // ---- layout ----
    // Class-level: opens "battleInfoNode" and switches the open HUD to the
    // dungeon layout.
    static void showSkillPanel();
    void showSkill();
    // Back to the field layout.
    void resetSomeThing();
    // Slides the task panel out (true) or in (false); toggles without a flag.
    void showOrHideTask(std::optional<bool> flag = std::nullopt);
    void showOrHideUserWin(bool flag);
    // Leaves (true) or takes (false) the new-player layout.
    void hideNewPlayerIcon(bool visible);

    // ---- the new-player guide ----
    using GuideTarget = GuideComponent;
    std::optional<GuideTarget> find_component(int id) const override;
    engine::WidgetPtr getInstructionChild(std::string_view name) const override;

    // ---- hero panel (HudHeroPanel) and device state (HudDeviceState) ----
    void updateProp(std::string_view prop);
    void updateYuanbao(std::int64_t value);
    void updatebindYuanbao(std::int64_t value);
    void updateHeroBlood(std::optional<std::int64_t> curHp, std::optional<std::int64_t> maxHp);
    void updteFightValue(std::int64_t value);
    void updateExp(std::uint64_t exp, std::uint64_t maxExp);
    void updatePkModel(int pkMode);
    void updateSex(int value);
    void updateHead(int value);
    void noticeUserHead(bool state);
    // The PK buttons 1, 3 and 4 with the tag each carries (mode + 1).
    std::shared_ptr<engine::Button> pkButton(int index) const;
    void setLantencyState(double ms);
    void updateBattery(int percent);
    void updateSystemTime();
    // The signal bar's last hue offset.
    int signalHue() const;
    // The latency level of a delay: 4 up to 100 ms, 3 up to 1000, 2 up to
    // 10000, else 1; and the hue offset of the signal bar for a level.
    static int latencyLevel(double ms);
    static int latencyHue(int level);
    // The clock text of an hour and a minute ("9:05").
    static std::string clockText(int hour, int minute);
    // The head image path of an icon id and a sex; the PK button's image of a mode.
    static std::string headImage(int iconId, int sex);
    static std::string pkImage(int mode);

    // ---- the right-top corner (HudRightTopMenus) ----
    // The first row's positions (the guide's components 301 to 308 are 300 +
    // the position), the rows' heights and the xianqipu button's place, as
    // fractions of "rightTopMenuPanel", and the corner's slide.
    static constexpr int kFirstRowSize = 8;
    static constexpr int kBtnBag = 1, kBtnActivity = 2, kBtnFuli = 3, kBtnMall = 4, kBtnCross = 5, kBtnXianqipu = 6,
                         kBtnKfBoss = 7, kBtnHunBao = 8;
    static constexpr float kFirstRowY = 0.75f, kSecondRowY = 0.4f, kThirdRowY = 0.05f;
    static constexpr engine::Vec2 kXianqipuPos{0.9564f, 0.4333f};
    static constexpr float kMenusSlide = 270.0f;
    using RowClick = std::function<void()>;
    // Class-level (they find the open HUD): a new row button at the row's
    // next slot, or nothing without the HUD or when the key stands there.
    static engine::WidgetPtr addSecondRowMenu(int activityIndex, std::string str, RowClick btnClickFun = {});
    static engine::WidgetPtr addThirdRowMenu(int activityIndex, std::string str, RowClick btnClickFun = {},
                                             bool isHaveTimeStr = false);
    static void removeSecondRowMenu(int activityIndex);
    static void removeThirdRowMenu(int activityIndex);
    static engine::WidgetPtr updateRightMenuPanel(std::optional<int> index = std::nullopt);
    // The red dots by window name (HudNoticeStore); both work without a HUD.
    static engine::WidgetPtr setSysNoticeState(std::string_view winName, bool state);
    static void setNoticeState(const engine::WidgetPtr& btn, std::string_view winName,
                               std::optional<engine::Vec2> pos = std::nullopt);
    static engine::WidgetPtr GetBtnActivity();
    static void setMarryRecordBtn(bool visible);
    static void setMarryRecordBtnRedPoint(bool visible);
    bool findSecondRowBtn(int activityIndex) const;
    bool findThirdRowBtn(int activityIndex) const;
    void showRightTopMenus(bool isShow);
    bool rightTopMenusIsShow() const;
    void updateCrossBtn(bool visible);
    void updateHunBaoBtn(bool visible);
    engine::WidgetPtr getBtnHunBao() const;
    engine::WidgetPtr GetXianqipuBtn() const;
    void updateXianqipuBtn();
    void effectOpenXianqiPu();
    const std::vector<engine::WidgetPtr>& rightMenusView() const;
    const std::vector<engine::WidgetPtr>& secondRowMenus() const;
    const std::vector<engine::WidgetPtr>& thirdRowMenus() const;


    // ---- the feature panels (HudSysOpen) and the restore potion (HudRestorePotion) ----
    static constexpr const char* kSettingWindow = "settingWin";
    void updateSysOpenPanel(int lv);
    // How many times the next-feature panel changed what it shows.
    int sysOpenPanelChanges() const;
    static void showVipCardBtns();
    struct VipCardInfo {
        int state = 0;
    };
    void updateVIPCard(const std::vector<VipCardInfo>& infos);
    static void showSystemTipEffect(int sysid);
    static void destroySystemTipEffect(int sysid);
    void initworldLevel();
    const engine::WidgetPtr& worldLevelIcon() const;
    void initDanData();
    void useRestoreDan();
    bool isRestoreDanCD() const;
    // Set while the tip effect of a newly opened feature shows.
    bool& showingSystemTipEffect;


    // ---- the map corner (HudMapCorner) ----
    static void setMapName(std::string_view name);
    // The corner in the field (the demon-hunt button) or in a dungeon (the mini map).
    static void updateMapLayout();
    static void onKillBossClick();

    // ---- the left panel: the team page (this frame's TeamTabPage), the task
    // side (HudTaskPanel) and the boss side (HudBossPanels) ----
    void changeTabPage(int index) override;
    // Only while the xianqipu collection is not incomplete.
    void updateTeamList();
    // The hero's own level on its row.
    void updateMyTeamLv(const PlayerAvatar& hero);
    void updateFollowState(bool state);
    // The HUD's own team dot "notifyPoint" first, then the panel's dots.
    void updateNotifyPoint(bool state);
    void execExitTeam();
    engine::WidgetPtr notifyTeamPoint;
    static void updateTaskMiniWin(std::optional<TaskMiniWin::TaskItem> item = std::nullopt);
    // Swaps the task area for the snowman-boss window (true) or back.
    void updateSnowmanBossPanel(bool flag);
    TaskCollectWin* showCollectTaskPanel();
    TaskCollectWin* hideCollectTaskPanel();
    void changeCollectPanel(int complete, int percent, int isEffect);
    void updateCollectPercent();
    static void showBossHpBar(bool isShow, std::optional<std::string_view> bossName = std::nullopt,
                              std::optional<std::int64_t> hp = std::nullopt,
                              std::optional<std::int64_t> maxhp = std::nullopt,
                              std::optional<int> level = std::nullopt);
    // The shield bar: change of maxnumber (the buff record is not read).
    void initBossBUffview(std::int64_t change, std::int64_t maxnumber, const std::any& buff = {});
    void updateBossBuffview(std::int64_t change, std::int64_t maxnumber);
    void hide_bossBuff();
    void setShowStatisticsWindowName(std::string windowName);
    struct RankEntry {
        std::string name;
        std::int64_t value = 0;
    };
    static void updateFBStatisticsInfo(const std::optional<std::vector<RankEntry>>& rankInfo,
                                       std::optional<int> selfRank, std::int64_t selfValue,
                                       const std::optional<std::string>& guildName = std::nullopt);
    void updateFyysScorePanel(std::int64_t score, int awardGrade, int flag, int awardCount);
    std::unique_ptr<TaskMiniWin>& _taskminiwin;
    std::unique_ptr<BossStatisticsPanel>& bossStatisticsPanel;
    engine::WidgetPtr& targetPanel;
    bool& showingBossPanel;
    std::map<int, std::shared_ptr<BagSlot>>& fyysAwardList;


    // ---- the combat corner: skill buttons (HudSkillButtons), fight modes
    // (HudFightModes), treasure buttons and anger (HudTreasureButtons), the
    // change-god and unite buttons (HudTransformButtons) ----
    static constexpr int SKILL_NUM = 4;
    static constexpr int kJumpButtonSkillId = -1;
    static constexpr float kTransformedAttackScale = 1.2f;
    static void showRideBtn(bool flag);
    // The guarded cast of one skill.
    void useSkill(int skillId);
    static void playSkillCDAnimation(int skillId, double seconds, std::optional<int> percent = std::nullopt);
    static void stopSkillCDAnimation(int slot);
    void setOrignSkill();
    void updateSkillInfoState();
    void updateSkillIcon();
    void updateSkill(int count);
    static void updateSkillPanel();
    void updateSkillByStudy(int slot);
    const std::array<std::shared_ptr<engine::Button>, SKILL_NUM>& getSkillBtnTable() const;
    void updateCurAttackEvent(bool flag);
    void autoFight();
    void manualFight();
    static void startAutoFight();
    static void stopAutoFight();
    static void updateAngerValue(std::int64_t value);
    void updateFabaoSkill(const std::vector<FabaoModel::FazhenData>& list);
    void forgetFabaoSkill(int skillId);
    void clickFabaoSkillPanelInstruction();
    void clickChangeFabaoSkillInstruction();
    static void setAngerBtnVisible(bool flag);
    static void setSkillPanelVisible(bool flag);
    bool isFabaoPanelHeld() const;
    int fabaoButtonSkill(int i) const;
    bool isFabaoHoldPending(int i) const;
    void updateShenBianBtn();
    static void updateChangeGobBtnCD(int transformId);
    void flushUniteSkill(int skillId, std::int64_t endTime);
    // The combat corner's widgets and values under the names callers read.
    std::shared_ptr<engine::Button>&btnNormalAttack, &jumpBtn, &changeBtn, &rideBtn, &manualFightBtn, &autoFightBtn,
        &changeGodBtn, &uniteSkillBtn;
    std::array<engine::Vec2, SKILL_NUM>& skillPosTable;
    std::array<std::shared_ptr<SlotSkill>, SKILL_NUM>& slotSkillTables;
    std::array<std::shared_ptr<SlotSkill>, 3>& btnFabaoSkills;
    std::shared_ptr<SlotSkill>&slotJumpSkill, &changeGodSkillSlot;
    engine::Node*& autoFightEffect;
    engine::WidgetPtr &fabaoSkillPanel, &BianShen_bg;
    std::shared_ptr<engine::ProgressTimer>& angerBar;
    std::shared_ptr<CsbFileEffect>& angerEffectCsb;
    int& uniteSkillId;


    // What the open HUD shows (HudShown.h); the defaults while it is not open.
    using Shown = HudShown;
    using BossBar = HudShown::BossBar;
    static Shown shown();

private:
    // Construction steps, in order.
    void initFrameWidgets();
    void initRightMenuPanel();
    void requestStartData();
    void startRefresh();

    void setVisible(std::string_view widgetName, bool visible) const;

    // Regions the frame looks up.
    HudRegions regions_;
    Callback* refresh_ = nullptr;


    engine::WidgetPtr tabTitle(int index) const override;

    // Records of regions that are not drawn yet.
    HudShown record_;

};
