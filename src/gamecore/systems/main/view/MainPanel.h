// The main HUD "mainWin" (res/ui/main/mainWin.json), on screen for the whole stay in the world; it keeps no
// game state. MainPanel is the frame: it builds the HUD in its fixed order, owns the parts (HudPart.h: each
// with its own state and a reference back to the frame) and keeps the layouts, the frame fields, the guide's
// lookups, the left panel's team page (it is that panel's TeamTabPage) and what destruction releases. The
// names callers use stay here and forward into the parts, which document them; a part's widgets are read
// through the part (hud.skillButtons().jumpButton()); a new region goes into a part. Class-level operations
// do nothing without an open HUD.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "engine/base/Types.h"
#include "engine/ui/Widget.h"
#include "gamecore/instruction/InstructionHost.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"
#include "gamecore/systems/main/view/HudPart.h"
#include "gamecore/systems/main/view/HudShown.h"
#include "gamecore/systems/main/view/Joystick.h"
#include "gamecore/systems/main/view/TeamTabPage.h"
#include "gamecore/systems/task/view/TaskCollectWin.h"
#include "gamecore/systems/task/view/TaskMiniWin.h"

class Callback;
class PlayerAvatar;
namespace engine {
class Button;
}  // namespace engine

class MainPanel : public GUIWindow, public TeamTabPage, public InstructionComponentHost, public InstructionChildHost {
    // The parts, made first: the names below that callers read live in them.
    friend class HudPart;
    HudParts parts_;

public:
    static constexpr const char* kWindowName = winnames::mainWin;
    static constexpr const char* kLayout = "main/mainWin";
    // The dungeon HUD's battle panel, opened with the dungeon layout.
    // The task panel's slide, and the fade before the HUD hides itself.
    static constexpr float kTweenSeconds = 0.18f, kTaskSlide = 330.0f, kMenuFadeSeconds = kTweenSeconds;
    // The red dot of the head button, in the button's space.
    static constexpr engine::Vec2 kHeadNoticePos{20.0f, 75.0f};
    // The guide's component ids (instruct_comps) and the guide an auto-fight tap tells.
    static constexpr int kMenuButtonBase = 300, kSkillAngerBtn = 350, kAutoFightBtn = 351, kYmlsBtn = 352,
                         kMailBtn = 353, kReturnBtn = 354, kSkillAngerBtn2 = 355;
    static constexpr int kGuideAutoFight = 2;
    // The demon-hunt button of the map corner: the guide's demon-hunt
    // component, hidden with the new-player layout.
    static constexpr const char* kKillBossName = "killbossBtn";

