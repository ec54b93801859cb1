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
#include "engine/ui/Widget.h"
#include "gamecore/systems/main/view/Joystick.h"
#include "gamecore/systems/main/view/TeamTabPage.h"
#include "outside/GroupButton.h"
#include "gamecore/systems/task/view/TaskCollectWin.h"
#include "gamecore/systems/task/view/TaskMiniWin.h"
#include "outside/TeamModel.h"

class BagSlot;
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
    // Where the chat strip goes in the bottom-left region.
    static constexpr engine::Vec2 kChatStripPos{343.0f, 10.0f};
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

    // ---- hero, money and device state ----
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
    void setLantencyState(double ms);
    void updateBattery(int percent);
    void updateSystemTime();
    // The voice-talk panel stays hidden (no voice service): nothing to roll.
    void SetIsRollYouMeTalkText(bool flag);
    // The latency level of a delay: 4 up to 100 ms, 3 up to 1000, 2 up to
    // 10000, else 1; and the hue offset of the signal bar for a level.
    static int latencyLevel(double ms);
    static int latencyHue(int level);
    // The clock text of an hour and a minute ("9:05").
    static std::string clockText(int hour, int minute);
    // The PK buttons 1, 3 and 4 with the tag each carries (mode + 1).
    std::shared_ptr<engine::Button> pkButton(int index) const;
    // The signal bar's last hue offset.
    int signalHue() const { return signalHue_; }
    // The head image path of an icon id and a sex.
    static std::string headImage(int iconId, int sex);
    static std::string pkImage(int mode);

    // ---- right-top menus, activity rows and red dots ----
    // The first row: eight feature buttons in a fixed order (the guide's
    // components 301 to 308 are 300 + the position); the visible ones stand
    // from the right in that order, except the xianqipu button (position 6),
    // which keeps its own place. The second and third rows hold the buttons
    // that feature models add by activity key, one per key and row. All of
    // them ride on "rightTopMenuPanel", placed by fractions of its size.
    static constexpr int kFirstRowSize = 8;
    static constexpr int kBtnBag = 1, kBtnActivity = 2, kBtnFuli = 3, kBtnMall = 4, kBtnCross = 5, kBtnXianqipu = 6,
                         kBtnKfBoss = 7, kBtnHunBao = 8;
    static constexpr float kFirstRowY = 0.75f;
    static constexpr float kSecondRowY = 0.4f;
    static constexpr float kThirdRowY = 0.05f;
    static constexpr engine::Vec2 kXianqipuPos{0.9564f, 0.4333f};
    // The corner's slide: its distance and its tweens' length.
    static constexpr float kMenusSlide = 270.0f;
    static constexpr float kMenusSlideSeconds = 0.25f;
    static constexpr float kMenusToggleRest = 0.1f;
    // Slot k of a row lies at 0.84 - 0.132 (k - 1) of the panel's width,
    // from the right; slots go on leftwards past the ninth.
    static float slotX(int slot);

    using RowClick = std::function<void()>;
    // Class-level (they find the open HUD): a new row button at the row's
    // next slot, or nothing without the HUD or when the key stands there.
    static engine::WidgetPtr addSecondRowMenu(int activityIndex, std::string str, RowClick btnClickFun = {});
    static engine::WidgetPtr addThirdRowMenu(int activityIndex, std::string str, RowClick btnClickFun = {},
                                             bool isHaveTimeStr = false);
    // Removes the key's button and closes the gap; nothing when absent.
    static void removeSecondRowMenu(int activityIndex);
    static void removeThirdRowMenu(int activityIndex);
    // Shows first-row button `index` (when given), re-packs the first row
    // and gives that button back; nothing without an index or the HUD.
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
    // Slides the corner into view (true) or out of it (false); ignored
    // while a slide runs.
    void showRightTopMenus(bool isShow);
    bool rightTopMenusIsShow() const { return rightTopMenusIsShow_; }
    void updateCrossBtn(bool visible);
    void updateHunBaoBtn(bool visible);
    engine::WidgetPtr getBtnHunBao() const;
    engine::WidgetPtr GetXianqipuBtn() const;
    void updateXianqipuBtn();
    // The trail from the collection panel to the xianqipu button when the
    // collection completes.
    void effectOpenXianqiPu();
    // The first row in its order (empty once the HUD is destroyed) and the
    // two activity rows in slot order.
    const std::vector<engine::WidgetPtr>& rightMenusView() const { return rightMenusView_; }
    const std::vector<engine::WidgetPtr>& secondRowMenus() const { return sceondRowMenus_; }
    const std::vector<engine::WidgetPtr>& thirdRowMenus() const { return thirdRowMenus_; }

