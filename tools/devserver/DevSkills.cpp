/*
 * Builds the skill list in three steps, each resting on the one before: the table gives the open
 * levels, the levels and the hero's own give the ids, and the ids are packed into the frame.
 */
#include "tools/devserver/DevSkills.h"

#include <nlohmann/json.hpp>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevTables.h"

namespace devserver {

std::array<int, 4> skillOpenLevels() {
    std::array<int, 4> levels{1, 1, 1, 1};
    const auto doc = readTable(kSkillOpenFile);
    if (doc.is_discarded() || !doc.is_object()) return levels;
    const auto it = doc.find("openLevels");
    if (it == doc.end() || !it->is_array() || it->size() != 4) return levels;
    for (std::size_t i = 0; i < 4; ++i) {
        // An entry that is no integer leaves only its own slot at level 1.
        if ((*it)[i].is_number_integer()) levels[i] = (*it)[i].get<int>();
    }
    return levels;
}

std::vector<int> heroSkillIds(int heroLevel) {
    std::vector<int> ids{1, 2, 3, 4};
    const auto open = skillOpenLevels();
    for (int slot = 0; slot < 4; ++slot) {
        // With open levels 1, 10, 20 and 30, a level 20 hero gets 5, 6 and 7 after the normal
        // attacks.
        if (heroLevel >= open[static_cast<std::size_t>(slot)]) ids.push_back(5 + slot);
    }
    return ids;
}

native::Frame skillListFrame(int heroLevel) {
    const std::vector<int> ids = heroSkillIds(heroLevel);
    native::NetPacket out;
    out.writeByte(static_cast<std::uint8_t>(ids.size()));
    for (const int id : ids) {
        out.writeWord(static_cast<std::uint16_t>(id));
        out.writeByte(kSkillListLevel);
        out.writeInt(0);  // cooldown left, milliseconds
        out.writeInt(0);  // exp
    }
    return native::Frame{0, 5, 1, out.data()};
}

}  // namespace devserver
