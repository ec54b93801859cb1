// The developer's game-master window "gmwin" (debug builds only): a command
// typed, or picked from the presets, goes to the game server as a chat
// message on channel 7; the history list shows what was sent. The server
// decides whether the sender may use a command: the window grants nothing.
// No screen leads to it; it opens by its window name.
// Game thread only.
#pragma once

#ifndef NDEBUG

#include <any>
#include <array>
#include <memory>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class ImageView;
class ListView;
class TextField;
}  // namespace engine

class GMWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::gmwin;
    static constexpr const char* kLayout = "gm/gmwin";
    static constexpr int kChatSys = 9;
    static constexpr int kChatSub = 1;
    static constexpr int kGmChannel = 7;
    static constexpr std::array<const char*, 7> kPresets = {
        "@addmoney 0 100000000", "@addmoney 1 100000000", "@addmoney 2 100000000", "@addmoney 3 100000000",
        "@level 50",             "@opensys 0",            "@additem 21001 1",
    };

    GMWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
          std::any param);

    static std::shared_ptr<GMWin> open();

    void initCommonList();
    // Sends the typed command, adds it to the history and empties the field;
    // nothing for an empty field.
    void onSendClick();
    // Chat message (9, 1): channel 7, flag 0, the text.
    static void sendGM(const std::string& text);
    // A history line "  server:" followed by the text.
    void addResponse(const std::string& text);
    // A touch on preset `index`: its highlight shows (the last one's hides)
    // and the field takes its text.
    void pickPreset(std::size_t index);

    const std::shared_ptr<engine::TextField>& input() const { return input_; }
    const std::shared_ptr<engine::ListView>& history() const { return history_; }
    const std::shared_ptr<engine::ListView>& presets() const { return presets_; }
    int historyIndex() const { return historyIndex_; }

private:
    void addHistoryLine(std::string text);

    std::shared_ptr<engine::TextField> input_;
    std::shared_ptr<engine::ListView> history_;
    std::shared_ptr<engine::ListView> presets_;
    std::array<std::shared_ptr<engine::ImageView>, kPresets.size()> highlights_{};
    std::shared_ptr<engine::ImageView> lastHighlight_;
    int historyIndex_ = 0;
};

#endif  // NDEBUG
