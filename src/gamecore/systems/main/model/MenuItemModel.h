// The system menu's red-dot store and the calculators that work its dots out
// from the state of other features.
//
// The store maps a window name to a dot state, on or off, for the whole
// client: it outlives the menu window and the HUD and is emptied only by
// fini (when the game scene is left). Writers go through
// MenuItemWin::setSysNoticeState, which also lights the HUD's head portrait
// while any stored dot is on; the menu reads the store when it is built.
//
// Game thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"

// Red-dot key to window name: callers name a dot by its key and the store is
// keyed by the window name. The first block is read by the menu's entries,
// the second names the HUD's own buttons (the HUD keeps those in its own
// store); chenghaoWin belongs to both.
struct MenuSysNames {
    static constexpr const char* roleWin = winnames::roleWin;
    static constexpr const char* skillWin = winnames::skillWin;
    static constexpr const char* headTitleWin = winnames::headTitleWin;
    static constexpr const char* chenghaoWin = winnames::chenghaoWin;
    static constexpr const char* HolySpiritWin = winnames::HolySpiritWin;
    static constexpr const char* upStepWin = winnames::upStepWin;
    static constexpr const char* equipStrongWin = winnames::equipBaseWin;
    static constexpr const char* bagWin = winnames::bagWin;
    static constexpr const char* jingyanlunWin = winnames::jingyanlunWin;
    static constexpr const char* fabaoWin = winnames::fabaoWin;
    static constexpr const char* guildWin = winnames::guildWin;
    static constexpr const char* rankWin = winnames::rankWin;
    static constexpr const char* settingWin = winnames::settingWin;
    static constexpr const char* friendWin = winnames::friendwin;
    static constexpr const char* market_allwin = winnames::market_allwin;
    static constexpr const char* teamWin = winnames::teamWin;
    static constexpr const char* taskDailyWin = winnames::taskDailyWin;
    static constexpr const char* tujian = winnames::yewaiSystem;
    static constexpr const char* xianjieWin = winnames::xianjieWin;
    static constexpr const char* ancientWin = winnames::AncientWin;
    static constexpr const char* gossipCardWin = winnames::GossipCardWin;
    static constexpr const char* bringUpWin = winnames::BringUpWin;
    static constexpr const char* GodSpellWin = winnames::GodSpellWin;
    // The HUD's block.
    static constexpr const char* activityHallWin = winnames::activityHallWin;
    static constexpr const char* fuliWin = winnames::fuliWin;
    static constexpr const char* mallWin = winnames::mallWin;
    static constexpr const char* rechargeWin = winnames::rechargeWin;
    static constexpr const char* yaoshoulieshawin = winnames::yaoshoulieshawin;
    static constexpr const char* vipcardWin = winnames::vipcardWin;
    static constexpr const char* hunbao = winnames::HunDunMiBaoWin;
    static constexpr const char* longbao = winnames::longkubaozangWin;
    static constexpr const char* cross = winnames::ShenJieFengHuoWin;
    static constexpr const char* kfBossHallWin = winnames::kfBossHallWin;
};

class MenuItemModel : public ModelSingleton<MenuItemModel> {
public:
    // ---- the store ----

    // Stores the state under the window name; none removes the name.
    void storeState(std::string_view winName, std::optional<bool> state);
    // The stored state; none when nothing is stored under the name.
    std::optional<bool> storedState(std::string_view winName) const;
    // True when at least one stored state is on.
    bool anyOn() const;
    const std::map<std::string, bool, std::less<>>& states() const { return states_; }
    // Empties the store (the HUD is left alone: its windows go at that moment).
    void fini() { states_.clear(); }

    // ---- calculators (each stores its result) ----

    // The advancement dot ("upStepWin"); the item id is not used.
    void solveUpstepWin(std::optional<int> itemId = std::nullopt);
    // The cultivation dot ("headTitleWin"): none when the feature is closed,
    // else the stored state.
    std::optional<bool> solveXiuwei(std::optional<int> itemId = std::nullopt);
    // The magic-treasure dot ("fabaoWin").
    bool solveFabao();
    // The sect dot ("guildWin").
    void solveGuild();
    // The character dot ("roleWin") and the children dot ("BringUpWin").
    void checkRoleWinRed();
    void checkBringUpWinRed();

    // ---- sub-tests (store nothing) ----

    // Either pill of the advancement line (1 to 7) may be taken.
    bool solveDan(int line) const;
    // The bag pays for the line's next skill-book level and the line has
    // the stage it needs.
    bool solveSkill(int line) const;
    // Applications to the hero's sect wait.
    bool solveGuildApply() const;
    // Building 1 (main hall), 2 or 3 (pavilions) can be raised now.
    bool checkGuildOneBuild(int building) const;
    // A building can be raised, or a building box waits.
    bool checkGuildBuilding() const;

private:
    friend ModelSingleton;
    MenuItemModel() = default;
    std::map<std::string, bool, std::less<>> states_;
};
