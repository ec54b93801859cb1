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

class BagSlot {
public:
    static constexpr float kSlotSize = 82.0f;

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
};
