// UIScreenPos lies outside the client: placement of a node in the cells of
// the screen's numeric-keypad grid (1 lower left ... 9 upper right). This
// stand-in gives the lower-left corner at which a node of that size sits in
// the corner of its cell.
// stand-in: outside
#pragma once

#include "engine/base/Types.h"
#include "engine/scene/Director.h"

namespace UIScreenPos {

inline engine::Vec2 screen9GridPos(int cell, engine::Size node) {
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    const int column = (cell - 1) % 3;
    const int row = (cell - 1) / 3;
    const float x = column == 0 ? 0.0f : column == 1 ? (screen.width - node.width) / 2 : screen.width - node.width;
    const float y = row == 0 ? 0.0f : row == 1 ? (screen.height - node.height) / 2 : screen.height - node.height;
    return {x, y};
}

}  // namespace UIScreenPos
