// The number pad "inputBuyNumWin": ten digit keys, a delete key and "ok_btn".
// It is bound to a text label of the window that opened it; each key gives
// a new value, capped by the maximum (a maximum of 0 forces 0) and, with a
// money kind, by what the hero's money of that kind pays at the unit price
// (with the notice, "已达到上限" by default), writes it into the label and
// fires the input event (InputNumEvent) with it. "ok_btn" closes the pad.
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
    // Opens the pad bound to the label (registering it first when needed);
    // the pad, or nothing when the window manager gave none.
    static std::shared_ptr<InputBuyNumWin> createByLabel(const std::shared_ptr<engine::Text>& label, int maximum,
                                                         std::int64_t price,
                                                         std::optional<std::string> notice = std::nullopt,
                                                         std::optional<int> moneyType = std::nullopt);

    // The keys.
    void onDigit(int digit);
    void onDelete();
    long long value() const { return value_; }

private:
    void apply(long long proposed);

    std::weak_ptr<engine::Text> label_;
    int maximum_ = 0;
    std::int64_t price_ = 0;
    std::string notice_ = kDefaultNotice;
    std::optional<int> moneyType_;
    long long value_ = 0;
};
