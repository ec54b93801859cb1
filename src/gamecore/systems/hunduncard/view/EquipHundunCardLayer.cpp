/*
 * Shows which worn pieces take chaos cards and lets the player fill the six sockets of the
 * selected one. The constructor binds the layout, builds the piece list and then asks the server
 * for the sockets. The selection is held in three fields set together by select(): the entry, its
 * piece and its slot type. Each redraw goes through updateView(), which empties the tiles,
 * refreshes the list texts and then fills the tiles from the model. A tap on a socket opens the
 * chooser, and the chosen entry enters through updateCardView(), which checks the stage before it
 * sends the request.
 */
#include "gamecore/systems/hunduncard/view/EquipHundunCardLayer.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/godequip/model/GodEquipModel.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "gamecore/systems/hunduncard/view/HundunCardTile.h"
#include "gamecore/systems/hunduncard/view/SelectHundunCardWin.h"

namespace {

constexpr std::array<const char*, 10> kCapitalDigits = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
constexpr const char* kHighlight = "ui/common_/bg_item_select.png";
constexpr engine::Size kEntrySize{300.0f, 96.0f};
constexpr engine::Color4B kGrey{150, 150, 150, 255};

// A widget of another type fails the cast and throws just as an absent one does, so the members
// bound here need no null check later.
template <typename T>
std::shared_ptr<T> required(const engine::NodePtr& root, std::string_view name) {
    auto widget = std::dynamic_pointer_cast<T>(engineUIHelper::seekWidgetByName(root.get(), name));
    if (!widget) throw std::runtime_error("the chaos-card equipment page layout has no widget " + std::string(name));
    return widget;
}

// The anchor is the middle of the left edge: y is the centre line of the text, and x = 96 starts
// it to the right of the icon placed at x = 8.
std::shared_ptr<engine::Text> entryText(const std::shared_ptr<engine::Layout>& parent, float y, float size) {
    auto text = engine::Text::create("", "", size);
    text->setAnchorPoint({0.0f, 0.5f});
    text->setPosition(96.0f, y);
    parent->addChild(text);
    return text;
}

}  // namespace

// Throws before the list is built or a request is sent if a widget is missing. The click and touch
// listeners capture this, so the widgets must not deliver events after the page is gone.
EquipHundunCardLayer::EquipHundunCardLayer() {
    view_ = engine::LayoutLoader::instance().createNode(kLayout);
    if (!view_) throw std::runtime_error("the chaos-card equipment page layout cannot be loaded");
    background_ = required<engine::ImageView>(view_, "Image_bg");
    list_ = required<engine::ListView>(view_, "ListView_equip");
    pieceImage_ = required<engine::ImageView>(view_, "Image_equip");
    for (int i = 0; i < kSockets; ++i) {
        auto panel = required<engine::Layout>(view_, "Panel_card" + std::to_string(i + 1));
        auto tile = HundunCardTile::over(*panel);
        if (!tile) throw std::runtime_error("a socket of the chaos-card equipment page lacks its card widgets");
        // Sockets are numbered 1 to 6 towards the chooser and the server, while the arrays run
        // from 0 to 5. The copy gives each listener its own number.
        const int socket = i + 1;
        panel->setTouchEnabled(true);
        panel->addClickEventListener([this, socket](engine::Widget*) { openChooser(socket); });
        itemList_[static_cast<std::size_t>(i)] = std::move(panel);
        tiles_[static_cast<std::size_t>(i)] = std::move(tile);
    }
    GUIWindow::setUITextureAsync(background_, kBackground);
    pieceImage_->setVisible(false);
    buildEquipList();
    HundunCardModel::instance().requestEquipCard();
}

// Defined here because the header only forward-declares HundunCardTile, and destroying the
// unique_ptr tiles needs the complete type.
EquipHundunCardLayer::~EquipHundunCardLayer() = default;

// Returns the first match in the equipment model's order. Empty entries and items without a
// template are passed over, since the slot type is known only from the template.
std::shared_ptr<UserItem> EquipHundunCardLayer::wornPiece(int slotType) {
    for (const auto& item : EquipModel::instance().getEquiInfo()) {
        const ItemRow* row = item ? ItemConfig::getItemById(item->itemId) : nullptr;
        if (row && row->type == slotType) return item;
    }
    return nullptr;
}

int EquipHundunCardLayer::pieceStage(const UserItem& item) {
    const ItemRow* row = ItemConfig::getItemById(item.itemId);
    return row ? EquipStageConfig::getStageByLevel(row->level) : 0;
}

