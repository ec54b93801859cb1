/*
 * Shows the exchange rows and the time left, and sends the player's exchange clicks to the model.
 * The constructor asks for rows and counts, starts the countdown and fills the list with what the
 * model already holds; the replies come back through updateView, which sets the list again. The
 * list builds a row's fixed parts in createItem and fills them in setItemData, which can run
 * repeatedly on the same row. Reward slots are kept by position and cost slots by row widget, so a
 * refill finds the earlier ones.
 */
#include "gamecore/systems/jubaoge/view/juBaoGe.h"

#include <utility>

#include <fmt/format.h>

#include "common/helpers/ItemLayout.h"
#include "common/helpers/ReadableColour.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/festivalActivity/model/EndCountdown.h"
#include "outside/yunyingtimemodel.h"

namespace {

juBaoGeModel& model() { return juBaoGeModel::instance(); }

// Look and touch switch together, so a dimmed button takes no clicks either.
void bright(engine::Widget& w, bool on) {
    w.setBright(on);
    w.setTouchEnabled(on);
}

}  // namespace

juBaoGe::juBaoGe(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Widget>("Button_return")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(juBaoGeModel::kWindowName); });
    time_ = requiredWidget<engine::Text>("Text_time");
    auto listView = requiredWidget<engine::ListView>("ListView_item");
    // updateView uses list_ unchecked, so it may run only after the constructor has built the
    // list.
    model().requestJuBaoGeData();
    model().requestCiShuData();
    time_->setVisible(false);
    startTime();
    list_ = std::make_unique<GUIListView<juBaoGeModel::Element>>(
        listView, [this](int p) { return createItem(p); },
        [this](const juBaoGeModel::Element& d, const engine::WidgetPtr& item, int i) { setItemData(d, item, i); });
    // Until the replies arrive the window shows the rows of an earlier reply, or an empty list if
    // there are none.
    list_->SetDataList(model().getExchangeDataList().value_or(std::vector<juBaoGeModel::Element>{}));
}

void juBaoGe::destroy() {
    // countdown_ stays null when the activity had no record, hence the test. The timer is stopped
    // before the base class tears the window down.
    if (countdown_) countdown_->stop();
    GUIWindow::destroy();
}

engine::WidgetPtr juBaoGe::row(std::size_t i) const {
    if (!list_ || !list_->list() || i >= list_->list()->getItems().size()) return nullptr;
    return list_->list()->getItems()[i];
}

void juBaoGe::startTime() {
    // A running countdown is left alone; an idle one is started again on the same timer, so the
    // window creates at most one.
    if (countdown_ && !countdown_->isIdle()) return;
    // Without record 70 the window shows no countdown.
    const auto* record = yunyingtimemodel::instance().getYunyingById(juBaoGeModel::kActivityId);
    if (!record) return;
    if (!countdown_) countdown_ = &createTimer();
    time_->setVisible(true);
    // The callback holds the label weakly, so the timer does not keep it alive and a tick after
    // its release does nothing.
    std::weak_ptr<engine::Text> weak = time_;
    endcountdown::start(
        *countdown_, record->endOrZero(),
        [weak](const std::string& text) {
            if (auto l = weak.lock()) l->setString(text);
        },
        [] { UIManager::instance().hide_window(juBaoGeModel::kWindowName); });
}

void juBaoGe::updateView() {
    list_->SetDataList(model().getExchangeDataList().value_or(std::vector<juBaoGeModel::Element>{}));
}

std::shared_ptr<BagSlot> juBaoGe::createAwardslot(const AwardRecord& award, bool isNeedShow) {
    auto slot = BagSlot::create();
    slot->setAwardData(award);
    slot->setAnchorPoint(0.5f, 0.5f);
    slot->setClickToOpenTips();
    if (isNeedShow) {
        // With 3 in the bag and 5 needed the label reads "3/5" and turns red; from 5 on it keeps
        // its usual colour.
        const long long held = ItemModel::instance().getItemCountById(award.id);
        slot->setCountString(fmt::format("{}/{}", held, award.count));
        if (const auto& label = slot->getCountStringNode()) {
            // The size is set before the colour because readable::onDark is given the label's font
            // size.
            label->setFontSize(16);
            if (held < award.count) {
                // Red over the icon, outlined and shaded to read on any icon's colours.
                label->setTextColor(readable::onDark(engine::Color4B(255, 0, 0, 255), label->getFontSize()));
                label->enableOutline({0, 0, 0, 255}, 1);
            }
        }
    }
    return slot;
}

