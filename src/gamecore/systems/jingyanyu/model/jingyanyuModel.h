// The experience jade: its table (the first row is the one read: the jade's
// item, the default capacity and the three claim options) and the claim
// request (179,30) with its answer, which goes to the open claim window.
// Stored experience, capacity and fullness are the bag's rules
// (ItemModel::jadeStored, jadeCapacity, isFullJingYanYu).
// Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

class jingyanyuModel : public ModelSingleton<jingyanyuModel> {
public:
    static constexpr const char* kFile = "res/data/config/activity/ExpJadeItemConf.json";
    struct Option {
        int rate = 0;
        int consumeMoney = 0;
    };
    struct Row {
        int itemid = 0;
        double maxExpParamA = 0;
        double maxExpParamB = 0;
        std::vector<Option> expConf;
    };
    // Row 1 of the table (empty when the table is missing).
    static const Row& firstRow();
    // The experience of a full jade: row 1's two parameters when the row is
    // the jade's (item 46015), else 2000000.
    static std::int64_t fullExperience();

    // Registers the handler of (179,30).
    void init_jingyanyuJadeModel();
    void sendGetinData(std::int64_t series, int rate);

private:
    friend ModelSingleton;
    jingyanyuModel() = default;
};
