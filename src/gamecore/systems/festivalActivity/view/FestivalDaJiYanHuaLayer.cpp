/*
 * Shows the fireworks page, the dialog that sets one off and the window with the whole wish wall.
 * The page asks the shared model for its list and settings when built, and its update methods then
 * redraw awards, gifts and wall from what the model holds. A click on a set-off button stores the
 * chosen kind in the model and opens the dialog, which reads the kind back from there, so the kind
 * must be stored before the window is shown. The dialog checks the wish and the item count before
 * it sends a request. Both wall lists use the same model data but format their lines differently.
 */
#include "gamecore/systems/festivalActivity/view/FestivalDaJiYanHuaLayer.h"

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/systems/activity/view/ActivityWidgets.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "outside/GUIListView.h"
#include "outside/RichTextHelper.h"

using activityview::childOf;

namespace {

// Slots and rich text are added above the widgets that come with the layouts.
constexpr int kYanHuaSlotZ = 99;
constexpr int kYanHuaRichZ = 9;
// Number of set-off rows in the page layout. Widget names and kinds count from 1 to this value,
// while the config list counts from 0.
constexpr int kYanHuaPageKinds = 3;

FestivalDaJiYanHuaModel& yanhua() { return FestivalDaJiYanHuaModel::instance(); }

engine::Color4B yanhuaColour(ColorRGB c) { return engine::Color4B(c.r, c.g, c.b, 255); }
// The common red of a count that is short, lightened to read on the
// fireworks' night sky (the common red is made for pale panels).
constexpr ColorRGB kShortOnNight{0xff, 0x60, 0x60};

// Puts the rich text in place of the item's text child "rich", anchored at its top left.
void putYanhuaRich(const engine::WidgetPtr& item, const std::string& markup, engine::Size box, engine::Vec2 at) {
    // List rows can be filled more than once, so the previous text goes first; without this the
    // lines would pile up on each other. If no rich text can be made, the row is left without one.
    if (auto old = item->getChildByName("rich")) old->removeFromParent();
    auto rich = RichTextHelper::createRichText(markup, box);
    if (!rich) return;
    // The name is what lets the next call find and replace this node.
    rich->setName("rich");
    rich->setAnchorPoint({0.0f, 1.0f});
    rich->setPosition(at);
    item->addChild(rich, kYanHuaRichZ);
}

// Creates a slot that opens the item's tips on click and centres it on the given point of the
// parent. The caller must keep the returned pointer: it is needed later to take the view off the
// parent again.
std::shared_ptr<BagSlot> centredYanhuaSlot(engine::Node& parent, const AwardRecord& award, engine::Vec2 at) {
    auto slot = BagSlot::create();
    slot->setAwardData(award);
    slot->setClickToOpenTips();
    slot->view->setAnchorPoint({0.5f, 0.5f});
    slot->view->setPosition(at);
    parent.addChild(slot->view, kYanHuaSlotZ);
    return slot;
}

// An id without a name gives an empty string, so the cost texts still format.
std::string yanhuaItemName(int id) { return ItemConfig::getItemNameByItemId(id).value_or(""); }

}  // namespace

namespace yanhuatext {

// The doubled braces are fmt escapes and come out as single ones, so "{{fs=18}}" becomes the
// markup "{fs=18}". An unknown kind leaves its name and reach empty instead of dropping the line.
std::string pageLine(const YanHuaWallEntry& e) {
    const auto* k = FestivalDaJiYanHuaModel::kind(e.type);
    return fmt::format("{{fs=18}}{{c=fff1c4}}{}燃放了{{c=85f48a}}{}{{c=fff1c4}}，与{}玩家欢度圣诞",
                       Utils::escapeRichText(e.name), k ? k->name : "", k ? k->reach : "");
}

// The numbers are not padded, so five past eight in the evening reads "20:5".
std::string timeText(std::uint32_t timestamp) {
    const auto d = Utils::format_time_to_info(static_cast<double>(timestamp));
    return fmt::format("{}月{}日 {}:{}", d.month, d.day, d.hour, d.min);
}

// Both the name and the wish are typed by players, so both are escaped; otherwise braces in them
// could be read as colour or size markup.
std::string wallLine(const YanHuaWallEntry& e) {
    const auto* k = FestivalDaJiYanHuaModel::kind(e.type);
    return fmt::format(
        "{{fs=18}}{{c=32373b}}{}，土豪{{c=2c863f}}{}{{c=32373b}}燃放了{{c=d97e2b}}{}{{c=32373b}}，与{}玩家同庆春节:{{c=2c863f}}{}",
        timeText(e.timestamp), Utils::escapeRichText(e.name), k ? k->name : "", k ? k->reach : "",
        Utils::escapeRichText(e.str_content));
}

}  // namespace yanhuatext