private:
    engine::WidgetPtr firstRowButton(int index) const;
    void repackFirstRow();
    engine::WidgetPtr addRowMenu(std::vector<engine::WidgetPtr>& row, float y, int activityIndex, std::string str,
                                 RowClick btnClickFun, bool third, bool isHaveTimeStr);
    void removeRowMenu(std::vector<engine::WidgetPtr>& row, float y, int activityIndex);
    void setFirstRowButton(int index, bool visible);

    std::vector<engine::WidgetPtr> rightMenusView_;
    std::vector<engine::WidgetPtr> sceondRowMenus_;
    std::vector<engine::WidgetPtr> thirdRowMenus_;
    engine::WidgetPtr marryRecordBtn_, menusArrow_, menusToggle_;
    engine::Vec2 menusArrowPos_;
    bool rightTopMenusIsShow_ = true;
    // Lives as long as the HUD is not destroyed: red-dot bindings and the
    // trail's end test it.
    std::shared_ptr<const int> aliveToken_ = std::make_shared<const int>(0);

public:
    // ---- end of right-top menus, activity rows and red dots ----

    // ---- next-feature panel, restore potion, VIP cards, tip effect ----
    // At each change of the hero's level: the next feature and its level,
    // and the first-row buttons the level has opened.
    void updateSysOpenPanel(int lv);
    // The restore-potion button from the settings' choice and the bag's
    // potion state; arms its touches (a tap uses a potion, a 2 s hold opens
    // the settings).
    void initDanData();
    // Starts the potion cooldown for the potion state's cool time, then
    // refreshes the button.
    void useRestoreDan();
    static constexpr float kRestoreHoldSeconds = 2.0f;
    static constexpr const char* kSettingWindow = "settingWin";
    static constexpr const char* kPotionCooldownText = "药剂使用冷却中!";
    bool isRestoreDanCD() const;
    // Class-level: the three VIP-card buttons and their backgrounds show.
    static void showVipCardBtns();
    // Card i in full colour for a state of 1 or 3, tinted otherwise (the
    // first three records only).
    struct VipCardInfo {
        int state = 0;
    };
    void updateVIPCard(const std::vector<VipCardInfo>& infos);
    // Class-level: the new-feature tip, once until destroySystemTipEffect.
    static void showSystemTipEffect(int sysid);
    static void destroySystemTipEffect(int sysid);
    bool showingSystemTipEffect = false;
    // How many times the next-feature panel changed what it shows.
    int sysOpenPanelChanges() const { return sysOpenPanelChanges_; }

private:
    void onRestoreDanTouch(engine::Widget::TouchEventType type);

    std::shared_ptr<engine::ImageView> sysImage_;
    std::shared_ptr<engine::Text> sysOpenLevel_, sysName_;
    engine::WidgetPtr btnSystemStart_;
    int sysOpenPanelChanges_ = 0;
    bool sysOpenDrawn_ = false;
    // The restore potion: the chosen potion's count, whether a choice is
    // made, the cooldown and the long press.
    int restoreCount_ = 0;
    bool restoreUnset_ = true;
    Callback* restoreCD_ = nullptr;
    Callback* restoreHold_ = nullptr;

