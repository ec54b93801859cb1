// The HUD's small panels that features drive: the next-feature panel with
// its preview window, the restore-potion button, the VIP-card buttons and
// the tip effect of a feature that has just opened.
#include <string>
#include <utility>

#include "common/helpers/Callback.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/StandInWin.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "gamecore/systems/systemtrailer/SystemStartWin.h"

namespace {

constexpr int kSysOpenZOrder = -1;
// Showing and destroying a tip must name the same position, so both take it from here.
constexpr int kTipPosition = 1;
constexpr engine::Color3B kVipCardLit{255, 255, 255};
constexpr engine::Color3B kVipCardDim{150, 150, 150};
// Matches the numbered card widgets, whose suffixes run from 1 to 3.
constexpr std::size_t kVipCards = 3;

}  // namespace

// ---- the next-feature panel ----

void MainPanel::initSysOpenPanel() {
    // Without the panel its parts stay unbound, which updateSysOpenPanel allows for by testing
    // each one.
    if (!sysOpenPanel_) return;
    sysOpenPanel_->setLocalZOrder(kSysOpenZOrder);
    sysImage_ = seekWidgetByName<engine::ImageView>("Image_sys");
    sysOpenLevel_ = seekWidgetByName<engine::Text>("Text_openlevel");
    sysName_ = seekWidgetByName<engine::Text>("Text_sysname");
    btnSystemStart_ = seekWidgetByName("btnSystemStart");
}

void MainPanel::updateSysOpenPanel(int lv) {
    auto& gating = GameSysModel::instance();
    // Read before getNextSysTip is asked, so the comparison below is with the feature remembered
    // up to now.
    const int shownId = gating.getCurrentOpenSysId();
    const auto next = gating.getNextSysTip(lv);
    if (!next) {
        // No feature is left to announce at this level: the panel goes away, but the menu buttons
        // below are still brought up to date.
        sysOpenFinish = true;
        if (sysOpenPanel_) sysOpenPanel_->setVisible(false);
    } else {
        // A HUD built while the gating model still remembers the feature
        // (a rebuilt HUD) draws it once as well.
        if (next->sysId != shownId || !sysOpenDrawn_) {
            sysOpenDrawn_ = true;
            // Counts redraws, not calls: when the next feature is the one remembered and already
            // drawn, this block is passed over.
            ++sysOpenPanelChanges_;
            if (sysImage_) sysImage_->loadTexture("icon/sysopen/" + std::to_string(next->iconId) + ".png");
            if (sysOpenLevel_) sysOpenLevel_->setString(std::to_string(next->openLevel) + "级");
            if (sysName_) sysName_->setString(next->name);
        }
        if (btnSystemStart_) {
            // The id and name are captured by value, since next ends with this call and the tap
            // comes later.
            btnSystemStart_->addClickEventListener([sysId = next->sysId, name = next->name](engine::Widget*) {
                // The window is opened by its name, so it has to be registered first.
                SystemStartWin::registerIfAbsent();
                auto preview = UIManager::instance().showWindowAs<SystemStartWin>(SystemStartWin::kWindowName);
                if (preview) preview->showStartCharge(sysId, name);
            });
        }
    }
    // Asks for a menu button that exists, is still hidden and whose feature is enabled; one
    // already visible is not built again.
    const auto opened = [&](int index, int sysId) {
        auto button = firstRowButton(index);
        if (button && !button->isVisible() && gating.isSysEnabled(sysId)) updateRightMenuPanel(index);
    };
    opened(kBtnActivity, SystemIDS::siActivity);
    opened(kBtnKfBoss, SystemIDS::siKfBossFuben);
    updateShenBianBtn();
}

// ---- the restore potion ----

bool MainPanel::isRestoreDanCD() const {
    // A timer not yet created counts as no cooldown.
    return restoreCD_ && !restoreCD_->isIdle();
}

// Redraws the potion button from the settings and the bag, at the start and again after each
// potion. The setting counts from 1 with 0 for no choice: choice 2 takes ids[1] and the count in
// info[3], while 0 and 1 both take ids[0] and info[1].
void MainPanel::initDanData() {
    auto& settings = SettingModel::instance();
    const auto& ids = settings.getXianluID();
    const int choice = settings.isRestoreDan();
    restoreUnset_ = choice == 0;
    const std::size_t chosen = restoreUnset_ ? 0 : static_cast<std::size_t>(choice - 1);
    const auto& info = ItemModel::instance().getXianluInfo();
    restoreCount_ = chosen == 0 ? info[1] : info[3];

    auto icon = seekWidgetByName<engine::ImageView>("icon_1");
    if (icon) icon->loadTexture(ItemConfig::getItemIcon(ids[chosen]));
    if (auto count = seekWidgetByName<engine::Text>("numTxt_1")) count->setString(std::to_string(restoreCount_));
    // No potion left and no potion chosen look the same: plus sign shown, count hidden, icon grey.
    const bool empty = restoreCount_ == 0 || restoreUnset_;
    setVisible("plus_1", empty);
    setVisible("numbg_1", !empty);
    if (icon) engineUIHelper::setIsGray(empty, icon.get());

    // Made once and reused, because useRestoreDan calls this method again and a fresh timer would
    // lose the running cooldown.
    if (!restoreCD_) restoreCD_ = &createCallback();
    if (!restoreHold_) restoreHold_ = &createCallback();
    restoreDanPanel_->setTouchEnabled(true);
    restoreDanPanel_->addTouchEventListener(
        [this](engine::Widget*, engine::Widget::TouchEventType type) { onRestoreDanTouch(type); });
}

