/*
 * Runs the mall window: top tabs, sub-tabs, a goods list in two columns, and the details and count
 * of the selected goods. changeMode rebuilds a top tab, changeType requests the bought counts and
 * filters one sub-tab's goods, buildCells lays them out, and setSelectState fills in the details.
 * The count, unit price and balance are kept as label text and read back as numbers, so those
 * labels are working state and not just display. Bought counts arrive later through MallModel and
 * adjust the limit of the goods selected then.
 */
#include "gamecore/systems/mall/view/MallWin.h"

#include <algorithm>
#include <cstdint>
#include <charconv>
#include <utility>

#include "common/CommonDefines.h"
#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/mall/view/InputBuyNumWin.h"
#include "gamecore/systems/mall/view/MallGetLoad.h"
#include "outside/GUIRichText.h"
#include "outside/GroupButton.h"

namespace {

// Items the window never lists (price lookups still find them).
constexpr int kHiddenItems[] = {42202, 42203};
// Separates the two columns of a line, while the line gap below is added to the height of each
// line.
constexpr float kCellGap = 8;
constexpr float kLineGap = 6;
// How far the buy button moves aside when the ways-to-get button shows.
constexpr float kBuyShift = 70;
constexpr float kDescFont = 18;

// Both indices live outside the window, so they keep their values after it closes, and MallGetLoad
// reads them from there. changeType stores the top tab only when that sub-tab offers ways to get,
// but the sub-tab on each change.
int titleIndex = 0;
int tabItemIndex = 0;

engine::Color3B colour3(ColorRGB c) { return engine::Color3B(c.r, c.g, c.b); }
engine::Color4B colour4(ColorRGB c) { return engine::Color4B(c.r, c.g, c.b, 255); }

// What is left of a limit; never below 0, which would cap the pad below 0.
int remainingOf(const MallConfig::Goods& goods, const MallItemStruct& bought) {
    return std::max(0, goods.singleBuyLimit - bought.buyCount);
}

// Keep these pairs in step with MallGetLoad::rowForMall, which gives each of them its config row.
bool offersGetLoad(int topTab, int subTab) {
    return (topTab == 2 && subTab == 1) || (topTab == 4 && (subTab == 1 || subTab == 2));
}

}  // namespace

// One goods cell taken from its layout. The select image is null when the layout has none, and the
// slot is null in the hidden filler cell, so both are tested before use. Holding the slot here
// keeps the object behind the slot's view alive as long as the cell.
struct MallWin::Cell {
    std::shared_ptr<engine::Layout> view;
    std::shared_ptr<engine::ImageView> select;
    std::shared_ptr<BagSlot> slot;

    static std::unique_ptr<Cell> create() {
        const engine::NodePtr tree = engine::LayoutLoader::instance().createNode(kCellLayout);
        auto panel = tree ? engine::seekWidgetByName<engine::Layout>(tree.get(), "Panel_item") : nullptr;
        if (!panel) {
            Log::logError("MallWin: the layout", kCellLayout, "has no Panel_item");
            return nullptr;
        }
        auto cell = std::make_unique<Cell>();
        cell->view = panel;
        // The panel must be free of the loaded tree before a goods line can take it as a child.
        // The view pointer keeps it alive when the tree is released on return.
        panel->removeFromParent();
        cell->select = engine::seekWidgetByName<engine::ImageView>(panel.get(), "Image_select");
        return cell;
    }
    template <typename T>
    std::shared_ptr<T> find(std::string_view name) const {
        // Searches this cell's own subtree, so the same widget names can repeat in each cell.
        return engine::seekWidgetByName<T>(view.get(), name);
    }
};

// Defaulted here because Cell is complete only in this file, and destroying the owned cells needs
// the full type.
MallWin::~MallWin() = default;

void MallWin::setTitleIndex(int index) { titleIndex = index; }
int MallWin::getTitleIndex() { return titleIndex; }
void MallWin::setTabItemIndex(int index) { tabItemIndex = index; }
int MallWin::getTabItemIndex() { return tabItemIndex; }

