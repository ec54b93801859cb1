// The table of pictures that pages load in the background after their
// layout (_UI_IMAGE_ASYNC_CONFIG): per entry, pairs of widget name and
// image path. The table lies outside the client; this holds the entries
// the client's pages ask for.
// stand-in: outside
#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace UiImageAsyncConfig {

using Entry = std::pair<std::string_view, std::string_view>;

// The pairs of the entry of that name; none for an unknown name.
inline std::span<const Entry> get(std::string_view name) {
    static constexpr Entry kLingdizhengba[] = {
        {"Image_bg", "async_ui/hefuActivity/ldzb_bg.jpg"},
        {"Image_title", "async_ui/hefuActivity/ldzb_title.png"},
    };
    if (name == "lingdizhengba") return kLingdizhengba;
    return {};
}

}  // namespace UiImageAsyncConfig
