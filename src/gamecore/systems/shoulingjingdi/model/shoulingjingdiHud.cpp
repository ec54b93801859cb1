// The forbidden ground's panels in the HUD's quest area: the boss list of
// the floor the hero is on with its countdown, and the owner panel of the
// boss being fought.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Text.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/main/view/HudTaskPanel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"
#include "gamecore/systems/shoulingjingdi/view/guishuzheRewardWin.h"

namespace {

constexpr engine::Color4B kLightGreen{133, 244, 138, 255};
constexpr engine::Color4B kRed{196, 28, 28, 255};
constexpr engine::Color4B kDarkGreen{44, 134, 63, 255};
constexpr const char* kListPart = "shoulingmijing";
constexpr const char* kOwnerPart = "Panel_jingdi_guishu";
constexpr float kTile = 32.0f;

// A null HUD gives a null widget, and callers test the result, so drawing is simply skipped while
// the HUD is absent.
template <typename T = engine::Widget>
std::shared_ptr<T> hudWidget(const std::shared_ptr<MainPanel>& hud, const std::string& name) {
    return hud ? hud->seekWidgetByName<T>(name) : nullptr;
}

void show(const std::shared_ptr<MainPanel>& hud, const std::string& name, bool visible) {
    if (auto w = hudWidget(hud, name)) w->setVisible(visible);
}

void setText(const std::shared_ptr<MainPanel>& hud, const std::string& name, const std::string& text) {
    if (auto t = hudWidget<engine::Text>(hud, name)) t->setString(text);
}

// Walks the hero to the boss's tile and fights there; with a target the walk ends in reach of it,
// without one it goes all the way, past the monsters on the way.
void walkAndFight(std::pair<int, int> tile, std::optional<std::int64_t> target) {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    auto fight = [] {
        // The HUD is looked up when the fight starts rather than captured, since it may have gone
        // during the walk.
        if (auto hud = MainPanel::find()) hud->autoFight();
    };
    // Converts tiles to scene units: tile (10, 4) becomes (320, 128).
    const float x = static_cast<float>(tile.first) * kTile;
    const float y = static_cast<float>(tile.second) * kTile;
    ActionCommond::moveToKillTarget(hero, x, y, fight, target);
}

}  // namespace

// Without a known ground id the answer is false, whatever scene the hero is in.
bool shoulingjingdimodel::inGround() {
    const auto id = getFubenId();
    return id && SceneManager::instance().get_cur_fuben() == *id;
}

bool shoulingjingdimodel::listCounting() const { return downCountTimer && !downCountTimer->isIdle(); }

std::string shoulingjingdimodel::timeText(double seconds) {
    if (seconds <= 0) return "已刷新";
    // The flag switches the format below one hour: 3599 seconds passes true, 3600 passes false.
    return Utils::second_to_24time_str2(seconds, seconds < 3600);
}

// Puts the boss list in the quest area in place of the owner panel. Outside the ground or without
// a HUD it returns before changing anything, so a running countdown goes on.
void shoulingjingdimodel::showMainPanel() {
    auto hud = MainPanel::find();
    if (!inGround() || !hud) return;
    endTime();
    // Stays false until the rows are built, because updateViewState draws nothing before that.
    listBuilt_ = false;
    isShowingData = true;
    isShowingGuishu = false;
    enterActivity = true;
    hud->takeQuestArea(HudTaskPanel::kActivityTitle, HudTaskPanel::kGroundPanel);
    show(hud, kListPart, true);
    show(hud, kOwnerPart, false);
    bool counting = false;
    for (int i = 1; i <= kHudRows; ++i) {
        drawRow(i, true);
        const auto at = static_cast<std::size_t>(i - 1);
        if (at < fightdata.size() && fightdata[at].leftRefreshTime > 0) counting = true;
    }
    listBuilt_ = true;
    // The timer is needed only while some boss in the rows is still waiting to return.
    if (counting && inGround()) startUpdateTime();
}

// Draws row i, counted from 1. With withSide it also sets the label, the underline and the click
// handlers; the countdown passes false, so handlers are not added again on each tick.
void shoulingjingdimodel::drawRow(int i, bool withSide) {
    auto hud = MainPanel::find();
    if (!hud) return;
    auto name = hudWidget<engine::Text>(hud, fmt::format("Text_jingdiboss_name{}", i));
    auto time = hudWidget<engine::Text>(hud, fmt::format("Text_jingdi_time{}", i));
    auto side = hudWidget<engine::Text>(hud, fmt::format("Text_boss_side{}", i));
    const auto at = static_cast<std::size_t>(i - 1);
    const FightEntry* entry = at < fightdata.size() ? &fightdata[at] : nullptr;
    // Rows beyond a shorter list are emptied.
    for (const auto& w : {name, time, side}) {
        if (w) w->setVisible(entry != nullptr);
    }
    if (!entry) return;
    const bool fresh = entry->leftRefreshTime <= 0;
    const auto nameColour = fresh ? kLightGreen : kDarkGreen;
    if (time) {
        time->setString(timeText(entry->leftRefreshTime));
        time->setTextColor(fresh ? kLightGreen : kRed);
    }
    if (name) name->setTextColor(nameColour);
    if (!withSide) return;
    // An unknown monster gets an empty name and the default level, so the row can still be drawn.
    const std::string label = fmt::format("{}[{}级]", MonsterConfig::getMonsterName(entry->monsterId).value_or(""),
                                          getMonsterLevelById(entry->monsterId).value_or(kDefaultLevel));
    if (name) name->setString(label);
    if (side) {
        std::string line;
        // The underline's length follows the label's bytes, at three per Chinese character in
        // UTF-8. Three such characters with level 80 make 16 bytes, so 16 / 3 + 1 = 6 pairs, or 12
        // underscores.
        for (std::size_t k = 0; k < label.size() / 3 + 1; ++k) line += "__";
        side->setString(line);
        side->setTextColor(nameColour);
    }
    const int monster = entry->monsterId;
    // Captures the monster's id, not the entry pointer, because fightdata may have changed by the
    // time of the click. The tile is looked up then too, and without one nothing happens.
    auto walk = [monster](engine::Widget*) {
        if (auto tile = instance().getBossPositionById(monster)) walkAndFight(*tile, std::nullopt);
    };
    for (const auto& w : {name, side}) {
        if (!w) continue;
        w->setTouchEnabled(true);
        w->addClickEventListener(walk);
    }
}