MallWin::MallWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      subTabList_(requiredWidget<engine::ListView>("subTabList")),
      advert_(requiredWidget<engine::ImageView>("advertImage")),
      goodsList_(requiredWidget<engine::ListView>("goodsList")),
      num_(requiredWidget<engine::Text>("num")),
      consumeNum_(requiredWidget<engine::Text>("consumeNum")),
      ownMoney_(requiredWidget<engine::Text>("ownMoney")),
      pricePanel_(requiredWidget<engine::Layout>("curPricePanel")),
      oldPrice_(requiredWidget<engine::Text>("oldPrice")),
      curPrice_(requiredWidget<engine::Text>("curPrice")),
      leftBuyCount_(requiredWidget<engine::Text>("leftBuyCount")),
      itemName_(requiredWidget<engine::Text>("itemName")),
      descList_(requiredWidget<engine::ListView>("descList")),
      buyBtn_(requiredWidget<engine::Button>("buyBtn")),
      getBtn_(requiredWidget<engine::Button>("getBtn")) {
    for (const char* name : {"consumeIcon", "ownIcon", "oldPriceIcon", "curPriceIcon"}) {
        moneyIcons_.push_back(requiredWidget<engine::ImageView>(name));
    }
    // The layout's own position is remembered so that changeType computes the shift from it, and
    // repeated switching does not add up.
    buyBtnX_ = buyBtn_->getPositionX();
    getBtn_->setVisible(false);
    for (int i = 1; i <= kTopTabs; ++i) topTabs_.push_back(requiredWidget<engine::Button>("mallType_" + std::to_string(i)));
    // The group takes plain widgets, while topTabs_ keeps the same objects as buttons for their
    // caption colours and images.
    std::vector<std::shared_ptr<engine::Widget>> tabs(topTabs_.begin(), topTabs_.end());
    topGroup_ = std::make_unique<GroupButton>(std::move(tabs),
                                              [this](int index) {
                                                  changeMode(index);
                                                  return false;
                                              },
                                              kTopTabLook);

    requiredWidget<engine::Widget>("showNumBtn")->addClickEventListenerEx([this](engine::Widget*) { onShowNum(); });
    requiredWidget<engine::Widget>("minusBtn")->addClickEventListenerEx([this](engine::Widget*) { onMinus(); });
    requiredWidget<engine::Widget>("addBtn")->addClickEventListenerEx([this](engine::Widget*) { onPlus(); });
    buyBtn_->addClickEventListenerEx([this](engine::Widget*) { onBuy(); });
    getBtn_->addClickEventListenerEx([this](engine::Widget*) { onGetLoad(); });
    auto exit = requiredWidget<engine::Button>("exitBtn");
    const auto close = [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); };
    exit->addClickEventListenerEx(close);
    const auto at = exit->getPosition();
    const auto size = exit->getContentSize();
    // Widens the area that closes the window: it starts one button size left of and below the
    // button's position and is twice as wide and high. For a 40 by 40 button at (100, 100) it runs
    // from 60 to 140 on both axes.
    engineUIHelper::addAreaToWidget(exit->getParent(), exit.get(), close, 1, at.x - size.width, at.y - size.height,
                                    size.width * 2, size.height * 2);

    // The event does not say whose label was typed into, and the quick-buy window uses the same
    // pad. Recomputing from this window's own labels gives an unchanged cost when the typing was
    // meant for the other one.
    padListener_ = CustomEventHelper::listenEvent(CustomEvent::InputNumEvent, [this](engine::EventCustom*) {
        if (UIManager::instance().find_window(kWindowName)) setBuyPrice();
    });

    // Stays after the set-up above, because building the first page uses the tab group, the labels
    // and the buy button's remembered position.
    changeMode(1);
    // The type applies to this one display; selectMoneyType_ keeps the money of the selected
    // goods.
    updateTotalMoneyData(1);
}

void MallWin::destroy() {
    // The listener and both groups hold callbacks that capture this window, so they are dropped
    // before the base class takes the window down.
    padListener_.reset();
    topGroup_.reset();
    subGroup_.reset();
    GUIWindow::destroy();
}

void MallWin::openByTag(int index, std::optional<int> itemId, std::optional<int> subIndex) {
    // Clearing the page index gets past changeMode's early return, so a tab that is already
    // showing is rebuilt with the wanted item or sub-tab.
    curPageIndex_.reset();
    changeMode(index, itemId, subIndex);
}

void MallWin::markTopTabs(int index) {
    for (std::size_t i = 0; i < topTabs_.size(); ++i) {
        // Tab numbers start at 1 while the vector starts at 0, so topTabs_[0] belongs to index 1.
        const bool on = static_cast<int>(i) + 1 == index;
        topTabs_[i]->setTitleColor(colour3(on ? CommonColor::TEXT_TAB_SELECT_COLOR : CommonColor::TEXT_TAB_COLOR));
        // The selected caption is dark: the shown tab takes the light look as
        // its own image, the others the dark one, so both captions read.
        topTabs_[i]->loadTextureNormal(on ? kTopTabLook : kTopTabNormal);
    }
}

