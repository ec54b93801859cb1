// The hero panel (head, level, VIP, HP bar and figures, fight value), money,
// experience and the PK-mode buttons, with the frame's forwarders to them.
#include "common/ui/WindowNames.h"
#include "gamecore/systems/main/view/HudHeroPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/ui/UIManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/view/HudShown.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "gamecore/systems/main/view/PkModeWin.h"
#include "outside/tujianModel.h"

namespace {

constexpr const char* kNoSystemMenuHere = "该副本不可打开系统界面";
// The PK buttons 1, 3 and 4; there is no PK button 2.
constexpr std::array<int, 3> kPkButtons = {1, 3, 4};
// In this mode updatePkModel hides button 1.
constexpr int kNoButtonMode = 4;
// Guides told of a tap on the head.
constexpr int kGuideRideUpStep = 5;
constexpr int kGuideFaBao = 7;
constexpr int kGuideSkillUp = 19;

// Null while there is no player avatar, so callers test the result before using it.
std::shared_ptr<PlayerAvatar> hero() {
    return EntityManager::instance().get_player_avatar();
}

}  // namespace

// ---- construction ----

void HudHeroPanel::initLeftTopPanel() {
    head_ = hud_.requiredWidget<engine::Button>("userHead");
    userLevel_ = hud_.requiredWidget<engine::Text>("userLevel");
    vip_ = hud_.requiredWidget<engine::ImageView>("vip");
    hp_ = hud_.requiredWidget<engine::ImageView>("HP");
    bloodCurNum_ = hud_.requiredWidget<engine::Text>("bloodCurNum");
    bloodTotalNum_ = hud_.requiredWidget<engine::Text>("bloodTotalNum");
    zhanliText_ = hud_.requiredWidget<engine::Text>("Text_fightvalue");
    textExp_ = hud_.requiredWidget<engine::Text>("Text_exp");

    head_->setNoticePos(MainPanel::kHeadNoticePos.x, MainPanel::kHeadNoticePos.y);
    head_->addClickEventListenerInstruction([this](engine::Widget*) { onHeadTap(); });
    vip_->setTouchEnabled(true);
    // Acts on the release only; the other touch phases would otherwise open the window again
    // within one tap.
    vip_->addTouchEventListener([](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::Ended) return;
        UIManager::instance().showWindow(winnames::rechargeWin);
        LoginModel::instance().savePlayerActionsDot("01", "00");
    });
    // The full width has to be taken before the first drawing. drawHpBar resizes this same widget,
    // so a width read later would already be shortened and the bar would shrink further with each
    // update.
    hpBarWidth_ = hp_->getContentSize().width;
}

void HudHeroPanel::initExpBar() {
    loadingbarExp_ = hud_.requiredWidget<engine::LoadingBar>("LoadingBar_exp");
    loadingbarExp_->setScale9Enabled(true);
}

void HudHeroPanel::initPkModePanel() {
    for (const int index : kPkButtons) {
        auto button = hud_.requiredWidget<engine::Button>("Button_p" + std::to_string(index));
        // The tag holds the mode a button stands for, plus one, while the index is its fixed place
        // in the layout. They start out equal and part once updatePkModel swaps tags, so the click
        // handler passes on the tag.
        button->setTag(index);
        button->addClickEventListener([](engine::Widget* sender) { PkModeWin::open(sender->getTag()); });
        btnPKModes_[static_cast<std::size_t>(index)] = std::move(button);
    }
}

void HudHeroPanel::initMoneyPanel() {
    textYuanbao_ = hud_.requiredWidget<engine::Text>("YuanbaoNum");
    textBindYuanbao_ = hud_.requiredWidget<engine::Text>("YuanbaoNum_0");
}

// ---- taps ----

