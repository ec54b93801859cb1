/*
 * Builds one card per configured online time and keeps its button, bar and texts in step with the
 * seconds spent online. update() takes the claimed bits and the seconds from the model and sets
 * each card's state, then runs the same onTick that the regular tick uses. The tick moves only the
 * time-dependent parts and relies on the state set before it to leave claimed cards alone.
 */
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/fuli/config/FuLiConfig.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/fuli/view/FuliPages.h"

namespace {

// The 2 x 2 award grid of a card, filled column by column, top first.
constexpr std::array<engine::Vec2, 4> kAwardPlaces{{{0, 84}, {0, 0}, {84, 84}, {84, 0}}};

}  // namespace

std::string OnlineLayer::minuteFormat(int seconds) {
    // Negative input counts as 0 and gives "00:00"; 125 gives m = 2 and a rest of 5, so "02:05".
    const int s = std::max(0, seconds);
    const int m = s / 60;
    return fmt::format("{:02}:{:02}", m, s - 60 * m);
}

void OnlineLayer::Item::setState(int next) {
    state = next;
    if (state == 1) {
        got->setVisible(false);
        FuliModel::setButtonState(*button, true);
    } else if (state == 2) {
        got->setVisible(true);
        button->setVisible(false);
        slideBg->setVisible(false);
    } else {
        got->setVisible(false);
        FuliModel::setButtonState(*button, false);
    }
    // Hides the whole panel with button and bar once the card is claimed, leaving the got mark.
    buttonPanel->setVisible(state != 2);
}

void OnlineLayer::Item::onTick(int seconds) {
    // The time is capped at the threshold so that the bar stops at 100. With a threshold of 600
    // and 450 seconds the bar stands at 75 and the text reads "07:30"; a threshold of 0 skips the
    // division and shows a full bar.
    const int t = std::min(seconds, threshold);
    // Enables the button as soon as the time is reached, without waiting for the next update();
    // state itself is not changed here.
    if (seconds >= threshold && state != 2) FuliModel::setButtonState(*button, true);
    bar->setPercent(threshold > 0 ? t * 100 / threshold : 100);
    reached->setString(minuteFormat(t));
}

OnlineLayer::OnlineLayer() : FuliPage(kLayout) {
    auto list = widget<engine::ListView>("ListView_1");
    leftTime_ = widget<engine::Text>("Text_left_time");
    const auto& rows = FuLiConfig::getAllOnlineConf();
    items_.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Item item;
        item.index = static_cast<int>(i) + 1;
        // The config gives minutes while the ticks count seconds: 10 becomes 600.
        item.threshold = rows[i].time * 60;
        item.view = takePanel(kItemLayout, "Panel_item");
        item.got = child(item.view.get(), "Image_got");
        item.time = child<engine::Text>(item.view.get(), "Text_time");
        item.buttonPanel = child(item.view.get(), "Panel_1");
        item.button = child<engine::Button>(item.buttonPanel.get(), "Button_get");
        item.slideBg = child(item.buttonPanel.get(), "Image_slide_bg");
        item.slideBg->setVisible(true);
        item.bar = child<engine::Slider>(item.slideBg.get(), "Slider_1");
        item.bar->setScale9Enabled(true);
        item.bar->setCapInsets({6, 6, 6, 6});
        item.bar->setPercent(0);
        item.reached = child<engine::Text>(item.slideBg.get(), "Text_left_time");
        item.time->setString(std::to_string(rows[i].time));
        auto icons = child(item.view.get(), "Panel_icons");
        // Awards beyond the four places of the grid are not shown.
        for (std::size_t a = 0; a < rows[i].awards.size() && a < kAwardPlaces.size(); ++a) {
            auto slot = BagSlot::create();
            slot->setAwardData(rows[i].awards[a]);
            slot->view->setScale(0.95f);
            slot->view->setPosition(kAwardPlaces[a]);
            icons->addChild(slot->view);
            item.slots.push_back(std::move(slot));
        }
        // The listener takes the number by value because item is a local that is moved into items_
        // below.
        const int index = item.index;
        item.button->addClickEventListenerEx(
            [index](engine::Widget*) { FuliModel::instance().requestOnlineAward(index); });
        list->pushBackCustomItem(item.view);
        items_.push_back(std::move(item));
    }
}

OnlineLayer::~OnlineLayer() = default;

void OnlineLayer::update(bool isFirst) {
    (void)isFirst;
    const auto data = FuliModel::instance().getOnlineData();
    // Until the model has data the cards stay as the constructor left them.
    if (!data) return;
    for (Item& item : items_) {
        // The claimed bit is tested before the time, since a claimed card has usually passed its
        // threshold too and would otherwise count as claimable.
        if (FuliModel::getBit(data->getFlag, item.index)) {
            item.setState(2);
        } else {
            item.setState(data->seconds >= item.threshold ? 1 : 3);
        }
    }
    onTick(data->seconds);
}

void OnlineLayer::onTick(int seconds) {
    for (Item& item : items_) item.onTick(seconds);
    // Counts down to the first card in row order that is still ahead, which is the nearest one as
    // long as the rows ascend. With thresholds 600 and 1800 and 700 seconds online, left is 1100
    // and the text "18:20". With no card ahead left stays 0 and kOver is shown.
    int left = 0;
    for (const Item& item : items_) {
        if (item.threshold > seconds) {
            left = item.threshold - seconds;
            break;
        }
    }
    leftTime_->setString(left < 1 ? kOver : minuteFormat(left));
}

std::string OnlineLayer::countdownText() const {
    return leftTime_->getString();
}
