/*
 * Draws the wheel, bowl and purchase pages from the data DailyPagesModel holds. Construction, an
 * update and a new day send a request; when the reply is stored, the model calls onDailyData on
 * the shown page, which drops its old slots or rows and builds new ones. Clicks go back to the
 * model, which decides whether a request is sent, so a page changes its counts only when new data
 * arrives.
 */
#include "gamecore/systems/dailyactivity/view/DailyDrawPages.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/dailyactivity/view/DailyPages.h"
#include "gamecore/systems/fuli/model/FuliModel.h"

namespace {

using Draw = DailyPagesModel::DrawKind;

// Throws for a missing widget and also for one of another type, since the cast gives null in both
// cases. Callers can therefore use the result unchecked.
template <typename T = engine::Widget>
std::shared_ptr<T> childOf(const engine::Node* root, std::string_view name) {
    auto w = std::dynamic_pointer_cast<T>(engineUIHelper::seekWidgetByName(root, name));
    if (!w) throw std::runtime_error("the goods row has no widget " + std::string(name));
    return w;
}

std::shared_ptr<BagSlot> slotIn(engine::Widget& place, const AwardRecord& award) {
    auto slot = BagSlot::create();
    slot->setAwardData(award);
    slot->setClickToOpenTips();
    const auto size = place.getContentSize();
    // Centres an 82 by 82 square in the place: a width of 100 gives x = (100 - 82) / 2 = 9.
    slot->view->setPosition({(size.width - 82.0f) / 2.0f, (size.height - 82.0f) / 2.0f});
    place.addChild(slot->view);
    return slot;
}

}  // namespace

// ---- draw pages ----

DailyDrawPage::DailyDrawPage(const EventPageArgs& /*args*/, const DailyDrawLooks& looks) : looks_(looks) {
    loadView(looks_.layout);
    // The layout decides how many sectors there are. Numbering must run from 1 without a gap,
    // because the first missing name ends the search: panels 1, 2 and 4 give two places.
    for (int n = 1;; ++n) {
        auto place = engineUIHelper::seekWidgetByName(view.get(), "Panel_sector_" + std::to_string(n));
        if (!place) break;
        places_.push_back(std::move(place));
    }
    widget("Image_hit")->setVisible(false);
    const Draw kind = looks_.kind;
    // Captures the kind by value rather than the page, so the listener does not depend on the
    // page's lifetime.
    widget("Button_draw")->addClickEventListenerEx([kind](engine::Widget*) { DailyPagesModel::instance().draw(kind); });
    DailyPagesModel::instance().requestBoard(looks_.kind);
}

void DailyDrawPage::update(int curIndex) {
    dailypages::countdown(view.get(), curIndex);
    // Shows what the model already holds at once; the reply to the request below then draws the
    // page again.
    onDailyData();
    DailyPagesModel::instance().requestBoard(looks_.kind);
}

void DailyDrawPage::onNewDay(std::optional<int> /*day*/) { DailyPagesModel::instance().requestBoard(looks_.kind); }

void DailyDrawPage::onDailyData() {
    const auto& b = DailyPagesModel::instance().board(looks_.kind);
    if (!b) return;
    // The places hold the slot views as children, so clearing slots_ alone would leave the old
    // icons under the new ones.
    for (auto& s : slots_) s->view->removeFromParent();
    slots_.clear();
    for (std::size_t i = 0; i < places_.size() && i < b->sectors.size(); ++i) {
        // Only a sector's first award is shown. Empty sectors are skipped, so an index in slots_
        // is not a sector number: with sectors 1 and 3 filled, slots_[1] belongs to sector 3.
        if (b->sectors[i].empty()) continue;
        slots_.push_back(slotIn(*places_[i], b->sectors[i].front()));
    }
    widget<engine::Text>("Text_money")->setString(std::to_string(b->amount));
    widget<engine::Text>("Text_left")->setString(std::to_string(b->left));
    // The rule text is chosen at run time, hence fmt::runtime. A wheel step of 100 reads
    // "每消费100元宝获得1次抽奖".
    widget<engine::Text>("Text_rule")
        ->setString(fmt::format(fmt::runtime(looks_.rule), looks_.kind == Draw::Turntable ? b->step : b->cost));
    FuliModel::setButtonState(*widget("Button_draw"), b->left > 0);
    auto hit = widget("Image_hit");
    // Checked against places_, which is indexed below, and not against the sectors received. A
    // last of 0 hides the mark.
    const bool hitShown = b->last >= 1 && b->last <= static_cast<int>(places_.size());
    hit->setVisible(hitShown);
    if (hitShown) {
        const auto& place = places_[static_cast<std::size_t>(b->last - 1)];
        const auto size = place->getContentSize();
        const auto anchor = place->getAnchorPoint();
        const auto pos = place->getPosition();
        // Finds the place's centre whatever its anchor: at x 200 and width 100, anchor 0 gives 250
        // and anchor 0.5 gives 200.
        hit->setPosition({pos.x + size.width * (0.5f - anchor.x), pos.y + size.height * (0.5f - anchor.y)});
    }
}

