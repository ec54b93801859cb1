// The popup: the game's modal message and confirm box with a title, a block
// of rich text and one or two buttons.
//
// The box keeps what it shows (content, title, captions, button count,
// unique key) and its callbacks, and the module keeps the open boxes in
// opening order, so the client and its tests can see what is on screen and
// press its buttons. While a scene runs, the box's layout (`view`) lies on
// it at z order 1000, sized to the window; without a running scene (or when
// the layout cannot be loaded) the box is kept without a view. Nothing of a
// box is ever logged: contents may name the player's account.
//
// Class name: Popup, with `popup` as the alias the rest of the client uses.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Button;
class CheckBox;
class Node;
class RichText;
class Text;
}  // namespace engine

class Popup {
public:
    using Function = std::function<void()>;

    // What a box is built from. A missing title or caption means the
    // layout's own; a missing content width means the default 376 px.
    struct Args {
        std::string content;
        int btnNum = 1;  // 1: OK only; any other value: OK and cancel
        std::vector<std::string> btnCaptions;
        std::optional<std::string> txtTitle;
        std::optional<float> contentSize;
        std::optional<std::string> uniqueKey;
        // The do-not-ask-again tick box, shown only with both: ticking it
        // stores false for the tip key in PopupModel at once, unticking true.
        bool needSelectTip = false;
        std::optional<std::string> tipKey;
        bool noclose = false;  // OK does not close the box
        bool showClose = false;  // the corner close button shows; it closes the box, running no callback
    };

    // Builds and opens a box with the OK callback. A box opened with a unique
    // key first destroys an open box of the same key (its callbacks do not run).
    static std::shared_ptr<Popup> create(std::string content, Function onOkBtnClicked = {}, int btnNum = 1,
                                         std::vector<std::string> btnCaptions = {},
                                         std::optional<std::string> txtTitle = {},
                                         std::optional<float> contentSize = {},
                                         std::optional<std::string> uniqueKey = {}, bool needSelectTip = false,
                                         std::optional<std::string> tipKey = {}, bool noclose = false);
    // Builds and opens a box without callbacks (the constructor road).
    static std::shared_ptr<Popup> open(Args args);

    Popup(const Popup&) = delete;
    Popup& operator=(const Popup&) = delete;

    void setOkBtnClickedCallback(Function fn) { okBtnClickedCallback_ = std::move(fn); }
    void setCancelBtnClickedCallback(Function fn) { cancelBtnClickedCallback_ = std::move(fn); }

    // Closes the box; closing a closed box does nothing.
    void destroy();
    bool isOpen() const { return open_; }
    // Whether the box stands on the scene that runs now: a box left on a
    // scene that was replaced is not before the player.
    bool onRunningScene() const;

    // The OK button: runs the OK callback, then closes the box unless it was
    // opened with noclose. Nothing on a closed box.
    void clickOk();
    // The cancel button (two-button boxes only): runs the cancel callback and
    // closes the box. Nothing on a closed or one-button box.
    void clickCancel();
    // The tick box: toggles it and stores the choice for the tip key at once.
    // Nothing on a box without a tick box or a closed box.
    void clickTickBox();
    // The corner close button: closes the box without a callback. Nothing
    // on a box opened without it.
    void clickClose();
    bool hasCloseButton() const { return args_.showClose; }
    bool hasTickBox() const { return args_.needSelectTip && args_.tipKey.has_value(); }
    bool tickBoxTicked() const { return ticked_; }

    const std::string& content() const { return args_.content; }
    int buttonCount() const { return args_.btnNum == 1 ? 1 : 2; }
    const std::vector<std::string>& captions() const { return args_.btnCaptions; }
    const std::optional<std::string>& title() const { return args_.txtTitle; }
    const std::optional<float>& contentSize() const { return args_.contentSize; }
    const std::optional<std::string>& uniqueKey() const { return args_.uniqueKey; }

    // The layout on the running scene (none once closed, or without a scene).
    const std::shared_ptr<engine::Node>& view() const { return view_; }
    const std::shared_ptr<engine::Button>& confirmBtn() const { return confirm_btn_; }
    const std::shared_ptr<engine::Button>& cancelBtn() const { return cancelBtn_; }
    const std::shared_ptr<engine::Button>& closeWinBtn() const { return closeWin_; }
    const std::shared_ptr<engine::CheckBox>& checkBoxBtn() const { return checkBoxBtn_; }
    const std::shared_ptr<engine::Text>& checkBoxText() const { return checkBoxText_; }
    const std::shared_ptr<engine::Text>& titleText() const { return title_; }
    const std::shared_ptr<engine::RichText>& contentText() const { return contentText_; }

    static constexpr const char* kLayout = "csd/skill/skill_resetTips";
    static constexpr int kZOrder = 1000;

    // The open boxes, oldest first (the newest is on top).
    static std::vector<std::shared_ptr<Popup>> openPopups();
    // The open box holding the unique key, or none.
    static std::shared_ptr<Popup> findByKey(std::string_view key);
    // Closes every open box without running a callback.
    static void destroyAll();

private:
    // The content text in the panel (top left, or centred with a content
    // width; a text padded with blank lines and spaces without its padding,
    // in the middle of the text area).
    void placeContent(engine::Node& panel, const std::string& content);
    explicit Popup(Args args) : args_(std::move(args)) {}
    // The list's hold on this box while a button runs (none once closed).
    std::shared_ptr<Popup> findSelf();
    void buildView();

    std::shared_ptr<engine::Node> view_;
    std::shared_ptr<engine::Button> confirm_btn_;
    std::shared_ptr<engine::Button> cancelBtn_;
    std::shared_ptr<engine::Button> closeWin_;
    std::shared_ptr<engine::CheckBox> checkBoxBtn_;
    std::shared_ptr<engine::Text> checkBoxText_;
    std::shared_ptr<engine::Text> title_;
    std::shared_ptr<engine::RichText> contentText_;

    Args args_;
    Function okBtnClickedCallback_;
    Function cancelBtnClickedCallback_;
    bool open_ = false;
    bool ticked_ = false;
};

using popup = Popup;
