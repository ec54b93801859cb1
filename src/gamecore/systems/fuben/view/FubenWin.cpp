/*
 * Serves the experience dungeon's entry window and the claim window that stands before it while a
 * run's experience is unclaimed. The entry window fixes the mode from the hero's level when it
 * opens, asks the server for the counts and shows what the model already knows until the reply
 * updates it. Its enter button stores the mode in the model and then refuses, opens the claim
 * window or enters. The claim window copies base and mode from the model as it opens, so the mode
 * has to be stored first. Both send claims through the model's dialog and enter through the same
 * helper.
 */
#include "gamecore/systems/fuben/view/FubenWin.h"

#include <fmt/format.h>

#include <utility>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/fuben/config/ExpFubenConfig.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/rule/model/rulemodel.h"

namespace {

// A missing hero or an unknown level counts as 0, which selects the lowest mode.
int heroLevel() {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero ? hero->getLevel().value_or(0) : 0;
}

// First is the price of the 0.5-times claim, second that of the 2-times claim; a mode without a
// row gives 0 for both.
std::pair<int, int> pricesOf(int mode) {
    return ExpFubenConfig::getExtraExpYuanbao(mode).value_or(std::pair{0, 0});
}

// Both windows leave for the dungeon the same way: the player's windows
// close, the HUD stays to carry the fight.
void enterWithMode(int mode) {
    UIManager::instance().close_all_window();
    // Modes count from 1 in the windows and from 0 in the request: mode 3 is sent as 2.
    FubenModel::instance().requestEnterFuben(mode - 1);
    Instruction::instance().handleUIComponentClick(instruct_index::EXP_Fuben);
}

// Every whole number as it is; a half as ".5".
std::string amount(double value) {
    return fmt::format("{}", value);
}

}  // namespace

FubenWin::FubenWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    claimPanel_ = requiredWidget<engine::Widget>("getExpPanel");
    rewardText_ = requiredWidget<engine::Widget>("rewardText");
    rewardSlot_ = requiredWidget<engine::Widget>("rewardSlot");
    leftText_ = requiredWidget<engine::Text>("leftCount");
    expBaseText_ = requiredWidget<engine::Text>("expBase");
    // The reply reaches this window through the model, which hands it to the open window.
    FubenModel::requestFubenData();
    requiredWidget<engine::Button>("helpBtn")->addClickEventListener(
        [](engine::Widget*) { rulemodel::instance().showFubenRuleWin(kHelpIndex); });
    auto close = requiredWidget<engine::Button>("closeBtn");
    auto hide = [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); };
    close->addClickEventListener(hide);
    // The area added to the parent closes the window with the same handler as the button.
    if (auto parent = close->getParent()) engineUIHelper::addAreaToWidget(parent, close.get(), hide);

    const int level = heroLevel();
    mode_ = FubenModel::modeForLevel(level);
    // Kept for the level check in pressEnter().
    modeLevel_ = ExpFubenConfig::getMinLevels(mode_).value_or(0);
    auto next = requiredWidget<engine::Text>("nextText");
    // A hero who has all the offered modes sees no hint.
    if (const auto nextLevel = FubenModel::nextModeLevel(level)) {
        next->setString(std::to_string(*nextLevel) + kNextSuffix);
    } else {
        next->setVisible(false);
    }
    // The name list starts at 0, so it needs an entry for each mode that modeForLevel() can
    // return.
    requiredWidget<engine::Text>("modeName")->setString(kModeNames[static_cast<std::size_t>(mode_ - 1)]);
    requiredWidget<engine::Text>("conditionText")->setString(std::to_string(modeLevel_) + "级");
    prices_ = pricesOf(mode_);

    claimPanel_->setVisible(false);
    slot_ = BagSlot::create();
    AwardRecord exp;
    exp.type = 2;
    exp.id = 1;
    slot_->setAwardData(exp);
    // The slot only previews the kind of reward, so its count is blanked.
    if (const auto& count = slot_->getCountStringNode()) count->setString("");
    slot_->view->setAnchorPoint(engine::Vec2(0, 0));
    // Scales the slot's own size to the width of its holder.
    slot_->view->setScale(rewardSlot_->getContentSize().width / BagSlot::kSlotSize);
    rewardSlot_->addChild(slot_->view);

    // Makes the handler of one claim button. Price and base are read from the open window at the
    // click, so a base that arrived after opening is used; the final 0 names this window as the
    // source.
    auto claim = [](double buyType, int expType) {
        return [buyType, expType](engine::Widget*) {
            auto win = find();
            if (!win) return;
            const int price = expType == 1 ? win->prices_.first : win->prices_.second;
            FubenModel::instance().getExpByYuanbao(buyType, price, expType, win->expBase_.value_or(0), 0);
        };
    };
    requiredWidget<engine::Button>("halfBtn")->addClickEventListener(claim(0.5, 1));
    requiredWidget<engine::Button>("doubleBtn")->addClickEventListener(claim(2.0, 2));
    requiredWidget<engine::Button>("enterBtn")->addClickEventListener([](engine::Widget*) {
        if (auto win = find()) win->pressEnter();
    });
    // Counts that arrived before the window opened are shown until the reply.
    auto& model = FubenModel::instance();
    if (model.hasLeftCount()) updateFubenLeftCount(model.getLeftCount(), model.getLeftBuyCount());
}