void MallWin::changeMode(int index, std::optional<int> itemId, std::optional<int> subIndex) {
    if (index < 1 || index > kTopTabs) return;
    if (topGroup_->getSelectIndex() != index) topGroup_->setSelectIndex(index);
    // Choosing the tab already on show keeps its goods, selection and count.
    if (curPageIndex_ == index) return;
    curPageIndex_ = index;
    // Has to run while the old cells still exist: it takes the mark off the selected one and
    // zeroes selectedCell_, which would otherwise point into the next page's cells.
    reset();

    subGroup_.reset();
    subTabList_->removeAllItems();
    subTabButtons_.clear();
    goodsList_->removeAllItems();
    cells_.clear();
    listed_.clear();
    advert_->setVisible(false);
    subTypes_ = MallConfig::getSubTypes(index);
    const int rows = static_cast<int>(subTypes_.rows.size());
    if (rows > 0) {
        int k = subIndex.value_or(1);
        // A sub-tab outside the page falls back to the first: with three rows, both 0 and 4 become
        // 1.
        if (k < 1 || k > rows) k = 1;
        if (itemId) {
            for (int i = 0; i < rows; ++i) {
                const auto& goods = subTypes_.rows[static_cast<std::size_t>(i)]->items;
                // The search covers the unfiltered goods and does not stop at a hit, so an item
                // sold on sub-tabs 1 and 3 gives 3. It may find goods that changeType then leaves
                // out for the hero's level; in that case the first listed cell is selected.
                if (std::any_of(goods.begin(), goods.end(), [&](const MallConfig::Goods& g) { return g.itemId == *itemId; })) {
                    k = i + 1;
                }
            }
            // Must be set before changeType, because buildCells reads it to choose the cell.
            selItemId_ = itemId;
        }
        // Called directly because the advert tab gets no sub-tab group whose selection could fill
        // the goods.
        changeType(k);
        if (index == kAdvertTab) {
            subTabList_->setVisible(false);
            advert_->setVisible(true);
        } else {
            subTabList_->setVisible(true);
            std::vector<std::shared_ptr<engine::Widget>> buttons;
            for (int i = 0; i < rows; ++i) {
                auto button = engine::Button::create("ui/common_/btn_white.png");
                button->setScale9Enabled(true);
                button->setContentSize({130, 48});
                button->setName("subTab_" + std::to_string(i + 1));
                button->setTitleText(subTypes_.rows[static_cast<std::size_t>(i)]->name);
                button->setTitleFontSize(20);
                button->setTitleColor(colour3(CommonColor::TEXT_TITLE_COLOR));
                subTabList_->pushBackCustomItem(button);
                subTabButtons_.push_back(button);
                buttons.push_back(button);
            }
            subTabList_->refreshView();
            subGroup_ = std::make_unique<GroupButton>(std::move(buttons),
                                                      [this](int k2) {
                                                          changeType(k2);
                                                          return false;
                                                      },
                                                      kSubTabLook);
            subGroup_->setSelectIndex(k);
        }
    }
    // Outside the block above, so a top tab without any sub-types is still marked as the shown
    // one.
    markTopTabs(index);
}

// Clears the selection and what is shown for it, but keeps the last bought counts in
// hasBuyDataList_.
void MallWin::reset() {
    curItemMaxNum_.reset();
    if (selectedCell_ > 0 && selectedCell_ <= static_cast<int>(cells_.size())) {
        if (auto& sel = cells_[static_cast<std::size_t>(selectedCell_ - 1)]->select) sel->setVisible(false);
    }
    selectedCell_ = 0;
    num_->setString("0");
    consumeNum_->setString("0");
    // While this is empty, the step buttons, the number pad and the buy button do nothing.
    curSelItemId_.reset();
    curAward_.reset();
    itemName_->setString("");
    pricePanel_->setVisible(false);
    descList_->setVisible(false);
}

