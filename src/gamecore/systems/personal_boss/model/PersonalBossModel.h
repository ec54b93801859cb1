// The personal boss dungeon (dungeon 53): the server starts and runs the
// fight; the client shows its side panel "personalBossWin". (20, 55) opens
// the panel with the time left, the table key and the boss index; (20, 56)
// gives the boss's health in percent to the open panel. The client sends
// nothing for this dungeon.
//
// The table "PersonalFubenConf" is keyed by item id; the client reads the
// first award of each boss row. It is read once, on first use.
// Game thread only.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"

struct ProtocolArgs;

class PersonalBossModel : public ModelSingleton<PersonalBossModel> {
public:
    static constexpr const char* kWindowName = winnames::personalBossWin;
    static constexpr std::string_view kFile = "res/data/config/fuben/PersonalFubenConf.json";
    static constexpr int kSys = 20;

    // Registers the handlers of system 20, sub ids 55 and 56, and the panel.
    void initPersonalBossProtocol();
    static void onInfo(const ProtocolArgs& args);
    static void onBossHp(const ProtocolArgs& args);

    // The first award of boss `bossIndex` (from 1) of the row `key`; none without one.
    static std::optional<AwardRecord> getAwards(int key, int bossIndex);
    // Forgets the table read.
    static void resetTable();

private:
    friend ModelSingleton;
    PersonalBossModel() = default;
};
