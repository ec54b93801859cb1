// The chaos-card page of the god-equipment hall (class name
// "EquipHundunCardLayer", layout "csd/godequip/EquipHundunCardLayer"): the
// worn pieces whose stage takes chaos cards (at least the least stage gate
// of all cards), in slot order, then the other slots as placeholders that
// cannot be selected; the six sockets of the selected piece's part (part =
// slot type − 1) with the cards in them; a tap on a socket opens the card
// chooser "SelectHundunCardWin" for that socket.
//
// The list is built once, when the page is made: what is worn later changes
// neither its members nor its order, only the texts of the entries are set
// again on each redraw. The page asks for the sockets (26, 155) when made; a
// reply redraws nothing by itself: the sockets show the model's records at
// the next redraw of the selection.
//
// A plain object that the hall makes once and whose view it puts into its
// content area.
// Game thread only.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "gamecore/systems/godequip/view/GodEquipHallPages.h"
#include "gamecore/systems/hunduncard/view/HunduncardItem.h"

namespace engine {
class ImageView;
class Layout;
class ListView;
class Text;
}  // namespace engine

class BagSlot;
class HundunCardTile;
class UserItem;

class EquipHundunCardLayer : public GodEquipPage {
public:
    static constexpr const char* kClassName = "EquipHundunCardLayer";
    static constexpr const char* kLayout = "csd/godequip/EquipHundunCardLayer";
    static constexpr const char* kBackground = "async_ui/hunduncard/bg2.png";
    static constexpr const char* kRefused = "该等阶装备不可配置混沌卡";
    static constexpr int kSlots = 10;
    static constexpr int kSockets = 6;

    // One entry of the piece list: a worn piece that passes the stage gate,
    // or the placeholder of a slot (no piece, or a piece below the gate).
    struct Entry {
        int slotType = 0;
        std::shared_ptr<UserItem> item;  // none for a placeholder
        std::shared_ptr<engine::Layout> widget;
        std::shared_ptr<BagSlot> slot;
        std::shared_ptr<engine::ImageView> placeholder;
        std::shared_ptr<engine::ImageView> highlight;
        std::shared_ptr<engine::Text> name;
        std::shared_ptr<engine::Text> desc;
    };

    // Throws std::runtime_error when the layout cannot be used.
    EquipHundunCardLayer();
    ~EquipHundunCardLayer() override;

    std::string_view pageClass() const override { return kClassName; }
    void updateView() override { updateView(std::nullopt); }
    // Redraws the selection; a position given becomes the current one.
    void updateView(std::optional<int> selectPos);
    // Puts the chooser's entry into socket selectIndex (1..6) and asks the
    // server to (26, 156); refused with "该等阶装备不可配置混沌卡" without a
    // selected piece or for a piece below the card's stage gate.
    void updateCardView(int selectIndex, const HunduncardItem::Entry& data);
    void updateDetail();
    void updateEquipList();
    void updateSelectEquipCard();
    void clearAllDetail();

    // A touch on the entry (touch down): selects a piece, ignores a placeholder.
    void touchEntry(std::size_t i);
    // A tap on socket i (1..6): the chooser for it.
    void openChooser(int socket);

    // The worn piece of a slot type, or none (the equipment model's list).
    static std::shared_ptr<UserItem> wornPiece(int slotType);
    // The stage of a piece (of its template's level); 0 without a template.
    static int pieceStage(const UserItem& item);
    // "零等" to "玖等" by the xuanjing level of the slot type (digits above 9).
    static std::string xuanJingText(int slotType);
    // "未获得六阶以上" and the like, by the least stage gate (digits above 10).
    static std::string gateText(int gate);

    // The page's view, which the hall puts into its content area.
    engine::NodePtr getView() const { return view_; }
    const std::vector<Entry>& equipList() const { return equipList_; }
    int currentPos() const { return currentPos_; }
    const std::shared_ptr<UserItem>& currentItem() const { return currentItem_; }
    const Entry* currentSelectItem() const { return currentSelect_; }
    const HundunCardTile& socket(int index) const { return *tiles_[static_cast<std::size_t>(index - 1)]; }
    const std::shared_ptr<engine::ImageView>& pieceImage() const { return pieceImage_; }

private:
    void buildEquipList();
    void select(Entry& entry);
    void drawEntry(Entry& entry) const;

    engine::NodePtr view_;
    std::shared_ptr<engine::ImageView> background_;
    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::ImageView> pieceImage_;
    std::array<std::shared_ptr<engine::Layout>, kSockets> itemList_{};
    std::array<std::unique_ptr<HundunCardTile>, kSockets> tiles_{};
    std::vector<Entry> equipList_;
    int currentPos_ = 1;
    std::shared_ptr<UserItem> currentItem_;
    Entry* currentSelect_ = nullptr;
};
