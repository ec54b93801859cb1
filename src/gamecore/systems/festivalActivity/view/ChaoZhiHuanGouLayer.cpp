/*
 * Shows a shop's goods as rows of `kPerRow` cells and sends purchases through the
 * `ChaoZhiHuanGouShop` it was given. The constructor only clears the list and asks for the data;
 * `update` builds the rows from whatever goods the shop then holds. Rows are reused between
 * updates, so `fillCell` has to set both the shown and the hidden state of what it touches. The
 * shop is held by reference and must outlive the page.
 */
#include "gamecore/systems/festivalActivity/view/ChaoZhiHuanGouLayer.h"

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "common/ui/GUIWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/activity/view/ActivityWidgets.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/common/model/PopupModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/festivalActivity/model/ChaoZhiHuanGouShop.h"

using activityview::childOf;
using activityview::setText;

namespace {

engine::Color4B shopColour(ColorRGB c) { return engine::Color4B(c.r, c.g, c.b, 255); }

}  // namespace

ChaoZhiHuanGouLayer::ChaoZhiHuanGouLayer(ChaoZhiHuanGouShop& shop, const EventPageArgs&) : shop_(shop) {
    loadView(kLayout);
    GUIWindow::setUITextureAsync(widget("img_title"), "async_ui/hefuActivity/bg_czhg.jpg");
    // Removes the rows that came with the layout, since `update` treats each item in the list as
    // one it built and looks for its "row" child.
    widget<engine::ListView>("list_item")->removeAllItems();
    shop_.ReqChaoZhiHuanGouViewData();
}

ChaoZhiHuanGouLayer::~ChaoZhiHuanGouLayer() {
    // The confirm box is held by the page, so it is taken down with it.
    if (confirm_) confirm_->destroy();
}

void ChaoZhiHuanGouLayer::registerPage(ChaoZhiHuanGouShop& shop) {
    // The factory keeps a reference to the shop, which must live as long as the registration.
    EventPageRegistry::add(shop.shop().pageClass, [&shop](const EventPageArgs& args) {
        return std::make_unique<ChaoZhiHuanGouLayer>(shop, args);
    });
}

void ChaoZhiHuanGouLayer::update(int curIndex) {
    if (shop_.shop().countdown) shop_.shop().countdown(widget<engine::Text>("text_remain_time"), curIndex);
    const auto& goods = shop_.GetChaoZhiHuanGouItemList();
    // Rounds up, so a part-filled last row still gets its place: were `kPerRow` 2, five goods
    // would give (5 + 1) / 2 = 3 rows.
    const std::size_t want = (goods.size() + kPerRow - 1) / kPerRow;
    auto list = widget<engine::ListView>("list_item");
    while (list->getItems().size() > want) list->removeLastItem();
    while (list->getItems().size() < want) {
        auto row = engine::Layout::create();
        // The list item itself takes the scaled size, because scaling `inner` leaves its content
        // size at the unscaled value.
        row->setContentSize({kRowWidth * kRowScale, kRowHeight * kRowScale});
        auto inner = engine::Layout::create();
        inner->setName("row");
        inner->setContentSize({kRowWidth, kRowHeight});
        inner->setScale(kRowScale);
        inner->setAnchorPoint({0.0f, 0.0f});
        row->addChild(inner);
        for (int k = 1; k <= kPerRow; ++k) {
            auto c = activityview::takePanel(kCellLayout, "panel_root");
            // `cell` finds the widgets again by the names "row" and "cell" plus the number, so
            // both places must change together.
            c->setName("cell" + std::to_string(k));
            c->setAnchorPoint({0.0f, 0.0f});
            c->setPosition({kRowWidth / kPerRow * static_cast<float>(k - 1), 0.0f});
            inner->addChild(c);
        }
        list->pushBackCustomItem(row);
    }
    // Emptied before the refill, as `fillCell` appends a slot for each cell that shows an award.
    slots_.clear();
    for (std::size_t j = 1; j <= want; ++j) {
        // Turns row and column into a position from 1: the first cell of row 2 is `kPerRow` + 1.
        // Positions past the last good are visited too, so that `fillCell` hides them.
        for (int k = 1; k <= kPerRow; ++k) fillCell(cell(j, k), (j - 1) * kPerRow + static_cast<std::size_t>(k));
    }
    list->refreshView();
}

