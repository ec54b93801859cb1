// EntityPortrait lies outside the client: the NPC portrait widget of the
// guide's talk bubbles. This stand-in is the least they need: a view with the
// NPC's half-body image ("icon/npc/half/<id>.png"), mirrorable, that shows
// another NPC on request and can be destroyed.
// Game thread only.
// stand-in: outside
#pragma once

#include <memory>

#include "engine/ui/ImageView.h"

class EntityPortrait {
public:
    static constexpr float kWidth = 250.0f;
    static constexpr float kHeight = 320.0f;

    explicit EntityPortrait(int npcId);
    const std::shared_ptr<engine::Widget>& view() const { return view_; }
    void setPortrait(int npcId, bool animated);
    void setMirror(bool mirrored);
    int npcId() const { return npcId_; }
    const std::shared_ptr<engine::ImageView>& image() const { return image_; }
    void destroy();

private:
    std::shared_ptr<engine::Widget> view_;
    std::shared_ptr<engine::ImageView> image_;
    int npcId_ = 0;
};
