// The column of the ten equipment slots that every page of the
// god-equipment hall shows on its left. It is built once, when the page is
// made: the slots whose worn piece passes the page's rule ("eligible") come
// first, then the others ("greyed": an empty slot or a failing piece), each
// group in the page's slot order. An eligible entry shows the piece's item
// slot (a tap opens its tooltip), its quality prefix and name in the quality
// colour and a description line the page writes; a greyed entry shows the
// slot's placeholder picture and grey texts and takes no touches. An entry is
// selected on touch-down. A refresh rewrites the texts of the existing
// entries and highlights the current position; it never reorders the column
// or tests the rule again.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/ui/Widget.h"
#include "gamecore/struct/UserItem.h"

namespace engine {
class ImageView;
class Node;
class Layout;
class ListView;
class Text;
}  // namespace engine

struct ItemRow;
class BagSlot;

// An item slot of the item (empty without one), centred at `centre` in the parent and scaled,
// in the quality frame of `colour` (the template's without one), under a
// clear touch area of the slot's size that takes its touches: a tap runs
// `onTap` (the slot's own tap is not used).
struct GodEquipItemSlot {
    std::shared_ptr<BagSlot> slot;
    std::shared_ptr<engine::Layout> area;
};
GodEquipItemSlot godEquipItemSlot(engine::Node& parent, engine::Vec2 centre, std::optional<int> itemId, std::optional<int> colour,
                                  float scale, std::function<void()> onTap);

class GodEquipColumn {
public:
    static constexpr float kEntryWidth = 260.0f;
    static constexpr float kEntryHeight = 96.0f;
    static constexpr const char* kHighlight = "ui/godequip/item_select.png";
    static constexpr const char* kEntryBg = "ui/godequip/item_bg.png";
    static inline const engine::Color3B kGrey{50, 50, 50};

    struct Slot {
        int position = 0;     // the page's numbering of the slot
        int slotType = 0;     // 1..10
        int placeholder = 0;  // n of the greyed picture "icon/upQuality/<n>.jpg"
    };
    struct Entry {
        Slot slot;
        std::shared_ptr<UserItem> piece;  // none for a greyed entry
        std::shared_ptr<engine::Layout> view;
        std::shared_ptr<engine::ImageView> highlight;
        std::shared_ptr<engine::ImageView> placeholder;
        std::shared_ptr<engine::Text> name;
        std::shared_ptr<engine::Text> desc;
        GodEquipItemSlot bagSlot;
        bool eligible() const { return piece != nullptr; }
    };
    // Whether the worn piece of the slot passes the page's rule.
    using Rule = std::function<bool(const UserItem& piece, const ItemRow& itemTemplate, const Slot& slot)>;
    using Select = std::function<void(const Entry& entry)>;
    // The description line of an eligible entry; empty hides it.
    using Describe = std::function<std::string(const Entry& entry)>;

    // The equipment stage of a piece's template level.
    static int stageOf(const ItemRow& itemTemplate);

    // Builds the entries into the list (emptied first).
    void build(engine::ListView& list, const std::vector<Slot>& slots, const Rule& rule, const std::string& greyName,
               const std::string& greyDesc, Select onSelect);
    // Rewrites the names and description lines of the eligible entries.
    void refresh(const Describe& describe, engine::Color3B descColour);
    // Highlights the entry of the position, none for no position.
    void highlight(std::optional<int> position);

    const std::vector<std::shared_ptr<Entry>>& entries() const { return entries_; }
    const Entry* find(int position) const;
    // The first entry when it is eligible.
    const Entry* firstEligible() const;

private:
    std::shared_ptr<Entry> makeEntry(const Slot& slot, std::shared_ptr<UserItem> piece, const std::string& greyName,
                                     const std::string& greyDesc);
    void writeName(Entry& entry);

    std::vector<std::shared_ptr<Entry>> entries_;
    Select onSelect_;
};