std::shared_ptr<FubenWin> FubenWin::find() {
    return std::dynamic_pointer_cast<FubenWin>(UIManager::instance().find_window(kWindowName));
}

void FubenWin::updateFubenLeftCount(int leftCount, std::optional<std::int64_t> expBase) {
    leftCount_ = leftCount;
    leftText_->setString(fmt::format("{}/{}", leftCount, ExpFubenConfig::getPlayTimesPerDay()));
    // Without a base only the count changes, and the base shown before stays.
    if (expBase) updateExpBase(*expBase);
}

void FubenWin::updateExpBase(std::int64_t expBase) {
    expBase_ = expBase;
    expBaseText_->setString(std::to_string(expBase));
    // An unclaimed base swaps the reward preview for the claim panel; at 0 the preview returns.
    // The two are never shown together.
    const bool waiting = expBase != 0;
    claimPanel_->setVisible(waiting);
    rewardText_->setVisible(!waiting);
    rewardSlot_->setVisible(!waiting);
}

void FubenWin::pressEnter() {
    // Must come before the claim window opens, as that window reads the mode in its constructor.
    FubenModel::instance().setSelMode(mode_);
    const int left = leftCount_.value_or(0);
    const std::int64_t base = expBase_.value_or(0);
    // Values not yet received count as 0. With no entry and no base there is nothing to do here;
    // with no entry but a base of 500 the claim window still opens, so the experience can be
    // collected.
    if (left == 0 && base <= 0) {
        CenterNotice::addNotice(kNoEntries);
        return;
    }
    if (base != 0) {
        UIManager::instance().showWindow(ExpGetWin::kWindowName);
        return;
    }
    // The level is read again at the press, while the mode and its required level date from the
    // opening.
    if (heroLevel() < modeLevel_) {
        CenterNotice::addNotice(kLevelShort);
        return;
    }
    // mode_ is still read after the window is hidden; the shared pointer held by the button's
    // handler keeps the object alive until then.
    UIManager::instance().hide_window(kWindowName);
    enterWithMode(mode_);
}

ExpGetWin::ExpGetWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    auto& model = FubenModel::instance();
    // A copy taken at opening: the amounts shown and the base sent with a claim stay the same
    // while this window is open.
    expBase_ = model.getLeftBuyCount();
    mode_ = model.getSelMode();
    prices_ = pricesOf(mode_);
    // A base of 101 shows 50.5 here and 202 below.
    requiredWidget<engine::Text>("halfExp")->setString(amount(static_cast<double>(expBase_) * 0.5));
    requiredWidget<engine::Text>("doubleExp")->setString(amount(static_cast<double>(expBase_) * 2.0));
    auto claim = [](double buyType, int expType) {
        return [buyType, expType](engine::Widget*) {
            auto win = find();
            if (!win) return;
            const int price = expType == 1 ? win->prices_.first : win->prices_.second;
            // The final 1 names this window as the source of the claim.
            FubenModel::instance().getExpByYuanbao(buyType, price, expType, win->expBase_, 1);
        };
    };
    requiredWidget<engine::Button>("halfBtn")->addClickEventListener(claim(0.5, 1));
    requiredWidget<engine::Button>("doubleBtn")->addClickEventListener(claim(2.0, 2));
    requiredWidget<engine::Button>("enterBtn")->addClickEventListener([](engine::Widget*) {
        if (auto win = find()) win->pressEnter();
    });
    requiredWidget<engine::Button>("exitBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
}

std::shared_ptr<ExpGetWin> ExpGetWin::find() {
    return std::dynamic_pointer_cast<ExpGetWin>(UIManager::instance().find_window(kWindowName));
}

void ExpGetWin::pressEnter() {
    // The count comes from the model at the press, not from a copy. Without an entry left the
    // window closes, and any base stays unclaimed.
    if (FubenModel::instance().getLeftCount() <= 0) {
        CenterNotice::addNotice(FubenWin::kNoEntries);
        UIManager::instance().hide_window(kWindowName);
        return;
    }
    // Entering is allowed with the base unclaimed. The helper closes all windows, so this one
    // needs no hiding of its own.
    enterWithMode(mode_);
}