public:
    // ---- end of next-feature panel, restore potion, VIP cards, tip effect ----

    // ---- map corner ----
    // The map name above its siblings, and where the demon-hunt button stands.
    static constexpr int kMapNameZ = 5;
    static constexpr engine::Vec2 kKillBossPos{47.0f, 47.0f};
    // The map-name label of the open HUD.
    static void setMapName(std::string_view name);
    // The corner in the field (the demon-hunt button, bright while its
    // feature is open) or in a dungeon (the mini map).
    static void updateMapLayout();
    static void onKillBossClick();
    // ---- end of map corner ----

    // ---- regions other parts of the HUD fill ----

    // ---- task, team, boss and statistics panels ----
    // The tab strip and the team page are TeamTabPage's; the HUD's page
    // switch, and the refreshes where the HUD differs, are its own.
    void changeTabPage(int index) override;
    // Only while the xianqipu collection is not incomplete.
    void updateTeamList();
    // The hero's own level on its row.
    void updateMyTeamLv(const PlayerAvatar& hero);
    void updateFollowState(bool state);
    // The HUD's own team dot "notifyPoint" first, then the panel's dots.
    void updateNotifyPoint(bool state);
    void execExitTeam();

    // Class-level: the quest list redraws one quest, or all without one.
    static void updateTaskMiniWin(std::optional<TaskMiniWin::TaskItem> item = std::nullopt);
    // Class-level: the boss target panel, shown (with the name cut before its
    // first "(" and the health in brackets) or hidden.
    static void showBossHpBar(bool isShow, std::optional<std::string_view> bossName = std::nullopt,
                              std::optional<std::int64_t> hp = std::nullopt,
                              std::optional<std::int64_t> maxhp = std::nullopt,
                              std::optional<int> level = std::nullopt);
    void updateBossBlood(std::int64_t curHp, std::int64_t maxHp);
    // The shield bar: change of maxnumber (the buff record is not read).
    void initBossBUffview(std::int64_t change, std::int64_t maxnumber, const std::any& buff = {});
    void updateBossBuffview(std::int64_t change, std::int64_t maxnumber);
    void hide_bossBuff();
    // The statistics face and the window "Button_4" opens.
    void setShowStatisticsWindowName(std::string windowName);
    struct RankEntry {
        std::string name;
        std::int64_t value = 0;
    };
    // Class-level: the top-3 ranking and the own row; does nothing without the HUD.
    static void updateFBStatisticsInfo(const std::optional<std::vector<RankEntry>>& rankInfo,
                                       std::optional<int> selfRank, std::int64_t selfValue,
                                       const std::optional<std::string>& guildName = std::nullopt);
    // The score label of a value: over 1000 without a sect name, thousands and "k".
    static std::string statisticsValue(std::int64_t value, bool withGuildName);
    // The sealed-beast score row: score, the grade shown, its flag (0 not
    // earned, 1 claimable, 2 all claimed) and the grade count.
    void updateFyysScorePanel(std::int64_t score, int awardGrade, int flag, int awardCount);
    // Swaps the task area for the snowman-boss window (true) or back.
    void updateSnowmanBossPanel(bool flag);
    // The gathering bar, made on first use; hide gives nothing before a show.
    TaskCollectWin* showCollectTaskPanel();
    TaskCollectWin* hideCollectTaskPanel();
    // A collection state report (isCompleteCollect 0/1, percent 0 to 100, effect 0/1).
    void changeCollectPanel(int complete, int percent, int isEffect);
    // The progress trail, then the bar redrawn from the stored percent.
    void updateCollectPercent();

    std::unique_ptr<TaskMiniWin> _taskminiwin;
    engine::WidgetPtr targetPanel;
    bool showingBossPanel = false;
    std::shared_ptr<engine::Text> Text_bossbuff_time;
    std::unique_ptr<BossStatisticsPanel> bossStatisticsPanel;
    std::optional<std::string> statisticsWindowName;
    int fyyscurAwardGrade = 0;
    std::map<int, std::shared_ptr<BagSlot>> fyysAwardList;
    int completePercent = 0;
    bool delay = false;
    engine::WidgetPtr notifyTeamPoint;
    // ---- end of task, team, boss and statistics panels ----

    // ---- skill buttons, fight modes, treasure, change-god, unite ----
    // The combat corner: the normal attack, four skill slots, the jump, the
    // change of target, the ride button and the two fight-mode buttons; the
    // treasure buttons with the anger gauge and the formation panel, the
    // change-god (transformation) button and the unite-skill button. Built
    // by initJoytickPanel and initSkillPanel during construction; the
    // frame's destroy runs destroySkillPanel. The class-level operations
    // find the HUD by its window name and do nothing without it.
    static constexpr int SKILL_NUM = 4;
    static constexpr int kFabaoButtons = 3;
    static constexpr int kJumpButtonSkillId = -1;
    static constexpr float kSlotSize = 86.0f;
    static constexpr float kNormalAttackSize = 116.0f;
    static constexpr float kSlotPressScale = 1.1f;
    static constexpr float kTransformedAttackScale = 1.2f;
    static constexpr float kChangeGodScale = 0.8f;
    // A hold of treasure button 1 this long opens the formation panel.
    static constexpr float kFabaoHoldSeconds = 1.0f;
    static constexpr float kUniteWatchSeconds = 1.0f;
    // The change-god cooldown when the skill model has none, and its skill
    // when the transformation names none.
    static constexpr double kDefaultShenBianCD = 30.0;
    static constexpr int kDefaultShenBianSkill = 368;
    // Guide told when the formation panel opens or a treasure is chosen.
    static constexpr int kGuideFaBaoTow = 18;
    static constexpr const char* kAngerFrame = "ui/mainpanel/anger_progress.png";
    static constexpr const char* kAngerEffect = "frame_res/csb/effect/1020/act_all.csb";
    static constexpr const char* kAngerEffectTimeline = "1020_0";
    static constexpr int kChangeGodReadyEffect = 62;
    static constexpr int kUniteEffect = 306;

    // ---- construction and end ----
    void initJoytickPanel();
    void initSkillPanel();
    // The sweeps of the slots, the jump, the treasure and change-god buttons
    // go, the auto-fight banner is removed, the treasure holds are cancelled
    // and the unite skill ends.
    void destroySkillPanel();

    // ---- skill buttons and fight modes ----
    static void showRideBtn(bool flag);
    // The ride button's tap: the next mount state, when the hero may ride.
    void onRideTap();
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
    const std::array<std::shared_ptr<engine::Button>, SKILL_NUM>& getSkillBtnTable() const { return skillBtnTable; }
    void updateCurAttackEvent(bool flag);
    void autoFight();
    void manualFight();
    static void startAutoFight();
    static void stopAutoFight();
    // The skill ids of the slot list in force (the transformed list while
    // the hero is transformed, else the hero's own), entry i for slot
    // button i; none before the first skill list.
    std::optional<std::vector<int>> skillListInForce() const;

    // ---- treasure, change-god, unite ----
    static void updateAngerValue(std::int64_t value);
    void updateFabaoSkill(const std::vector<FabaoModel::FazhenData>& list);
    void forgetFabaoSkill(int skillId);
    void clickFabaoSkillPanelInstruction();
    void clickChangeFabaoSkillInstruction();
    static void setAngerBtnVisible(bool flag);
    static void setSkillPanelVisible(bool flag);
    void updateShenBianBtn();
    void ChangeGod();
    void autoChangeGod();
    static void updateChangeGobBtnCD(int transformId);
    void flushUniteSkill(int skillId, std::int64_t endTime);
    void endUniteSkill();
    // The unite skill's tap.
    void onUniteTap();
    // The formation panel is held open by a release of button 1.
    bool isFabaoPanelHeld() const { return fabaoPanelHeld_; }
    // The treasure skill treasure button i (1 to 3) stands for, 0 for none.
    int fabaoButtonSkill(int i) const;
    // The 1 s hold of treasure button i (1 to 3) is pending.
    bool isFabaoHoldPending(int i) const;

    // ---- fields ----
    using TouchHandler = std::function<void(engine::Widget*, int)>;
    std::shared_ptr<engine::Button> btnNormalAttack;
    TouchHandler orignAttactEvent;
    TouchHandler curAttackEvent;
    std::array<std::shared_ptr<engine::Button>, SKILL_NUM> skillBtnTable{};
    std::array<engine::WidgetPtr, SKILL_NUM> skillBgTable{};
    std::array<engine::Vec2, SKILL_NUM> skillPosTable{};
    std::array<std::shared_ptr<SlotSkill>, SKILL_NUM> slotSkillTables{};
    std::shared_ptr<SlotSkill> slotJumpSkill;
    std::shared_ptr<engine::Button> jumpBtn;
    std::shared_ptr<engine::Button> changeBtn;
    // The hero's own slot list; none until the first skill list.
    std::optional<std::vector<UserSkill>> orignSkillList;
    std::shared_ptr<engine::Button> rideBtn;
    std::shared_ptr<engine::Button> manualFightBtn;
    std::shared_ptr<engine::Button> autoFightBtn;
    engine::Node* autoFightEffect = nullptr;
    engine::WidgetPtr angerBarBG;
    engine::WidgetPtr fabaoSkillPanel;
    std::array<std::shared_ptr<SlotSkill>, kFabaoButtons> btnFabaoSkills{};
    std::shared_ptr<engine::Button> btnFabaoSkill;
    std::shared_ptr<engine::ProgressTimer> angerBar;
    std::shared_ptr<CsbFileEffect> angerEffectCsb;
    std::shared_ptr<engine::Button> changeGodBtn;
    engine::WidgetPtr BianShen_bg;
    std::shared_ptr<SlotSkill> changeGodSkillSlot;
    std::shared_ptr<CsbFileEffect> effectNode;
    std::shared_ptr<engine::Button> uniteSkillBtn;
    int uniteSkillId = 0;
    // The unite skill's end watch; idle while the button is hidden.
    Timer* uniteSkillTime = nullptr;

