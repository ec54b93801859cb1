// The cell-opening confirm window "openSoltConfirmWin" of the bag, also the
// general two-line prompt of engineUIHelper::openConfirmWin: a title, a
// message and a confirm action. The confirm button closes the window and then
// runs the action; without an action it does nothing at all. The cancel and
// close buttons close the window.
// Game thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class OpenSoltConfirmWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::openSoltConfirmWin;
    static constexpr const char* kLayout = "bag/openSoltConfirmWin";

    OpenSoltConfirmWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param);

    // Writes the title and the message and keeps fn as the confirm action.
    void setCustomData(std::string title, std::string message, std::function<void()> fn);

    // The cell-opening prompt: "开启等级:<level>" over "你是否愿意花费<money>
    // 元宝提前解锁<slotCount>个格子"; fn becomes the confirm action.
    void setData(int level, long long money, int slotCount, std::function<void()> fn);

    // What the buttons do.
    void onConfirm();
    void onCancel();

    const std::shared_ptr<engine::Text>& titleText() const { return title_; }
    const std::shared_ptr<engine::Text>& messageText() const { return message_; }


private:
    std::shared_ptr<engine::Text> title_;
    std::shared_ptr<engine::Text> message_;
    std::function<void()> confirm_;
};

namespace engineUIHelper {

// Opens the confirm window "openSoltConfirmWin" afresh (closing one still
// open) with the title, the message and the confirm action.
void openConfirmWin(std::string title, std::string message, std::function<void()> fn);

}  // namespace engineUIHelper
