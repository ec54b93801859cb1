/*
 * Shows the stage rewards of the open-server day, the player's current stage and the top three of
 * the ranking. An update rebuilds the rows with a "go" button, then updateUpstepWin turns them
 * into claimable or claimed ones by state, and updateDisplay fills the top three. The button's
 * title carries the row's state: a click reads it to choose between claiming and following the
 * day's link.
 */
#include "gamecore/systems/dailyactivity/view/UpstepReturnLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/dailyactivity/model/DailyActivityModel.h"
#include "gamecore/systems/fuli/view/FuliPage.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/openserver/config/OpenServerConfig.h"
#include "gamecore/systems/openserver/model/OpenServerActivityModel.h"
#include "gamecore/systems/openserver/view/AwardIcons.h"
#include "gamecore/systems/rank/model/RankModel.h"
#include "outside/MountModel.h"

namespace {

// Line index and link of days 1 to 7.
constexpr int kLineIndex[] = {1, 4, 3, 2, 5, 6, 7};
// Indexed by day - 1 like the table above, so both need seven entries in the same day order;
// linkOfDay relies on that length.
constexpr int kLinks[] = {HyperLinkIds::Mount, HyperLinkIds::Pet,    HyperLinkIds::Weapon, HyperLinkIds::Wing,
                          HyperLinkIds::FaQi,  HyperLinkIds::JianQi, HyperLinkIds::YingJi};

}  // namespace

UpstepReturnLayer::UpstepReturnLayer(const EventPageArgs& args)
    : windowName_(args.winName), openServerDay_(args.day), confId_(args.settingId) {
    loadView(kLayout);
    list_ = widget<engine::ListView>("ListView_award");
    // Needs the loaded view, and stays hidden until updateDisplay brings entries.
    places_ = rankdisplay::TopThreePlaces(*view, {});
    places_.hide();
    widget("Button_rank")->addClickEventListener([this](engine::Widget*) { onRankBtnClick(); });
}

void UpstepReturnLayer::registerPage() {
    EventPageRegistry::add("UpstepReturnLayer",
                           [](const EventPageArgs& args) { return std::make_unique<UpstepReturnLayer>(args); });
}

int UpstepReturnLayer::linkOfDay(int day) {
    // Days repeat in weeks, and anything below 1 counts as day 1. Day 9 gives (8 % 7) + 1 = 2, the
    // Pet link; day 7 stays 7 and day 8 returns to 1.
    const int place = ((std::max(day, 1) - 1) % 7) + 1;
    return kLinks[place - 1];
}

void UpstepReturnLayer::update(int curIndex) {
    curIndex_ = curIndex;
    setAwardData();
    DailyActivityModel::instance().showLeftTime(widget<engine::Text>("Text_left_time"), curIndex, true);
    // Without an open-server day no display is requested. Day 3 asks for display 5.
    if (openServerDay_) OpenServerActivityModel::instance().requestDisplay(*openServerDay_ + 2);
}

void UpstepReturnLayer::onNewDay(std::optional<int> day) {
    openServerDay_ = day;
    OpenServerActivityModel::instance().requestJJAwardState();
}

void UpstepReturnLayer::setAwardData() {
    list_->removeAllItems();
    awardListUI_.clear();
    // A missing day becomes 0, which is outside the known range below, so the stage reads "0".
    const int day = openServerDay_.value_or(0);
    const auto tiers = OpenServerConfig::getUpsetReturnConf(day, confId_);
    OpenServerActivityModel::instance().requestJJAwardState();
    widget("Panel_cur_stage")->setVisible(true);
    widget<engine::Text>("Text_cur_text")->setString("当前阶数:");
    const bool known = day >= 1 && day <= 7;
    widget<engine::Text>("Text_curt_value")
        ->setString(known ? MountModel::instance().getSysLevelByIndex(kLineIndex[day - 1]) : "0");
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        Item item;
        item.panel = FuliPage::takePanel(kItemLayout, "Panel_item");
        item.title = FuliPage::child<engine::Text>(item.panel.get(), "Text_title");
        item.button = FuliPage::child<engine::Button>(item.panel.get(), "Button_get");
        item.got = FuliPage::child(item.panel.get(), "Image_got");
        // The icons panel starts 180 into the item: award k stands at 90 × (k + 1).
        item.slots = awardicons::place(*FuliPage::child(item.panel.get(), "Panel_icons"), tiers[i].rewards, true,
                                       0.8f, 90.0f);
        item.title->setString(fmt::format("{}阶", tiers[i].stage));
        item.button->setVisible(true);
        // The starting look of a row; updateUpstepWin changes it once states are known.
        item.button->setTitleText("前往进阶");
        FuliPage::child(item.panel.get(), "Text_showtips")->setVisible(false);
        item.got->setVisible(false);
        // Reward places count from 1 in the order of the configured tiers, and this number is what
        // a claim sends.
        const int index = static_cast<int>(i) + 1;
        // The button owns this listener, so b is a raw pointer: a shared one would make the button
        // keep itself alive. The title is read at the click, so a change made by updateUpstepWin
        // counts.
        item.button->addClickEventListener([this, index, b = item.button.get()](engine::Widget*) {
            onGotoBtnClick(index, b->getTitleText());
        });
        list_->pushBackCustomItem(item.panel);
        awardListUI_.push_back(std::move(item));
    }
}

void UpstepReturnLayer::onGotoBtnClick(int index, const std::string& text) {
    if (text == kClaim) {
        OpenServerActivityModel::instance().requestGetJJAward(index);
        return;
    }
    // A missing day follows day 1's link. The window closes only when the link was opened;
    // otherwise it stays and the player is told.
    if (HyperLink::gotoLink(linkOfDay(openServerDay_.value_or(1)))) {
        UIManager::instance().hide_window(windowName_);
    } else {
        ChatModel::instance().showText("系统未开启");
    }
}

// Matches states to rows by position and ignores extras on either side. State 1 sets the claim
// title, 2 swaps the button for the "got" image, and other values leave the button as it is. The
// default look comes back when setAwardData rebuilds the rows.
void UpstepReturnLayer::updateUpstepWin(const std::vector<int>& states) {
    for (std::size_t i = 0; i < awardListUI_.size() && i < states.size(); ++i) {
        auto& item = awardListUI_[i];
        if (states[i] == 1) item.button->setTitleText(kClaim);
        if (states[i] == 2) item.button->setVisible(false);
        item.got->setVisible(states[i] == 2);
    }
}

void UpstepReturnLayer::updateDisplay(const std::vector<DisplayEntry>& list) {
    // The first lambda makes an entry's text: a fightValue of 5000 reads "战力:5000".
    places_.show(
        list, [](const DisplayEntry& e) { return fmt::format("战力:{}", e.fightValue); },
        rankdisplay::WeaponRule::defaultForNone);
}

void UpstepReturnLayer::onRankBtnClick() {
    auto& sys = GameSysModel::instance();
    if (!sys.isSysEnabled(SystemIDS::siRankSys)) {
        // If no opening level is known, the message shows 0.
        ChatModel::instance().showText(std::to_string(sys.getSysOpenLevel(SystemIDS::siRankSys).value_or(0)) +
                                       "级开启排行榜！");
        return;
    }
    RankModel::instance().openRankWin();
}