void MainPanel::onRestoreDanTouch(engine::Widget::TouchEventType type) {
    auto& ui = UIManager::instance();
    switch (type) {
        case engine::Widget::TouchEventType::Began:
            // A press while the hold is already counting does not start it over.
            if (restoreHold_->isIdle()) {
                restoreHold_->start(kRestoreHoldSeconds, [](float) { StandInWin::show(kSettingWindow); });
            }
            break;
        case engine::Widget::TouchEventType::Ended: {
            // Comes first, so a short tap can't have the hold open the settings window afterwards.
            restoreHold_->cancel();
            // With nothing to drink, a tap leads to the settings instead.
            if (restoreCount_ == 0 || restoreUnset_) {
                StandInWin::show(kSettingWindow);
                break;
            }
            // An open settings window blocks the potion too, so letting go after a long hold does
            // not drink one.
            if (!isRestoreDanCD() && !ui.find_window(kSettingWindow)) {
                // The choice is read anew from the settings and turned from its count from 1 into
                // an index.
                const int potion =
                    SettingModel::instance()
                        .getXianluID()[static_cast<std::size_t>(SettingModel::instance().isRestoreDan() - 1)];
                auto& bag = ItemModel::instance();
                bag.useItem(bag.getSeriesById(potion), 1);
            } else {
                ChatModel::instance().showText(kPotionCooldownText);
            }
            break;
        }
        case engine::Widget::TouchEventType::Cancelled:
            // A cancelled touch ends the hold and uses nothing.
            restoreHold_->cancel();
            break;
        case engine::Widget::TouchEventType::Moved:
            break;
    }
}

void MainPanel::useRestoreDan() {
    // The potion message may come before initDanData has made the timer.
    if (!restoreCD_) restoreCD_ = &createCallback();
    // The cool time goes on in the unit the potion message carries it.
    const int coolTime = ItemModel::instance().getXianluInfo()[0];
    // The callback is empty because isRestoreDanCD needs just the timer's running state. A cool
    // time of 0 or less starts nothing.
    if (coolTime > 0) restoreCD_->start(static_cast<float>(coolTime), [](float) {});
    // Runs after the timer is set, to show the new count.
    initDanData();
}

// ---- the VIP cards ----

void MainPanel::showVipCardBtns() {
    auto hud = find();
    if (!hud) return;
    for (std::size_t i = 1; i <= kVipCards; ++i) {
        hud->setVisible("Button_vipcard" + std::to_string(i), true);
        hud->setVisible("vip_bg_" + std::to_string(i), true);
    }
}

// Entry 0 colours card 1. Entries beyond the third are ignored, and cards without an entry keep
// their colour.
void MainPanel::updateVIPCard(const std::vector<VipCardInfo>& infos) {
    for (std::size_t i = 0; i < infos.size() && i < kVipCards; ++i) {
        auto card = seekWidgetByName("Button_vipcard" + std::to_string(i + 1));
        if (!card) continue;
        const int state = infos[i].state;
        // States 1 and 3 light the card; any other value dims it.
        card->setColor(state == 1 || state == 3 ? kVipCardLit : kVipCardDim);
    }
}

// ---- the tip effect of a newly opened feature ----

void MainPanel::showSystemTipEffect(int sysid) {
    // One tip at a time: a second feature's request is dropped until destroySystemTipEffect clears
    // the flag.
    auto hud = find();
    if (!hud || hud->showingSystemTipEffect) return;
    GameSysModel::instance().showSystemTipEffect({sysid}, kTipPosition);
    hud->showingSystemTipEffect = true;
}

// The model's effect is removed even when no HUD is found; the flag is cleared just where there is
// one.
void MainPanel::destroySystemTipEffect(int sysid) {
    if (auto hud = find()) hud->showingSystemTipEffect = false;
    GameSysModel::instance().destroySystemTipEffect({sysid}, kTipPosition);
}
