// The title-name drawing of team rows lies outside the client: a player's
// name with the title of his level. This stand-in draws the name alone as a
// text "titleName" hanging from the panel's left middle, replacing the one
// drawn before; the title level and the flag are not drawn.
// Game thread only.
// stand-in: outside
#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace teamTitleName {

inline void create(engine::Widget& panel, int titleLv, const std::string& name, bool flag) {
    (void)titleLv;
    (void)flag;
    if (auto old = panel.getChildByName("titleName")) old->removeFromParent();
    auto text = engine::Text::create(name, "font0.ttf", 20.0f);
    text->setName("titleName");
    text->setAnchorPoint({0.0f, 0.5f});
    text->setPosition({0.0f, panel.getContentSize().height / 2});
    panel.addChild(text);
}

}  // namespace teamTitleName