void HudHeroPanel::onHeadTap() {
    // In such a scene the tap ends with a chat message: no menu opens, no guide is told, and the
    // HUD stays up.
    if (SceneManager::instance().needHideIdentity()) {
        ChatModel::instance().showText(kNoSystemMenuHere);
        return;
    }
    UIManager::instance().showWindow(winnames::menuItemWin);
    for (const int guide : {kGuideRideUpStep, kGuideFaBao, kGuideSkillUp}) {
        Instruction::instance().handleUIComponentClick(guide);
    }
    const auto& view = hud_.view;
    // Stops a fade already under way, so repeated taps do not stack several. The HUD window is
    // hidden only by the last step of the sequence, once the fade is over.
    view->stopAllActions();
    view->runAction(engine::Sequence::create({
        engine::FadeOut::create(MainPanel::kTweenSeconds),
        engine::CallFunc::create([] { UIManager::instance().hideWindow(MainPanel::kWindowName); }),
    }));
}

// ---- the hero's values ----

void HudHeroPanel::updateProp(std::string_view prop) {
    // Each branch reads the current value from the avatar, as the caller passes only the
    // property's name. An unknown name does nothing.
    auto avatar = hero();
    if (!avatar) return;
    if (prop == "level") {
        const int level = avatar->getLevel().value_or(0);
        userLevel_->setString(std::to_string(level));
        // The opened systems and the map layout are refreshed only on a real change of level. The
        // calls after this block run at every "level" update, even with the same number.
        if (curLevel_ != level) {
            curLevel_ = level;
            hud_.updateSysOpenPanel(level);
            MainPanel::updateMapLayout();
        }
        MenuItemWin::solveXianjie();
        tujianModel::instance().solveNotice();
        JinjieFubenModel::instance().requestTotalJinjieData();
        // The flag makes the change happen once: level 1 sets it, and the first higher level
        // clears it after calling hideNewPlayerIcon(true). Going from 2 to 3 then does nothing
        // here.
        if (level == 1) {
            hud_.hideNewPlayerIcon(false);
            hud_.isNewPlayer = true;
        } else if (level > 1 && hud_.isNewPlayer) {
            hud_.hideNewPlayerIcon(true);
            hud_.isNewPlayer = false;
        }
        hud_.updateMyTeamLv(*avatar);
    } else if (prop == "vip") {
        int level = 0;
        if (auto vip = avatar->getVIP()) {
            level = *vip;
        } else {
            // Stored without the hero's own refresh, which would come back here.
            avatar->Avatar::setVIP(0);
        }
        // The texture is a sprite frame, not a loose file. A hero without a VIP level ends up with
        // "icon/vip1/vip0.png".
        vip_->loadTexture(fmt::format("icon/vip1/vip{}.png", level), engine::TextureResType::Frame);
    } else if (prop == "hp") {
        // The figure needs only its own value, while the bar needs the maximum too. Both go into
        // updateHeroBlood, which leaves the bar alone if either is unknown.
        if (auto hp = avatar->getHp()) bloodCurNum_->setString(std::to_string(*hp));
        updateHeroBlood(avatar->getHp(), avatar->getMaxHp());
    } else if (prop == "maxHp") {
        if (auto maxHp = avatar->getMaxHp()) bloodTotalNum_->setString(std::to_string(*maxHp));
        updateHeroBlood(avatar->getHp(), avatar->getMaxHp());
    } else if (prop == "fightValue") {
        if (auto value = avatar->getFightValue()) updteFightValue(*value);
        // Runs even when the fight value is unknown and the figure was left as it was.
        MenuItemModel::instance().solveXiuwei();
    } else if (prop == "yuanbao") {
        if (auto value = avatar->purse().getNoBindYuanBao()) updateYuanbao(*value);
    } else if (prop == "bindyuanbao") {
        if (auto value = avatar->purse().getBindYuanBao()) updatebindYuanbao(*value);
    }
}

