// The equipment slot layer: the ten worn slots, the guardian-gear slot, the
// hero's figure and fight value, shared by the character window and the bag
// window. It reads the models and shows; a slot click opens the worn piece's
// tooltip in the owner's tooltip status and moves a running strengthen guide
// on. It sends nothing.
//
// One layer at a time is registered for refreshes (the newest); the
// equipment model refreshes the registered one after the worn list changes.
// The owner makes it (create, setWinType), adds `view` to one of its panels
// and calls destroy from its own destroy. The registry holds the layer
// weakly and forgets it on destroy, so a refresh never reaches a layer that
// has gone.
// Game thread only.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/tips/view/TipsWindow.h"

namespace engine {
class ImageView;
class Layout;
class Sprite;
class Text;
class Widget;
}  // namespace engine

class ShowModelNode;

class equip_Layer : public std::enable_shared_from_this<equip_Layer> {
public:
    static constexpr const char* kLayout = "csd/role/equip_Layer";
    static constexpr const char* kNoGuardian = "守护未装备";
    static constexpr int kSlots = 10;

    // What a quality effect on a slot's icon is.
    enum class QualityEffect { None, Sparkle, Glow };
    // The quality effect of a piece of that quality level: only while the
    // hero's dragon soul of the part is active; level 4 sparkles (UI effect
    // 29, sub-effect 3, six frames), 5 and above glow (UI effect 318).
    static QualityEffect qualityEffect(int colorLv, bool dragonSoulActive);
    // The quality frame number of one of the ten slots: min(colorLv, 5) + 1.
    static int slotFrame(int colorLv);

    // A new layer, built, filled from the worn list and registered; none
    // (logged) when its layout cannot be used.
    static std::shared_ptr<equip_Layer> create();
    // The registered layer, or none.
    static std::shared_ptr<equip_Layer> getInstance();

    ~equip_Layer();
    equip_Layer(const equip_Layer&) = delete;
    equip_Layer& operator=(const equip_Layer&) = delete;

    // The tooltip status a slot click opens with (read at click time).
    void setWinType(TipsStatus status) { type_ = status; }
    std::optional<TipsStatus> winType() const { return type_; }

    // Reads the worn list again and redraws every slot and the fight value.
    void updateWin();
    // The widget of the slot panel with that name (the guide points at slots), or none.
    engine::Widget* getInstructionChild(std::string_view name) const;
    // Forgets the registration when it is this layer's, takes the slot panel
    // off the node and drops the layout.
    void destroy();

    // The node the owner adds to its panel.
    const engine::NodePtr& view() const { return view_; }

    // What the slots show (the owner reads it).
    const std::map<int, std::shared_ptr<UserItem>>& slotItems() const { return mynewEquip_; }
    const std::shared_ptr<UserItem>& guardianItem() const { return lingqiItem_; }
    // The icon sprite of slot k (1..10), or none while it is empty.
    std::shared_ptr<engine::Sprite> slotIcon(int k) const;
    // The quality effect put on slot k's icon by the last fill.
    QualityEffect slotEffect(int k) const;

private:
    equip_Layer() = default;
    bool build();
    void fillAll(bool guideClicks);
    void fillGuardian(const std::shared_ptr<UserItem>& item);
    void fillSlot(int k, const std::shared_ptr<UserItem>& item, bool guideClicks);
    void clearSlots();
    void openTips(const std::shared_ptr<UserItem>& item) const;

    struct Slot {
        std::shared_ptr<engine::ImageView> button;
        std::shared_ptr<engine::Widget> redDot;
        std::shared_ptr<engine::Text> strong;
        std::shared_ptr<engine::Widget> strongBg;
        std::shared_ptr<engine::Widget> legend;
        std::array<std::shared_ptr<engine::Widget>, 3> marks;
        std::shared_ptr<engine::Sprite> icon;
        QualityEffect effect = QualityEffect::None;
    };

    engine::NodePtr view_;
    engine::NodePtr root_;
    std::shared_ptr<engine::Layout> panelData_;
    std::shared_ptr<engine::Layout> panelRole_;
    std::shared_ptr<engine::Layout> panelEquip_;
    std::shared_ptr<engine::ImageView> btnLingqi_;
    std::shared_ptr<engine::ImageView> imageLingqi_;
    std::shared_ptr<engine::Text> fightValue_;
    std::shared_ptr<engine::Text> textShouhu_;
    std::shared_ptr<ShowModelNode> figure_;
    std::array<Slot, kSlots> slots_{};
    std::optional<TipsStatus> type_;
    std::vector<std::shared_ptr<UserItem>> myEquip_;
    std::map<int, std::shared_ptr<UserItem>> mynewEquip_;
    std::shared_ptr<UserItem> lingqiItem_;
};
