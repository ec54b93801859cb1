// The main HUD window "mainWin", as far as the client core drives it: the
// signal indicator of the connection delay, the battery bar, the clock, the
// right-menu buttons, the ride button and the boss bar.
//
// For now the HUD is not drawn: this stand-in keeps what the open HUD would
// show, so the core and its tests can see it. Every operation does nothing
// while the HUD is not open. The HUD window itself comes with its feature.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class MainPanel {
public:
    MainPanel() = delete;

    static constexpr const char* kWindowName = "mainWin";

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
        // The red dot of the hero's head portrait and where it sits in the
        // portrait (set with it).
        bool headNotice = false;
        std::optional<std::pair<float, float>> headNoticePos;
        // How often the quest mini list was asked to refresh.
        int taskMiniRefreshes = 0;
    };

    // The dungeon HUD's battle panel, opened with the skill buttons.
    static constexpr const char* kBattleInfoWindow = "battleInfoNode";

    static bool isOpen();
    // Opens and closes the HUD; a fresh HUD shows the defaults above.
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
    // The transformation button starts its cooldown display for a
    // transformation id above 0; 0 or less changes nothing.
    static void updateChangeGobBtnCD(int transformId);
    // Shows or hides the ride button.
    static void showRideBtn(bool flag);
    // A feature has just opened: while no new-feature tip is showing, marks
    // one as showing and hands the id to the gating's highlight (position 1).
    static void showSystemTipEffect(int sysId);
    // Refreshes one of the hero's values on the open HUD: "level", "hp",
    // "maxHp", "vip", "fightValue", "yuanbao", "bindyuanbao".
    static void updateProp(std::string_view name);
    // The hero's experience bar, pk mode, sex display, head icon, skill
    // panel and anger bar.
    static void updateExp(std::uint64_t exp, std::uint64_t max);
    static void updatePkModel(int mode);
    static void updateSex(int sex);
    static void updateHead(int iconId);
    static void updateSkillPanel();
    static void updateAngerValue(std::int64_t value);
    // Starts the cooldown animation of the jump button (skill id -1) or of
    // the slot showing the skill; nothing while the HUD is closed.
    static constexpr int kJumpButtonSkillId = -1;
    static void playSkillCDAnimation(int skillId, double seconds, std::optional<int> percent = std::nullopt);
    // Shows the boss bar with the name, hp, max hp and level (and hides the
    // top-right menus); with false hides it and shows the menus again.
    // The map name text of the open HUD.
    static void setMapName(std::string_view name);
    // Opens "battleInfoNode" and shows the skill buttons.
    static void showSkillPanel();
    static void showUserPanel(bool flag);
    // While the HUD is open: the fight button to auto or manual fighting,
    // the hunted monster forgotten and the hero's auto fight started or
    // ended (a walk of the ending fight stops).
    static void startAutoFight();
    static void stopAutoFight();
    // The HUD's auto fight: the fight button to auto (the locked monster, the
    // quest run and the fight effect come with their features).
    static void autoFight() { startAutoFight(); }
    // Back to the world-scene HUD: content, menus, task and collection panels
    // shown, the head touchable, manual fighting, the dungeon statistics and
    // the snowman boss panels hidden.
    static void resetSomeThing();
    // The map corner for the current place (see Shown::miniMapPanel).
    static void updateMapLayout();
    // Shows or hides the head portrait's red dot, placed at (20, 75).
    static constexpr float kHeadNoticeX = 20.0f;
    static constexpr float kHeadNoticeY = 75.0f;
    static void noticeUserHead(bool on);
    // The quest mini list refreshes itself (no quest given).
    static void updateTaskMiniWin();
    // The head portrait's tap: opens the system menu "menuItemWin", then the
    // HUD fades out (0.18 s) and hides. Nothing while the HUD is closed.
    static constexpr float kMenuFadeSeconds = 0.18f;
    static void openSystemMenu();
    static void showBossHpBar(bool show, std::string_view name = {}, std::int64_t hp = 0, std::int64_t maxHp = 0,
                              std::optional<int> level = std::nullopt);
};
