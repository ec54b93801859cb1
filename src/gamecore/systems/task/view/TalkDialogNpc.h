// The line window of an NPC's words, "talkDialogNpc": the speaker's name and
// one line. A tap on the window closes it and calls the line's callback
// once. The same window shows the NPC's idle words with its optional button
// (`needBtn`, the first button setting), and a pet's line (setDataEx).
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
class Button;
class Text;
}  // namespace engine

// What a line window is filled with.
struct TalkDialogData {
    std::string content;
    std::function<void()> callback;
    std::optional<int> npcId;
    std::string name;
    // The idle words' button: shown when `needBtn`, titled by its setting.
    bool needBtn = false;
    std::optional<std::string> btnConf;
};

class TalkDialogNpc : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::talkDialogNpc;
    static constexpr const char* kLayout = "task/talkDialogNpc";
    // The speaker of a pet line.
    static constexpr const char* kPetName = "宠物";

    TalkDialogNpc(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);

    // A TalkDialogData.
    void setData(const std::any& data) override;
    // A pet's line.
    void setDataEx(std::string content, std::function<void()> callback);

    // The player dismisses the line: the window closes, then the callback runs (once).
    void onTap();

    const std::shared_ptr<engine::Text>& nameText() const { return name_; }
    const std::shared_ptr<engine::Text>& contentText() const { return content_; }
    const std::shared_ptr<engine::Button>& funcButton() const { return func_; }
    const std::optional<int>& npcId() const { return npcId_; }
    bool isPetLine() const { return pet_; }

    // Opens the window afresh (closing a shown one) and returns it.
    static std::shared_ptr<TalkDialogNpc> open();

private:
    std::shared_ptr<engine::Text> name_;
    std::shared_ptr<engine::Text> content_;
    std::shared_ptr<engine::Button> func_;
    std::function<void()> callback_;
    std::optional<int> npcId_;
    bool pet_ = false;
};
