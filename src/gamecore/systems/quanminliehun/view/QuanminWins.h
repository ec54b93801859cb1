// The all-server hunt's windows: the data window "quanminDataWin" (the hunt
// experience against the cap, the two material counts, the exchange and
// help buttons, a panel that slides away), the exchange window
// "quanminExchangeWin" (three rows of two materials for a reward, each with
// its times left) and the help window "quanminDescWin".
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"

class BagSlot;
namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

class QuanminDataWin : public GUIWindow {
public:
    static constexpr const char* kLayout = "quanminliehun/quanminDataWin";
    static constexpr float kSlide = 275.0f;
    static constexpr float kSlideSeconds = 0.2f;

    QuanminDataWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);
    static std::shared_ptr<QuanminDataWin> find();

    void updateExp(std::uint32_t exp);
    // The material counts from the bag; an open exchange window is redrawn too.
    void setItemData();
    void tapArrow();

private:
    std::shared_ptr<engine::Text> hasExp_, totalExp_, curRed_, curBlue_;
    std::shared_ptr<engine::Widget> arrow_, panel_;
    bool slidOut_ = false;
    bool sliding_ = false;
};

class QuanminExchangeWin : public GUIWindow {
public:
    static constexpr const char* kLayout = "quanminliehun/quanminExchangeWin";
    static constexpr int kRows = 3;

    QuanminExchangeWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param);
    static std::shared_ptr<QuanminExchangeWin> find();
    void updateData();

    // What a row's button says and whether it takes presses.
    struct ButtonState {
        std::string title;
        bool enabled = true;
        bool touchable = true;
    };
    static ButtonState buttonState(int used, int limit, bool enough);
    std::shared_ptr<engine::Button> rowButton(int i) const;
    std::string rowCountText(int i) const;

private:
    std::array<std::vector<std::shared_ptr<BagSlot>>, kRows> slots_;
};

class QuanminDescWin : public GUIWindow {
public:
    static constexpr const char* kLayout = "quanminliehun/quanminDescWin";
    QuanminDescWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);
};
