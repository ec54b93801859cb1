/*
 * Shows the child's trial dungeons as a list with a detail view for the selected one. The
 * constructor builds the list from ChildFbConf, update() asks the model for the player's progress,
 * and updateShiLianBg() draws both the list marks and the details from table and model together.
 * Selecting an item redraws from data already held and sends nothing. Indices count from 1 and
 * serve as key for the list, the table row, the model entry and the requests alike. The button's
 * title and clickEnter() decide by the same counts, so a change to one needs the same change in
 * the other.
 */
#include "gamecore/systems/bringup/view/BringUpShiLianLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/ui/GUIWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/bringup/config/ChildFbConf.h"
#include "gamecore/systems/bringup/model/BringUpShiLianModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/rule/model/rulemodel.h"

namespace {
// The step between the reward slots of a trial.
constexpr float kRewardStep = 78.0f;
}  // namespace

BringUpShiLianLayer::BringUpShiLianLayer(std::string windowName) : MarryPage(kLayout, std::move(windowName)) {
    auto list = widget<engine::ListView>("ListView_4");
    const auto& rows = ChildFbConf::rows();
    const int n = static_cast<int>(rows.size());
    // The vector counts from 0 and the trials from 1, hence k - 1: trial 1 reads rows[0].
    for (int k = 1; k <= n; ++k) list->pushBackCustomItem(createItem(k, true, rows[static_cast<std::size_t>(k - 1)].fbName));
    // Two closed places follow the real rows: with 5 rows they get the indices 6 and 7.
    for (int k = n + 1; k <= n + 2; ++k) list->pushBackCustomItem(createItem(k, false, ""));
    widget("Button_rule")->addClickEventListener(
        [](engine::Widget*) { rulemodel::instance().showRuleWin(SystemIDS::siBringUp); });
    widget("Button_enter")->addClickEventListener([this](engine::Widget*) { clickEnter(); });
    // Sets the selection without drawing it; the details appear with the first updateShiLianBg().
    selectIndex_ = 1;
}

// Makes one list item, open or closed. The child widgets are looked up by name and each is checked
// before use, so a layout without one of them still gives a usable item.
engine::WidgetPtr BringUpShiLianLayer::createItem(int index, bool open, const std::string& name) {
    auto panel = takePanel(kItemLayout, "Panel_1");
    panel->setTouchEnabled(open);
    auto image = engine::seekWidgetByName<engine::ImageView>(panel.get(), "Image_item");
    auto title = engine::seekWidgetByName<engine::Text>(panel.get(), "Text_title_name");
    auto pass = engine::seekWidgetByName<engine::Widget>(panel.get(), "Image_pass");
    auto notOpen = engine::seekWidgetByName<engine::Widget>(panel.get(), "Text_on_open");
    if (title) title->setString(name);
    if (pass) pass->setVisible(false);
    if (notOpen) notOpen->setVisible(!open);
    // A closed item returns before it gets a listener or a place in itemList_. So selectItem()
    // refuses its index, and updateShiLianBg() never replaces its picture.
    if (!open) {
        if (image) GUIWindow::setUITextureAsync(image, "async_ui/bring_up/on_open.png");
        return panel;
    }
    panel->addClickEventListener([this, index](engine::Widget*) { selectItem(index); });
    // The images are kept with the panel, so later redraws need no search by name.
    itemList_[index] = {panel, image, pass};
    return panel;
}

void BringUpShiLianLayer::update() { BringUpShiLianModel::instance().requestWinData(); }

void BringUpShiLianLayer::selectItem(int index) {
    // A tap on the selected item changes nothing and is dropped, as is an index without an open
    // item.
    if (index == selectIndex_ || !itemList_.count(index)) return;
    selectIndex_ = index;
    updateShiLianBg();
}

// False for an index that has no open item, and for an item whose layout lacks the mark.
bool BringUpShiLianLayer::passShown(int index) const {
    const auto it = itemList_.find(index);
    return it != itemList_.end() && it->second.pass && it->second.pass->isVisible();
}

