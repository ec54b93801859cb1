/*
 * Builds the window from the model's last reply and keeps it current. The constructor fetches the
 * widgets, fills the view and then starts the countdown; a later reply reaches updateView(), which
 * discards the items and builds them again. Positions count from 1, and position p belongs to
 * event day p + 1. One Timer serves both countdown stages, so the first must stop it before the
 * second can use it. A claim goes out through the model, and the item itself changes when the list
 * is next rebuilt.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/caishenjubao/view/caiShenJuBao.h"

#include <utility>

#include <fmt/format.h>

#include "common/helpers/ItemLayout.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/caishenjubao/config/caishenjubaoConf.h"
#include "gamecore/systems/festivalActivity/model/EndCountdown.h"
#include "outside/RichTextHelper.h"
#include "outside/yunyingtimemodel.h"

namespace {

caiShenJuBaoModel& model() { return caiShenJuBaoModel::instance(); }

}  // namespace

caiShenJuBao::caiShenJuBao(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                           engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Widget>("Button_close")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(caiShenJuBaoModel::kWindowName); });
    // These three must be set before initView() and startTime(), which use them without a null
    // test.
    list_ = requiredWidget<engine::ListView>("ListView_item");
    time_ = requiredWidget<engine::Text>("Text_time");
    timeDes_ = requiredWidget<engine::Text>("Text_time_des");
    // Sets the key that the model's checkRed() tests, so from its next run the red dot depends on
    // claimable returns alone.
    Utils::setFirstTime(caiShenJuBaoModel::kFirstTimeKey);
    initView();
    // With the end time already reached the difference is 0 or less, and the window begins in the
    // second stage.
    startTime(model().endTime() - GameModel::instance().getServerTimeStamp());
}

void caiShenJuBao::destroy() {
    // The countdown callback captures this, so it has to stop before the window is taken down.
    if (countdown_) countdown_->stop();
    GUIWindow::destroy();
}

// Takes the places from 100000 down to 1, so there are six entries whatever the total: 1,234,567
// gives 12, 3, 4, 5, 6, 7, and a negative total gives six zeros.
std::vector<long long> caiShenJuBao::digitsOf(long long total) {
    std::vector<long long> out;
    long long rest = total < 0 ? 0 : total;
    for (long long place = 100000; place >= 1; place /= 10) {
        out.push_back(rest / place);
        rest %= place;
    }
    return out;
}

// On event day 1, position 1 (day 2) reads as tomorrow and position 3 names day 4; on day 2 the
// text of position 1 is empty.
std::string caiShenJuBao::dayText(int position, int day) {
    const int d = position + 1;
    if (day >= d) return "";
    if (d == day + 1) return "明天可领取";
    return fmt::format("第{}天可领取", d);
}

void caiShenJuBao::initView() {
    requiredWidget<engine::Widget>("Button_goumai")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().showWindow(winnames::rechargeWin); });
    requiredWidget<engine::Widget>("Button_right")->addClickEventListenerEx([this](engine::Widget*) {
        // Counts clicks, not the list's real scroll position: it starts at 10, so the first click
        // jumps to 20, and from 100 on it stays there.
        percent_ = std::min(100, percent_ + 10);
        list_->jumpToPercentHorizontal(static_cast<float>(percent_));
    });
    auto holder = requiredWidget<engine::Widget>("Text_activity_des");
    // Clears an earlier description first, so a repeated initView() does not stack a second one on
    // top.
    holder->removeAllChildren();
    const auto* row = caishenjubaoConf::row(model().confIndex());
    auto rich = RichTextHelper::createRichText(row ? row->des : "", {270, 0});
    if (rich) {
        rich->setName("desRich");
        holder->addChild(rich);
    }
    updateView();
}

// Keeps the server's order within both groups: states 2, 0, 1, 2 give positions 2, 3, 1, 4.
std::vector<int> caiShenJuBao::order() const {
    std::vector<int> first, second;
    const auto& data = model().data();
    for (std::size_t i = 0; i < data.size(); ++i) (data[i].state == 2 ? second : first).push_back(static_cast<int>(i) + 1);
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::size_t caiShenJuBao::itemCount() const { return list_->getItems().size(); }

engine::WidgetPtr caiShenJuBao::item(std::size_t i) const {
    const auto& items = list_->getItems();
    return i < items.size() ? items[i] : nullptr;
}

void caiShenJuBao::updateView() {
    // The items hold copies of their entry's state and day, so they are rebuilt rather than
    // patched; an old item would go on claiming with old values.
    list_->removeAllItems();
    for (int p : order()) list_->pushBackCustomItem(createItem(p));
    list_->refreshView();
    const auto digits = digitsOf(model().zongjia());
    // The digit widgets are named from money1, hence i + 1; one absent from the layout is skipped.
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (auto money = seekWidgetByName<engine::Text>(fmt::format("money{}", i + 1))) {
            money->setString(std::to_string(digits[i]));
        }
    }
    setUITextureAsync(seekWidgetByName("Image_title"), model().day() >= 2 ? "async_ui/caishenjubao/guanggao1.png"
                                                                          : "async_ui/caishenjubao/sign.png");
}

// The position must come from order(): it is used as an index into the model's data without a
// range test.
engine::WidgetPtr caiShenJuBao::createItem(int position) {
    auto panel = engineUIHelper::takePanel(kItemLayout, "Panel_1");
    const auto& entry = model().data()[static_cast<std::size_t>(position - 1)];
    if (auto get = engine::seekWidgetByName<engine::ImageView>(panel.get(), "Image_get")) {
        get->loadTexture("async_ui/caishenjubao/itemBg.png");
        get->setTouchEnabled(true);
        // Copied by value because the next reply replaces the model's vector, which would leave a
        // captured reference to the entry dangling.
        const int state = entry.state;
        const std::int32_t day = entry.day;
        get->addTouchEventListener([position, state, day](engine::Widget*, engine::Widget::TouchEventType type) {
            if (type != engine::Widget::TouchEventType::Ended) return;
            // Not claimable, or its day still ahead: nothing is sent.
            if (model().day() >= position + 1 && state == 1) model().requestGetRewardByIndex(day);
        });
    }
    if (auto mark = engine::seekWidgetByName<engine::ImageView>(panel.get(), "Image_state")) {
        // A claimable item shows the mark with the picture from the layout; a claimed one gets its
        // own picture below.
        mark->setVisible(entry.state == 1 || entry.state == 2);
        if (entry.state == 2) {
            mark->loadTexture("ui/common_/new_got.png");
            mark->ignoreContentAdaptWithSize(true);
        }
    }
    if (auto brack = engine::seekWidgetByName<engine::Widget>(panel.get(), "Image_brack")) {
        brack->setVisible(entry.state == 2);
    }
    if (auto dayLabel = engine::seekWidgetByName<engine::Text>(panel.get(), "Text_day")) {
        // The label is hidden once the day is reached, as the text is empty from then on.
        const auto text = dayText(position, model().day());
        dayLabel->setVisible(!text.empty());
        dayLabel->setString(text);
    }
    if (auto money = engine::seekWidgetByName<engine::Text>(panel.get(), "Text_money")) {
        money->setString(fmt::format("{}元宝", model().amountOf(position)));
    }
    return panel;
}

// Runs the first stage, up to the end time of the reply, and hands over to startActivityTime()
// when nothing is left.
void caiShenJuBao::startTime(double seconds) {
    if (seconds <= 0) {
        startActivityTime();
        return;
    }
    // A running countdown is left alone, so a second call neither restarts it nor changes its
    // remaining time.
    if (countdown_ && !countdown_->isIdle()) return;
    if (!countdown_) countdown_ = &createTimer();
    // Shared storage lets the remaining seconds carry over from tick to tick; the lambda could not
    // change a plain captured copy.
    auto left = std::make_shared<double>(seconds);
    time_->setString(Utils::second_to_24time_str2(seconds));
    countdown_->start(1.0f, [this, left](float dt) {
        *left -= dt;
        if (*left <= 0) {
            // Must come before startActivityTime(), which returns early while the timer is busy
            // and would then never start the second stage.
            countdown_->stop();
            startActivityTime();
            return;
        }
        time_->setString(Utils::second_to_24time_str2(*left));
    });
}

void caiShenJuBao::startActivityTime() {
    // Stage and caption change before the early returns below, so they hold even when no countdown
    // can be started.
    secondStage_ = true;
    timeDes_->setString("离活动结束:");
    if (countdown_ && !countdown_->isIdle()) return;
    // Without record 74 the second stage shows no time.
    const auto* record = yunyingtimemodel::instance().getYunyingById(caiShenJuBaoModel::kActivityId);
    if (!record) return;
    if (!countdown_) countdown_ = &createTimer();
    // A weak pointer keeps the timer's callback from holding the label alive; once the label is
    // gone the text is dropped.
    std::weak_ptr<engine::Text> weak = time_;
    endcountdown::start(
        *countdown_, record->endOrZero(),
        [weak](const std::string& text) {
            if (auto l = weak.lock()) l->setString(text);
        },
        [] { UIManager::instance().hide_window(caiShenJuBaoModel::kWindowName); });
}
