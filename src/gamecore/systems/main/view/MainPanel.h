// The main HUD window "mainWin", as far as the client core drives it: the
// signal indicator of the connection delay, the battery bar, the clock, the
// right-menu buttons, the ride button and the boss bar.
//
// For now most of the HUD is not drawn: this stand-in keeps what the open
// HUD would show, so the core and its tests can see it. Every operation does
// nothing while the HUD is not open. The combat corner (skill buttons, fight
// modes, treasure, change-god and unite buttons) is drawn: it is built on the
// window of "mainWin" when its layout holds "SkillPanel".
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "engine/base/Types.h"
#include "engine/ui/UiTypes.h"
#include "gamecore/entity/ActorSkill.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"

class Callback;
class CsbFileEffect;
class SlotSkill;
class Timer;
namespace engine {
class Button;
class ProgressTimer;
class Widget;
}  // namespace engine

class MainPanel : public GUIWindow {
public:
    static constexpr const char* kWindowName = "mainWin";

    MainPanel(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
              std::any param);
    // The HUD window while it exists (also while hidden), else nothing.
    static std::shared_ptr<MainPanel> find();
    // The combat corner's slots, banner and timers go, then the window's.
    void destroy() override;

    // The boss bar of the boss that is the hero's target.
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

    // What the open HUD shows.
    struct Shown {
        int latencyBars = 4;               // 1 to 4
        double latencyFill = 1.0;          // bars / 4
        int latencyHueShift = 0;           // -90 for one or two bars, -30 for three, 0 for four
        std::optional<int> battery;        // percent, once set
        std::optional<std::string> clock;  // "HH:MM", once set
        std::set<int> rightMenuButtons;    // indices shown
        bool rideButton = false;
        // A new-feature tip is marked as showing (nothing of it is drawn).
        bool systemTipShowing = false;
        BossBar bossBar;
        // The transformation whose button cooldown was last started.
        std::optional<int> changeGodBtnCD;
        // The map name over the mini map.
        std::string mapName;
        bool skillButtons = false;
        bool userPanel = true;
        // Auto fight (true) or manual fighting.
        bool autoFight = false;
        // The map corner after updateMapLayout: the mini-map panel in a
        // dungeon, the boss panel in a world scene.
        bool miniMapPanel = false;
        // How often resetSomeThing put the HUD back for a world scene.
        int resets = 0;
        // The hero's values the HUD was asked to refresh ("hp", "level"...),
        // in order.
        std::vector<std::string> refreshedProps;
        // The experience bar (experience, experience of the level).
        std::optional<std::pair<std::uint64_t, std::uint64_t>> exp;
        std::optional<int> pkMode;
        std::optional<int> sex;
        std::optional<int> headIcon;
        // How often the skill panel was rebuilt.
        int skillPanelBuilds = 0;
        // The anger bar in percent (a glow at 100 or more).
        std::optional<std::int64_t> anger;
        // The last cooldown animation started: skill id (-1 the jump
        // button), seconds and percentage.
        struct SkillCD {
            int skillId = 0;
            double seconds = 0;
            std::optional<int> percent;
            bool operator==(const SkillCD&) const = default;
        };
        std::optional<SkillCD> skillCD;
    };

    // The dungeon HUD's battle panel, opened with the skill buttons.
    static constexpr const char* kBattleInfoWindow = "battleInfoNode";

    static bool isOpen();
    // Opens and closes the HUD; a fresh HUD shows the defaults above.
    // (the window of "mainWin", registered when nothing is under the name).
    static void open();
    static void close();
    // What the HUD shows; the defaults while it is closed.
    static const Shown& shown();

    // The signal indicator: 4 bars up to 100 ms, 3 above 100, 2 above 1000,
    // 1 above 10000.
    static void setLantencyState(double delayMs);
    static int barsForDelay(double delayMs);
    // The battery bar, in percent (0 to 100; other values are clamped).
    static void updateBattery(int level);
    // The clock: the hour and minute of the game clock's date record
    // (GameModel::getServerTime); nothing before the first sync.
    static void updateSystemTime();
    // Shows the right-menu button of that index and lays the visible ones out again.
    static void updateRightMenuPanel(int index);
    // A feature has just opened: while no new-feature tip is showing, marks
    // one as showing and hands the id to the gating's highlight (position 1).
    static void showSystemTipEffect(int sysId);
    // Refreshes one of the hero's values on the open HUD: "level", "hp",
    // "maxHp", "vip", "fightValue", "yuanbao", "bindyuanbao".
    static void updateProp(std::string_view name);
    // The hero's experience bar, pk mode, sex display and head icon.
    static void updateExp(std::uint64_t exp, std::uint64_t max);
    static void updatePkModel(int mode);
    static void updateSex(int sex);
    static void updateHead(int iconId);
    // Shows the boss bar with the name, hp, max hp and level (and hides the
    // top-right menus); with false hides it and shows the menus again.
    // The map name text of the open HUD.
    static void setMapName(std::string_view name);
    // Opens "battleInfoNode" and shows the skill buttons.
    static void showSkillPanel();
    static void showUserPanel(bool flag);
    // Back to the world-scene HUD: content, menus, task and collection panels
    // shown, the head touchable, manual fighting, the dungeon statistics and
    // the snowman boss panels hidden.
    static void resetSomeThing();
    // The map corner for the current place (see Shown::miniMapPanel).
    static void updateMapLayout();
    static void showBossHpBar(bool show, std::string_view name = {}, std::int64_t hp = 0, std::int64_t maxHp = 0,
                              std::optional<int> level = std::nullopt);

    // The record of what the open HUD shows, none while it is not open
    // (the regions that keep one write it).
    static Shown* record();

protected:
    // The record's life follows the window's.
    static void openRecord();
    static void closeRecord();
    // The fight mode of a HUD record open without its window (no layout to
    // build it from): the hero's side of autoFight / manualFight.
    static void recordedFightMode(bool automatic);

public:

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
    std::optional<std::vector<ActorSkill>> orignSkillList;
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
    // Null-safe visibility of a widget (the stand-in layout may lack the corner).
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
};