// Fills the whole panel from the avatar in one go. Values the avatar does not have yet are
// skipped, leaving the widgets as they were until updateProp or another update brings them.
void HudHeroPanel::showHero() {
    auto avatar = hero();
    if (!avatar) return;
    if (const auto level = avatar->getLevel()) {
        userLevel_->setString(std::to_string(*level));
        // Remembering the level here keeps a later updateProp("level") with the same number from
        // refreshing the opened systems a second time.
        curLevel_ = *level;
        hud_.updateSysOpenPanel(*level);
        if (*level == 1) {
            hud_.hideNewPlayerIcon(false);
            hud_.isNewPlayer = true;
        }
    }
    if (const auto vip = avatar->getVIP()) {
        vip_->loadTexture(fmt::format("icon/vip1/vip{}.png", *vip), engine::TextureResType::Frame);
    }
    if (const auto hp = avatar->getHp()) bloodCurNum_->setString(std::to_string(*hp));
    if (const auto maxHp = avatar->getMaxHp()) bloodTotalNum_->setString(std::to_string(*maxHp));
    updateHeroBlood(avatar->getHp(), avatar->getMaxHp());
    if (const auto value = avatar->getFightValue()) updteFightValue(*value);
    if (const auto value = avatar->purse().getNoBindYuanBao()) updateYuanbao(*value);
    if (const auto value = avatar->purse().getBindYuanBao()) updatebindYuanbao(*value);
    const auto exp = avatar->experience().getExp();
    const auto maxExp = avatar->experience().getMaxExp();
    // Both figures are needed, as the text and the bar each combine them.
    if (exp && maxExp) updateExp(*exp, *maxExp);
    const auto icon = avatar->getIconID();
    if (avatar->hasSex() || icon) {
        // Sex and icon are kept in the frame, so when only one is known the picture is built with
        // the frame's present value for the other.
        if (avatar->hasSex()) hud_.sex = avatar->getSex();
        if (icon) hud_.iconId = *icon;
        head_->loadTextureNormal(MainPanel::headImage(hud_.iconId, hud_.sex));
    }
    if (const auto mode = avatar->getPKMode()) updatePkModel(*mode);
}

void HudHeroPanel::updateYuanbao(std::int64_t value) {
    textYuanbao_->setString(std::to_string(value));
}

void HudHeroPanel::updatebindYuanbao(std::int64_t value) {
    textBindYuanbao_->setString(std::to_string(value));
}

void HudHeroPanel::updteFightValue(std::int64_t value) {
    zhanliText_->setString(std::to_string(value));
}

void HudHeroPanel::updateHeroBlood(std::optional<std::int64_t> curHp, std::optional<std::int64_t> maxHp) {
    // Until both are known the bar keeps its last drawing. A maximum of 0 (or
    // below) draws an empty bar rather than dividing by it.
    if (!curHp || !maxHp) return;
    // The cast comes before the division, since dividing the integers would give 0 for any health
    // below the maximum. With 30 of 120 the fraction is 0.25.
    const double fraction = *maxHp > 0 ? static_cast<double>(*curHp) / static_cast<double>(*maxHp) : 0.0;
    drawHpBar(fraction);
}

void HudHeroPanel::drawHpBar(double fraction) {
    // Health above the maximum, such as 150 of 100, draws a full bar, and negative health an empty
    // one.
    fraction = std::clamp(fraction, 0.0, 1.0);
    // Lets the widget keep the size set next instead of taking its texture's own size. The width
    // is scaled from the stored full width, so a fraction of 0.25 on a bar 200 wide gives 50.
    hp_->ignoreContentAdaptWithSize(false);
    hp_->setContentSize({static_cast<float>(hpBarWidth_ * fraction), hp_->getContentSize().height});
}

void HudHeroPanel::updateExp(std::uint64_t exp, std::uint64_t maxExp) {
    textExp_->setString(fmt::format("{}/{}", exp, maxExp));
    // An experience need of 0 draws an empty bar.
    const double percent = maxExp > 0 ? static_cast<double>(exp) / static_cast<double>(maxExp) * 100.0 : 0.0;
    // Only the bar is capped: 250 of 200 comes to 125 percent and draws as 100, while the text
    // still reads "250/200".
    loadingbarExp_->setPercent(static_cast<float>(std::min(percent, 100.0)));
}

// ---- head and PK mode ----

void HudHeroPanel::updateSex(int value) {
    // The picture's name needs both the icon and the sex. This method and updateHead each store
    // their own half in the frame and rebuild the name from both.
    hud_.sex = value;
    head_->loadTextureNormal(MainPanel::headImage(hud_.iconId, hud_.sex));
}

void HudHeroPanel::updateHead(int value) {
    hud_.iconId = value;
    head_->loadTextureNormal(MainPanel::headImage(hud_.iconId, hud_.sex));
}

