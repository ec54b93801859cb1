/*
 * Draws both stores with one window class and lists the possible goods in a second, simpler
 * window. The store window requests the information when it is built; the reply arrives through
 * updateData, which fills the panels and keeps the goods and the free-refresh count for later
 * clicks. Buying and refreshing go back through the model, either at once or after a confirmation
 * popup. The preview window needs no model: it builds its icons once from the ids passed as its
 * parameter.
 */
#include "gamecore/systems/mysterystore/view/MysteryStoreWin.h"

#include <utility>

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/common/model/PopupModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/mysterystore/model/MysteryLimitBuyModel.h"
#include "gamecore/systems/mysterystore/model/MysteryModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "outside/WingModel.h"

namespace {

// Entry 0 stands for one, so a value from 1 to 10 is looked up at value - 1.
constexpr const char* kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
constexpr const char* kOrdinaryBg = "ui/mysterystore/goods_bg.png";
constexpr const char* kRareBg = "ui/mysterystore/goods_rare.png";
constexpr const char* kOrdinaryMask = "ui/mysterystore/mask.png";
constexpr const char* kRareMask = "ui/mysterystore/mask_rare.png";
constexpr int kWingKind = 2;

engine::Color4B colour(const ColorRGB& c) { return {c.r, c.g, c.b, 255}; }

std::string moneyName(int moneyType) { return ItemConfig::getMoneyIconNameByType(moneyType); }

}  // namespace

// Widgets from requiredWidget are used without a check, while those from seekWidgetByName may be
// absent from the layout and are tested first.
MysteryStoreWin::MysteryStoreWin(MysteryStoreModel& model, engine::NodePtr root, WINDOW_TYPE type,
                                 engine::TimelinePtr timeline, engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)), model_(model) {
    // The close handler captures this pointer rather than the window object.
    const char* name = model_.twin().window;
    if (auto title = seekWidgetByName<engine::Text>("title")) title->setString(model_.twin().caption);
    requiredWidget<engine::Widget>("btn_close")->addClickEventListenerEx(
        [name](engine::Widget*) { UIManager::instance().hide_window(name); });
    requiredWidget<engine::Widget>("btn_preview")->addClickEventListenerEx(
        [this](engine::Widget*) { model_.reqReviewAward(); });
    requiredWidget<engine::Widget>("btn_refresh")->addClickEventListenerEx([this](engine::Widget*) { refresh(); });
    activityTime_ = requiredWidget<engine::Text>("hideTimeTxt");
    refreshTime_ = requiredWidget<engine::Text>("refreshTimeTxt");
    cost_ = requiredWidget<engine::Text>("costTxt");
    // The results are dropped on purpose: the loop only requires the panels to be there, because
    // fillPanel uses them without a null check.
    for (int i = 1; i <= kPanels; ++i) requiredWidget<engine::Widget>(fmt::format("itemPanel_{}", i));
    if (auto badge = seekWidgetByName("discountBadge")) badge->setVisible(model_.twin().discountBadge);
    if (auto wing = seekWidgetByName("wingPanel")) {
        wing->setVisible(model_.twin().wing);
        wing->setTouchEnabled(true);
        wing->addClickEventListenerEx([this](engine::Widget*) {
            // The tap is ignored while the model id is zero; showWing sets both ids from the store
            // information.
            if (wingModelID_) TipsModel::instance().openTipsByItemId(wingId_);
        });
    }
    // Comes last because the reply writes into the text widgets fetched above.
    model_.reqWinInfo();
}

// A discount of 8 reads kNumerals[7] and gives "八折". Values outside 1 to 10, such as 0 or 11, give
// an empty text and never reach the array.
std::string MysteryStoreWin::discountText(int discount) {
    if (discount < 1 || discount > 10) return "";
    return std::string(kNumerals[discount - 1]) + "折";
}

// Label type 2 marks a rare item, the same test that picks the rare background in fillPanel. A
// rare item that is sold out does not count.
bool MysteryStoreWin::hasUnsoldRare(const std::vector<MysteryGoods>& list) {
    for (const auto& g : list) {
        if (g.leftTime > 0 && g.labelType == 2) return true;
    }
    return false;
}

// Panels count from 1 and slots_ from 0. The result is null for a panel out of range and for one
// that has not been filled yet.
std::shared_ptr<BagSlot> MysteryStoreWin::slot(int panel) const {
    return panel >= 1 && panel <= kPanels ? slots_[static_cast<std::size_t>(panel - 1)] : nullptr;
}

void MysteryStoreWin::showActivityTime(const std::string& text) {
    activityTime_->setString(text);
    if (auto after = seekWidgetByName("hideTimeAfter")) engineUIHelper::adjustText(activityTime_.get(), after.get(), 0);
}

void MysteryStoreWin::showRefreshTime(const std::string& text) { refreshTime_->setString(text); }

