/*
 * Draws one offer's packs as rows cloned from a hidden template and sends a purchase when a row's
 * button is clicked. The constructor wires the close button and the countdown, then requests the
 * list; rows appear once the model's reply handler finds this window by name and calls
 * updateItems. Each updateItems rebuilds all rows from the list it is given, so no row state
 * carries over. Captions, images and the activity id come from the model's twin.
 */
#include "gamecore/systems/benzhoujingxuan/view/ListOfferWin.h"

#include <utility>

#include <fmt/format.h>

#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "outside/yunyingtimemodel.h"

namespace {
constexpr int kGold = 3;
}  // namespace

ListOfferWin::ListOfferWin(ListOfferModel& model, engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                           engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)), model_(model) {
    const char* name = model_.twin().window;
    if (auto title = seekWidgetByName<engine::Text>("title")) title->setString(model_.twin().caption);
    requiredWidget<engine::Widget>("btn_close")->addClickEventListenerEx(
        [name](engine::Widget*) { UIManager::instance().hide_window(name); });
    list_ = requiredWidget<engine::ListView>("listView");
    list_->setItemsMargin(1);
    list_->setBounceEnabled(false);
    template_ = requiredWidget<engine::Widget>("item");
    // Hidden because it serves only as the source for clone(); updateItems makes each copy visible
    // again.
    template_->setVisible(false);
    // With no calendar entry for the activity no timer is created and countdown_ stays null, which
    // destroy allows for.
    if (const auto* r = yunyingtimemodel::instance().getYunyingById(model_.twin().activityId)) {
        countdown_ = &createTimer();
        // Held weakly so that the timer's callback neither keeps the label alive nor writes to it
        // once it is gone.
        std::weak_ptr<engine::Text> label = requiredWidget<engine::Text>("Text_time");
        // The time of day comes from the advancing server clock.
        Utils::showActivityTime(*countdown_, r->endOrZero(), [label](const std::string& text) {
            if (auto l = label.lock()) l->setString(text);
        });
    }
    // Requested last, when list_ and template_, which updateItems needs, are already set.
    model_.reqChaozhitehuiInfo();
}

// Stops the countdown before the base class tears the window down.
void ListOfferWin::destroy() {
    if (countdown_) countdown_->stop();
    GUIWindow::destroy();
}

std::size_t ListOfferWin::rowCount() const { return list_->getItems().size(); }

// Null when i is past the last row.
engine::WidgetPtr ListOfferWin::row(std::size_t i) const {
    const auto& items = list_->getItems();
    return i < items.size() ? items[i] : nullptr;
}

void ListOfferWin::updateItems(const std::vector<GiftPack>& shown) {
    list_->removeAllItems();
    // The slots belong to the rows just removed, so both are emptied together.
    slots_.clear();
    for (std::size_t n = 0; n < shown.size(); ++n) {
        const GiftPack& pack = shown[n];
        auto row = template_->clone();
        row->setVisible(true);
        auto part = [&](const char* name) { return engine::seekWidgetByName(row.get(), name); };
        auto text = [&](const char* name) { return engine::seekWidgetByName<engine::Text>(row.get(), name); };
        setUITextureAsync(part("itemBg"), model_.twin().rowBg);
        if (auto title = std::dynamic_pointer_cast<engine::ImageView>(part("titleImg"))) {
            // n + 1 is the row's place, not pack.index. As shownList returns classes 1, 2, ...
            // without a gap, it equals the pack's class: the third row loads the image ending in
            // 3.
            title->loadTexture(fmt::format("async_ui/giftpack/{}{}.png", model_.twin().rowTitle, n + 1));
            title->ignoreContentAdaptWithSize(true);
        }
        // Null for a pack without awards; the count text is then empty and no slot is made.
        const AwardRecord* first = pack.awards.empty() ? nullptr : &pack.awards.front();
        if (auto t = text("countTxt")) t->setString(first ? fmt::format("x{}", first->count) : "");
        if (auto t = text("leftTxt")) t->setString(fmt::format("可购买数量：{}", pack.leftTimes));
        if (auto t = text("newPriceTxt")) t->setString(std::to_string(pack.newPrice));
        if (auto t = text("oldPriceTxt")) t->setString(fmt::format("原价：{}", pack.oldPrice));
        if (auto holder = part("slotHolder"); holder && first) {
            auto slot = BagSlot::create();
            slot->setAwardData(*first);
            slot->setAnchorPoint(0.5f, 0.5f);
            // Half the holder's size together with the 0.5 anchor centres the slot.
            slot->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
            slot->setClickToOpenTips();
            slot->addTo(*holder);
            slots_.push_back(std::move(slot));
        }
        if (auto buy = std::dynamic_pointer_cast<engine::Button>(part("btn_buy"))) {
            const bool can = pack.leftTimes > 0;
            buy->setTitleText(can ? "购买" : "已购买");
            buy->setBright(can);
            buy->setTouchEnabled(can);
            auto* m = &model_;
            // Index and price are copied because pack refers into the caller's list, which may be
            // gone by the time of a click.
            const int index = pack.index;
            const std::int32_t price = pack.newPrice;
            buy->addClickEventListenerEx([m, index, price, can](engine::Widget*) {
                if (!can) return;
                // Looked up at click time, so the purse checked is the current hero's; with no
                // hero nothing is sent.
                auto hero = EntityManager::instance().get_player_avatar();
                // The shortage popup of the money check leads to the recharge window.
                if (hero && hero->purse().checkMoneyEnough(kGold, price)) m->reqBuyChaozhitehuiPackage(index);
            });
        }
        list_->pushBackCustomItem(row);
    }
    list_->refreshView();
}
