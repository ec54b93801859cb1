// The settings model: the client settings kept on the server. For now it holds the least: the settings answer
// (129, 1) read into the table of settings by index, its reset and the operations the client core calls; the feature
// completes it (applying the settings to the switches, the settings window).
// Game thread only.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/Value.h"
#include "gamecore/register/ArrivalHandlers.h"
#include "native/net/NetPacket.h"

class Entity;

class SettingModel : public ModelSingleton<SettingModel> {
public:
    // Registers the handler of the settings answer (129, 1): a signed 32-bit
    // count, then as many pairs of signed 32-bit key and value. The answer
    // replaces the table; one cut short changes nothing.
    void registerProtocol();

    // Asks for the settings kept on the server: (129, 1).
    void reqSettingInfo() { PacketDispatcher::send_protocol(129, 1); }

    // True until a settings answer has arrived since the last reset.
    bool isFirstAnswer() const { return firstAnswer_; }

    // The switches the scene's figures and effects follow. The settings
    // answer of the server sets them; until then the defaults hold.
    // Screen effects (screen shake and zoom): on.
    bool isScreenScale() const { return screenScale_; }
    void setScreenScale(bool on) { screenScale_ = on; }
    // Hide monsters (setting 13 equals 1): off.
    bool isHideMonster() const { return hideMonster_; }
    void setHideMonster(bool on) { hideMonster_ = on; }
    // Skill and buff effects shown: on.
    bool isShowEffect() const { return showEffect_; }
    // Effects of that entity: a monster's always; the hero's by setting 12,
    // anyone else's (or no one's) by setting 15, each the switch above while
    // the server has not given it.
    bool isShowEffect(const Entity* entity) const;
    void setShowEffect(bool on) { showEffect_ = on; }
    // Other players' looks hidden (wing, companions; the client setting
    // EXPERIENCE_SETTING_5 equals 1): off.
    bool isHideExterior() const { return hideExterior_; }
    void setHideExterior(bool on) { hideExterior_ = on; }
    // The settings kept on the server, by index, as the settings answer
    // gives them: none for an index not given (and before any answer).
    static constexpr int SKILL_5_ENABLE = 10;
    // The auto fight's preferred target: 1 the nearest of anything, 2
    // monsters first, 3 players first.
    static constexpr int SELECT_TARGET = 11;
    // The music volume, 0 to 100 (not shown in the settings window).
    static constexpr int MUSIC_VOLUME = 23;
    // The restore potion the HUD's potion button uses: setting 26 is 1 for
    // the first of the two potions, 2 for the second, 0 (or anything else,
    // or no setting) for none chosen.
    static constexpr int RESTORE_DAN = 26;
    static constexpr std::array<int, 2> kXianluIds = {1206, 1207};
    const std::array<int, 2>& getXianluID() const { return kXianluIds; }
    int isRestoreDan() const {
        const int choice = getInfoByIndex(RESTORE_DAN).value_or(0);
        return choice == 1 || choice == 2 ? choice : 0;
    }
    std::optional<int> getInfoByIndex(int index) const {
        const auto it = settings_.find(index);
        if (it == settings_.end()) return std::nullopt;
        return it->second;
    }
    void setInfoByIndex(int index, int value) {
        settings_[index] = value;
        if (index == MUSIC_VOLUME) handOver();
    }
    // Floating damage numbers: setting 14 is 1 (off before the settings arrive).
    static constexpr int SHOW_HURT_NUMBER = 14;
    bool isShowHurtNumber() const { return getInfoByIndex(SHOW_HURT_NUMBER) == 1; }
    // The auto fight casts the treasure's anger skill by itself: setting 10
    // is 1, which it is until the server says otherwise.
    bool isAutoUseAngerSkill() const { return getInfoByIndex(SKILL_5_ENABLE).value_or(1) == 1; }

    // The switches back to their defaults and no setting held (tests).
    void resetSwitchesForTests() {
        settings_.clear();
        handOver();
        hideExterior_ = false;
        screenScale_ = true;
        hideMonster_ = false;
        showEffect_ = true;
        playMusic_ = true;
    }

    // Reset: sends the current settings to the server (129, 2) and marks the next settings answer as the first.
    void fini() {
        // No setting is held yet: the save carries an empty list.
        PacketDispatcher::send_protocol(129, 2, {0, Value::record([](native::NetPacket&) {}, "settings")});
        firstAnswer_ = true;
    }

    // The player's music switch: on.
    bool isPlayMusic() const { return playMusic_; }
    void setPlayMusic(bool on) { playMusic_ = on; }

private:
    friend ModelSingleton;
    SettingModel() = default;
    // The settings window's model reads the music volume by its key.
    void handOver() const;
    bool firstAnswer_ = true;
    bool screenScale_ = true;
    bool hideMonster_ = false;
    bool showEffect_ = true;
    bool hideExterior_ = false;
    bool playMusic_ = true;
    std::map<int, int> settings_;
};