void MysteryStoreWin::updateData(const MysteryInfo& info) {
    if (model_.twin().discountBadge) {
        if (auto badge = seekWidgetByName<engine::ImageView>("discountBadge")) {
            // The clamp keeps the file name between discount_1 and discount_10: a value of 0 loads
            // 1, a value of 12 loads 10.
            badge->loadTexture(fmt::format("ui/mysterystore/discount_{}.png", std::clamp(info.lowerstDiscount, 1, 10)));
        }
    }
    // Setting this count also unlocks refresh(), which does nothing while it is empty.
    freeRefreshCount_ = info.freeRefreshCount;
    // With 3 free refreshes the mystery store shows "你还有3次免费刷新"; with none left and a moneyValue
    // of 20 it shows "消耗20元宝". fmt::runtime is needed because the free text comes from the table
    // and is not a compile-time constant.
    cost_->setString(info.freeRefreshCount > 0 ? fmt::format(fmt::runtime(model_.twin().freeText), info.freeRefreshCount)
                                               : fmt::format("消耗{}{}", info.moneyValue, "元宝"));
    list_ = info.list;
    if (model_.twin().wing) showWing(info);
    // Both limits are needed: entries beyond kPanels have no panel, and a shorter list must not be
    // read past its end.
    for (int i = 1; i <= kPanels && static_cast<std::size_t>(i) <= info.list.size(); ++i) {
        fillPanel(i, info.list[static_cast<std::size_t>(i - 1)]);
    }
}

void MysteryStoreWin::fillPanel(int panel, const MysteryGoods& goods) {
    auto root = seekWidgetByName(fmt::format("itemPanel_{}", panel));
    auto part = [&](const char* name) { return engine::seekWidgetByName(root.get(), name); };
    auto text = [&](const char* name) { return engine::seekWidgetByName<engine::Text>(root.get(), name); };
    const std::string money = moneyName(goods.moneyType);
    if (auto t = text("originalPrice")) t->setString(fmt::format("原价{}{}", goods.originalPrice, money));
    if (auto t = text("realPrice")) t->setString(fmt::format("现价{}{}", goods.realPrice, money));
    const bool rare = goods.labelType == 2;
    auto bg = std::dynamic_pointer_cast<engine::ImageView>(part("bg"));
    auto mask = std::dynamic_pointer_cast<engine::ImageView>(part("mask"));
    if (bg) bg->loadTexture(rare ? kRareBg : kOrdinaryBg);
    if (mask) mask->loadTexture(rare ? kRareMask : kOrdinaryMask);
    if (auto d = text("discount")) {
        d->setString(g_func_transformToVerticalFont(discountText(goods.discount)));
        d->setPositionX(rare ? 150 : 136);
    }
    auto& held = slots_[static_cast<std::size_t>(panel - 1)];
    // fillPanel runs again for each store information. The old slot has to leave the panel before
    // its pointer is replaced, or its icon would remain there under the new one.
    if (held) held->removeFromParent();
    held = BagSlot::create();
    held->setAwardData(goods.item);
    held->setAnchorPoint(0.5f, 0.5f);
    held->setPosition(80, 120);
    held->setClickToOpenTips();
    held->addTo(*root, 1);
    const bool soldOut = goods.leftTime == 0;
    // The mask and the sold-out mark lie over the goods' slot, the mark uppermost.
    if (auto out = part("soldOut")) {
        out->setVisible(soldOut);
        out->setLocalZOrder(3);
    }
    if (mask) {
        mask->setLocalZOrder(2);
        mask->setVisible(soldOut);
        // The mask covers the panel: while sold out it takes the touches.
        mask->setTouchEnabled(soldOut);
        mask->setSwallowTouches(true);
    }
    if (auto b = part("btn_buy")) {
        // The handler keeps its own copy of the goods, since the reference points into the
        // information record, which is gone once the update returns.
        b->addClickEventListenerEx([this, panel, goods](engine::Widget*) { buy(panel, goods); });
    }
}

void MysteryStoreWin::buy(int panel, const MysteryGoods& goods) {
    const char* key = model_.twin().buyTipKey;
    // Without the need-tip flag for this store's key the purchase is sent straight away; otherwise
    // the popup asks first and gets the same key.
    if (!PopupModel::instance().getNeedTipFlag(key)) {
        model_.reqBuy(panel);
        return;
    }
    // The popup's callback holds the model and the panel number, not this, so confirming does not
    // depend on the window still existing.
    auto* m = &model_;
    Popup::create(fmt::format("是否花费{}{}购买特价商品", goods.realPrice, moneyName(goods.moneyType)),
                  [m, panel] { m->reqBuy(panel); }, 2, {"确定", "取消"}, std::string("提示"), 300.0f, std::nullopt,
                  true, std::string(key));
}

