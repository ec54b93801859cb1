// The HUD's information side: the hero panel (head, level, VIP, HP bar and
// figures, fight value), money, experience, the PK-mode buttons and the
// device state (signal, battery, clock). The hero and the client core push
// every value in; nothing here keeps game state.
#include <fmt/format.h>

#include <algorithm>

#include "common/ui/UIManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/customshader/shader_helper.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "gamecore/systems/main/view/PkModeWin.h"
#include "outside/tujianModel.h"

namespace {

constexpr const char* kRechargeWindow = "rechargeWin";
constexpr const char* kNoSystemMenuHere = "该副本不可打开系统界面";
// The PK buttons 1, 3 and 4; there is no PK button 2.
constexpr std::array<int, 3> kPkButtons = {1, 3, 4};
// Tags hold the mode plus 1, so this mode would need tag 5, which no button has; updatePkModel
// then only hides button 1.
constexpr int kNoButtonMode = 4;

// Null while there is no hero, so callers check it before use.
std::shared_ptr<PlayerAvatar> hero() {
    return EntityManager::instance().get_player_avatar();
}

}  // namespace

// ---- construction ----

void MainPanel::initLeftTopPanel() {
    userHead = requiredWidget<engine::Button>("userHead");
    userLevel_ = requiredWidget<engine::Text>("userLevel");
    vip_ = requiredWidget<engine::ImageView>("vip");
    hp_ = requiredWidget<engine::ImageView>("HP");
    bloodCurNum_ = requiredWidget<engine::Text>("bloodCurNum");
    bloodTotalNum_ = requiredWidget<engine::Text>("bloodTotalNum");
    zhanliText_ = requiredWidget<engine::Text>("Text_fightvalue");
    textExp_ = requiredWidget<engine::Text>("Text_exp");

    userHead->setNoticePos(kHeadNoticePos.x, kHeadNoticePos.y);
    userHead->addClickEventListenerInstruction([this](engine::Widget*) { onHeadTap(); });
    // The badge is an image and not a button, so touch is switched on for it explicitly.
    vip_->setTouchEnabled(true);
    vip_->addTouchEventListener([](engine::Widget*, engine::Widget::TouchEventType type) {
        // Acts on release alone, or a single tap would open the window and log the action more
        // than once.
        if (type != engine::Widget::TouchEventType::Ended) return;
        UIManager::instance().showWindow(kRechargeWindow);
        LoginModel::instance().savePlayerActionsDot("01", "00");
    });
    // The full width is measured once, before drawHpBar changes it. Measured at each draw it would
    // shrink step by step: half of 200 is 100, then half of that 50.
    hpBarWidth_ = hp_->getContentSize().width;
}

void MainPanel::initPkModePanel() {
    for (const int index : kPkButtons) {
        auto button = requiredWidget<engine::Button>("Button_p" + std::to_string(index));
        // The tag starts as the button's number and stands for the mode plus 1, so buttons 1, 3
        // and 4 begin with modes 0, 2 and 3.
        button->setTag(index);
        // The tag is read at the time of the tap, because updatePkModel moves tags between
        // buttons; a captured index would go stale.
        button->addClickEventListener([](engine::Widget* sender) { PkModeWin::open(sender->getTag()); });
        btnPKModes_[static_cast<std::size_t>(index)] = std::move(button);
    }
}

void MainPanel::initMoneyPanel() {
    textYuanbao_ = requiredWidget<engine::Text>("YuanbaoNum");
    textBindYuanbao_ = requiredWidget<engine::Text>("YuanbaoNum_0");
}

