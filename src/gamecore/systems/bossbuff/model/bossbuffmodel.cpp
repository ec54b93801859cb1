/*
 * Keeps the main HUD's shield panel, countdown and boss HP bar in step with shield messages. An
 * added shield enters at showWindow, a changed one at updateWin, and both can reach showPanel,
 * which records the shield and starts the countdown. The tracked handle in state_ gates updates
 * and hiding, while state_.change holds the base for the next floating difference. The HUD is
 * looked up again at each use, including on each tick, so no pointer to it is kept.
 */
#include "gamecore/systems/bossbuff/model/bossbuffmodel.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/Text.h"
#include "gamecore/effect/TextEffect.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/HudBossPanels.h"

namespace {

std::shared_ptr<engine::Text> timeLabel(const MainPanel& hud) {
    return hud.seekWidgetByName<engine::Text>("Text_bossbuff_time");
}

}  // namespace

// Rounds down, so 7.9 seconds left reads as 7.
std::string bossbuffmodel::timeText(double seconds) {
    return fmt::format("护盾{}秒后自动消失", static_cast<long long>(std::floor(seconds)));
}

void bossbuffmodel::hideBossHp(std::int64_t handle) const {
    if (isTracked(handle)) MainPanel::showBossHpBar(false);
}

void bossbuffmodel::showPanel(std::uint32_t change, std::uint32_t maxnumber, const BuffRecord& record) {
    // Stored before the HUD lookup, so getShield() reports the shield even when no HUD is open.
    state_.shield = Shield{change, maxnumber, record.endtimeStamp, record.endTime};
    auto hud = MainPanel::find();
    if (!hud) return;
    hud->initBossBUffview(change, maxnumber);
    // The record's endTime is in milliseconds and the countdown takes seconds: 30000 becomes 30.0.
    startUpdateTime(record.endtimeStamp, record.endTime / 1000.0);
}

void bossbuffmodel::showWindow(std::uint32_t change, std::uint32_t maxnumber, const BuffRecord& record) {
    state_.change = change;
    showPanel(change, maxnumber, record);
}

void bossbuffmodel::updateWin(std::uint32_t change, std::uint32_t maxnumber, std::int64_t bossHandle,
                              const BuffRecord& record) {
    auto& registry = EntityManager::instance();
    if (!state_.handle || !registry.get_entity(*state_.handle)) return;
    // The panel follows any shield change while a live boss is tracked.
    if (auto hud = MainPanel::find(); hud && hud->bossPanels().isBossPanelShowing()) {
        state_.shield = Shield{change, maxnumber, record.endtimeStamp, record.endTime};
        hud->updateBossBuffview(change, maxnumber);
    } else {
        showPanel(change, maxnumber, record);
    }
    // The message's entity is looked up separately from the tracked handle. When it is not an
    // Actor the base value stays as it was, so the next difference spans both changes.
    auto actor = std::dynamic_pointer_cast<Actor>(registry.get_entity(bossHandle));
    if (!actor) return;
    if (auto hud = MainPanel::find()) {
        const auto& target = hud->bossPanels().targetPanel();
        // Only a hidden target panel is brought up; one already on screen keeps what it shows.
        if (target && !target->isVisible()) {
            MainPanel::showBossHpBar(true, actor->getName().value_or(""), actor->getHp(), actor->getMaxHp(),
                                     actor->getLevel());
        }
    }
    // Without a base there is nothing to compare with, so the first value is only remembered.
    if (!state_.change) {
        state_.change = change;
        return;
    }
    // Widened to signed 64 bits because unsigned subtraction would wrap on a loss: from 500 to 380
    // gives -120.
    const auto diff = static_cast<std::int64_t>(change) - static_cast<std::int64_t>(*state_.change);
    state_.change = change;
    TextEffect::FlowText(actor, std::string(kFlowPrefix), TextEffect::FLOW_COLOR_TYPE_CRITICAL, std::to_string(diff),
                         true, OBJECT_DIR::RIGHT);
}

void bossbuffmodel::hideBossBuff(std::int64_t handle) {
    if (!isTracked(handle)) return;
    if (auto hud = MainPanel::find()) hud->hide_bossBuff();
    state_.handle.reset();
    state_.change.reset();
    state_.shield.reset();
    endTotime();
}

void bossbuffmodel::startUpdateTime(double time, double shengyu) {
    countdown_.stop();
    auto hud = MainPanel::find();
    if (!hud) return;
    endStamp_ = time;
    left_ = shengyu;
    if (auto label = timeLabel(*hud)) label->setString(timeText(left_));
    countdown_.start(1.0f, [this](float dt) {
        left_ -= dt;
        const double byClock = endStamp_ - GameModel::instance().getServerTimeStamp();
        // The smaller of the two estimates wins, so a correction never adds time: 10 left and a
        // one-second tick give 9, but a clock saying 7.5 makes it 7.5.
        if (byClock < left_) left_ = byClock;
        if (left_ <= kEndingSeconds) {
            destroy();
            return;
        }
        if (auto h = MainPanel::find()) {
            if (auto label = timeLabel(*h)) {
                label->setVisible(true);
                label->setString(timeText(left_));
            }
        }
    });
}

void bossbuffmodel::destroy() {
    countdown_.stop();
    if (auto hud = MainPanel::find()) {
        if (auto label = timeLabel(*hud)) label->setString("护盾即将消失");
    }
}