void MallWin::changeType(int k) {
    if (k < 1 || k > static_cast<int>(subTypes_.rows.size())) return;
    const int topTab = curPageIndex_.value_or(0);
    const bool getLoad = offersGetLoad(topTab, k);
    getBtn_->setVisible(getLoad);
    // Set on both paths, so the button returns to its place when the ways-to-get button is hidden.
    buyBtn_->setPositionX(getLoad ? buyBtnX_ + kBuyShift : buyBtnX_);
    if (getLoad) setTitleIndex(topTab);

    reset();
    goodsList_->removeAllItems();
    cells_.clear();
    listed_.clear();

    // The rows and label ids run in parallel: sub-tab k uses position k - 1 of both. The label id
    // is also what onBuy sends, so it must follow the shown sub-tab.
    selectSubTabIndex_ = subTypes_.labelIds[static_cast<std::size_t>(k - 1)];
    // The answer reaches updateLeftBuyData through MallModel. Until then, limits are worked out
    // from the last counts received, or shown in full when there are none.
    MallModel::instance().requestTabTypeInfo(selectSubTabIndex_);

    const auto hero = EntityManager::instance().get_player_avatar();
    // Without a hero or a known level this is 0, which leaves out goods with an opening level
    // above 0.
    const int level = hero ? hero->getLevel().value_or(0) : 0;
    for (const auto& goods : subTypes_.rows[static_cast<std::size_t>(k - 1)]->items) {
        if (goods.openLevel > level) continue;
        if (std::find(std::begin(kHiddenItems), std::end(kHiddenItems), goods.itemId) != std::end(kHiddenItems)) continue;
        // Cell number c stands for position c - 1 of this list, so its order must not change once
        // the cells are built.
        listed_.push_back(goods);
    }
    setTabItemIndex(k);
    buildCells();
}

void MallWin::buildCells() {
    // Rounds up to whole lines: 5 goods take 3 lines, and the sixth cell is filler.
    const std::size_t lines = (listed_.size() + 1) / 2;
    // 0 means nothing to select; otherwise the first cell is chosen unless the wanted item turns
    // up below.
    int wanted = listed_.empty() ? 0 : 1;
    for (std::size_t line = 0; line < lines; ++line) {
        auto row = engine::Layout::create();
        row->setName("goodsLine_" + std::to_string(line + 1));
        float width = 0;
        float height = 0;
        for (std::size_t col = 0; col < 2; ++col) {
            auto cell = Cell::create();
            if (!cell) return;
            const auto size = cell->view->getContentSize();
            cell->view->setAnchorPoint({0, 0});
            // The anchor is the bottom left corner, so this is the cell's left edge. With cells
            // 200 wide the second starts at 208, and the line is 408 wide.
            cell->view->setPosition(static_cast<float>(col) * (size.width + kCellGap), 0);
            width = static_cast<float>(col + 1) * size.width + static_cast<float>(col) * kCellGap;
            height = std::max(height, size.height + kLineGap);
            row->addChild(cell->view);
            const std::size_t index = line * 2 + col;
            if (index >= listed_.size()) {
                // The cell after the last goods of an odd count.
                cell->view->setVisible(false);
                // The hidden cell is stored too, so cells_ can be one longer than listed_. That is
                // why setSelectState checks its range against listed_.
                cells_.push_back(std::move(cell));
                continue;
            }
            const auto& goods = listed_[index];
            // Copied into the click handlers below, so each cell reports its own number.
            const int c = static_cast<int>(index) + 1;
            if (auto name = cell->find<engine::Text>("Text_name")) {
                name->setString(ItemConfig::getItemNameByItemId(goods.itemId).value_or(""));
            }
            if (auto price = cell->find<engine::Text>("Text_price")) price->setString(std::to_string(goods.firstPrice().price));
            if (auto icon = cell->find<engine::ImageView>("Image_money")) {
                icon->loadTexture(ItemConfig::getMoneyIconByType(goods.firstPrice().type));
            }
            if (auto badge = cell->find<engine::ImageView>("Image_discount")) {
                badge->setVisible(goods.discount != 0);
                badge->setRotation(45);
                if (auto text = engine::seekWidgetByName<engine::Text>(badge.get(), "Text_discount")) {
                    text->setString(std::to_string(goods.discount) + "折");
                }
            }
            if (cell->select) cell->select->setVisible(false);
            if (auto holder = cell->find<engine::Widget>("Panel_slot")) {
                cell->slot = BagSlot::create();
                cell->slot->setIconByItemId(goods.itemId);
                cell->slot->setClickEvent([this, c] { setSelectState(c); });
                const auto hs = holder->getContentSize();
                cell->slot->view->setAnchorPoint({0.5f, 0.5f});
                cell->slot->view->setPosition(hs.width / 2, hs.height / 2);
                holder->addChild(cell->slot->view);
                // The discount badge rides on the slot's corner (the slot
                // fills its holder: the corner keeps its place).
                if (auto badge = cell->find<engine::ImageView>("Image_discount")) {
                    // The local pointer keeps the image alive while it has no parent.
                    badge->removeFromParent();
                    cell->slot->view->addChild(badge, 10);
                }
            }
            cell->view->setTouchEnabled(true);
            // The slot and the cell around it select the same number, so a tap on either has the
            // same effect.
            cell->view->addClickEventListener([this, c](engine::Widget*) { setSelectState(c); });
            // The search goes on after a match, so the last listed cell wins when several goods
            // sell the same item.
            if (selItemId_ && goods.itemId == *selItemId_) wanted = c;
            cells_.push_back(std::move(cell));
        }
        row->setContentSize({width, height});
        goodsList_->pushBackCustomItem(row);
    }
    goodsList_->refreshView();
    // Waits until the lines are complete, because setSelectState reaches into cells_ by number.
    if (wanted > 0) {
        setSelectState(1);
        if (wanted != 1) setSelectState(wanted);
    }
}