void MysteryStoreWin::refresh() {
    // Nothing before the first store information.
    if (!freeRefreshCount_) return;
    // Way 1 uses a free refresh and way 2 the paid one: a count of 3 gives 1, a count of 0 gives
    // 2.
    const int way = *freeRefreshCount_ > 0 ? 1 : 2;
    const char* key = model_.twin().refreshTipKey;
    // The null test must stay first: the mystery store has no refresh key, and the test keeps a
    // null pointer away from the flag lookup and from the std::string built for the popup. The
    // warning appears only when a key exists, a rare item is unsold and the flag still asks for
    // it.
    if (!key || !hasUnsoldRare(list_) || !PopupModel::instance().getNeedTipFlag(key)) {
        model_.reqRefresh(way);
        return;
    }
    auto* m = &model_;
    Popup::create("您有珍稀物品尚未购买，\n 确定继续刷新么？", [m, way] { m->reqRefresh(way); }, 2,
                  {"确定刷新", "取消刷新"}, std::string("提示"), 310.0f, std::nullopt, true, std::string(key));
}

void MysteryStoreWin::showWing(const MysteryInfo& info) {
    wingId_ = info.wingId;
    wingModelID_ = info.wingModelID;
    const int count = ItemModel::instance().getItemCountById(info.wingSuipian);
    if (auto progress = seekWidgetByName<engine::Text>("wingProgress")) {
        std::string text = fmt::format("已收集碎片{}/{}", count, info.wingSuipianNum);
        ColorRGB c = CommonColor::TEXT_COLOR_WHITE;
        // The later test wins. Holding 3 of 10 pieces keeps the white "3/10" text and 10 or more
        // turns it into the green hint to combine them, but a model id found in getHxInfo replaces
        // either with the activated text, whatever the count.
        if (count >= info.wingSuipianNum) {
            text = "已集齐所有碎片！\n请前往背包合成";
            c = CommonColor::TEXT_COLOR_GREEN1;
        }
        if (WingModel::instance().getHxInfo().count(info.wingModelID)) {
            text = "已激活稀有科幻翅膀！";
            c = CommonColor::TEXT_COLOR_GREEN1;
        }
        progress->setString(text);
        progress->setTextColor(colour(c));
    }
    if (auto wing = seekWidgetByName("wingPanel")) {
        // Clears the previous figure so that repeated updates do not stack models. It removes
        // every child of wingPanel, so nothing permanent can be placed inside that panel.
        wing->removeAllChildren();
        if (auto show =
                EntityManager::instance().displayModels().createShowModel(wing.get(), kWingKind, info.wingModelID)) {
            // The figure hangs down from its origin: near the panel's top it
            // stays in the panel, clear of the refresh texts below.
            show->setScale(0.8f);
            show->setPosition(wing->getContentSize().width / 2, wing->getContentSize().height - 10);
        }
    }
}

// The table is only read during construction; the close handler keeps just the window name.
MysteryAwardWin::MysteryAwardWin(const MysteryTwin& twin, engine::NodePtr root, WINDOW_TYPE type,
                                 engine::TimelinePtr timeline, engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    const char* name = twin.previewWindow;
    requiredWidget<engine::Widget>("btn_close")->addClickEventListenerEx(
        [name](engine::Widget*) { UIManager::instance().hide_window(name); });
    if (twin.previewHint) requiredWidget<engine::Text>("hintTxt")->setString(twin.previewHint);
    auto list = requiredWidget<engine::ListView>("awardList");
    // this->param is the base class member. The constructor argument of the same name has already
    // been moved from and must not be read here.
    const auto* ids = std::any_cast<std::vector<int>>(&this->param);
    // The pointer form of any_cast gives null instead of throwing when the parameter is empty or
    // of another type; the window then stays without icons.
    if (!ids) return;
    // Runs while a row would still start inside the list, so a last partial row is included. With
    // four per row, six ids give rows of four and two; an empty list gives none.
    for (std::size_t r = 0; r * kPerRow < ids->size(); ++r) {
        auto row = engine::Layout::create();
        row->setContentSize({4 * 100.0f, 100});
        for (std::size_t k = 0; k < kPerRow && r * kPerRow + k < ids->size(); ++k) {
            auto slot = BagSlot::create();
            slot->setIconByItemId((*ids)[r * kPerRow + k]);
            slot->setAnchorPoint(0.5f, 0.5f);
            // Slots are anchored at their centre, so the four cells of a 400-wide row have centres
            // at 50, 150, 250 and 350.
            slot->setPosition(50 + 100.0f * static_cast<float>(k), 50);
            slot->setClickToOpenTips();
            slot->addTo(*row);
            // The slot is moved into slots_, so it must be fully set up and attached to the row
            // before this.
            slots_.push_back(std::move(slot));
        }
        list->pushBackCustomItem(row);
    }
    // Done once after all rows are in, so the list is laid out with its full content.
    list->refreshView();
}

std::size_t MysteryAwardWin::rows() const {
    auto list = seekWidgetByName<engine::ListView>("awardList");
    // Counts rows, not items, and gives 0 when the layout has no list.
    return list ? list->getItems().size() : 0;
}
