/*
 * Holds one key-to-value table that the server's answer fills, the settings window edits and
 * applyToGame spreads over skills, sound, scene and entities. An answer runs from the registered
 * handler through repSettingInfo into setSettingInfo, which stores it, refreshes an open window
 * and applies it. The request has to come before its answer, because it records the role that the
 * stored table is then tagged with. The first-answer flag stays raised while that first table is
 * applied, and the steps that test it depend on this.
 */
#include "gamecore/systems/setting/model/SettingModel.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "common/utils/Value.h"
#include "config/Config.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/sound/SoundManager.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/setting/view/SettingWin.h"
#include "native/net/NetPacket.h"
#include "outside/SetSystemModel.h"

namespace {

constexpr int kSys = 129;
// One pair on the wire is a 32-bit key and a 32-bit value, 4 + 4 bytes. It has to match the two
// readInt calls made for each pair.
constexpr std::size_t kPairBytes = 8;
// Slot 5, the treasure skill, stays out of the auto-use order, so this is 4 while the window's own
// constant of the same name is 5.
constexpr int kSlots = 4;

// Null when no window is found under that name or it is of another type, so callers test the
// result.
std::shared_ptr<SettingWin> openWindow() {
    return std::dynamic_pointer_cast<SettingWin>(UIManager::instance().find_window(SettingWin::kWindowName));
}

}  // namespace

SettingModel::Table SettingModel::defaults() {
    Table t;
    // Slot n starts with skill index n: key 1 holds 1, key 5 holds 5.
    for (int key = SKILL_1_ID; key <= SKILL_5_ID; ++key) t[key] = key;
    for (int key = SKILL_1_ENABLE; key <= SKILL_5_ENABLE; ++key) t[key] = 1;
    t[SELECT_TARGET] = 1;
    for (int key = EXPERIENCE_SETTING_1; key <= EXPERIENCE_SETTING_10; ++key) t[key] = 1;
    // Has to follow the loop that sets all ten to 1. What stays on is 1, 3, 6, 7 and 8, that is
    // keys 12, 14, 17, 18 and 19.
    for (int key : {EXPERIENCE_SETTING_2, EXPERIENCE_SETTING_4, EXPERIENCE_SETTING_5, EXPERIENCE_SETTING_9,
                    EXPERIENCE_SETTING_10}) {
        t[key] = 0;
    }
    t[NUMBER_OF_PLAYER] = MAX_SHOW_AVATAR;
    t[NUMBER_OF_MUSIC] = MUSIC_VOLUME;
    t[NUMBER_OF_SOUND] = SOUND_VOLUME;
    t[OFFLINE_AUTO_FIGHT] = 1;
    t[SELECT_RESTORE_DAN] = 1;
    return t;
}

void SettingModel::registerProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 1, [](const ProtocolArgs& a) {
        native::NetPacket& packet = a.pack();
        // A negative count reads as none; the whole answer is read before anything changes.
        const std::size_t count = packet.readCount<std::int32_t>(kPairBytes);
        std::vector<std::pair<int, int>> pairs;
        pairs.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            // The key is read into a local first because C++ does not fix the order in which call
            // arguments are evaluated. With two readInt calls in one argument list, key and value
            // could change places.
            const std::int32_t key = packet.readInt();
            pairs.emplace_back(key, packet.readInt());
        }
        SettingModel::instance().repSettingInfo(pairs);
    });
}

void SettingModel::reqSettingInfo() {
    const auto hero = EntityManager::instance().get_player_avatar();
    // Recorded before the request is sent, since setSettingInfo copies it as the owner of the
    // table that arrives.
    state_.askingRole = hero ? std::optional<std::int32_t>(hero->getID()) : std::nullopt;
    // (A table stored before any request, which has no role, is kept.)
    if (state_.table && state_.tableRole && state_.tableRole != state_.askingRole) {
        Log::print("SettingModel: another role entered; the last role's settings are forgotten");
        // With a table owned by role 7, a request by role 7 keeps it and one by role 9 drops it. A
        // request without a hero drops it too, as an empty optional differs from a filled one. The
        // handOver below then passes on an empty volume.
        state_.table.reset();
        state_.tableRole.reset();
        handOver();
    }
    PacketDispatcher::send_protocol(kSys, 1);
}

void SettingModel::repSettingInfo(const std::vector<std::pair<int, int>>& pairs) {
    Log::print("SettingModel: the settings answer with", pairs.size(), "settings");
    Table table;
    for (const auto& [key, value] : pairs) table[key] = value;
    setSettingInfo(std::move(table));
    // The pill state's answer refreshes the HUD's pill button, which reads the settings stored above.
    ItemModel::instance().reqXianluInfo();
    // Lowered after setSettingInfo, whose applyToGame must still see the flag raised; lowered
    // sooner, that call would also start the scene music. A second answer in the same stay skips
    // the page.
    if (state_.firstAnswer) {
        state_.firstAnswer = false;
        FuliModel::instance().openGuaJiWin();
    }
}

void SettingModel::setSettingInfo(Table table) {
    // Key 1 decides for the whole table: an answer holding just key 22 is replaced by the
    // defaults, not merged with them. A table without key 1 could not be saved either, since
    // reqSaveSetting counts up from 1.
    if (table.find(SKILL_1_ID) == table.end()) table = defaults();
    state_.table = std::move(table);
    state_.tableRole = state_.askingRole;
    // Needs the new table in place, because it reads the volume back through getInfoByIndex.
    handOver();
    if (auto win = openWindow()) win->updateWin(*state_.table);
    applyToGame();
}

