// The number pad "inputBuyNumWin": ten digit keys "num_0" .. "num_9", the
// delete key "del_btn" and "ok_btn". It types a count (or a price) into a
// text label of the window that opened it and applies that window's limits
// while the player types:
//
//   1. the candidate (the typed text with the digit appended, or without its
//      last character) is read as a decimal number, empty as 0; digits that
//      would pass 99,999,999 (and so the signed 32-bit range of the messages
//      that carry counts and prices) are cut there, never read into an
//      overflow;
//   2. with a money type: the hero's balance of that type, "没有这个货币类型"
//      and nothing else without one; a count the balance cannot pay for at
//      the unit price is cut to what it pays for, with the notice;
//   3. a maximum above 0 cuts the count to it, with the notice;
//   4. a maximum of 0 makes every count 0, with "已达到上限";
//   5. the count becomes the typed text, goes into the label and out as the
//      custom event "input_num_event" (InputNumEvent) with the count;
//   6. the label pulses (1.5 times its size over 0.03 s, back over 0.05 s).
//
// The notice is the caller's text, "已达到上限" when it gives none. "ok_btn"
// only hides the pad: the label already holds the last count. The pad holds
// the label from createByLabel until it is destroyed, so the label stays
// valid even when the caller's window goes first.
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class Text;
}

class InputBuyNumWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::inputBuyNumWin;
    static constexpr const char* kLayout = "mall/inputBuyNumWin";
    static constexpr const char* kDefaultNotice = "已达到上限";
    static constexpr const char* kNoMoneyType = "没有这个货币类型";
    // The largest count the pad takes in.
    static constexpr long long kMaxValue = 99'999'999;

    InputBuyNumWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);

    // Opens the pad bound to the label with empty typed text: `maximum` none
    // for no bound, `price` the unit price (read only with a money type),
    // `notice` the text of a cut. The pad, or nothing when the window manager
    // gave none.
    static std::shared_ptr<InputBuyNumWin> createByLabel(const std::shared_ptr<engine::Text>& label,
                                                         std::optional<int> maximum = std::nullopt,
                                                         std::int64_t price = 0,
                                                         std::optional<std::string> notice = std::nullopt,
                                                         std::optional<int> moneyType = std::nullopt);

    // The keys.
    void onDigit(int digit);
    void onDelete();
    // The typed text: empty at first, then the last accepted count.
    const std::string& numString() const { return numString_; }

    void destroy() override;

private:
    void accept(std::string candidate);
    // The candidate as a number, cut at kMaxValue.
    static long long readCount(const std::string& candidate);

    std::shared_ptr<engine::Text> label_;
    std::optional<int> maximum_;
    std::int64_t price_ = 0;
    std::optional<std::string> notice_;
    std::optional<int> moneyType_;
    std::string numString_;
};