void HudHeroPanel::noticeUserHead(bool state) {
    head_->setNoticeVisibleState(state);
}

std::shared_ptr<engine::Button> HudHeroPanel::pkButton(int index) const {
    // Besides an index out of range, a slot inside the array that was given no button, such as 2,
    // also comes back as null.
    if (index < 0 || index >= static_cast<int>(btnPKModes_.size())) return nullptr;
    return btnPKModes_[static_cast<std::size_t>(index)];
}

// Swaps pictures and tags so that button 1 stands for the current mode. From the starting tags 1,
// 3 and 4, mode 2 matches button 3: it gets picture 0 and tag 1, while button 1 gets picture 2 and
// tag 3. A return to mode 0 finds tag 1 on button 3 and swaps them back.
void HudHeroPanel::updatePkModel(int pkMode) {
    const auto& first = btnPKModes_[1];
    // Visibility is set before the search, so it holds even when no tag matches. Mode 4 looks for
    // tag 5, finds none, and leaves the tags as they were for the next mode.
    first->setVisible(pkMode != kNoButtonMode);
    for (const int index : kPkButtons) {
        const auto& button = btnPKModes_[static_cast<std::size_t>(index)];
        if (button->getTag() != pkMode + 1) continue;
        // Button 1 already stands for this mode, so there is nothing to swap.
        if (index == 1) return;
        // The tapped alternative takes the mode button 1 showed, and button 1
        // the new mode.
        const int shownTag = first->getTag();
        // The old tag was saved above because both buttons change here. Pictures are numbered by
        // mode and tags by mode plus one, hence the minus one.
        button->loadTextureNormal(MainPanel::pkImage(shownTag - 1), engine::TextureResType::Frame);
        first->loadTextureNormal(MainPanel::pkImage(pkMode), engine::TextureResType::Frame);
        button->setTag(shownTag);
        first->setTag(pkMode + 1);
        return;
    }
}

void HudHeroPanel::fillShown(HudShown& out) const {
    out.expText = textExp_->getString();
    // Undoes the plus one of the tag. In the mode that hides button 1 this still gives the mode it
    // last stood for.
    out.pkMode = btnPKModes_[1]->getTag() - 1;
    out.sex = hud_.sex;
    out.headIcon = hud_.iconId;
    out.headNotice = head_->getNoticeVisibleState();
    const engine::Vec2 dot = head_->getNoticePos();
    out.headNoticePos = std::make_pair(dot.x, dot.y);
}

// ---- the frame's operations of the hero panel ----

std::string MainPanel::headImage(int icon, int sexValue) {
    // Icon 2 with sex 1 gives "icon/head/head_2_1.png".
    return fmt::format("icon/head/head_{}_{}.png", icon, sexValue);
}

std::string MainPanel::pkImage(int mode) {
    return fmt::format("ui/mainpanel/pk{}.png", mode);
}

void MainPanel::openSystemMenu() {
    // Takes the same path as a tap on the head, with its scene check and the fade of the HUD.
    // Without a HUD it does nothing.
    if (auto hud = find()) hud->parts_.hero->onHeadTap();
}

void MainPanel::updateProp(std::string_view prop) {
    parts_.hero->updateProp(prop);
}

void MainPanel::updateYuanbao(std::int64_t value) {
    parts_.hero->updateYuanbao(value);
}

void MainPanel::updateHeroBlood(std::optional<std::int64_t> curHp, std::optional<std::int64_t> maxHp) {
    parts_.hero->updateHeroBlood(curHp, maxHp);
}

void MainPanel::updateExp(std::uint64_t exp, std::uint64_t maxExp) {
    parts_.hero->updateExp(exp, maxExp);
}

void MainPanel::updatePkModel(int pkMode) {
    parts_.hero->updatePkModel(pkMode);
}

void MainPanel::updateSex(int value) {
    parts_.hero->updateSex(value);
}

void MainPanel::updateHead(int value) {
    parts_.hero->updateHead(value);
}

void MainPanel::noticeUserHead(bool state) {
    parts_.hero->noticeUserHead(state);
}

std::shared_ptr<engine::Button> MainPanel::pkButton(int index) const {
    return parts_.hero->pkButton(index);
}