void MainPanel::initPhoneStatePanel() {
    // The signal bar hangs straight under the layout's root.
    signalIcon_ = std::dynamic_pointer_cast<engine::LoadingBar>(view->getChildByName("LoadingBar_signal"));
    // The cast gives null both when the child is absent and when it is not a loading bar, and
    // either one stops construction here.
    if (!signalIcon_) throw std::runtime_error("the layout has no LoadingBar_signal under its root");
    // Searched inside batteryBg_, which must therefore be set before this method runs.
    batteryIcon_ = batteryBg_->getChildByName<engine::LoadingBar>("LoadingBar_battery");
    if (!batteryIcon_) throw std::runtime_error("the layout has no LoadingBar_battery in Image_battery_bg");
    timeLabel_ = requiredWidget<engine::Text>("Text_time");
    // Draws a full battery until the device reports its first value.
    updateBattery(100);
}

void MainPanel::initYouMeTalkPanel() {
    // No voice service runs in this build, so its anchor panel stays hidden.
    setVisible("Panel_youme_talk", false);
}

// ---- taps ----

void MainPanel::onHeadTap() {
    // Where identity is hidden the tap gives only the message: no menu, no guide step and no fade.
    if (SceneManager::instance().needHideIdentity()) {
        ChatModel::instance().showText(kNoSystemMenuHere);
        return;
    }
    UIManager::instance().showWindow(kMenuWindow);
    // All three guide steps are reported on every tap, whichever of them the guide is waiting for.
    for (const int guide : {kGuideRideUpStep, kGuideFaBao, kGuideSkillUp}) {
        Instruction::instance().handleUIComponentClick(guide);
    }
    // Clears a fade still running from an earlier tap, so two sequences do not work on the view at
    // once.
    view->stopAllActions();
    // The window is hidden only after the fade has finished; hidden at once, the fade would not be
    // seen.
    view->runAction(engine::Sequence::create({
        engine::FadeOut::create(kTweenSeconds),
        engine::CallFunc::create([] { UIManager::instance().hideWindow(kWindowName); }),
    }));
}

// ---- the hero's values ----

void MainPanel::updateProp(std::string_view prop) {
    // Noted even when there is no hero to read from, and also for names that none of the branches
    // handle.
    record_.refreshedProps.emplace_back(prop);
    auto avatar = hero();
    if (!avatar) return;
    if (prop == "level") {
        const int level = avatar->getLevel().value_or(0);
        userLevel_->setString(std::to_string(level));
        // The system panel and map layout are redone only when the level differs from the last one
        // drawn; the calls after this block run on every level refresh.
        if (curLevel_ != level) {
            curLevel_ = level;
            updateSysOpenPanel(level);
            updateMapLayout();
        }
        MenuItemWin::solveXianjie();
        tujianModel::instance().solveNotice();
        JinjieFubenModel::instance().requestTotalJinjieData();
        // Level 1 marks the player as new. The first refresh above 1 hides the icon and clears the
        // mark, so later level-ups pass by; a level of 0, used when none is known, changes
        // nothing.
        if (level == 1) {
            hideNewPlayerIcon(false);
            isNewPlayer = true;
        } else if (level > 1 && isNewPlayer) {
            hideNewPlayerIcon(true);
            isNewPlayer = false;
        }
        updateMyTeamLv(*avatar);
    } else if (prop == "vip") {
        // A hero without a VIP value is shown as level 0.
        int level = 0;
        if (auto vip = avatar->getVIP()) {
            level = *vip;
        } else {
            // Stored without the hero's own refresh, which would come back here.
            avatar->Avatar::setVIP(0);
        }
        vip_->loadTexture(fmt::format("icon/vip1/vip{}.png", level), engine::TextureResType::Frame);
    } else if (prop == "hp") {
        // The figure is written as soon as this value is known, while the bar waits for both. The
        // maxHp branch redraws it as well, so the two may come in either order.
        if (auto hp = avatar->getHp()) bloodCurNum_->setString(std::to_string(*hp));
        updateHeroBlood(avatar->getHp(), avatar->getMaxHp());
    } else if (prop == "maxHp") {
        if (auto maxHp = avatar->getMaxHp()) bloodTotalNum_->setString(std::to_string(*maxHp));
        updateHeroBlood(avatar->getHp(), avatar->getMaxHp());
    } else if (prop == "fightValue") {
        if (auto value = avatar->getFightValue()) updteFightValue(*value);
        MenuItemModel::instance().solveXiuwei();
    } else if (prop == "yuanbao") {
        if (auto value = avatar->getNoBindYuanBao()) updateYuanbao(*value);
    } else if (prop == "bindyuanbao") {
        if (auto value = avatar->getBindYuanBao()) updatebindYuanbao(*value);
    }
}

