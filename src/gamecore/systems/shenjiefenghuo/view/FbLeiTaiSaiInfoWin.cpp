/*
 * Shows the hero's next ring fight while waiting and offers the way out and five shortcuts. The
 * constructor wires the buttons, moves the shortcuts to the window's root and calls updateView(),
 * which copies the next fight from KuaFuLeiTaiModel into the widgets and starts the countdown.
 * Each countdown step asks clock_ for the time left, and timer_down_counter_ only drives those
 * steps. Button handlers that need the window look it up with find(), so a click that arrives
 * after it has gone does nothing. destroy() must stop the timer, because its callback holds a
 * plain pointer to the window.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/shenjiefenghuo/view/FbLeiTaiSaiInfoWin.h"

#include <fmt/format.h>

#include <cmath>

#include "common/helpers/EngineGlobal.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/shenjiefenghuo/model/KuaFuLeiTaiModel.h"

namespace {

constexpr int kIconsZOrder = 1000;
// The shortcuts' right edge from the right of the screen: the HUD's map
// corner (160 wide) and a gap.
constexpr float kIconsRight = 170.0f;

}  // namespace

std::shared_ptr<FbLeiTaiSaiInfoWin> FbLeiTaiSaiInfoWin::find() {
    return std::dynamic_pointer_cast<FbLeiTaiSaiInfoWin>(UIManager::instance().find_window(kWindowName));
}

FbLeiTaiSaiInfoWin::FbLeiTaiSaiInfoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Widget>("btn_exit")->addClickEventListener([](engine::Widget*) {
        if (auto win = find()) win->pressExit();
    });
    requiredWidget<engine::Widget>("btn_rank")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().showWindow(winnames::KuaFuLeiTaiRankWin); });
    requiredWidget<engine::Widget>("btn_reward_display")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().showWindow(winnames::LTSRewardDisplayWin); });
    auto icons = requiredWidget<engine::Widget>("panel_icons");
    // The shortcut number n ties three things together: the widget panel_icon_n, the click handler
    // and the case in pressIcon(). A layout without one of them throws here rather than leaving a
    // dead button.
    for (int n = 1; n <= kIcons; ++n) {
        auto icon = engine::seekWidgetByName(icons.get(), fmt::format("panel_icon_{}", n));
        auto btn = icon ? engine::seekWidgetByName(icon.get(), "btn") : nullptr;
        if (!btn) throw std::runtime_error(fmt::format("the waiting panel has no shortcut {}", n));
        btn->addClickEventListener([n](engine::Widget*) {
            if (auto win = find()) win->pressIcon(n);
        });
    }
    // The shortcuts leave the layout for the window's root, 90 below the top
    // and left of the HUD's map corner (its 160 at the right edge), above
    // everything else: the waiting area shows its mini map there.
    icons->removeFromParent();
    // With the anchor at the top left, the position set next is the panel's upper left corner, so
    // its own width has to be subtracted. On a 1280 wide screen a 300 wide panel starts at 1280 -
    // 170 - 300 = 810 and ends at 1110. The local pointer keeps the panel alive while it has no
    // parent.
    icons->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    icons->setPosition(view->convertToNodeSpace(
        engine::Vec2(WIN_SIZE.width - kIconsRight - icons->getContentSize().width, WIN_SIZE.height - 90.0f)));
    view->addChild(icons, kIconsZOrder);
    updateView();
}

void FbLeiTaiSaiInfoWin::updateView() {
    const auto& next = KuaFuLeiTaiModel::instance().GetNextFightInfo();
    if (!next) return;
    std::string list;
    // Types count from 1 and the name table from 0, so type 2 reads entry 1. A type outside the
    // range leaves the word empty instead of reading past the table; the round below works the
    // same way.
    if (next->rank_type == 1 || next->rank_type == 2) list = KuaFuLeiTaiModel::str_rank_type[static_cast<std::size_t>(next->rank_type - 1)];
    std::string round;
    if (next->fight_type >= 1 && next->fight_type <= 5) round = KuaFuLeiTaiModel::str_fight_type[static_cast<std::size_t>(next->fight_type - 1)];
    requiredWidget<engine::Text>("text_fight_type")->setString(list + " " + round);
    auto left = requiredWidget<engine::Text>("text_remain_time");
    auto label = requiredWidget<engine::Widget>("text_remain_time_t");
    // updateView() can run again while a countdown is going. The old one ends here, also when the
    // new fight time has already passed and no new countdown follows.
    timer_down_counter_.stop();
    const double seconds = next->next_timestamp - GameModel::instance().getServerTimeStamp();
    // Rounding up keeps the display from reaching zero early: 0.4 seconds left still shows as 1.
    // At zero or below both the time and its label disappear. The lambda holds the two widgets
    // themselves, so the timer callback need not search for them again.
    auto show = [left, label](double s) {
        const bool on = s > 0;
        left->setVisible(on);
        label->setVisible(on);
        if (on) left->setString(Utils::formatTime(std::ceil(s)));
    };
    if (seconds > 0) {
        // The clock must start before the timer, since every timer step reads the time left from
        // it.
        clock_.start(seconds);
        show(seconds);
        timer_down_counter_.start(1.0f, [this, show](float) {
            const auto s = clock_.tick();
            // An empty tick counts as zero, so the time is hidden and the timer stops just as it
            // does when the count runs out.
            show(s.value_or(0.0));
            if (!s || *s <= 0) timer_down_counter_.stop();
        });
    } else {
        show(0.0);
    }
    requiredWidget<engine::Text>("text_enemy_name")->setString(next->name);
    requiredWidget<engine::Text>("text_enemy_zhanli")->setString(std::to_string(next->zhanli));
}

std::string FbLeiTaiSaiInfoWin::quitText() {
    std::string text = kQuitText;
    // State 2 is the running contest, when leaving also costs the next round; in other states the
    // plain question is enough.
    if (KuaFuLeiTaiModel::instance().GetActState() == 2) text += kForfeitText;
    return text;
}

void FbLeiTaiSaiInfoWin::pressExit() {
    // Nothing happens until the player confirms. The callback captures nothing from the window, so
    // it can still run if the window closes while the question is open.
    Popup::create(quitText(), [] {
        FubenModel::requestExitFuben();
        UIManager::instance().hide_window(kWindowName);
    }, 2, {"确定", "取消"}, std::string("提示"), 310.0f);
}

void FbLeiTaiSaiInfoWin::pressIcon(int n) {
    auto& ui = UIManager::instance();
    auto& guide = Instruction::instance();
    switch (n) {
        case 1:
            ui.showWindow(winnames::upStepWin);
            guide.handleUIComponentClick(instruct_index::Ride_UpStep);
            break;
        case 2:
            // openStrongWin() decides whether the window may be shown; on false the press has no
            // further effect here.
            if (EquipModel::instance().openStrongWin()) ui.showWindow(winnames::equipBaseWin);
            break;
        case 3:
            ui.showWindow(winnames::fabaoWin);
            guide.handleUIComponentClick(instruct_index::FaBao);
            break;
        case 4: ui.showWindow(winnames::mallWin); break;
        case 5:
            ItemModel::instance().openBagWin();
            // This one shortcut serves two guide steps, so both are told of the click.
            guide.handleUIComponentClick(instruct_index::Strong);
            guide.handleUIComponentClick(instruct_index::IDENTIFY);
            LoginModel::instance().savePlayerActionsDot("04", "00");
            break;
        default: break;
    }
}

void FbLeiTaiSaiInfoWin::destroy() {
    // Stopped before the base class tears the window down, so that no step can touch widgets that
    // are going away.
    timer_down_counter_.stop();
    GUIWindow::destroy();
}