private:
    void onNormalAttackTouch(int type);
    void onSlotTouch(int slot, int type);
    void onJumpTap();
    void onChangeTargetTap();
    void onFabaoTouch(int i, int type);
    void chooseFabao(int entry);
    void showFabaoPanel();
    std::shared_ptr<engine::Button> fabaoButton(int i) const;
    void initFabaoControls();
    // Null-safe visibility of a widget the corner may not have built yet.
    static void setShown(const engine::WidgetPtr& widget, bool visible);

    // The normal attack's scale before the transformation, while transformed.
    std::optional<float> attackScaleBeforeTransform_;
    std::shared_ptr<CsbFileEffect> uniteEffect_;
    bool fabaoPanelHeld_ = false;
    // The 1 s hold of each treasure button, owned by the window (its end
    // stops them; destroySkillPanel cancels them first).
    std::array<Callback*, kFabaoButtons> fabaoHolds_{};

public:
    // ---- end of skill buttons, fight modes, treasure, change-god, unite ----

    // What the open HUD shows, read back from its widgets and the records of
    // the regions that are not drawn yet; the defaults while it is not open.
    struct BossBar {
        bool shown = false;
        // The name cut before its first "(" (without the level suffix).
        std::string name;
        std::int64_t hp = 0;
        std::int64_t maxHp = 0;
        // hp / max hp as a whole percentage; 0 when max hp is 0.
        int percent = 0;
        std::optional<int> level;
        // The top-right menus are hidden while the bar shows.
        bool topRightMenusHidden = false;
    };
    struct Shown {
        int latencyBars = 4;
        double latencyFill = 1.0;
        int latencyHueShift = 0;
        // The battery bar in percent.
        std::optional<int> battery;
        // The clock; none while it shows nothing.
        std::optional<std::string> clock;
        // The first-row positions shown besides the bag and the mall (which
        // always show) and the xianqipu button (which follows its collection).
        std::set<int> rightMenuButtons;
        bool rideButton = false;
        bool systemTipShowing = false;
        BossBar bossBar;
        std::optional<int> changeGodBtnCD;
        std::string mapName;
        bool userPanel = true;
        bool autoFight = false;
        bool miniMapPanel = false;
        int resets = 0;
        // The hero's values the HUD was asked to refresh, in order.
        std::vector<std::string> refreshedProps;
        // The experience figures, the mode PK button 1 shows, the head's sex
        // and icon id.
        std::string expText;
        int pkMode = 0;
        int sex = 0;
        int headIcon = 0;
        int skillPanelBuilds = 0;
        std::optional<std::int64_t> anger;
        struct SkillCD {
            int skillId = 0;
            double seconds = 0;
            std::optional<int> percent;
            bool operator==(const SkillCD&) const = default;
        };
        std::optional<SkillCD> skillCD;
        // The head button's red dot and its place.
        bool headNotice = false;
        std::optional<std::pair<float, float>> headNoticePos;
        int taskMiniRefreshes = 0;
    };
    static Shown shown();

