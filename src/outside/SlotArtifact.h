// The soul-stone slot of the artifact windows: a square panel with a lower
// image (the background), an upper image (the icon), a caption under it, a
// "new" badge and a tick mark the caller may put in a corner.
//
// SlotArtifact lies outside the artifact windows; this is the least they
// need: create(width, height), set_icon_bg / set_Icon (source 0 an image
// file, 1 an image of the UI sprite sheets), the caption with its colour,
// the new badge, the icon's opacity and tag, and setEmpty, which clears the
// icon, the caption and the badge. The caller adds `view` to a parent.
// Game thread only.
// stand-in: outside
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Types.h"

namespace engine {
class ImageView;
class Layout;
class Text;
}  // namespace engine

class SlotArtifact {
public:
    static constexpr const char* kNewBadge = "ui/common_/new_notice.png";
    static constexpr int kIconTag = 1001;

    static std::shared_ptr<SlotArtifact> create(float width, float height);
    SlotArtifact(float width, float height);

    const std::shared_ptr<engine::Layout>& view() const { return view_; }
    void setPosition(float x, float y);
    void set_icon_bg(const std::string& path, int source = 0, float scale = 1.0f);
    void set_Icon(const std::string& path, std::optional<int> source = std::nullopt, float scale = 1.0f);
    void setNameInfo(const std::string& text, engine::Color3B colour);
    void setNewFlag(bool flag);
    void setOpacity(std::uint8_t alpha);
    void setIconTag(int tag = kIconTag);
    void setEmpty();

    bool isEmpty() const { return empty_; }
    bool newFlag() const;
    const std::string& iconPath() const { return iconPath_; }
    std::string caption() const;
    const std::shared_ptr<engine::ImageView>& icon() const { return icon_; }

private:
    std::shared_ptr<engine::Layout> view_;
    std::shared_ptr<engine::ImageView> bg_;
    std::shared_ptr<engine::ImageView> icon_;
    std::shared_ptr<engine::Text> name_;
    std::shared_ptr<engine::ImageView> badge_;
    std::string iconPath_;
    bool empty_ = true;
};