void MainPanel::updateYuanbao(std::int64_t value) {
    textYuanbao_->setString(std::to_string(value));
}

void MainPanel::updatebindYuanbao(std::int64_t value) {
    textBindYuanbao_->setString(std::to_string(value));
}

void MainPanel::updteFightValue(std::int64_t value) {
    zhanliText_->setString(std::to_string(value));
}

void MainPanel::updateHeroBlood(std::optional<std::int64_t> curHp, std::optional<std::int64_t> maxHp) {
    // Until both are known the bar keeps its last drawing. A maximum of 0 (or
    // below) draws an empty bar rather than dividing by it.
    if (!curHp || !maxHp) return;
    // Converted before dividing, since whole-number division would give 0 for any hp below the
    // maximum. 30 of 120 gives 0.25.
    const double fraction = *maxHp > 0 ? static_cast<double>(*curHp) / static_cast<double>(*maxHp) : 0.0;
    drawHpBar(fraction);
}

// The bar is drawn by narrowing the image: a full width of 200 at 0.25 becomes 50. Clamping keeps
// hp above the maximum at full width and hp below 0 at none.
void MainPanel::drawHpBar(double fraction) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    // Turned off so that the image keeps the size set next instead of following its texture.
    hp_->ignoreContentAdaptWithSize(false);
    hp_->setContentSize({static_cast<float>(hpBarWidth_ * fraction), hp_->getContentSize().height});
}

void MainPanel::updateExp(std::uint64_t exp, std::uint64_t maxExp) {
    textExp_->setString(fmt::format("{}/{}", exp, maxExp));
    // An experience need of 0 draws an empty bar.
    const double percent = maxExp > 0 ? static_cast<double>(exp) / static_cast<double>(maxExp) * 100.0 : 0.0;
    // Only the bar is capped: 150 of 100 reads "150/100" in the label and fills the bar to 100.
    loadingbarExp_->setPercent(static_cast<float>(std::min(percent, 100.0)));
}

// ---- head and PK mode ----

std::string MainPanel::headImage(int icon, int sexValue) {
    // Icon 3 with sex value 1 gives icon/head/head_3_1.png.
    return fmt::format("icon/head/head_{}_{}.png", icon, sexValue);
}

std::string MainPanel::pkImage(int mode) {
    return fmt::format("ui/mainpanel/pk{}.png", mode);
}

void MainPanel::updateSex(int value) {
    // The picture depends on two values that arrive separately. This method and updateHead each
    // store their own and build the name from both, so whichever comes last draws the right head.
    sex = value;
    userHead->loadTextureNormal(headImage(iconId, sex));
}

void MainPanel::updateHead(int value) {
    iconId = value;
    userHead->loadTextureNormal(headImage(iconId, sex));
}

void MainPanel::noticeUserHead(bool state) {
    userHead->setNoticeVisibleState(state);
}

// Null for an index outside the array and for a place that initPkModePanel does not fill, such as
// 2.
std::shared_ptr<engine::Button> MainPanel::pkButton(int index) const {
    if (index < 0 || index >= static_cast<int>(btnPKModes_.size())) return nullptr;
    return btnPKModes_[static_cast<std::size_t>(index)];
}

