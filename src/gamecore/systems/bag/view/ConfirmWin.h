// The bag's yes / no dialog "confirmWin": a plain text or a rich text, and a
// callback that runs on "sureBtn" before the dialog hides. The dialog takes no
// part in what the callback does.
// Game thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class Layout;
class Text;
class Widget;
}  // namespace engine

class ConfirmWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::confirmWin;
    static constexpr const char* kLayout = "bag/confirmWin";
    // Opened by name, a text parameter is the plain text.
    static constexpr WindowTextParam kTextParam{WindowTextParam::Kind::Text, false, "the question"};

    ConfirmWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);

    // The text in "content"; nothing hides "content".
    void setContent(std::optional<std::string> text);
    // Adds a rich text to "richContent", its top-left corner at the panel's.
    void addRichtText(std::shared_ptr<engine::Widget> widget);
    // Keeps fn; an empty fn leaves the kept one.
    void setCallBack(std::function<void()> fn);

    // Shows "confirmWin" with the text (or none) and the callback.
    static std::shared_ptr<ConfirmWin> shwoConfirm(std::optional<std::string> text, std::function<void()> fn);
    // Shows "confirmWin" with a rich text instead of the plain one.
    static std::shared_ptr<ConfirmWin> showRichText(std::shared_ptr<engine::Widget> widget, std::function<void()> fn);

    void onSure();
    void onCancel();

    const std::shared_ptr<engine::Text>& contentText() const { return content_; }
    const std::shared_ptr<engine::Layout>& richPanel() const { return rich_; }


private:
    std::shared_ptr<engine::Text> content_;
    std::shared_ptr<engine::Layout> rich_;
    std::function<void()> callback_;
};
