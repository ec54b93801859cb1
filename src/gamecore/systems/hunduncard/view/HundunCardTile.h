// The look of one chaos card in a socket of the equipment page and in the
// card chooser: the frame by colour ("ui/hunduncard/color_%d.png", colour 1
// where missing), the card picture, and the attribute the card adds to a
// part at its owned star (star 0 when not owned), name and "+value" in the
// card's quality colour. Built into a panel of the caller's layout, whose
// widgets "Image_frame", "Image_icon", "Text_attrName", "Text_attrValue" it
// fills; an empty tile hides them.
// Game thread only.
#pragma once

#include <memory>
#include <string>

namespace engine {
class ImageView;
class Node;
class Text;
}  // namespace engine

class HundunCardTile {
public:
    // Nothing (logged) when the panel lacks one of the widgets.
    static std::unique_ptr<HundunCardTile> over(const engine::Node& panel);

    void setCard(int cardId);
    void clear();

    int cardId() const { return cardId_; }
    std::string attrName() const;
    std::string attrValue() const;
    const std::shared_ptr<engine::ImageView>& frame() const { return frame_; }
    const std::shared_ptr<engine::ImageView>& icon() const { return icon_; }

private:
    HundunCardTile() = default;
    void setShown(bool shown);

    std::shared_ptr<engine::ImageView> frame_;
    std::shared_ptr<engine::ImageView> icon_;
    std::shared_ptr<engine::Text> name_;
    std::shared_ptr<engine::Text> value_;
    int cardId_ = 0;
};