// Swaps pictures and tags, never the buttons themselves, so that button 1 shows the current mode.
// From the starting tags 1, 3, 4, mode 2 looks for tag 3: button 3 takes pk0.png and tag 1, button
// 1 takes pk2.png and tag 3. Going back to mode 0 then finds tag 1 on button 3 and swaps again. A
// mode whose tag is on no button changes no picture.
void MainPanel::updatePkModel(int pkMode) {
    const auto& first = btnPKModes_[1];
    first->setVisible(pkMode != kNoButtonMode);
    for (const int index : kPkButtons) {
        const auto& button = btnPKModes_[static_cast<std::size_t>(index)];
        if (button->getTag() != pkMode + 1) continue;
        // Button 1 comes first in the list, so a mode it already shows ends here without a swap.
        if (index == 1) return;
        // The tapped alternative takes the mode button 1 showed, and button 1
        // the new mode.
        const int shownTag = first->getTag();
        button->loadTextureNormal(pkImage(shownTag - 1), engine::TextureResType::Frame);
        first->loadTextureNormal(pkImage(pkMode), engine::TextureResType::Frame);
        button->setTag(shownTag);
        first->setTag(pkMode + 1);
        return;
    }
}

// ---- device state ----

int MainPanel::latencyLevel(double ms) {
    // Tested from the slowest down with strict bounds: exactly 100 ms is still level 4, 101 is
    // level 3, 1001 is level 2 and 10001 is level 1.
    if (ms > 10000) return 1;
    if (ms > 1000) return 2;
    if (ms > 100) return 3;
    return 4;
}

int MainPanel::latencyHue(int level) {
    // Levels 1 and 2 share one hue; they differ only in the length of the bar.
    if (level <= 2) return -90;
    return level == 3 ? -30 : 0;
}

void MainPanel::setLantencyState(double ms) {
    const int level = latencyLevel(ms);
    signalHue_ = latencyHue(level);
    // The hue goes on the bar's program with every estimate.
    shader_helper::AdjustHSV(static_cast<float>(signalHue_), 0.0f, 0.0f);
    // The length is set only on a change of level, from 25 for level 1 to 100 for level 4.
    if (currentSignalLevel_ == level) return;
    currentSignalLevel_ = level;
    signalIcon_->setPercent(static_cast<float>(level) / 4.0f * 100.0f);
}

void MainPanel::updateBattery(int percent) {
    batteryIcon_->setPercent(static_cast<float>(percent));
}

std::string MainPanel::clockText(int hour, int minute) {
    // Only the minutes are padded: hour 9 and minute 5 give "9:05".
    return fmt::format("{}:{:02}", hour, minute);
}

void MainPanel::updateSystemTime() {
    const auto& date = GameModel::instance().getServerTime();
    // Until the server time is known the label is empty.
    timeLabel_->setString(date ? clockText(date->hour, date->min) : std::string());
}

void MainPanel::SetIsRollYouMeTalkText(bool flag) {
    // The scroll strip comes with the voice service; without it there is no
    // label to roll.
    auto panel = seekWidgetByName("Panel_youme_talk");
    auto strip = panel ? panel->seekWidgetByName("layout_text") : nullptr;
    auto label = strip ? strip->seekWidgetByName("text_anchor_name") : nullptr;
    if (!label) return;
    const float restX = label->getPositionX();
    // Comes before the flag is looked at, so false ends the rolling and true starts it without
    // stacking a second loop.
    label->stopAllActions();
    if (!flag) return;
    constexpr float kSpeed = 60.0f;
    // Each duration is distance over speed, which keeps the pace even: a label 130 wide travels
    // 180 in 3 seconds.
    const float width = label->getContentSize().width;
    // One round moves the label left by its width plus 50, puts it 110 to the right of restX and
    // moves it back by 110. It ends at restX, where the next round begins, so the loop does not
    // drift.
    label->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::MoveBy::create((width + 50.0f) / kSpeed, {-(width + 50.0f), 0.0f}),
        engine::Place::create({restX + 110.0f, label->getPositionY()}),
        engine::MoveBy::create(110.0f / kSpeed, {-110.0f, 0.0f}),
    })));
}
