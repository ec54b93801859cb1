/*
 * Holds the table from type id to class name and answers two lookups: className searches that
 * table, and isWingAction compares an action name with a short fixed list.
 */
#include "gamecore/config/EntityConfig.h"

#include <array>

const std::map<int, std::string_view>& EntityConfig::ENTITY_TYPE() {
    // Built once, on the first call. The views point at string literals, so a name handed out by
    // className stays valid for the whole run.
    static const std::map<int, std::string_view> table = {
        {-4, "PlayerChild"},    {-3, "XianNv"},       {-2, "PlayerPet"},  {-1, "PlayerAvatar"}, {0, "Avatar"},
        {1, "Monster"},         {2, "NPC"},           {4, "Pet"},         {5, "Totem"},         {7, "Defender"},
        {8, "Plant"},           {9, "Teleport"},      {10, "Building"},   {11, "Effect"},       {12, "Collectable"},
        {13, "DisplayMonster"}, {14, "PlayerMirror"}, {15, "ShowAvatar"}, {16, "Child"},        {98, "Fabao"},
        {99, "DropItem"},
    };
    return table;
}

std::optional<std::string_view> EntityConfig::className(int type) {
    const auto& table = ENTITY_TYPE();
    auto it = table.find(type);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

bool EntityConfig::isWingAction(std::string_view action) {
    static constexpr std::array<std::string_view, 4> wingActions = {"idle", "run", "mount_idle", "mount_run"};
    for (const auto name : wingActions) {
        // The whole name must match: "mount_run" passes, "run_2" does not.
        if (name == action) return true;
    }
    return false;
}