// ---- the page ----

FestivalDaJiYanHuaLayer::FestivalDaJiYanHuaLayer(const EventPageArgs&) {
    loadView(kLayout);
    for (int k = 1; k <= kYanHuaPageKinds; ++k) {
        // k is captured by value, since each button must keep its own kind after the loop has
        // moved on.
        widget<engine::Button>("Button_ranfang" + std::to_string(k))->addClickEventListener([this, k](engine::Widget*) {
            OnClickBtnRanFang(k);
        });
    }
    widget<engine::Button>("btn_show_all")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().showWindow(FestivalYanHuaWall::kWindowName); });
    // The list gets one function that makes a row and one that fills it with an entry. It must
    // exist before the requests below, because updateWall uses wall_ without a null check.
    wall_ = std::make_unique<GUIListView<YanHuaWallEntry>>(
        widget<engine::ListView>("ListView_yanhua"),
        [](int) { return activityview::takePanel(kItemLayout, "panel_root"); },
        [](const YanHuaWallEntry& e, const engine::WidgetPtr& row, int) {
            putYanhuaRich(row, yanhuatext::pageLine(e), {260, 40}, {24, 68});
        });
    yanhua().requestFireWorksList();
    yanhua().requestFireWorksConfig();
}

// Defined here, where GUIListView is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
FestivalDaJiYanHuaLayer::~FestivalDaJiYanHuaLayer() = default;

void FestivalDaJiYanHuaLayer::registerPage() {
    EventPageRegistry::add("FestivalDaJiYanHuaLayer",
                           [](const EventPageArgs& args) { return std::make_unique<FestivalDaJiYanHuaLayer>(args); });
}

void FestivalDaJiYanHuaLayer::update(int curIndex) {
    FestivalActivityModel::instance().showLeftTime(widget<engine::Text>("desc_time"), curIndex);
}

// The dialog takes no kind as a parameter. Its constructor reads the selection from the model, so
// the order of these two calls matters.
void FestivalDaJiYanHuaLayer::OnClickBtnRanFang(int index) {
    yanhua().setSelectedYanHuaType(index);
    UIManager::instance().showWindow(FestivalYanHuaDialog::kWindowName);
}

// Rebuilds the award slots of each row, then the cost and owned count. Nothing changes until the
// config has arrived.
void FestivalDaJiYanHuaLayer::updateRewardItem() {
    const auto& config = yanhua().config();
    if (!config) return;
    // The slot views are also held by their parent rows, so clearing the vector alone would leave
    // the old ones on screen.
    for (auto& slot : rewards_) slot->view->removeFromParent();
    rewards_.clear();
    // Bounded by both the config and the layout: extra kinds have no row to go to, and missing
    // ones leave their row empty.
    for (std::size_t i = 0; i < config->size() && i < kYanHuaPageKinds; ++i) {
        const auto& items = (*config)[i].reward_items;
        auto row = widget("panel_slot_" + std::to_string(i + 1));
        const float c = static_cast<float>(items.size());
        // Centres the awards in a row 190 wide, with 82 per slot and x at a slot's middle. Two
        // awards give (190 - 164) / 2 + 41 = 54 and then 136; a single one gives 95, the exact
        // middle.
        float x = (190.0f - 82.0f * c) / 2.0f + 41.0f;
        for (const auto& award : items) {
            rewards_.push_back(centredYanhuaSlot(*row, award, {x, 41.0f}));
            x += 82.0f;
        }
    }
    for (int k = 1; k <= kYanHuaPageKinds; ++k) {
        // The settings are looked up by kind, not by list position, so a kind without one just
        // keeps the texts it has.
        const auto* s = yanhua().setting(k);
        if (!s) continue;
        widget<engine::Text>("item_des" + std::to_string(k))
            ->setString(fmt::format("消耗：{}*{}", yanhuaItemName(s->consume_id), s->consume_count));
        auto count = widget<engine::Text>("item_count" + std::to_string(k));
        const int owned = ItemModel::instance().getItemCountById(s->consume_id);
        count->setString(std::to_string(owned));
        count->setTextColor(yanhuaColour(owned <= 0 ? kShortOnNight : CommonColor::TEXT_COLOR_GREEN1));
    }
}

