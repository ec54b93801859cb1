/*
 * Shows a recommended monster and two bars that measure the kill count against the configured
 * limits. The constructor picks the monster once, and both the texts and go() use that choice. The
 * count comes later through setData, which GuaJiModel calls on the window returned by find().
 */
#include "gamecore/systems/guaji/view/GuaJiWin.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneConfig.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/guaji/model/GuaJiModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "outside/TeamModel.h"

namespace {

void hideSelf(engine::Widget*) { UIManager::instance().hide_window(GuaJiModel::kWindowName); }

void nineSlice(const std::shared_ptr<engine::LoadingBar>& bar) {
    bar->setScale9Enabled(true);
    bar->setCapInsets({6, 6, 6, 6});
}

}  // namespace

GuaJiWin::GuaJiWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param) {
    // The limits are copied here, so a later reload of the table does not affect an open window.
    const auto& conf = GuaJiConfig::getAllConf();
    a_ = conf.reductionStartCount;
    b_ = conf.noGainStartCount;
    auto hero = EntityManager::instance().get_player_avatar();
    // Without a hero the lookup uses level 0, which may leave choice_ empty.
    choice_ = GuaJiConfig::getMonster(hero ? hero->getLevel().value_or(0) : 0);

    auto map = requiredWidget<engine::Text>("Text_map");
    auto pos = requiredWidget<engine::Text>("Text_pos");
    auto monster = requiredWidget<engine::Text>("Text_monster");
    if (choice_) {
        map->setString(SceneConfig::getSceneName(choice_->sceneID).value_or(""));
        if (const auto at = SceneConfig::getMonsterPos(choice_->sceneID, choice_->monsterID)) {
            // The casts cut off fractions: 12.7 is shown as 12.
            pos->setString("(" + std::to_string(static_cast<int>(at->x)) + "," + std::to_string(static_cast<int>(at->y)) +
                           ")");
        } else {
            pos->setString("");
        }
        const auto* row = MonsterConfig::getMonsterById(choice_->monsterID);
        monster->setString(row ? row->name : "");
    } else {
        map->setString("");
        pos->setString("");
        monster->setString("");
    }
    bar1_ = requiredWidget<engine::LoadingBar>("LoadingBar_1");
    bar2_ = requiredWidget<engine::LoadingBar>("LoadingBar_2");
    nineSlice(bar1_);
    nineSlice(bar2_);
    bar2_->setColor({255, 255, 0});
    state_ = requiredWidget<engine::Text>("Text_state");
    count_ = requiredWidget<engine::Text>("Text_count");
    // Sets the bars and state text for zero kills; it needs both bars and both texts assigned
    // above.
    setData(0);
    // Clears the "0" just written, so no number is shown until a count is delivered.
    count_->setString("");

    requiredWidget<engine::Button>("Button_go")->addClickEventListenerEx([this](engine::Widget*) { go(); });
    requiredWidget<engine::Button>("Button_team")->addClickEventListenerEx([this](engine::Widget*) { group(); });
    auto close = requiredWidget<engine::Widget>("Button_close");
    close->addClickEventListenerEx(hideSelf);
    engineUIHelper::addAreaToWidget(view.get(), close.get(), hideSelf);
}

std::shared_ptr<GuaJiWin> GuaJiWin::find() {
    // Null when the window is not found or is of another type; callers must check.
    return std::dynamic_pointer_cast<GuaJiWin>(UIManager::instance().find_window(GuaJiModel::kWindowName));
}

// The first bar fills up to a, the second from a to b. With a = 100 and b = 300, a count of 50
// gives 50 and 0, 200 gives 100 and 50, and 300 gives two full bars. The clamp keeps a negative
// count at 0.
GuaJiWin::Bars GuaJiWin::barsFor(int count, int a, int b) {
    auto clamp = [](double v) { return static_cast<float>(std::clamp(v, 0.0, 100.0)); };
    if (count < a) return {clamp(100.0 * count / a), 0.0f, "极佳"};
    // Reached only with count >= a, so count < b also means b > a and the divisor is positive.
    if (count < b) return {100.0f, clamp(100.0 * (count - a) / (b - a)), "缓慢"};
    return {100.0f, 100.0f, "停止"};
}

void GuaJiWin::setData(int count) {
    const auto bars = barsFor(count, a_, b_);
    bar1_->setPercent(bars.first);
    bar2_->setPercent(bars.second);
    state_->setString(bars.state);
    count_->setString(std::to_string(count));
}

void GuaJiWin::go() {
    // With no monster chosen the button does nothing and the window stays open.
    if (!choice_) return;
    TaskModel::instance().gotoGuaJi(choice_->sceneID, choice_->monsterID);
    UIManager::instance().hide_window(GuaJiModel::kWindowName);
}

void GuaJiWin::group() {
    auto& sys = GameSysModel::instance();
    // The window closes only when the team feature is enabled; otherwise it stays open and a
    // notice names the opening level, or 0 if none is known.
    if (sys.isSysEnabled(SystemIDS::siTeamFuben)) {
        TeamModel::instance().openWin();
        UIManager::instance().hide_window(GuaJiModel::kWindowName);
        return;
    }
    CenterNotice::addNotice(std::to_string(sys.getSysOpenLevel(SystemIDS::siTeamFuben).value_or(0)) + "级开启组队");
}
