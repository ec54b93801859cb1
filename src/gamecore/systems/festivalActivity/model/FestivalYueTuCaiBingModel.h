// The moon-rabbit collection model: the reminder five minutes before the
// day's start, the server's start notice (151, 92) with the same confirm box,
// and the trip to the collection target with auto fight on arrival.
// The reminder and the trip read the collection entry that the `conf` of
// record 56 names; the page shows entry 1.
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/festivalActivity/model/DailyStartReminder.h"

struct YueTuEntry {
    std::string startTime;
    std::string endTime;
    std::vector<AwardRecord> awards;
    int tileX = 0;
    int tileY = 0;
    int sceneId = 0;
    int monId = 0;
};

class FestivalYueTuCaiBingModel : public ModelSingleton<FestivalYueTuCaiBingModel> {
public:
    static constexpr int kSetting = 56;
    static constexpr const char* kFile = "res/data/config/festivalActivity/yuetucaibingConf.json";

    // Registers the handler of (151, 92).
    void InitProtocol();
    void Init();
    void fini() { reminder_.stop(); }
    // The trip; nothing without record 56.
    void GoToTarget();

    static const YueTuEntry* entry(int conf);
    bool reminderRunning() const { return reminder_.running(); }

private:
    friend ModelSingleton;
    FestivalYueTuCaiBingModel() = default;
    DailyStartReminder::Setup setup() const;
    // The start time of the row of record 56's configuration (row 1 without the record).
    static std::string startTimeOfRecord();
    DailyStartReminder reminder_;
};
