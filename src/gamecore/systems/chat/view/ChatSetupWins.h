// Two small windows of the chat: the speaker window "trumpetWin", which posts
// one line on the speaker channel when the bag holds a speaker item, and the
// chat settings window "chatSetUp", which sets the channels whose lines also
// reach the HUD's strip, the channels whose voices play by themselves and
// whether voice lines show as text.
// Game thread only.
#pragma once

#include <memory>
#include <string>

#include "common/helpers/CustomEventHelper.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"

namespace engine {
class Text;
class TextField;
class Widget;
}  // namespace engine

class TrumpetWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::trumpetWin;
    static constexpr const char* kLayoutPath = "chat/trumpetWin";
    static constexpr int kSpeakerItem = 43001;
    static constexpr int kMaxInput = 45;
    static constexpr const char* kPlaceholder = "点击此处输入聊天信息";
    static constexpr const char* kNoItem = "您的小喇叭用完了";
    static constexpr const char* kEmpty = "请输入聊天内容";
    // The face panel: 10 rows of 6 faces of 30, margin and spacing 20.
    static constexpr int kFaceRows = 10;
    static constexpr int kFaceColumns = 6;
    static constexpr float kFaceSize = 30.0f;
    static constexpr float kFaceMargin = 20.0f;
    static constexpr float kFaceSpacing = 20.0f;

    TrumpetWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);
    // Listens for purchases ("_buyItemNotice") and the bag's changes of the
    // speaker item for the run; called at start-up.
    static void listenPurchases();

    void init();
    // Appends when the field's text and the new text together stay shorter
    // than 45 bytes; otherwise nothing changes.
    void appendInputText(const std::string& text);
    // A touchable layer over the screen with the 60 faces; a touch on it hides it.
    void openfaceView();
    void updateNumberChange();
    void send();
    const std::shared_ptr<engine::TextField>& field() const { return input_; }
    std::string numberText() const;

private:
    std::shared_ptr<engine::TextField> input_;
    std::shared_ptr<engine::Text> number_;
};

class chatSetUpWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::chatSetUp;
    static constexpr const char* kLayoutPath = "chat/chatSetUp";

    chatSetUpWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);
    void initTouchEvent();
    // Hands the lists back to the model, stores the three options, hides the window.
    void closeAndSave();
};