void ChaoZhiHuanGouLayer::fillCell(const engine::WidgetPtr& c, std::size_t position) {
    if (!c) return;
    const auto& goods = shop_.GetChaoZhiHuanGouItemList();
    if (position < 1 || position > goods.size()) {
        c->setVisible(false);
        return;
    }
    // Needed for a reused cell that an earlier, shorter list had hidden.
    c->setVisible(true);
    const auto& g = goods[position - 1];
    // Only the first award gives the cell its name and icon; a good without awards gets an empty
    // name and no slot.
    const AwardRecord* first = g.item_data.empty() ? nullptr : &g.item_data.front();
    setText(c.get(), "text_name", first ? ItemConfig::getItemNameByItemId(first->id).value_or("") : "");
    if (auto holder = childOf(c.get(), "panel_slot")) {
        // Takes out the icon of the previous fill; otherwise a reused cell would stack them.
        holder->removeAllChildren();
        if (first) {
            auto slot = BagSlot::create();
            slot->setAwardData(*first);
            slot->setClickToOpenTips();
            slot->view->setAnchorPoint({0.5f, 0.5f});
            slot->view->setPosition({holder->getContentSize().width / 2, holder->getContentSize().height / 2});
            holder->addChild(slot->view);
            // Only the slot's view goes into the widget tree; the slot object itself is kept here
            // for the page.
            slots_.push_back(std::move(slot));
        }
    }
    setText(c.get(), "text_old_price", fmt::format("原价：{}", g.old_price));
    setText(c.get(), "text_new_price", fmt::format("现价：{}", g.new_price));
    // Decides the colour, the sold-out mark and the buy button together: at 0 the count turns red,
    // the mark shows and the button goes.
    const bool left = g.remain_times > 0;
    const auto colour = shopColour(left ? CommonColor::TEXT_COLOR_GREEN1 : CommonColor::TEXT_COLOR_RED);
    for (const char* name : {"text_remain_times", "text_remain_times_t"}) {
        if (auto t = childOf<engine::Text>(c.get(), name)) t->setTextColor(colour);
    }
    setText(c.get(), "text_remain_times", std::to_string(g.remain_times));
    activityview::showWidget(c.get(), "img_sold_out", !left);
    if (auto buy = childOf<engine::Button>(c.get(), "btn_buy")) {
        buy->setVisible(left);
        // Copied out because the click comes later, when `g` may no longer refer to a good in the
        // list.
        const int seq = g.seq, price = g.new_price;
        buy->addClickEventListener([this, seq, price](engine::Widget*) { OnClickBtnBuy(seq, price); });
    }
}

void ChaoZhiHuanGouLayer::OnClickBtnBuy(int seq, int newPrice) {
    // Buys at once if the shop asks for no confirmation or the tip flag for `kTipKey` is off;
    // otherwise the request waits for the confirm box.
    if (!shop_.shop().confirmBuy || !PopupModel::instance().getNeedTipFlag(ChaoZhiHuanGouShop::kTipKey)) {
        shop_.ReqChaoZhiHuanGouBuy(seq);
        return;
    }
    // The callback captures the shop and not the page, so running it needs only the shop to be
    // alive.
    ChaoZhiHuanGouShop* shop = &shop_;
    confirm_ = Popup::create(fmt::format("是否花费{}元宝购买?", newPrice), [shop, seq] { shop->ReqChaoZhiHuanGouBuy(seq); },
                             2, {"确定", "取消"}, std::string("提示"), 310.0f, std::nullopt, true,
                             std::string(ChaoZhiHuanGouShop::kTipKey));
}

std::size_t ChaoZhiHuanGouLayer::rows() const { return widget<engine::ListView>("list_item")->getItems().size(); }

engine::WidgetPtr ChaoZhiHuanGouLayer::cell(std::size_t j, int k) const {
    const auto& items = widget<engine::ListView>("list_item")->getItems();
    // Rows count from 1. A row outside the list or an unknown cell number gives null, which
    // `fillCell` accepts.
    if (j < 1 || j > items.size()) return nullptr;
    auto inner = items[j - 1]->getChildByName("row");
    return inner ? inner->getChildByName<engine::Widget>("cell" + std::to_string(k)) : nullptr;
}
