// The button every tooltip window puts in its button column: the "btn" of
// the layout "csd/bag/tips_btn", titled with its label, its red dot
// "Image_1" shown only when asked, and the widget name of its row, so that
// the new-player guide can find it and fire its click.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Types.h"

namespace engine {
class Button;
class Node;
class Widget;
}  // namespace engine

namespace TipsButton {

inline constexpr const char* kLayout = "csd/bag/tips_btn";
inline constexpr const char* kRedDotImage = "ui/common_/new_notice.png";
// The height step between two buttons of a column.
inline constexpr float kStep = 55.0f;

// The button, detached from its layout and not yet placed; nullptr (with the
// loader's error line) when the layout cannot be loaded. `guideClick` makes
// the click one the guide can observe and fire; otherwise a plain click.
std::shared_ptr<engine::Button> createBtn(const std::string& text, std::function<void()> func, bool isShowPoint,
                                          const std::string& name = {}, bool guideClick = true);
// The next button of a tip's button column: a button as createBtn makes it
// (no red dot), anchored at its lower-left corner at height `nextY` of the
// panel, which then moves up by kStep. Nothing when the layout is missing.
std::shared_ptr<engine::Button> stackBtn(engine::Node& panel, float& nextY, const std::string& text,
                                         std::function<void()> func);

// The plate under a tip's button column, which stands beside the tip's
// body: a picture of the body's (`picture`) behind the column's shown
// buttons, with a margin round them, reaching left to the body's right edge
// at `joinX` (in the column's parent), so that the column reads as a part of
// the tip and not of the window under it. Made on the first call (in the
// column's parent, under the column) and fitted again on each; hidden while
// the column shows no button.
// With `root` (the tip's layout root) given, the root then holds what the
// tip shows (holdShown): the column stands inside the tip's frame.
inline constexpr const char* kPlateName = "btns_plate";
inline constexpr float kPlateMargin = 8.0f;
void plateColumn(engine::Widget& column, float joinX, const std::string& picture, engine::Node* root = nullptr);
// The same for a body of one colour: the plate is a panel of that colour.
void plateColumn(engine::Widget& column, float joinX, engine::Color3B colour, engine::Node* root = nullptr);

// The same for a column placed in the body ("Panel_1") beside the picture
// that fills it: the plate is of that picture and joins the body's right
// edge, and `root` holds what the tip shows.
void plateInBody(engine::Widget& column, engine::Node& root);

// Sizes the tip's layout root to hold every shown part of it that has a
// size (a body grown with its sections, the button column and its plate),
// from the root's origin: the tip's frame is what it shows, and the touches
// on any of it are the tip's own.
void holdShown(engine::Node& root);

}  // namespace TipsButton
