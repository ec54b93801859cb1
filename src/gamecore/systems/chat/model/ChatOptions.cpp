/*
 * Turns the option lists into stored text and back, and keeps the input history. Each list becomes
 * "1" and "0" texts, which are joined into one preference string; loading runs the same two steps
 * in reverse. The stored form and the in-memory lists meet only in setData and loadData, so a
 * setter alone changes nothing on disk.
 */
#include "gamecore/systems/chat/model/ChatOptions.h"

#include <algorithm>

#include "native/storage/Preferences.h"

bool ChatOptions::isAutoState() {
    if (std::any_of(autoState_.begin(), autoState_.end(), [](bool on) { return on; })) autoMode_ = true;
    return autoMode_;
}

std::vector<std::string> ChatOptions::saveSetup(const std::vector<bool>& list) {
    std::vector<std::string> out;
    out.reserve(list.size());
    for (bool on : list) out.emplace_back(on ? "1" : "0");
    return out;
}

std::vector<bool> ChatOptions::loadSetup(const std::vector<std::string>& list) {
    std::vector<bool> out;
    out.reserve(list.size());
    for (const auto& text : list) out.push_back(text == "1");
    return out;
}

void ChatOptions::setValueVectorForKey(const std::vector<std::string>& list, const std::string& key) {
    std::string text;
    for (const auto& item : list) text += item + "-";
    native::Preferences::shared().setStringForKey(key, text);
}

std::vector<std::string> ChatOptions::getValueVectorByKey(const std::string& key) {
    const std::string text = native::Preferences::shared().getStringForKey(key, "");
    std::vector<std::string> out;
    std::size_t start = 0;
    // An entry counts only once its closing dash is found: "1-0-" gives "1" and "0", and an empty
    // preference gives an empty list. A text that itself holds a dash would come back as two
    // entries.
    for (std::size_t dash = text.find('-'); dash != std::string::npos; dash = text.find('-', start)) {
        out.push_back(text.substr(start, dash - start));
        start = dash + 1;
    }
    return out;
}

void ChatOptions::setData() {
    setValueVectorForKey(saveSetup(chanelState_), "CheckBox_chanelState");
    setValueVectorForKey(saveSetup(autoState_), "CheckBox_autoState");
    native::Preferences::shared().setStringForKey("isVoiceToText", voiceToText_ ? "1" : "0");
}

void ChatOptions::loadData() {
    const auto channels = getValueVectorByKey("CheckBox_chanelState");
    const auto autos = getValueVectorByKey("CheckBox_autoState");
    // With either list unstored, all three options keep their current values, voice-to-text
    // included.
    if (channels.empty() || autos.empty()) return;
    chanelState_ = loadSetup(channels);
    autoState_ = loadSetup(autos);
    voiceToText_ = native::Preferences::shared().getStringForKey("isVoiceToText", "") == "1";
}

void ChatOptions::recodeInput(const std::string& text) {
    if (recordText_.size() >= kHistoryTexts) recordText_.erase(recordText_.begin());
    recordText_.push_back(text);
}

