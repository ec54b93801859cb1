// The shared tooltip button: every tooltip window's add-button operation
// makes its buttons here, from the layout "csd/bag/tips_btn".
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
}

class TipsButton {
public:
    TipsButton() = delete;

    static constexpr const char* kLayout = "csd/bag/tips_btn";
    static constexpr const char* kRedDotImage = "ui/common_/new_notice.png";

    // The layout's "btn", detached from the loaded node, titled `text`; its
    // click runs `func` and is one the new-player guide can observe and fire;
    // its red dot "Image_1" shows only with `isShowPoint`; a non-empty `name`
    // becomes its widget name. Nothing (logged) when the layout cannot be
    // loaded or has no "btn".
    static std::shared_ptr<engine::Button> createBtn(const std::string& text, std::function<void()> func,
                                                     bool isShowPoint, const std::string& name = {});
};