// Redraws the player's gifts from left to right, with centres at 70, 165, 260 and so on.
void FestivalDaJiYanHuaLayer::updateMyGift() {
    if (!yanhua().config()) return;
    // The old slots go before the list is checked, so a missing list leaves an empty panel and not
    // outdated gifts.
    for (auto& slot : gifts_) slot->view->removeFromParent();
    gifts_.clear();
    const auto list = yanhua().GetMyGiftDataList();
    if (!list) return;
    auto panel = widget("panel_my_gift");
    for (std::size_t i = 0; i < list->size(); ++i) {
        gifts_.push_back(centredYanhuaSlot(*panel, (*list)[i], {static_cast<float>(i) * 95.0f + 70.0f, 45.0f}));
    }
}

void FestivalDaJiYanHuaLayer::updateWall() { wall_->SetDataList(yanhua().GetWallStringList()); }

// rewards_ is one flat list over all kinds, so a slot is assigned to its row by comparing parents;
// each match adds 1.
std::size_t FestivalDaJiYanHuaLayer::rewardSlotCount(int kind) const {
    auto row = widget("panel_slot_" + std::to_string(kind));
    std::size_t n = 0;
    for (const auto& slot : rewards_) n += slot->view->getParent() == row.get();
    return n;
}

std::size_t FestivalDaJiYanHuaLayer::wallRows() const { return wall_->rowCount(); }

// ---- the dialog ----

FestivalYanHuaDialog::FestivalYanHuaDialog(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                           engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // Captures nothing, so the same handler can serve both the background and the close button. It
    // closes by window name.
    const auto close = [](engine::Widget*) { UIManager::instance().closeWindow(kWindowName); };
    requiredWidget<engine::Widget>("panel_root")->addClickEventListener(close);
    requiredWidget<engine::Button>("btn_close_win")->addClickEventListener(close);
    setUITextureAsync(requiredWidget<engine::Widget>("bg_dialog"), "async_ui/festivalActivity/bg_4.png");
    requiredWidget<engine::TextField>("input")->setString(kDefaultWish);
    requiredWidget<engine::Text>("text_word_num")
        ->setString(fmt::format("不超过{}个字", FestivalDaJiYanHuaModel::kWishLimit));
    // The visibility of this tick is itself the auto-buy state; there is no separate flag. It
    // starts switched off.
    requiredWidget<engine::Widget>("autoBuy")->setVisible(false);
    auto select = requiredWidget<engine::Widget>("select_buy_bg");
    // The background is a plain widget, which takes no clicks until touch is enabled.
    select->setTouchEnabled(true);
    select->addClickEventListener([this](engine::Widget*) { toggleAutoBuy(); });
    requiredWidget<engine::Button>("btn_ranfang")->addClickEventListener([this](engine::Widget*) { clickRanFang(); });
    // Fills the cost at once if the setting is already known. If not, the dialog stays inactive
    // until a later updateView finds it.
    updateView();
}

// Gives null when the lookup finds no window or one of another class, so callers must check the
// result.
std::shared_ptr<FestivalYanHuaDialog> FestivalYanHuaDialog::find() {
    return std::dynamic_pointer_cast<FestivalYanHuaDialog>(UIManager::instance().find_window(kWindowName));
}

// Shows the cost of the selected kind and unlocks the set-off button. It may run repeatedly,
// because the previous cost slot is taken off first.
void FestivalYanHuaDialog::updateView() {
    const auto* s = yanhua().setting(yanhua().getSelectedYanHuaType());
    if (!s) return;
    auto root = requiredWidget<engine::Widget>("panel_root");
    if (cost_) cost_->view->removeFromParent();
    // The cost is put in the form of an award so that it can use the same slot code as the
    // rewards.
    AwardRecord award;
    award.type = 0;
    award.id = s->consume_id;
    award.bind = 0;
    award.count = s->consume_count;
    cost_ = centredYanhuaSlot(*root, award, {468, 350});
    requiredWidget<engine::Text>("text_consume")
        ->setString(fmt::format("消耗：{}x{}", yanhuaItemName(s->consume_id), s->consume_count));
    requiredWidget<engine::Text>("text_desc_t")
        ->setString(fmt::format("道具不足自动购买\n（需消耗{}元宝）", s->consume_money_value));
    // Set only after the setting was found, and not cleared again; clickRanFang does nothing
    // before this.
    ready_ = true;
}

