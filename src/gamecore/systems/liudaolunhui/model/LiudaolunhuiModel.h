// The six-realms bosses ("六界轮回", timed activity 4): the boss selection
// window "liudaolunhuiWin", the boss states (26, 109), the enter request
// (26, 110) with a row's fbIndex, and inside the dungeon the damage ranking
// (26, 110), which takes over the HUD's statistics panel.
//
// The table "ldlhConf" lists the bosses in display order; it is read once,
// on first use. The state list holds from one (26, 109) to the next, also
// across a return to the login.
// Game thread only.
#pragma once

#include <string_view>
#include <vector>

#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"

struct ProtocolArgs;

struct LdlhBand {
    int low = 0;
    int top = 0;
    std::vector<AwardRecord> awards;
};
struct LdlhRow {
    int fbIndex = 0;
    int fbId = 0;
    int bossId = 0;                // the first boss entry's monster
    std::vector<LdlhBand> bands;  // the first reward entry's level bands
};

class LiudaolunhuiModel : public ModelSingleton<LiudaolunhuiModel> {
public:
    static constexpr const char* kWindowName = winnames::liudaolunhuiWin;
    static constexpr std::string_view kFile = "res/data/config/fuben/ldlhConf.json";
    static constexpr int kSys = 26;
    static constexpr int kActivityId = 4;
    static constexpr int kDefeated = 2;

    // Registers the handlers of system 26, sub ids 109 and 110, and the window.
    void registerProtocol();
    static void onStates(const ProtocolArgs& args);
    static void onRanking(const ProtocolArgs& args);

    // Opens "liudaolunhuiWin" and asks for the boss states; false, so the activity hall stays.
    bool showWindow();
    // Opens the window on the first row whose boss has that model id.
    void changeTab(int modelId);

    static const std::vector<LdlhRow>& getConfig();
    // The awards of the row for the hero level: the bands scanned from the last; empty without one.
    static std::vector<AwardRecord> awardsFor(const LdlhRow& row, int level);

    void reqInfo();
    void reqEnterFuben(int index);
    void setInfo(std::vector<int> states) { states_ = std::move(states); }
    const std::vector<int>& getInfo() const { return states_; }

    static void resetTable();

private:
    friend ModelSingleton;
    LiudaolunhuiModel() = default;

    std::vector<int> states_;
};