// The pointer is borrowed and lasts only until a tab change clears the cells. The hidden filler
// cell is returned like any other.
engine::Layout* MallWin::cellView(int cell) const {
    if (cell < 1 || cell > static_cast<int>(cells_.size())) return nullptr;
    return cells_[static_cast<std::size_t>(cell - 1)]->view.get();
}

// Gives null for each k on the advert tab, where no sub-tab buttons are made.
engine::Button* MallWin::subTabButton(int k) const {
    if (k < 1 || k > static_cast<int>(subTabButtons_.size())) return nullptr;
    return subTabButtons_[static_cast<std::size_t>(k - 1)].get();
}

void MallWin::showMoneyIcons(int moneyType) {
    const std::string icon = ItemConfig::getMoneyIconByType(moneyType);
    for (auto& image : moneyIcons_) image->loadTexture(icon);
}

void MallWin::setSelectState(int cell) {
    if (cell < 1 || cell > static_cast<int>(listed_.size())) return;
    const auto& goods = listed_[static_cast<std::size_t>(cell - 1)];
    // Each selection starts again at a count of 1, even when the same cell is tapped a second
    // time.
    num_->setString("1");
    // The old mark goes before the new one is set, so choosing the same cell again leaves it
    // marked.
    if (selectedCell_ > 0 && selectedCell_ <= static_cast<int>(cells_.size())) {
        if (auto& sel = cells_[static_cast<std::size_t>(selectedCell_ - 1)]->select) sel->setVisible(false);
    }
    selectedCell_ = cell;
    if (auto& sel = cells_[static_cast<std::size_t>(cell - 1)]->select) sel->setVisible(true);

    descList_->removeAllItems();
    const auto desc = ItemConfig::getItemDescByItemId(goods.itemId).value_or("");
    auto rich = GUIRichText::create(desc, descList_->getContentSize().width, static_cast<int>(kDescFont),
                                    colour3(CommonColor::TEXT_COLOR_BLACK));
    if (rich && rich->view()) descList_->pushBackCustomItem(rich->view());
    descList_->setVisible(true);
    descList_->refreshView();
    itemName_->setString(ItemConfig::getItemNameByItemId(goods.itemId).value_or(""));

    const auto& price = goods.firstPrice();
    selectMoneyType_ = price.type;
    showMoneyIcons(price.type);
    // This is the id of the goods row and not of the item; the buy request and the bought-count
    // records both use it.
    curSelItemId_ = goods.id;
    curAward_ = goods;
    oldPrice_->setString(std::to_string(price.oldPrice));
    curPrice_->setString(std::to_string(price.price));
    // Needs the money type and the unit price label set above: it looks up the balance by the one
    // and picks its colour by the other.
    updateTotalMoneyData();
    // The count was just set to 1, so the cost equals the unit price.
    consumeNum_->setString(std::to_string(price.price));
    consumeNum_->setTextColor(engine::Color4B(255, 255, 255, 255));
    pricePanel_->setVisible(goods.singleBuyLimit != 0);

    if (goods.singleBuyLimit != 0) {
        // Without a record for these goods the whole limit is left. A limit of 5 with 2 already
        // bought leaves 3.
        int left = goods.singleBuyLimit;
        if (hasBuyDataList_) {
            for (const auto& r : *hasBuyDataList_) {
                if (r.id == goods.id) {
                    left = remainingOf(goods, r);
                    break;
                }
            }
        }
        // The number pad takes this as its maximum, and a value of 0 makes it accept nothing but
        // 0.
        curItemMaxNum_ = left;
        leftBuyCount_->setString(std::to_string(left));
    } else {
        // A limit of 0 stands for unlimited, so the pad must get no maximum here; passing 0 would
        // block the typing.
        curItemMaxNum_.reset();
        leftBuyCount_->setString(std::to_string(goods.singleBuyLimit));
    }
}