void FestivalYanHuaDialog::setWish(const std::string& wish) { requiredWidget<engine::TextField>("input")->setString(wish); }

std::string FestivalYanHuaDialog::wish() const { return requiredWidget<engine::TextField>("input")->getString(); }

void FestivalYanHuaDialog::toggleAutoBuy() {
    auto tick = requiredWidget<engine::Widget>("autoBuy");
    tick->setVisible(!tick->isVisible());
}

bool FestivalYanHuaDialog::autoBuyShown() const { return requiredWidget<engine::Widget>("autoBuy")->isVisible(); }

// Checks in order that the dialog is ready, that the wish is acceptable and that the items
// suffice, and only then sends. The wish comes first, so the player isn't asked to pay for a text
// that is refused.
void FestivalYanHuaDialog::clickRanFang() {
    if (!ready_) return;
    const auto* s = yanhua().setting(yanhua().getSelectedYanHuaType());
    if (!s) return;
    if (!FestivalDaJiYanHuaModel::wishAccepted(wish())) {
        CenterNotice::addItem(fmt::format("祝语不能超过{}个字", FestivalDaJiYanHuaModel::kWishLimit));
        return;
    }
    // Asks only when items are short and the tick is off. With a cost of 5 and 2 owned, an
    // unticked box opens the popup, while a ticked one goes straight to the request.
    if (ItemModel::instance().getItemCountById(s->consume_id) < s->consume_count && !autoBuyShown()) {
        // Kind and text are copied for the popup's callback. It doesn't touch the dialog, so it
        // still works if that is closed first, and it sends what was shown when the player
        // clicked.
        const int type = yanhua().getSelectedYanHuaType();
        const std::string text = wish();
        // Confirming passes true for auto-buy although the tick is off; the consent covers this
        // one request and leaves the tick as it was.
        Popup::create(fmt::format("您的道具不足，是否消耗{}元宝购买一次?\n", s->consume_money_value),
                      [type, text] { yanhua().requestFireWorks(type, text, true); }, 2, {"确定", "取消"},
                      std::string("提示"), 310.0f);
        return;
    }
    // The tick is passed on even when enough items are owned.
    RequestFangYanHua(autoBuyShown());
}

void FestivalYanHuaDialog::RequestFangYanHua(bool isAutoBuy) {
    yanhua().requestFireWorks(yanhua().getSelectedYanHuaType(), wish(), isAutoBuy);
}

// ---- the wall window ----

FestivalYanHuaWall::FestivalYanHuaWall(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    const auto close = [](engine::Widget*) { UIManager::instance().closeWindow(kWindowName); };
    requiredWidget<engine::Widget>("panel_root")->addClickEventListener(close);
    requiredWidget<engine::Button>("btn_close_win")->addClickEventListener(close);
    setUITextureAsync(requiredWidget<engine::Widget>("img_bg"), "async_ui/festivalActivity/img_bg_2.png");
    // Same pairing of row maker and row filler as on the page, with a wider text box for the
    // longer line.
    list_ = std::make_unique<GUIListView<YanHuaWallEntry>>(
        requiredWidget<engine::ListView>("listview"),
        [](int) {
            auto row = activityview::takePanel(kItemLayout, "panel_root");
            // The row's background is looked up leniently: a layout without it still gives a
            // usable row.
            if (auto bg = childOf(row.get(), "item_bg")) setUITextureAsync(bg, "async_ui/festivalActivity/item_bg_1.png");
            return row;
        },
        [](const YanHuaWallEntry& e, const engine::WidgetPtr& row, int) {
            putYanhuaRich(row, yanhuatext::wallLine(e), {485, 60}, {21, 72});
        });
    // Fills the window from what the model already holds; opening it sends no request of its own.
    updateView();
}

// Out of line for the same reason as the page's destructor: list_ needs the complete list type.
FestivalYanHuaWall::~FestivalYanHuaWall() = default;

std::shared_ptr<FestivalYanHuaWall> FestivalYanHuaWall::find() {
    return std::dynamic_pointer_cast<FestivalYanHuaWall>(UIManager::instance().find_window(kWindowName));
}

void FestivalYanHuaWall::updateView() { list_->SetDataList(yanhua().GetWallStringList()); }

std::size_t FestivalYanHuaWall::rows() const { return list_->rowCount(); }
