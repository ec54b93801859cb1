// The child trial model over system 20, sub ids 84 to 90: the trial list with
// its sums of challenges and resets left, the targets and start time of the
// running trial and their progress, and the result screen. It opens the
// children window on the trial tab and the in-trial window "BringUpFuBenWin".
// The sums survive the reset: the activity hall reads the resets left after
// the scene is left. Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/bringup/config/ChildFbConf.h"

namespace native {
class NetPacket;
}

class BringUpShiLianModel : public ModelSingleton<BringUpShiLianModel> {
public:
    static constexpr int kSys = 20;

    struct Entry {
        int index = 0;
        int cishu = 0;
        int star = 0;
        int resetCishu = 0;
    };
    struct Target {
        int index = 0;
        int wangcheng = 0;
        int target = 0;
        std::string des;
    };

    // Registers the handlers of 20/84, 20/88, 20/89 and 20/90.
    void initBringUpdProtocol();
    // Reset: the list, the running trial and the pending enter go; the sums stay.
    void fini();

    void requestWinData();
    void requestSaoDang(int index);
    void requestReset(int index);
    void requestEnterBringUpShiLian(int index);

    // The sums of the last list (0 before any); the maximum from the table.
    // Static: the activity hall calls them as plain functions.
    static int getShiLianCishu();
    static int getMaxShiLianCishu();
    static int getShiLianResetCishu();
    static void setShiLianResetCishu(int count) { instance().resetCishu_ = count; }
    // Opens "BringUpWin" on the trial tab; false (toast "尚未开启") while feature 46 is closed.
    static bool openBringUpShiLianWin();
    static std::vector<AwardRecord> getFubenModeReward();
    // The first row of the dungeon id; row 1 when none has it (nothing without rows).
    static const ChildFbConf::Row* getConfByFubenId(int fubenId);

    const std::vector<Entry>& getWinData() const { return s_.winData; }
    const Entry* entry(int index) const;
    int getFubenID() const { return s_.fubenID; }
    const std::vector<Target>& getFubenData() const { return s_.fubenData; }
    double getStartTime() const { return s_.startTime; }
    bool getMySend() const { return s_.mySend; }
    // The first target not done yet, or none.
    const Target* getCurrenData() const;
    // The result screen: rewards of the row (none for an index without one), 0 shown as 2.
    void showResult(int index, int result);

private:
    friend ModelSingleton;
    BringUpShiLianModel() = default;

    void onList(native::NetPacket& p);
    void onStart(native::NetPacket& p);
    void onProgress(native::NetPacket& p);
    void onResult(native::NetPacket& p);

    struct State {
        std::vector<Entry> winData;
        int fubenID = 0;
        std::vector<Target> fubenData;
        double startTime = 0;
        bool mySend = false;
    };
    State s_;
    int cishu_ = 0;
    int resetCishu_ = 0;
};
