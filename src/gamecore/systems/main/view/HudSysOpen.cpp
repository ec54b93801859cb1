// The next-feature panel, the VIP cards, the tip-effect mark and the
// world-level icon, with the frame's forwarders to them.
#include "common/ui/WindowNames.h"
#include "gamecore/systems/main/view/HudSysOpen.h"

#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/WorldLevelModel.h"
#include "gamecore/systems/main/view/HudRightTopMenus.h"
#include "gamecore/systems/main/view/HudShown.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/systemtrailer/SystemStartWin.h"

namespace {

constexpr int kSysOpenZOrder = -1;
constexpr int kTipPosition = 1;
constexpr engine::Color3B kVipCardLit{255, 255, 255};
constexpr engine::Color3B kVipCardDim{150, 150, 150};
constexpr std::size_t kVipCards = 3;

}  // namespace

// ---- construction ----

void HudSysOpen::initSysOpenPanel() {
    const auto& panel = regions().sysOpenPanel;
    // Without the panel the four widgets below stay null; updateSysOpenPanel tests each of them
    // before use.
    if (!panel) return;
    panel->setLocalZOrder(kSysOpenZOrder);
    sysImage_ = hud_.seekWidgetByName<engine::ImageView>("Image_sys");
    sysOpenLevel_ = hud_.seekWidgetByName<engine::Text>("Text_openlevel");
    sysName_ = hud_.seekWidgetByName<engine::Text>("Text_sysname");
    btnSystemStart_ = hud_.seekWidgetByName("btnSystemStart");
}

// Cards and their backgrounds start hidden and appear together through showVipCardBtns. A card
// that the layout lacks is passed over without stopping the loop.
void HudSysOpen::initVipCards() {
    for (std::size_t i = 1; i <= kVipCards; ++i) {
        if (auto card = hud_.seekWidgetByName("Button_vipcard" + std::to_string(i))) {
            card->addClickEventListener([](engine::Widget*) { UIManager::instance().showWindow(winnames::vipcardWin); });
            card->setVisible(false);
        }
        setVisible("vip_bg_" + std::to_string(i), false);
    }
}

// ---- the next-feature panel ----

void HudSysOpen::updateSysOpenPanel(int lv) {
    auto& gating = GameSysModel::instance();
    // Read before getNextSysTip is asked, so the comparison below is with the feature that was
    // current before this call.
    const int shownId = gating.getCurrentOpenSysId();
    const auto next = gating.getNextSysTip(lv);
    if (!next) {
        // No further feature is left for this level: the flag tells the rest of the HUD and the
        // panel goes. The buttons further down are still brought up to date.
        hud_.sysOpenFinish = true;
        if (regions().sysOpenPanel) regions().sysOpenPanel->setVisible(false);
    } else {
        // A HUD built while the gating model still remembers the feature
        // (a rebuilt HUD) draws it once as well.
        if (next->sysId != shownId || !sysOpenDrawn_) {
            sysOpenDrawn_ = true;
            if (sysImage_) sysImage_->loadTexture("icon/sysopen/" + std::to_string(next->iconId) + ".png");
            if (sysOpenLevel_) sysOpenLevel_->setString(std::to_string(next->openLevel) + "级");
            if (sysName_) sysName_->setString(next->name);
        }
        if (btnSystemStart_) {
            // The id and the name are copied into the handler because next is local and gone by
            // the time of the tap. The handler is set at each call, so the preview matches the
            // feature of the latest level.
            btnSystemStart_->addClickEventListener([sysId = next->sysId, name = next->name](engine::Widget*) {
                auto preview = UIManager::instance().showWindowAs<SystemStartWin>(SystemStartWin::kWindowName);
                // The typed lookup can give null, in which case the tap ends without a preview.
                if (preview) preview->showStartCharge(sysId, name);
            });
        }
    }
    // Acts only on a first-row button that exists, is still hidden and whose system is now
    // enabled. Repeated level changes therefore do not open the same button again once it shows.
    const auto opened = [&](int index, int sysId) {
        auto button = menus().firstRowButton(index);
        if (button && !button->isVisible() && gating.isSysEnabled(sysId)) MainPanel::updateRightMenuPanel(index);
    };
    opened(MainPanel::kBtnActivity, SystemIDS::siActivity);
    opened(MainPanel::kBtnKfBoss, SystemIDS::siKfBossFuben);
    hud_.updateShenBianBtn();
}

