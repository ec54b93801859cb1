// The shared number pad "inputBuyNumWin", bound to a text label: each digit
// or delete rewrites the entry (an empty entry is 0), caps it by the money
// the hero holds when a money type is given and by the maximum (with the
// notice, "已达到上限" by default; a maximum of 0 forces 0), writes it into
// the label, announces "input_num_event" with it and pulses the label.
// "btn_ok" closes the pad.
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/GUIWindow.h"

namespace engine {
class Text;
}

class InputBuyNumWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = "inputBuyNumWin";
    static constexpr const char* kLayout = "mall/inputBuyNumWin";
    static constexpr const char* kDefaultNotice = "已达到上限";

    InputBuyNumWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);
    static void registerWindow();

    // Opens the pad bound to the label; nothing when it cannot be shown.
    static std::shared_ptr<InputBuyNumWin> createByLabel(std::shared_ptr<engine::Text> label, std::int64_t maximum,
                                                         std::int64_t unitPrice,
                                                         std::optional<std::string> notice = std::nullopt,
                                                         std::optional<int> moneyType = std::nullopt);

    void onDigit(int digit);
    void onDelete();
    std::int64_t entry() const { return entry_; }

private:
    void apply(std::int64_t value);

    std::shared_ptr<engine::Text> label_;
    std::int64_t maximum_ = 0;
    std::int64_t unitPrice_ = 0;
    std::optional<std::string> notice_;
    std::optional<int> moneyType_;
    std::int64_t entry_ = 0;
};