void SettingModel::applyToGame() {
    if (!state_.table) return;
    Table& t = *state_.table;
    // Looks up without inserting, as t[key] would add the missing key to the table and so to later
    // saves. A missing key compares unequal to 1 and therefore counts as off.
    const auto value = [&t](int key) -> std::optional<int> {
        const auto it = t.find(key);
        return it == t.end() ? std::nullopt : std::optional<int>(it->second);
    };

    // 1. Auto-use order: slots 1 to 4 that are on and hold an index, in slot order.
    const std::vector<int> before = SkillConfig::getSkillUseSequence();
    std::vector<int> order;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const int index = value(slot).value_or(0);
        // Key n holds the skill index of slot n and key n + 5 its switch: slot 3 reads keys 3 and
        // 8.
        if (value(slot + SKILL_5_ID) != 1 || index == 0) continue;
        if (const auto* skill = SkillModel::instance().getSkillBySkillIndex(index)) {
            order.push_back(skill->skillId);
        } else if (static_cast<std::size_t>(slot) <= before.size()) {
            order.push_back(before[static_cast<std::size_t>(slot - 1)]);
        }
    }
    SkillConfig::setSkillUseSequence(std::move(order));

    // 2. Audio switches; a voice room being listened to keeps the sound effects off.
    auto& sound = SoundManager::instance();
    const bool music = value(EXPERIENCE_SETTING_7) == 1;
    const bool anchor = ChatModel::exists() && ChatModel::instance().GetCurAnchorIndex().has_value();
    sound.setIsPlayMusic(music);
    sound.setIsPlaySountEffect(value(EXPERIENCE_SETTING_8) == 1 && !anchor);

    // 3. Music: off stops and frees it; on replays the place's music, except while the
    // first answer since entering is handled (the scene entry starts it then).
    if (!music) {
        sound.stopMusic(true);
    } else if (!state_.firstAnswer) {
        SceneManager::instance().playSceneMusic();
    }

    // 4, 5. Monsters and appearance extras.
    auto& entities = EntityManager::instance();
    if (value(EXPERIENCE_SETTING_2) == 1) {
        entities.hide_all_monster();
    } else {
        entities.show_all_monster();
    }
    entities.hideExterior(value(EXPERIENCE_SETTING_5) == 1);

    // 6. Players drawn, never past the display cap; without the key the cap holds.
    auto players = value(NUMBER_OF_PLAYER);
    // The capped number is written back, so the next save carries it as well. A missing key is not
    // added: showAvatarByCount gets the empty optional and the window shows the cap.
    if (players && *players > MAX_SHOW_AVATAR) {
        t[NUMBER_OF_PLAYER] = MAX_SHOW_AVATAR;
        players = MAX_SHOW_AVATAR;
    }
    entities.showAvatarByCount(players);

    // 7. The open settings window's player count.
    if (auto win = openWindow()) win->setPlayerNum(players.value_or(MAX_SHOW_AVATAR));
}

void SettingModel::reqSaveSetting(const Table* table) {
    if (!table) return;
    std::vector<std::pair<int, int>> run;
    // The first gap ends the run: a table with keys 1 to 20 and 22 sends 20 pairs and leaves key
    // 22 out.
    for (int key = 1;; ++key) {
        const auto it = table->find(key);
        if (it == table->end()) break;
        run.emplace_back(key, it->second);
    }
    // Taken from the same run that the writer copies by value, so the count and the pairs agree
    // and the writer does not lean on a local of this function.
    const auto count = static_cast<std::int32_t>(run.size());
    PacketDispatcher::send_protocol(kSys, 2, {count, Value::record(
                                                         [run](native::NetPacket& out) {
                                                             for (const auto& [key, value] : run) {
                                                                 out.writeInt(key);
                                                                 out.writeInt(value);
                                                             }
                                                         },
                                                         "write_pack")});
}

void SettingModel::fini() {
    reqSaveSetting(getSettingInfo());
    // The table stays in memory here; the next reqSettingInfo decides by role whether it survives.
    state_.firstAnswer = true;
}

std::optional<int> SettingModel::getInfoByIndex(int key) const {
    if (!state_.table) return std::nullopt;
    const auto it = state_.table->find(key);
    if (it == state_.table->end()) return std::nullopt;
    return it->second;
}

void SettingModel::setInfoByIndex(int key, int value) {
    if (!state_.table) return;
    (*state_.table)[key] = value;
    // The music volume is the one setting copied to another model, so a change must be passed on
    // at once. The others wait for applyToGame or for an accessor to read them.
    if (key == NUMBER_OF_MUSIC) handOver();
}

void SettingModel::handOver() const {
    SetSystemModel::set_date_value_by_key(SetSystemModel::MUSIC_VOLUME, getInfoByIndex(NUMBER_OF_MUSIC));
}

bool SettingModel::isShowEffect(const Entity* entity) const {
    if (entity && EntityManager::isMonster(entity)) return true;
    const bool hero = entity && EntityManager::instance().isPlayerAvatar(entity);
    return on(hero ? EXPERIENCE_SETTING_1 : EXPERIENCE_SETTING_4);
}
