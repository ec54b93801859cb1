// The shared item slot: an 82 x 82 touchable view with a quality frame, an
// icon and a count, filled from an award record. For now the slot shows the
// count and keeps the record; the icons and quality frames by item and award
// kind come with the bag's item tables.
//
// The caller adds `view` to a parent; the slot's scale, position and anchor
// are those of its view. Game thread only.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/Types.h"
#include "common/utils/AwardRecord.h"

namespace engine {
class Layout;
class ImageView;
class Text;
}  // namespace engine

class BagSlot : public std::enable_shared_from_this<BagSlot> {
public:
    static constexpr float kSlotSize = 82.0f;
    static constexpr int kTopQuality = 5;

    // A new, empty slot.
    static std::shared_ptr<BagSlot> create();

    BagSlot();
    ~BagSlot();
    BagSlot(const BagSlot&) = delete;
    BagSlot& operator=(const BagSlot&) = delete;

    // Shows the record's count and keeps the record; no record changes nothing.
    void setAwardData(const AwardRecord* award);
    void setAwardData(const AwardRecord& award) { setAwardData(&award); }
    const std::optional<AwardRecord>& getAwardData() const { return award_; }

    // Shows the item's icon and the quality frame of `color` (or of the
    // template's quality when none is given; levels above 5 take the level-5
    // frame) and remembers the item id.
    void setIconByItemId(int itemId, std::optional<int> color = std::nullopt);
    // A click on the slot opens the tooltip of its item (nothing while the
    // slot holds no item id).
    void setClickToOpenTips();
    const std::optional<int>& getItemId() const { return itemId_; }
    const std::shared_ptr<engine::ImageView>& iconImage() const { return icon_; }
    const std::shared_ptr<engine::ImageView>& qualityImage() const { return quality_; }

    void setScale(float scale);
    void setPosition(float x, float y);
    void setAnchorPoint(float x, float y);

    // The slot's view: an 82 x 82 layout.
    const std::shared_ptr<engine::Layout> view;

private:
    std::shared_ptr<engine::ImageView> quality_;
    std::shared_ptr<engine::ImageView> icon_;
    std::shared_ptr<engine::Text> count_;
    std::optional<AwardRecord> award_;
    std::optional<int> itemId_;
};
