// The client's named text colours (red, green, blue).
#pragma once

#include "engine/base/Types.h"

namespace ColorConfig {

inline constexpr engine::Color3B Default{255, 246, 199};        // default text
inline constexpr engine::Color3B Chat{0, 228, 5};               // chat, green
inline constexpr engine::Color3B Notice{0, 222, 255};           // announcements, light blue
inline constexpr engine::Color3B Introductions{164, 164, 164};  // descriptions, grey
inline constexpr engine::Color3B Gold{255, 204, 0};             // money, yellow
inline constexpr engine::Color3B Disabled{93, 120, 155};        // not yet open, grey-blue
inline constexpr engine::Color3B Prohibit{255, 0, 0};           // warnings, red
inline constexpr engine::Color3B ItemPurple{255, 57, 206};      // purple item quality
inline constexpr engine::Color3B ItemOrange{255, 146, 57};      // orange item quality
inline constexpr engine::Color3B ItemRed{255, 0, 30};           // red item quality
inline constexpr engine::Color3B ItemGreen{0, 235, 44};         // green item quality

}  // namespace ColorConfig