void MallWin::updateLeftBuyData(std::vector<MallItemStruct> list) {
    // Stored even when nothing is selected, so that a later selection can use it.
    hasBuyDataList_ = std::move(list);
    // Goods without a limit keep no maximum, whatever the server counted.
    if (!curAward_ || curAward_->singleBuyLimit == 0) return;
    // When the reply has no record for the selected goods, the label and the maximum stay as they
    // were.
    for (const auto& r : *hasBuyDataList_) {
        if (r.id != curAward_->id) continue;
        const int left = remainingOf(*curAward_, r);
        leftBuyCount_->setString(std::to_string(left));
        curItemMaxNum_ = left;
        return;
    }
}

// The whole text has to be one number that fits. An empty text, "12a" or an overflowing value
// gives 0, while "-5" is read as -5.
long long MallWin::labelNumber(const engine::Text& label) {
    const std::string text = label.getString();
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void MallWin::setBuyPrice() {
    // Uses the unit price and not the cost shown before: a price of 30 and a count of 4 give 120
    // however often this runs.
    consumeNum_->setString(std::to_string(labelNumber(*curPrice_) * labelNumber(*num_)));
}

void MallWin::updateTotalMoneyData(std::optional<int> moneyType) {
    // A type passed in wins for this call; otherwise the money of the selected goods is used.
    const auto type = moneyType ? moneyType : selectMoneyType_;
    const auto balance = type ? MallModel::getMoneyType(*type) : std::nullopt;
    // A price type without a balance shows 0.
    const long long shown = balance.value_or(0);
    ownMoney_->setString(std::to_string(shown));
    // The comparison is with one unit, not with the chosen count: a balance of 100 at a price of
    // 30 stays black whatever the count.
    const bool short_ = shown < labelNumber(*curPrice_);
    ownMoney_->setTextColor(colour4(short_ ? CommonColor::TEXT_COLOR_RED : CommonColor::TEXT_COLOR_BLACK));
}

void MallWin::updateMoney() {
    // Only the shown balance drops; the remaining purchases and the pad's
    // maximum wait for the server's bought counts (12, 11), and the server
    // refuses what passes the limit.
    const long long count = labelNumber(*num_);
    // Works from the labels alone: with 500 shown, 3 at 120 each leave 140. The next
    // updateTotalMoneyData replaces this with the hero's actual balance.
    const long long left = labelNumber(*ownMoney_) - count * labelNumber(*curPrice_);
    ownMoney_->setString(std::to_string(left));
}

void MallWin::onShowNum() {
    if (!curSelItemId_) return;
    // The pad writes into num_ itself, and the cost follows through the event listener set up in
    // the constructor.
    InputBuyNumWin::createByLabel(num_, curItemMaxNum_, labelNumber(*curPrice_), std::nullopt, selectMoneyType_);
}

void MallWin::onMinus() {
    if (!curSelItemId_) return;
    // Stops at 0 and not at 1; onBuy turns a 0 away.
    num_->setString(std::to_string(std::max(0LL, labelNumber(*num_) - 1)));
    setBuyPrice();
}

void MallWin::onPlus() {
    if (!curSelItemId_) return;
    // The count stays inside the signed 32-bit field of the buy request.
    num_->setString(std::to_string(std::min<long long>(INT32_MAX, labelNumber(*num_) + 1)));
    setBuyPrice();
}

void MallWin::onBuy() {
    if (!curSelItemId_) return;
    const long long count = labelNumber(*num_);
    // Covers a 0 left by the minus button or the pad as well as a label that does not read as a
    // number. No request is sent.
    if (count <= 0) {
        ChatModel::instance().showText(kNoCount);
        return;
    }
    // The window stays open and nothing is deducted here; the shown balance changes when a
    // successful reply reaches updateMoney.
    MallModel::instance().requesBuyStoreItem(selectSubTabIndex_, *curSelItemId_,
                                             static_cast<int>(std::min<long long>(count, INT32_MAX)));
}

void MallWin::onGetLoad() {
    auto& ui = UIManager::instance();
    // changeType stored the tab indices when it made this button visible, and the new window reads
    // them while it is being built.
    ui.showWindow(MallGetLoad::kWindowName);
}