// Redraws the whole page from the table and the model. A trial without a model entry still gets
// its title, fight value and rewards, with 0 stars, but its counts and button stay as they were.
void BringUpShiLianLayer::updateShiLianBg() {
    auto& model = BringUpShiLianModel::instance();
    for (auto& [k, item] : itemList_) {
        if (item.image) {
            // The selected item uses the picture with one number and the others the one with two:
            // with trial 2 selected, it loads step_2.png and trial 3 loads step_3_3.png.
            GUIWindow::setUITextureAsync(item.image, k == selectIndex_ ? fmt::format("async_ui/bring_up/step_{}.png", k)
                                                                       : fmt::format("async_ui/bring_up/step_{}_{}.png", k, k));
        }
        const auto* e = model.entry(k);
        // The mark needs both three stars and no attempts left; a three-star trial that can still
        // be played does not carry it.
        if (item.pass) item.pass->setVisible(e && e->star >= 3 && e->cishu < 1);
    }
    const auto* row = ChildFbConf::row(selectIndex_);
    const auto* e = model.entry(selectIndex_);
    if (!row) return;
    std::string title = row->fbName;
    // Table names may contain line breaks, which the list item keeps; the title above the details
    // is put on one line.
    title.erase(std::remove(title.begin(), title.end(), '\n'), title.end());
    widget<engine::Text>("Text_title")->setString(title);
    const int star = e ? e->star : 0;
    for (int i = 1; i <= 3; ++i) {
        widget<engine::ImageView>(fmt::format("Image_star{}", i))
            ->loadTexture(star >= i ? "ui/up_step/stars.png" : "ui/up_step/starsGrey.png", engine::TextureResType::Frame);
    }
    widget<engine::Text>("fightValue")->setString(std::to_string(row->fight));
    auto holder = widget("Image_des_bg");
    // The old views leave the holder before their slots are released, and both go before new ones
    // are made; otherwise each redraw would add another row on top.
    holder->removeAllChildren();
    rewardSlots_.clear();
    for (std::size_t k = 0; k < row->passRewards.size(); ++k) {
        auto slot = BagSlot::create();
        slot->setAwardData(row->passRewards[k]);
        slot->view->setAnchorPoint({0.5f, 0.5f});
        slot->view->setScale(0.9f);
        // A slot at 0.9 is 74 wide: a step of 78 keeps them side by side, clear of each other.
        slot->view->setPosition(60.0f + static_cast<float>(k) * kRewardStep, -50.0f);
        holder->addChild(slot->view);
        rewardSlots_.push_back(std::move(slot));
    }
    if (!e) return;
    auto button = widget<engine::Button>("Button_enter");
    // With attempts left the button plays or sweeps; with none left the same labels turn to the
    // reset: its remaining count, reward and cost. Both branches set the cost widgets, since the
    // former selection may have left them the other way.
    if (e->cishu >= 1) {
        widget<engine::Text>("Text_cishu")->setString(std::to_string(e->cishu));
        widget<engine::Text>("Text_reward_name")->setString("通关奖励");
        widget<engine::Text>("Text_enter_des")->setString("三星通关后可以直接一键通关");
        widget<engine::Text>("Text_cishu_des")->setString("今日剩余次数：");
        button->setTitleText(e->star >= 3 ? "一键通关" : "发起挑战");
        widget("Text_xiaohao")->setVisible(false);
        widget("Image_money")->setVisible(false);
        button->setBright(true);
    } else {
        widget<engine::Text>("Text_cishu")->setString(std::to_string(e->resetCishu));
        widget<engine::Text>("Text_reward_name")->setString("重置奖励");
        widget<engine::Text>("Text_enter_des")->setString("重置可立即获得重置奖励");
        widget<engine::Text>("Text_cishu_des")->setString("今日重置次数：");
        button->setTitleText("重置");
        auto cost = widget<engine::Text>("Text_xiaohao");
        cost->setVisible(true);
        cost->setString(fmt::format("消耗{}", row->buyCntMoneyValue));
        auto money = widget<engine::ImageView>("Image_money");
        money->setVisible(true);
        money->loadTexture("icon/money/1.png");
        // This changes the look of the button; a tap with no resets left is answered by
        // clickEnter() with a message.
        button->setBright(e->resetCishu > 0);
    }
}

void BringUpShiLianLayer::clickEnter() {
    auto& model = BringUpShiLianModel::instance();
    const auto* e = model.entry(selectIndex_);
    if (!e) return;
    // A copy for the lambda below, which may run after the player has selected another trial; it
    // must enter the one that was tapped.
    const int index = selectIndex_;
    // The cases are tested in order: 1 attempt and 3 stars sweeps, 1 attempt and 2 stars enters
    // after the team check, 0 attempts and 1 reset resets, and 0 of both shows the message.
    if (e->cishu > 0 && e->star >= 3) {
        model.requestSaoDang(index);
    } else if (e->cishu > 0) {
        FubenModel::instance().CheckTeamAndShowDialog(
            [index] { BringUpShiLianModel::instance().requestEnterBringUpShiLian(index); });
    } else if (e->resetCishu > 0) {
        model.requestReset(index);
    } else {
        ChatModel::instance().showText(kNoReset);
    }
}
