// The HUD's chat strip in the bottom-left region: the chat model builds the
// view, the HUD places it and holds it for its life.
#pragma once

#include "engine/scene/Node.h"
#include "gamecore/systems/main/view/HudPart.h"

class HudChatStrip : public HudPart {
public:
    explicit HudChatStrip(MainPanel& hud) : HudPart(hud) {}

    // A construction step: the strip goes into "LeftBottomPanel".
    void initChatList();
    const engine::NodePtr& strip() const { return chatStrip_; }

private:
    engine::NodePtr chatStrip_;
};