private:
    // Construction steps, in order.
    void initFrameWidgets();
    void initFightButtons();
    void initChatList();
    void initRightMenuPanel();
    void initLeftTopPanel();
    void initTaskPanel();
    void initCollectPanel();
    void initMapPanel();
    void initPkModePanel();
    void initMoneyPanel();
    void initPhoneStatePanel();
    void initBossPanel();
    void initStatisticsPanel();
    void initSysOpenPanel();
    void initYouMeTalkPanel();
    void requestStartData();
    void initVipCards();
    void initRestoreDan();
    void startRefresh();

    void onHeadTap();
    void setVisible(std::string_view widgetName, bool visible) const;
    void slideTaskOut();
    void slideTaskIn();
    // The HP bar as a fraction, drawn by cutting its width.
    void drawHpBar(double fraction);

    // Regions the frame looks up.
    engine::WidgetPtr userPanel_, taskPanel_, collectPanel_, rightMapPanel_, rightTopMenuPanel_, skillPanel_,
        leftBottomPanel_, pkModelPanel_, batteryBg_, baguaPanel_, bossBuffPanel_, restoreDanPanel_, contentPanel_,
        showArrowBtn_, sysOpenPanel_;
    std::shared_ptr<engine::Text> mapName_;
    // The map corner's mini-map panel, the demon-hunt panel and its button.
    engine::WidgetPtr miniMapPanel_, bossBg_, killBossBtn_;
    std::shared_ptr<CsbFileEffect> autoFightBtnEffect_;
    Callback* refresh_ = nullptr;
    engine::NodePtr chatStrip_;

    // Hero panel, money and device state.
    std::shared_ptr<engine::Text> userLevel_, bloodCurNum_, bloodTotalNum_, zhanliText_, textYuanbao_, textBindYuanbao_,
        textExp_, timeLabel_;
    std::shared_ptr<engine::ImageView> vip_, hp_;
    std::shared_ptr<engine::LoadingBar> loadingbarExp_, signalIcon_, batteryIcon_;
    std::array<std::shared_ptr<engine::Button>, 5> btnPKModes_{};
    float hpBarWidth_ = 0.0f;
    std::optional<int> curLevel_;
    std::optional<int> currentSignalLevel_;
    int signalHue_ = 0;

    // Task, team, boss and statistics panels.
    void showTaskPage();
    engine::WidgetPtr tabTitle(int index) const override;
    void drawCollectBar(int percent);
    void setTabHeadersVisible(bool visible);
    std::shared_ptr<engine::Text> bossName_, bossLevel_;
    std::unique_ptr<BossHPBar> bossHPView_;
    std::string bossNameShown_;
    std::array<std::pair<std::shared_ptr<engine::Text>, std::shared_ptr<engine::Text>>, 3> rankTable_{};
    std::shared_ptr<engine::Text> selfRank_, selfScore_, playerName_;
    std::unique_ptr<TaskCollectWin> collectWin_;
    std::shared_ptr<engine::LoadingBar> collectBar_;
    std::shared_ptr<engine::Text> collectText_;
    std::shared_ptr<engine::ImageView> collectMark_;
    // ---- end of task, team, boss and statistics panels ----

    // Records of regions that are not drawn yet.
    Shown record_;

    // ---- world level icon ----
public:
    // Shows the world-level icon "worldlevel"; its tap asks for the figures.
    // Only the first call of a HUD does anything.
    void initworldLevel();
    const engine::WidgetPtr& worldLevelIcon() const { return worldlevel_; }

private:
    engine::WidgetPtr worldlevel_;
    // ---- end of world level icon ----
};
