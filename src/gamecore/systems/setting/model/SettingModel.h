// The settings model: the 26 numbered settings of the character that the game
// server keeps (auto-fight slots and target, shown effects and numbers, music
// and sound, players drawn, the restore pill). It asks for them once per entry
// into the game (129, 1), fills the defaults for a character that never saved
// any, applies them to the running game, answers the accessors the other
// features read and sends the whole table back (129, 2) when the settings
// window closes and when the scene state is left. The client keeps no file of
// them: the server's copy is the only one.
//
// Before the first answer of the process there is no table: every switch reads
// off, `getInfoByIndex` gives nothing and `setInfoByIndex` is ignored. The
// table is the role's that asked for it: a return to the game with the same
// role reads it until the new answer comes, another role starts without one,
// so one role's settings never go out as another's.
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"

class Entity;

class SettingModel : public ModelSingleton<SettingModel> {
public:
    using Table = std::map<int, int>;

    // ---- the keys ----
    // Auto-fight slots 1 to 4: the slot index of the skill shown there (0 empty); slot 5 the treasure skill.
    static constexpr int SKILL_1_ID = 1;
    static constexpr int SKILL_2_ID = 2;
    static constexpr int SKILL_3_ID = 3;
    static constexpr int SKILL_4_ID = 4;
    static constexpr int SKILL_5_ID = 5;
    // Slot n takes part in auto-fight (1/0); slot 5: the treasure's anger skill fires by itself.
    static constexpr int SKILL_1_ENABLE = 6;
    static constexpr int SKILL_2_ENABLE = 7;
    static constexpr int SKILL_3_ENABLE = 8;
    static constexpr int SKILL_4_ENABLE = 9;
    static constexpr int SKILL_5_ENABLE = 10;
    // The auto fight's preferred target: 1 the nearest of anything, 2 monsters first, 3 players first.
    static constexpr int SELECT_TARGET = 11;
    static constexpr int EXPERIENCE_SETTING_1 = 12;   // the hero's own skill effects
    static constexpr int EXPERIENCE_SETTING_2 = 13;   // monsters hidden
    static constexpr int EXPERIENCE_SETTING_3 = 14;   // floating damage numbers
    static constexpr int EXPERIENCE_SETTING_4 = 15;   // skill effects of other players, pets and the like
    static constexpr int EXPERIENCE_SETTING_5 = 16;   // players' appearance extras hidden
    static constexpr int EXPERIENCE_SETTING_6 = 17;   // screen shake and zoom of the hero's skills
    static constexpr int EXPERIENCE_SETTING_7 = 18;   // music
    static constexpr int EXPERIENCE_SETTING_8 = 19;   // sound effects
    static constexpr int EXPERIENCE_SETTING_9 = 20;   // join teams by itself
    static constexpr int EXPERIENCE_SETTING_10 = 21;  // accept friend requests by itself
    static constexpr int NUMBER_OF_PLAYER = 22;       // most other players drawn, 0 to MAX_SHOW_AVATAR
    static constexpr int NUMBER_OF_MUSIC = 23;        // music volume 0 to 100
    static constexpr int NUMBER_OF_SOUND = 24;        // sound volume 0 to 100
    static constexpr int OFFLINE_AUTO_FIGHT = 25;     // fight on while offline
    static constexpr int SELECT_RESTORE_DAN = 26;     // restore pill: 1 first, 2 second, 3 none chosen
    static constexpr int kKeyCount = 26;

    // Defaults of the two volume keys.
    static constexpr int MUSIC_VOLUME = 100;
    static constexpr int SOUND_VOLUME = 100;
    // The two restore pills, first pill first.
    static constexpr std::array<int, 2> kXianluIds = {50010, 50011};

    // The 26 defaults of a character that never saved settings.
    static Table defaults();

    // Registers the handler of the settings answer (129, 1).
    void registerProtocol();
    // Asks for the settings kept on the server: (129, 1), for the hero's role.
    // A table of another role is forgotten first.
    void reqSettingInfo();
    // The settings answer read: a signed 32-bit count, then as many pairs of
    // signed 32-bit key and value (a repeated key keeps its last value). An
    // answer cut short or with a negative count changes nothing. Then the
    // table is set, the pill state is asked for and, on the first answer
    // since entering, the offline-idle page opens.
    void repSettingInfo(const std::vector<std::pair<int, int>>& pairs);
    // The table becomes the settings table (the defaults when it lacks key 1),
    // the open settings window shows it and it is applied to the game.
    void setSettingInfo(Table table);
    // Applies the table to the game: auto-use order, audio switches, music,
    // monsters, appearance extras, players drawn. Nothing before the first answer.
    void applyToGame();
    // Sends (129, 2) with the keys 1, 2, ... up to the first missing one;
    // nothing without a table.
    static void reqSaveSetting(const Table* table);
    // Leaving the scene state: sends the table (nothing when none arrived)
    // and marks the next answer as the first since entering.
    void fini();

    // True until a settings answer has arrived since the last entry.
    bool isFirstAnswer() const { return state_.firstAnswer; }

    // The table itself, or none before the first answer.
    Table* getSettingInfo() { return state_.table ? &*state_.table : nullptr; }
    const Table* getSettingInfo() const { return state_.table ? &*state_.table : nullptr; }
    std::optional<int> getInfoByIndex(int key) const;
    // Stores a value locally (it travels with the next save); ignored before the first answer.
    void setInfoByIndex(int key, int value);

    // True for a monster whatever the settings; for the hero key 12 is 1; for
    // anyone else, or no one, key 15 is 1.
    bool isShowEffect(const Entity* entity) const;
    bool isScreenScale() const { return on(EXPERIENCE_SETTING_6); }
    bool isHideMonster() const { return on(EXPERIENCE_SETTING_2); }
    bool isHideExterior() const { return on(EXPERIENCE_SETTING_5); }
    bool isShowHurtNumber() const { return on(EXPERIENCE_SETTING_3); }
    bool isAutoUseAngerSkill() const { return on(SKILL_5_ENABLE); }
    bool isAutoAddFriend() const { return on(EXPERIENCE_SETTING_10); }
    bool isAutoJoinTeam() const { return on(EXPERIENCE_SETTING_9); }
    bool isOfflineAutoFight() const { return on(OFFLINE_AUTO_FIGHT); }
    bool isPlayMusic() const { return on(EXPERIENCE_SETTING_7); }
    // Key 26 when it is 1 or 2, otherwise 0 (also before the first answer).
    int isRestoreDan() const {
        const int choice = getInfoByIndex(SELECT_RESTORE_DAN).value_or(0);
        return choice == 1 || choice == 2 ? choice : 0;
    }
    const std::array<int, 2>& getXianluID() const { return kXianluIds; }

    // Back to the start of the process: no table, the first answer awaited
    // (fini keeps the table: it outlives a stay in the scene).
    void reset() {
        state_ = State{};
        handOver();
    }

private:
    friend ModelSingleton;
    SettingModel() = default;
    bool on(int key) const { return getInfoByIndex(key) == 1; }
    // The audio reads the music volume through the settings window's model.
    void handOver() const;
    struct State {
        bool firstAnswer = true;
        std::optional<Table> table;
        // The role the table belongs to, and the role of the last request (the
        // answer's): none without a hero.
        std::optional<std::int32_t> tableRole;
        std::optional<std::int32_t> askingRole;
    };
    State state_;
};
