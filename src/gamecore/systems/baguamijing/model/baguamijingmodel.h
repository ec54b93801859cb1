// The bagua realm model: a dungeon of four tasks (collect herbs, kill three
// kinds of spirit beasts), each paying a reward once its count is reached and
// claimed, and a boss on a respawn timer. While the hero is in the realm it
// takes over the HUD's quest area ("通缉"): the four task rows with their
// progress, claim and walk-to buttons, and the boss row with its awards and
// countdown; it gives the area back when the hero leaves.
//
// Every reply is read whole before anything changes; a message too short for
// its fields gets the dispatcher's error banner.
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"

class BagSlot;
namespace native {
class NetPacket;
}

struct BaguaTaskRow {
    int taskType = 0;  // 1 collect, 2 kill
    int TargetId = 0;
    int TargetCount = 0;
    std::string desc;
    std::string reward_desc;
};

struct BaguaArea {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class baguamijingmodel : public ModelSingleton<baguamijingmodel> {
public:
    static constexpr const char* kConfFile = "res/data/config/activity/baguamijing/BaGuaMiJingConf.json";
    static constexpr int kActivityId = 15;
    static constexpr int kTasks = 4;
    static constexpr const char* kTitle = "通缉";
    static constexpr float kTile = 32.0f;
    static constexpr float kBossCountdownDelay = 0.2f;

    struct TaskProgress {
        int index = 0;
        int target = 0;
        int isgetreWard = 0;
    };

    // Registers the handlers of system 26, sub ids 122, 123, 125.
    void initbaguamijingProtocol();

    // ---- table ----
    void reloadConfig();
    std::optional<int> getFubenId();
    std::optional<int> getSceneId();
    const std::vector<BaguaTaskRow>& getTasks();
    // The centre of task index's monster area, in tiles (fractions kept).
    std::optional<std::pair<double, double>> getBossPositionByIndex(int index);
    // The boss's first born point, in tiles.
    std::optional<std::pair<double, double>> getBossBornPoint();
    const std::vector<AwardRecord>& getBossAwards();

    // ---- replies ----
    void receivebaguamijingData(native::NetPacket& p);
    void receivebaguamijingTime(native::NetPacket& p);
    void receivebaguamijingBossTime(native::NetPacket& p);

    // ---- HUD ----
    void showMainPanel();
    // Redraws the four task rows from `data`.
    void updateData();
    void startUpdateTime(std::optional<int> seconds);
    void destroy();
    void hidebaguaLayer();
    void setData(std::vector<TaskProgress> list) { data = std::move(list); }
    void getReward(int index);
    // The task button of row i.
    void clickTask(int i);
    // The boss button.
    void clickBoss();
    // The boss countdown text: minutes and seconds, "00:00" below 0.
    static std::string bossTimeText(double seconds);

    // Reset: the flag and the progress are forgotten, the countdown stops.
    void fini();

    bool isEntered() const { return enterActivity; }
    void setEntered(bool flag) { enterActivity = flag; }

    bool enterActivity = false;
    std::optional<std::vector<TaskProgress>> dataOrNone() const {
        return hasData_ ? std::optional<std::vector<TaskProgress>>(data) : std::nullopt;
    }
    std::vector<TaskProgress> data;
    std::optional<int> time;
    std::optional<int> fubentime;
    bool counting() const { return !downCountTimer.isIdle() || !delay_.isIdle(); }

private:
    friend ModelSingleton;
    baguamijingmodel() = default;
    void readTable();

    bool tableRead_ = false;
    std::optional<int> fubenId_;
    std::optional<int> sceneId_;
    std::vector<BaguaTaskRow> tasks_;
    std::vector<BaguaArea> areas_;
    std::optional<BaguaArea> bossArea_;
    std::vector<AwardRecord> bossAwards_;
    bool hasData_ = false;
    double left_ = 0;
    Timer downCountTimer;
    Callback delay_;
    std::vector<std::shared_ptr<BagSlot>> bossSlots_;
};
