// Spirit casting: each equipment slot climbs a ladder of casting levels kept
// by the server (level and success-rate bonus per slot). The model holds the
// server's per-slot entries, sends the view (7, 43) and cast (7, 44)
// requests, applies their replies and answers the casting questions from
// the table res/data/config/equip/EquipCastSpiritConf.json. It is not reset
// on leaving the scene: the entries stay until the next view reply.
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/AttributeType.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/equip/config/EquipConfig.h"

namespace native {
class NetPacket;
}

#include <optional>
#include <string>
#include <vector>

#include "config/AttributeType.h"

class EquipZhuLingModel : public ModelSingleton<EquipZhuLingModel> {
public:
    static constexpr const char* kFile = "res/data/config/equip/EquipCastSpiritConf.json";

    struct Entry {
        int equip_type = 0;
        int rate = 0;
        int zhuling_level = 0;
        bool operator==(const Entry&) const = default;
    };
    // What one level gives and costs one slot.
    struct LevelConf {
        AttributeList attrs;
        int effectId = 0;
        std::string levelName;
        std::optional<EquipConfig::ItemCost> needItemId;
    };

    // Registers the view (7, 43) and result (7, 44) handlers.
    void InitProtocol();
    // Asks for the view once the hero exists.
    void Init() { RequestViewInfo(); }
    void RequestViewInfo();
    void RequestZhuLing(int slot);

    void SetEquipInfoList(std::optional<std::vector<Entry>> list) { list_ = std::move(list); }
    const std::optional<std::vector<Entry>>& GetEquipInfoList() const { return list_; }

    int GetZhuLingLevel(int slot) const;
    static const LevelConf* GetCfg(int slot, int level);
    static int GetBaseSuccRate(int level);
    // Whole percent: the floored base rate plus the slot's bonus.
    int GetSuccRate(int slot, int level) const;
    static std::optional<EquipConfig::ItemCost> GetConsumeItem(int slot, int level);
    static bool GetIsMaxZhuLingLevel(int level);
    static std::string GetLevelName(int slot, int level);
    static const AttributeList* GetAttrs(int slot, int level);
    static int GetEffectId(int equipType, int level);
    static int maxLevel();
    bool GetIsCanZhuLing(int slot) const;

    void OnRecViewInfo(native::NetPacket& pack);
    void OnRecZhuLingResult(native::NetPacket& pack);

    // Forgets the table so that the next call reads the file again.
    static void reload();


private:
    friend ModelSingleton;
    EquipZhuLingModel() = default;
    std::optional<std::vector<Entry>> list_;
};