// Level 3 gives "叁等", level 12 gives "12等"; a slot without a record counts as level 0 and gives
// "零等".
std::string EquipHundunCardLayer::xuanJingText(int slotType) {
    const auto* info = GodEquipModel::instance().getXuanJingDataByPos(slotType);
    const int level = info ? info->level : 0;
    const std::string digit = level >= 0 && level < static_cast<int>(kCapitalDigits.size())
                                  ? kCapitalDigits[static_cast<std::size_t>(level)]
                                  : std::to_string(level);
    return digit + "等";
}

std::string EquipHundunCardLayer::gateText(int gate) {
    const std::string numeral = gate >= 0 && gate < static_cast<int>(g_num_txt.size())
                                    ? std::string(g_num_txt[static_cast<std::size_t>(gate)])
                                    : std::to_string(gate);
    return "未获得" + numeral + "阶以上";
}

// Splits the slots in one pass, so both groups keep slot order. With a gate of 6 and stages 7, 5,
// none and 6 in slots 1 to 4, those four come out as 1, 4, 2, 3. If no card sets a gate the
// threshold is 999, and a piece below that becomes a placeholder.
void EquipHundunCardLayer::buildEquipList() {
    const int gate = HundunCardModel::instance().getMinEquipLevel();
    std::vector<Entry> pieces;
    std::vector<Entry> placeholders;
    for (int slotType = 1; slotType <= kSlots; ++slotType) {
        Entry entry;
        entry.slotType = slotType;
        auto piece = wornPiece(slotType);
        if (piece && pieceStage(*piece) >= gate) {
            entry.item = std::move(piece);
            pieces.push_back(std::move(entry));
        } else {
            placeholders.push_back(std::move(entry));
        }
    }
    // The vector must be complete before the loop below: currentSelect_ points into it and the
    // touch listeners keep indexes, so adding or moving entries later would break both.
    equipList_ = std::move(pieces);
    for (auto& p : placeholders) equipList_.push_back(std::move(p));

    list_->removeAllItems();
    for (std::size_t i = 0; i < equipList_.size(); ++i) {
        Entry& entry = equipList_[i];
        entry.widget = engine::Layout::create();
        entry.widget->setContentSize(kEntrySize);
        entry.highlight = engine::ImageView::create(kHighlight);
        entry.highlight->setScale9Enabled(true);
        entry.highlight->ignoreContentAdaptWithSize(false);
        entry.highlight->setContentSize(kEntrySize);
        entry.highlight->setAnchorPoint({0.0f, 0.0f});
        entry.highlight->setVisible(false);
        entry.widget->addChild(entry.highlight);
        if (entry.item) {
            entry.slot = BagSlot::create();
            entry.slot->setPosition(8.0f, 7.0f);
            entry.slot->setIconByItemId(entry.item->itemId, entry.item->colorLv);
            entry.slot->setClickToOpenTips();
            entry.widget->addChild(entry.slot->view);
            entry.widget->setTouchEnabled(true);
            // Captures the index rather than the entry; touchEntry() checks it against the list
            // again.
            entry.widget->addTouchEventListener([this, i](engine::Widget*, engine::Widget::TouchEventType type) {
                if (type == engine::Widget::TouchEventType::Began) touchEntry(i);
            });
        } else {
            entry.placeholder = engine::ImageView::create(fmt::format("icon/upQuality/{}.jpg", entry.slotType));
            entry.placeholder->setAnchorPoint({0.0f, 0.0f});
            entry.placeholder->setPosition(8.0f, 7.0f);
            entry.widget->addChild(entry.placeholder);
        }
        entry.name = entryText(entry.widget, 62.0f, 20.0f);
        entry.desc = entryText(entry.widget, 30.0f, 18.0f);
        // Needs both text widgets, so it comes after they are created.
        drawEntry(entry);
        list_->pushBackCustomItem(entry.widget);
        // currentPos_ is still 1 during construction, so only a piece in slot 1 that passes the
        // gate is selected at first. Otherwise nothing is selected and the sockets stay empty
        // until a piece is touched.
        if (entry.item && entry.slotType == currentPos_) select(entry);
    }
    updateDetail();
}

// Sets texts and colours only; icon, placeholder and highlight stay as built. That makes it cheap
// enough to run for the whole list on each redraw.
void EquipHundunCardLayer::drawEntry(Entry& entry) const {
    if (!entry.item) {
        entry.name->setString(gateText(HundunCardModel::instance().getMinEquipLevel()));
        entry.name->setTextColor(kGrey);
        entry.desc->setString("装备");
        entry.desc->setTextColor(kGrey);
        return;
    }
    const ItemRow* row = ItemConfig::getItemById(entry.item->itemId);
    const int quality = entry.item->colorLv;
    // Without a template only the quality prefix remains, and a quality without a colour falls
    // back to white.
    entry.name->setString(ItemConfig::getEqupTextByColor(quality) + (row ? row->name : std::string()));
    const auto colour = ItemConfig::getColor(quality).value_or(engine::Color3B{255, 255, 255});
    entry.name->setTextColor({colour.r, colour.g, colour.b, 255});
    entry.desc->setString(xuanJingText(entry.slotType));
}