engine::WidgetPtr juBaoGe::createItem(int position) {
    auto panel = engineUIHelper::takePanel(kItemLayout, "Panel_1");
    auto bg = engine::seekWidgetByName<engine::ImageView>(panel.get(), "Image_bg");
    // The background carries the slots and its height centres them, so a layout without it is
    // refused; the plus and equals pictures are optional.
    if (!bg) throw std::runtime_error("the exchange row lacks Image_bg");
    bg->loadTexture("async_ui/jubaoge/seclecet.png");
    for (int k = 1; k <= 3; ++k) {
        if (auto add = engine::seekWidgetByName<engine::ImageView>(panel.get(), fmt::format("Image_add{}", k))) {
            add->loadTexture("async_ui/jubaoge/add.png");
        }
    }
    if (auto eq = engine::seekWidgetByName<engine::ImageView>(panel.get(), "Image_dengyu")) {
        eq->loadTexture("async_ui/jubaoge/dengyu.png");
    }
    // The row's reward comes with its data.
    auto slot = BagSlot::create();
    slot->setAnchorPoint(0.5f, 0.5f);
    slot->setClickToOpenTips();
    slot->setPosition(60, bg->getContentSize().height / 2);
    slot->addTo(*bg);
    // setItemData looks the slot up under its own index argument, so both callbacks have to number
    // the rows alike.
    rewardSlots_[position] = slot;
    return panel;
}

void juBaoGe::setItemData(const juBaoGeModel::Element& data, const engine::WidgetPtr& item, int index) {
    if (auto it = rewardSlots_.find(index); it != rewardSlots_.end()) it->second->setAwardData(data.reward_item_data);
    auto bg = engine::seekWidgetByName<engine::Widget>(item.get(), "Image_bg");
    if (!bg) return;
    auto& costs = costSlots_[item.get()];
    // The cost slots of the previous fill are taken off first; otherwise a refresh would stack new
    // slots on the old ones.
    for (auto& s : costs) s->removeFromParent();
    costs.clear();
    for (int k = 1; k <= 4; ++k) {
        if (auto add = engine::seekWidgetByName<engine::Widget>(item.get(), fmt::format("Image_add{}", k))) {
            add->setVisible(false);
        }
    }
    auto eq = engine::seekWidgetByName<engine::Widget>(item.get(), "Image_dengyu");
    // The first cost slot stands 70 right of the equals sign, or at 200 if the layout has none.
    // From 200 the slots follow at 310, 420 and 530, with the plus signs midway at 255, 365 and
    // 475.
    const float x0 = (eq ? eq->getPosition().x : 130) + 70;
    // A row shows at most four cost items; further ones are left out.
    for (std::size_t k = 0; k < data.exchange_item_datas.size() && k < 4; ++k) {
        auto slot = createAwardslot(data.exchange_item_datas[k], true);
        slot->view->setName(fmt::format("slot_{}", k + 1));
        const float x = x0 + kCostStep * static_cast<float>(k);
        slot->setPosition(x, bg->getContentSize().height / 2);
        slot->addTo(*bg);
        if (k >= 1) {
            if (auto add = engine::seekWidgetByName<engine::Widget>(item.get(), fmt::format("Image_add{}", k))) {
                add->setVisible(true);
                add->setPosition(x - kCostStep / 2, bg->getContentSize().height / 2);
            }
        }
        costs.push_back(std::move(slot));
    }
    if (auto cishu = engine::seekWidgetByName<engine::Text>(item.get(), "Text_cishu")) {
        cishu->setString(fmt::format("可兑换次数：{}", data.cishu));
    }
    if (auto button = engine::seekWidgetByName<engine::Widget>(item.get(), "Button_duihuan")) {
        bright(*button, data.cishu > 0);
        // The click handler copies these two values, since the element behind data may be gone
        // when the click comes. The row sent is data.index, not the position in the list, because
        // the list is regrouped by exchanges left.
        const int row = data.index;
        const bool can = data.cishu > 0;
        button->addClickEventListenerEx([row, can](engine::Widget*) {
            if (can) model().requestExChange(row);
        });
    }
}