// ---- the VIP cards ----

void HudSysOpen::showVipCardBtns() {
    for (std::size_t i = 1; i <= kVipCards; ++i) {
        setVisible("Button_vipcard" + std::to_string(i), true);
        setVisible("vip_bg_" + std::to_string(i), true);
    }
}

void HudSysOpen::updateVIPCard(const std::vector<HudVipCardInfo>& infos) {
    // Record 0 belongs to Button_vipcard1, and so on. Records past the third are ignored, and with
    // fewer than three the remaining cards keep their colour.
    for (std::size_t i = 0; i < infos.size() && i < kVipCards; ++i) {
        auto card = hud_.seekWidgetByName("Button_vipcard" + std::to_string(i + 1));
        if (!card) continue;
        const int state = infos[i].state;
        // States 1 and 3 are drawn lit; 0, 2 and any other value are dimmed.
        card->setColor(state == 1 || state == 3 ? kVipCardLit : kVipCardDim);
    }
}

// ---- the tip effect of a newly opened feature ----

void HudSysOpen::showSystemTipEffect(int sysid) {
    // One mark serves all features: while an effect for one id shows, a request for another id is
    // dropped until clearSystemTip has run.
    if (tipShowing_) return;
    GameSysModel::instance().showSystemTipEffect({sysid}, kTipPosition);
    tipShowing_ = true;
}

// ---- the world-level icon ----

void HudSysOpen::initworldLevel() {
    // A stored widget means that the work is done. If the lookup fails, worldlevel_ stays null and
    // a later call tries again.
    if (worldlevel_) return;
    worldlevel_ = hud_.seekWidgetByName("worldlevel");
    if (!worldlevel_) return;
    worldlevel_->addClickEventListener([](engine::Widget*) {
        auto& model = WorldLevelModel::instance();
        // Set before the request goes out, so that the model already has the mark when it sends.
        model.setMySend(true);
        model.sendShowLevel();
    });
    worldlevel_->setTouchEnabled(true);
    worldlevel_->setVisible(true);
}

void HudSysOpen::fillShown(HudShown& out) const {
    out.systemTipShowing = tipShowing_;
}

// ---- the frame's operations of the feature panels ----

void MainPanel::updateSysOpenPanel(int lv) {
    parts_.sysOpen->updateSysOpenPanel(lv);
}

void MainPanel::showVipCardBtns() {
    // Does nothing without a HUD, whereas updateVIPCard below needs this panel's parts.
    if (auto hud = find()) hud->parts_.sysOpen->showVipCardBtns();
}

void MainPanel::updateVIPCard(const std::vector<VipCardInfo>& infos) {
    parts_.sysOpen->updateVIPCard(infos);
}

void MainPanel::showSystemTipEffect(int sysid) {
    if (auto hud = find()) hud->parts_.sysOpen->showSystemTipEffect(sysid);
}

void MainPanel::destroySystemTipEffect(int sysid) {
    // The mark is cleared only when a HUD exists, but the model is told in any case, so an effect
    // can be ended after the HUD has gone. Clearing the mark lets the next showSystemTipEffect
    // through, whatever its id.
    if (auto hud = find()) hud->parts_.sysOpen->clearSystemTip();
    GameSysModel::instance().destroySystemTipEffect({sysid}, kTipPosition);
}

void MainPanel::initworldLevel() {
    parts_.sysOpen->initworldLevel();
}