ConsumptionTurntableLayer::ConsumptionTurntableLayer(const EventPageArgs& args)
    : DailyDrawPage(args, {Draw::Turntable, "csd/dailyactivity/consume_turntable_layer", "每消费{}元宝获得1次抽奖"}) {}

YiYuanLayer::YiYuanLayer(const EventPageArgs& args)
    : DailyDrawPage(args, {Draw::YiYuan, "csd/dailyactivity/yiyuan_layer", "每次聚宝消耗{}元宝"}) {}

// ---- limited purchase ----

MeiRiXianGouLayer::MeiRiXianGouLayer(const EventPageArgs& /*args*/) {
    loadView(kLayout);
    list_ = widget<engine::ListView>("ListView_goods");
    DailyPagesModel::instance().requestGoods();
}

void MeiRiXianGouLayer::update(int curIndex) {
    dailypages::countdown(view.get(), curIndex);
    onDailyData();
    DailyPagesModel::instance().requestGoods();
}

void MeiRiXianGouLayer::onNewDay(std::optional<int> /*day*/) { DailyPagesModel::instance().requestGoods(); }

void MeiRiXianGouLayer::onDailyData() {
    const auto& goods = DailyPagesModel::instance().goods();
    if (!goods) return;
    list_->removeAllItems();
    rows_.clear();
    for (const auto& g : *goods) {
        auto root = resourceHelper::loadCSB(kItemLayout).getNode();
        if (!root) throw std::runtime_error(std::string("the goods layout cannot be loaded: ") + kItemLayout);
        Row row;
        row.view = childOf(root.get(), "Panel_item");
        // Takes the item out of its loaded root so that the list can adopt it; row.view keeps it
        // alive in between.
        row.view->removeFromParent(false);
        row.index = g.index;
        // Goods without awards leave row.slot null and the layout's own name text in place, so
        // readers of rows() must allow for a null slot.
        if (!g.awards.empty()) {
            row.slot = slotIn(*childOf(row.view.get(), "Panel_slot"), g.awards.front());
            const auto& a = g.awards.front();
            childOf<engine::Text>(row.view.get(), "Text_name")
                ->setString(ItemModel::getAwardName(a).value_or("") + "×" + std::to_string(a.count));
        }
        childOf<engine::Text>(row.view.get(), "Text_price")->setString(std::to_string(g.price));
        childOf<engine::Text>(row.view.get(), "Text_original")->setString(std::to_string(g.original));
        childOf<engine::Text>(row.view.get(), "Text_limit")
            ->setString(fmt::format("今日限购：{}/{}", g.bought, g.limit));
        // Bought 3 of 3 swaps the buy button for the "over" image; a limit of 0 counts as sold out
        // as well.
        const bool soldOut = g.bought >= g.limit;
        row.button = childOf<engine::Button>(row.view.get(), "Button_buy");
        row.button->setVisible(!soldOut);
        childOf(row.view.get(), "Image_over")->setVisible(soldOut);
        // Copied because g lives in the model's list, which the next goods reply replaces.
        const int index = g.index;
        row.button->addClickEventListenerEx([index](engine::Widget*) { DailyPagesModel::instance().buy(index); });
        list_->pushBackCustomItem(row.view);
        rows_.push_back(std::move(row));
    }
}
