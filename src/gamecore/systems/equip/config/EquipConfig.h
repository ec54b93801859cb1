// The equipment tables, as far as the player figures read them: the
// guard-equipment table (res/data/config/equip/guardEquip.json, item id ->
// {"modelId": spirit-vessel model}). Game thread only.
#pragma once

#include <optional>
#include <string>

class EquipConfig {
public:
    EquipConfig() = delete;

    static constexpr const char* kGuardFile = "res/data/config/equip/guardEquip.json";
    // The model of an item without a row.
    static constexpr int kDefaultLingqiModel = 3001;

    // The spirit-vessel model of the guard-equipment item.
    static int getLingqiModelId(int itemId);

    // Forgets the table so that the next call reads the file again.
    static void reload();

    // The display name of an equipment slot type 1..10 ("武器" ... "鞋子"); empty for another.
    static std::string GetEquipTextByItemType(int type);

    // The renewal price in yuanbao of a guardian-gear piece; nothing until
    // the renewal table is read.
    static std::optional<int> getEquipXuFeiNeedYB(int /*itemId*/) { return std::nullopt; }
};
