// The chat options the player sets: the channels whose lines also reach
// the HUD's strip, the channels whose voices play by themselves (and the
// auto-play mode they turn on), whether voice lines show as text, and the
// input history. The chat model holds them (ChatModel::options()); leaving
// the scene keeps them.
// Game thread only.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class ChatOptions {
public:
    static constexpr int kChannelOptions = 7;
    static constexpr int kAutoOptions = 6;
    static constexpr std::size_t kHistoryTexts = 10;

    void setCheckBox_chanelState(std::vector<bool> list) { chanelState_ = std::move(list); }
    void setCheckBox_autoState(std::vector<bool> list) { autoState_ = std::move(list); }
    const std::vector<bool>& getCheckBox_chanelState() const { return chanelState_; }
    const std::vector<bool>& getCheckBox_autoState() const { return autoState_; }
    // Turns the auto-play mode on when any auto-play entry is on.
    bool isAutoState();
    bool getisVoiceToText() const { return voiceToText_; }
    void setisVoiceToText(bool on) { voiceToText_ = on; }
    // Stores and loads the three options (preferences "CheckBox_chanelState",
    // "CheckBox_autoState", "isVoiceToText").
    void setData();
    void loadData();
    static std::vector<std::string> saveSetup(const std::vector<bool>& list);
    static std::vector<bool> loadSetup(const std::vector<std::string>& list);
    // A list of texts under one preference, each followed by "-".
    static void setValueVectorForKey(const std::vector<std::string>& list, const std::string& key);
    static std::vector<std::string> getValueVectorByKey(const std::string& key);
    // The input history: at most 10 texts, oldest first.
    void recodeInput(const std::string& text);
    const std::vector<std::string>& getrecodeText() const { return recordText_; }

private:
    std::vector<bool> chanelState_ = std::vector<bool>(kChannelOptions, true);
    std::vector<bool> autoState_ = std::vector<bool>(kAutoOptions, false);
    bool autoMode_ = true;
    bool voiceToText_ = false;
    std::vector<std::string> recordText_;
};
