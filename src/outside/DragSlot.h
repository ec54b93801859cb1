// DragSlot lies outside the client: an icon slot that can be dragged onto
// another slot, and SlotDragManager, which knows the slots that take drops.
// This is the least its callers need.
//
// - A slot is a square widget (`view`) with a background image and an icon
//   image (an empty path clears the icon) drawn at an icon scale, and an
//   integer tag.
// - A slot with drag info (a kind and an integer payload) can be dragged: a
//   touch that begins on it and ends on another slot that has a drop handler
//   calls that handler with the dragged slot and the payload. Ending on the
//   slot itself or on a slot without a handler does nothing.
// - A slot with a drop handler is a drop target of the manager; setting no
//   handler removes it from the targets. The manager forgets every target at
//   once with removeAllDragInSlotView (a window that goes calls it).
// Game thread only.
// stand-in: outside
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class ImageView;
class Widget;
}  // namespace engine

enum class SlotType { NORMAL = 1 };

class DragSlot : public std::enable_shared_from_this<DragSlot> {
public:
    struct DragInfo {
        SlotType kind = SlotType::NORMAL;
        int payload = 0;
    };
    using DropHandler = std::function<void(DragSlot& dragged, int payload)>;

    static std::shared_ptr<DragSlot> create(float width, float height);
    ~DragSlot();

    void setBackground(const std::string& image);
    void setIcon(const std::string& image);
    const std::string& icon() const { return icon_; }
    void setIconScale(float scale);
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setDragInfo(std::optional<DragInfo> info) { drag_ = info; }
    const std::optional<DragInfo>& dragInfo() const { return drag_; }
    void setDropHandler(DropHandler handler);
    bool takesDrops() const { return static_cast<bool>(drop_); }

    // The drag from this slot released at the world point: the drop target
    // under it (other than this slot) takes it. True when one did.
    bool dropAt(float worldX, float worldY);

    const std::shared_ptr<engine::Widget>& view() const { return view_; }

private:
    DragSlot() = default;
    void build(float width, float height);

    std::shared_ptr<engine::Widget> view_;
    std::shared_ptr<engine::ImageView> background_;
    std::shared_ptr<engine::ImageView> iconImage_;
    std::string icon_;
    int tag_ = 0;
    std::optional<DragInfo> drag_;
    DropHandler drop_;
};

class SlotDragManager {
public:
    SlotDragManager() = delete;
    static void addDropTarget(const std::shared_ptr<DragSlot>& slot);
    static void removeDropTarget(const DragSlot* slot);
    // Forgets every drop target.
    static void removeAllDragInSlotView();
    // The drop target whose view holds the world point, other than `except`; none.
    static std::shared_ptr<DragSlot> targetAt(float worldX, float worldY, const DragSlot* except);
    static std::size_t targetCount();
};