    MainPanel(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
              std::any param);
    ~MainPanel() override;
    // The HUD while it exists (also while hidden), else nothing.
    static std::shared_ptr<MainPanel> find();
    static bool isOpen() { return find() != nullptr; }
    // Opens and closes the HUD (the scene states and the developer tools).
    static void open();
    static void close();
    static Joystick* findJoystick();
    static void openSystemMenu();
    void destroy() override;
    void active() override {}
    void unActive() override {}
    // ---- frame fields (isCompleteCollect: 0 while the xianqipu collection is incomplete) ----
    bool isHideRightTask = false, isNewPlayer = false;
    int sex = 0, iconId = 0;
    std::optional<bool> sysOpenFinish;
    std::optional<int> isCompleteCollect;
    // ---- layouts and the guide: dungeon (showSkillPanel opens "battleInfoNode"), field ----
    static void showSkillPanel();
    void showSkill();
    void resetSomeThing();
    void showOrHideUserWin(bool flag);
    // Leaves (true) or takes (false) the new-player layout.
    void hideNewPlayerIcon(bool visible);
    std::optional<GuideComponent> find_component(int id) const override;
    engine::WidgetPtr getInstructionChild(std::string_view name) const override;
    // ---- hero panel and device state ----
    void updateProp(std::string_view prop);
    void updateYuanbao(std::int64_t value);
    void updateHeroBlood(std::optional<std::int64_t> curHp, std::optional<std::int64_t> maxHp);
    void updateExp(std::uint64_t exp, std::uint64_t maxExp);
    void updatePkModel(int pkMode);
    void updateSex(int value);
    void updateHead(int value);
    void noticeUserHead(bool state);
    std::shared_ptr<engine::Button> pkButton(int index) const;
    void setLantencyState(double ms);
    void updateBattery(int percent);
    void updateSystemTime();
    // Scrolls (or stops) the anchor strip's host name.
    void SetIsRollYouMeTalkText(bool flag);
    int signalHue() const;
    // The latency level of a delay: 4 up to 100 ms, 3 up to 1000, 2 up to 10000, else 1.
    static int latencyLevel(double ms);
    // The clock text of an hour and a minute ("9:05").
    static std::string clockText(int hour, int minute);
    static std::string headImage(int iconId, int sex);
    static std::string pkImage(int mode);
    // ---- the right-top corner: positions (guide components 300 + position),
    // rows and the xianqipu place as fractions of "rightTopMenuPanel" ----
    static constexpr int kFirstRowSize = 8, kBtnBag = 1, kBtnActivity = 2, kBtnFuli = 3, kBtnMall = 4, kBtnCross = 5,
                         kBtnXianqipu = 6, kBtnKfBoss = 7, kBtnHunBao = 8;
    // Every button stands with its foot on its row's line, the rows one
    // skeleton box (70 px) apart, the first under the device strip.
    static constexpr float kFirstRowY = 0.6333f, kSecondRowY = 0.3417f, kThirdRowY = 0.05f;
    static constexpr engine::Vec2 kXianqipuPos{0.9564f, 0.2875f};
    static constexpr float kMenusSlide = 270.0f;
    using RowClick = std::function<void()>;
    static engine::WidgetPtr addSecondRowMenu(int activityIndex, std::string str, RowClick btnClickFun = {});
    static engine::WidgetPtr addThirdRowMenu(int activityIndex, std::string str, RowClick btnClickFun = {},
                                             bool isHaveTimeStr = false);
    static void removeSecondRowMenu(int activityIndex);
    static void removeThirdRowMenu(int activityIndex);
    static engine::WidgetPtr updateRightMenuPanel(std::optional<int> index = std::nullopt);
    // The red dots by window name (HudNoticeStore), also without a HUD.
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
    // ---- feature panels, restore potion and the map corner ----
    void updateSysOpenPanel(int lv);
    static void showVipCardBtns();
    using VipCardInfo = HudVipCardInfo;
    void updateVIPCard(const std::vector<VipCardInfo>& infos);
    static void showSystemTipEffect(int sysid);
    static void destroySystemTipEffect(int sysid);
    void initworldLevel();
    void initDanData();
    void useRestoreDan();
    bool isRestoreDanCD() const;
    static void setMapName(std::string_view name);
    static void updateMapLayout();
    static void onKillBossClick();
    // ---- the left panel: the team page, the task side and the boss side ----
    void changeTabPage(int index) override;
    void updateTeamList();
    void updateMyTeamLv(const PlayerAvatar& hero);
    void updateFollowState(bool state);
    void updateNotifyPoint(bool state);
    void execExitTeam();
    static void updateTaskMiniWin(std::optional<TaskMiniWin::TaskItem> item = std::nullopt);
    void showOrHideTask(std::optional<bool> flag = std::nullopt);
    // The quest area lent to a scene activity and given back (the task part's).
    void takeQuestArea(std::string_view title, std::string_view panelName);
    void giveQuestAreaBack(std::string_view panelName);
    void updateSnowmanBossPanel(bool flag);
    TaskCollectWin* showCollectTaskPanel();
    TaskCollectWin* hideCollectTaskPanel();
    void changeCollectPanel(int complete, int percent, int isEffect);
    void updateCollectPercent();
    static void showBossHpBar(bool isShow, std::optional<std::string_view> bossName = {},
                              std::optional<std::int64_t> hp = {}, std::optional<std::int64_t> maxhp = {},
                              std::optional<int> level = {});
    void initBossBUffview(std::int64_t change, std::int64_t maxnumber, const std::any& buff = {});
    void updateBossBuffview(std::int64_t change, std::int64_t maxnumber);
    void hide_bossBuff();
    void setShowStatisticsWindowName(std::string windowName);
    using RankEntry = HudRankEntry;
    static void updateFBStatisticsInfo(const std::optional<std::vector<RankEntry>>& rankInfo,
                                       std::optional<int> selfRank, std::int64_t selfValue,
                                       const std::optional<std::string>& guildName = std::nullopt);
    void updateFyysScorePanel(std::int64_t score, int awardGrade, int flag, int awardCount);
    // ---- the combat corner ----
    static constexpr int SKILL_NUM = 4, kJumpButtonSkillId = -1;
    static constexpr float kTransformedAttackScale = 1.2f;
    static void showRideBtn(bool flag);
    void useSkill(int skillId);
    static void playSkillCDAnimation(int skillId, double seconds, std::optional<int> percent = std::nullopt);
    void setOrignSkill();
    void updateSkillInfoState();
    void updateSkillIcon();
    void updateSkill(int count);
    static void updateSkillPanel();
    void updateSkillByStudy(int slot);
    const std::array<std::shared_ptr<engine::Button>, SKILL_NUM>& getSkillBtnTable() const;
    void updateCurAttackEvent(bool flag);
    void autoFight();
    static void startAutoFight();
    static void stopAutoFight();
    // The desktop's fight key: switches the fight mode as the HUD's fight
    // buttons do (switching it on is the guide's auto-fight click too).
    static void pressFightKey();
    static void updateAngerValue(std::int64_t value);
    void updateFabaoSkill(const std::vector<FabaoModel::FazhenData>& list);
    void forgetFabaoSkill(int skillId);
    void clickFabaoSkillPanelInstruction();
    void clickChangeFabaoSkillInstruction();
    static void setSkillPanelVisible(bool flag);
    bool isFabaoPanelHeld() const;
    int fabaoButtonSkill(int i) const;
    bool isFabaoHoldPending(int i) const;
    void updateShenBianBtn();
    static void updateChangeGobBtnCD(int transformId);
    void flushUniteSkill(int skillId, std::int64_t endTime);
    // ---- the parts, whose accessors give their widgets (a rebuilt widget is read afresh) ----
    HudHeroPanel& heroPanel() const { return *parts_.hero; }
    HudSysOpen& sysOpen() const { return *parts_.sysOpen; }
    HudTaskPanel& taskPanel() const { return *parts_.task; }
    HudBossPanels& bossPanels() const { return *parts_.bosses; }
    HudSkillButtons& skillButtons() const { return *parts_.skills; }
    HudFightModes& fightModes() const { return *parts_.fight; }
    HudTreasureButtons& treasureButtons() const { return *parts_.treasure; }
    HudTransformButtons& transformButtons() const { return *parts_.transform; }
    using Shown = HudShown;
    static Shown shown();

private:
    void initFrameWidgets();
    void setVisible(std::string_view widgetName, bool visible) const;
    engine::WidgetPtr tabTitle(int index) const override;

    HudRegions regions_;
    Callback* refresh_ = nullptr;
    // The HUD's own dot on the team tab.
    engine::WidgetPtr notifyTeamPoint_;
    // What the parts record besides their widgets.
    HudShown record_;
};
