// Forward declarations, handle aliases and small value types of the widget
// layer. Headers that only pass widgets around include this one instead of
// the widget headers.
#pragma once

#include <memory>

#include "engine/base/Types.h"

namespace engine {

class Widget;
class Layout;
class Button;
class ImageView;
class Text;
class TextField;
class EditBox;
class TextAtlas;
class LoadingBar;
class Slider;
class CheckBox;
class RadioButton;
class RadioButtonGroup;
class ScrollView;
class ListView;
class PageView;
class RichText;
class LayoutParameter;

using WidgetPtr = std::shared_ptr<Widget>;
using LayoutPtr = std::shared_ptr<Layout>;
using ButtonPtr = std::shared_ptr<Button>;
using ImageViewPtr = std::shared_ptr<ImageView>;
using TextPtr = std::shared_ptr<Text>;
using TextFieldPtr = std::shared_ptr<TextField>;
using ListViewPtr = std::shared_ptr<ListView>;
using ScrollViewPtr = std::shared_ptr<ScrollView>;
using PageViewPtr = std::shared_ptr<PageView>;

// Where an image named by a widget comes from: an image file, or a frame of
// a loaded sprite sheet.
enum class TextureResType { File = 0, Frame = 1 };

// Space around a widget inside a linear or relative layout.
struct Margin {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    constexpr Margin() = default;
    constexpr Margin(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
    constexpr bool operator==(const Margin&) const = default;
};

}  // namespace engine