// Keeps currentSelect_, currentItem_ and currentPos_ in step, but draws neither the sockets nor
// the large picture; callers follow it with a redraw.
void EquipHundunCardLayer::select(Entry& entry) {
    if (!entry.item) return;
    // Hiding the old highlight must come before showing the new one: when the same entry is
    // selected again, the reverse order would leave it unlit.
    if (currentSelect_) currentSelect_->highlight->setVisible(false);
    entry.highlight->setVisible(true);
    currentSelect_ = &entry;
    currentItem_ = entry.item;
    const ItemRow* row = ItemConfig::getItemById(entry.item->itemId);
    currentPos_ = row ? row->type : entry.slotType;
}

void EquipHundunCardLayer::touchEntry(std::size_t i) {
    if (i >= equipList_.size() || !equipList_[i].item) return;
    select(equipList_[i]);
    updateDetail();
}

void EquipHundunCardLayer::updateDetail() {
    if (!currentItem_) {
        clearAllDetail();
        return;
    }
    updateView(std::nullopt);
}

// The order matters: the position is stored first because updateEquipList() selects by it, and the
// tiles are emptied before the check so that a redraw that stops there leaves no old cards on
// show.
void EquipHundunCardLayer::updateView(std::optional<int> selectPos) {
    if (selectPos) currentPos_ = *selectPos;
    clearAllDetail();
    if (!currentItem_ || currentPos_ < 1 || currentPos_ > kSlots) return;
    updateEquipList();
    updateSelectEquipCard();
}

// Empties the six tiles only; the selection and the piece picture stay.
void EquipHundunCardLayer::clearAllDetail() {
    for (auto& tile : tiles_) tile->clear();
}

// Redraws all entries, as the xuanjing level in their texts may have changed, and selects the
// piece at currentPos_ again, which is how a position passed to updateView() moves the highlight.
void EquipHundunCardLayer::updateEquipList() {
    for (auto& entry : equipList_) {
        drawEntry(entry);
        if (entry.item && entry.slotType == currentPos_) select(entry);
    }
}

// Fills occupied sockets but empties none. The tiles must have been cleared before, as
// updateView() does, or a socket the model no longer lists would keep its old card.
void EquipHundunCardLayer::updateSelectEquipCard() {
    if (!currentItem_) return;
    pieceImage_->loadTexture(ItemConfig::getItemIcon(currentItem_->itemId));
    pieceImage_->setVisible(true);
    for (const auto& socket : HundunCardModel::instance().getEquipCardInfo(currentPos_)) {
        // Guards the array access below: posIndex 1 to 6 maps to tiles 0 to 5, and other values
        // are skipped.
        if (socket.posIndex < 1 || socket.posIndex > kSockets) continue;
        tiles_[static_cast<std::size_t>(socket.posIndex - 1)]->setCard(socket.cardId);
    }
}

// The socket number goes to the chooser, not into this page, so updateCardView() has to be given
// it back with the chosen entry.
void EquipHundunCardLayer::openChooser(int socket) {
    auto& ui = UIManager::instance();
    if (auto chooser = ui.showWindowAs<SelectHundunCardWin>(SelectHundunCardWin::kWindowName)) chooser->setIndex(socket);
}

// A socket out of range or an entry with card id 0 is ignored silently; a missing selection or too
// low a stage shows the refusal text.
void EquipHundunCardLayer::updateCardView(int selectIndex, const HunduncardItem::Entry& data) {
    if (selectIndex < 1 || selectIndex > kSockets || data.cardId == 0) return;
    if (!currentSelect_ || !currentItem_ || currentPos_ < 1 || currentPos_ > kSlots) {
        ChatModel::instance().showText(kRefused);
        return;
    }
    const auto& card = HundunCardModel::instance().getConfByCardId(data.cardId);
    // The list is filtered by the lowest gate of all cards, so each card needs its own check. With
    // gates 6 and 8, a stage 7 piece is listed but refuses the second card. A card without a gate
    // counts as 0.
    if (pieceStage(*currentItem_) < card.EquipAttrNeedEquipStage.value_or(0)) {
        ChatModel::instance().showText(kRefused);
        return;
    }
    // Drawn at once, ahead of the reply. The model is not changed here, so the next updateView()
    // shows what the model holds by then.
    tiles_[static_cast<std::size_t>(selectIndex - 1)]->setCard(data.cardId);
    // The request takes the part counted from 0, so slot type 1 is sent as part 0; the socket
    // number stays counted from 1.
    HundunCardModel::instance().requestEquipPutOnCard(currentPos_ - 1, data.cardId, selectIndex);
}