void shoulingjingdimodel::updateViewState() {
    if (!listBuilt_) return;
    for (int i = 1; i <= kHudRows; ++i) drawRow(i, false);
}

void shoulingjingdimodel::startUpdateTime() {
    endTime();
    downCountTimer->start(1.0f, [this](float dt) {
        // With the HUD gone there is nothing to draw on, so the countdown ends itself.
        if (!MainPanel::find()) {
            endTime();
            return;
        }
        bool any = false;
        for (auto& e : fightdata) {
            if (e.leftRefreshTime > 0) {
                // Set before the subtraction, so the tick that brings the last boss to 0 still
                // counts as active; the next tick finds none waiting and stops the timer.
                any = true;
                // Subtracts the time that really passed and stops at zero: 0.4 s left with a dt of
                // 1.0 becomes 0, not -0.6.
                e.leftRefreshTime = std::max(0.0, e.leftRefreshTime - dt);
            }
        }
        updateViewState();
        if (!any) endTime();
    });
}

void shoulingjingdimodel::endTime() {
    if (downCountTimer) downCountTimer->stop();
}

// ---- owner panel ----

void shoulingjingdimodel::updateguishuzheWin(int hpPresent, const std::string& killBossName, int) {
    auto hud = MainPanel::find();
    // Texts are written only to a panel that is already shown. A call that finds it hidden opens
    // it blank instead.
    if (isShowingGuishu && hud) {
        setText(hud, "Text_guishuzhe", killBossName);
        setText(hud, "Text_hp", fmt::format("{}%", hpPresent));
        return;
    }
    if (!isShowingGuishu) showguishuzheWin();
}

void shoulingjingdimodel::showguishuzheWin() {
    auto hud = MainPanel::find();
    // The same conditions as for the list: in the ground and with a HUD, or nothing changes.
    if (!inGround() || !hud) return;
    isShowingGuishu = true;
    isShowingData = false;
    enterActivity = true;
    hud->takeQuestArea(HudTaskPanel::kActivityTitle, HudTaskPanel::kGroundPanel);
    show(hud, kOwnerPart, true);
    show(hud, kListPart, false);
    setText(hud, "Text_guishuzhe", "");
    setText(hud, "Text_hp", "");
    if (auto attack = hudWidget(hud, "Button_attack")) {
        attack->addClickEventListener([](engine::Widget*) { instance().attackOwner(); });
    }
    if (auto reward = hudWidget(hud, "Button_reward")) {
        reward->addClickEventListener([](engine::Widget*) {
            auto& model = instance();
            auto win = guishuzheRewardWin::open();
            if (!win) return;
            // The window opens in either case; it is filled only when a reward id is set and has a
            // list.
            if (const auto* list = model.rewardId ? model.getReWardById(*model.rewardId) : nullptr) {
                win->showReward(*list);
            }
        });
    }
}

void shoulingjingdimodel::attackOwner() {
    // Needs a boss and a named owner; the boss's tile then serves as the place to look for the
    // owner.
    if (!bossId || guishuzheName.empty()) return;
    const auto tile = getBossPositionById(*bossId);
    if (!tile) return;
    auto hero = EntityManager::instance().get_player_avatar();
    // The owner is told by handle: on a cross-server floor two players may share a name.
    if (!hero || static_cast<std::uint64_t>(hero->getHandle()) == GuishuHandle) return;
    // The owner's handle is the target, so the hero stops once in reach of the owner instead of
    // walking on to the boss's tile.
    walkAndFight(*tile, static_cast<std::int64_t>(GuishuHandle));
}

// Brings the list back some time after the tracked boss disappears; other entities are ignored.
void shoulingjingdimodel::onEntityDestroy(const Entity& entity) {
    if (!BossHandle || *BossHandle != static_cast<std::uint64_t>(entity.getHandle())) return;
    BossHandle.reset();
    // A reshow that is already waiting keeps its own delay and is not restarted.
    if (!_cb.isIdle()) return;
    // showMainPanel checks the ground and the HUD again when it runs, so a hero who has left by
    // then gets no list.
    _cb.start(kReshowDelay, [](float) { instance().showMainPanel(); });
}

void shoulingjingdimodel::hideshoulingjingdiLayer() {
    // Both show methods set this, so a call with no panel taken has no effect.
    if (!enterActivity) return;
    endTime();
    // Otherwise a waiting reshow could put the list back after it was hidden. Both timers stop
    // before the HUD check, so neither keeps running when there is no HUD.
    _cb.cancel();
    auto hud = MainPanel::find();
    if (!hud) return;
    windata.clear();
    // Empty means that neither panel is shown, while true stands for the list and false for the
    // owner panel.
    isShowingData.reset();
    isShowingGuishu = false;
    listBuilt_ = false;
    enterActivity = false;
    hud->giveQuestAreaBack(HudTaskPanel::kGroundPanel);
}
