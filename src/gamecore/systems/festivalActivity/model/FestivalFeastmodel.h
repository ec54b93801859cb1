// The dungeon feast: which dungeons grant extra entries during the event and
// how many. The server names the configuration row (151, 116); the reply
// goes to the shown page of the first open container among the festival,
// server-merge, daily and wonderful windows, when that page is the feast.
// Game thread only.
#pragma once

#include <string>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

struct FeastDungeon {
    std::string fbName;
    std::string desc;
    int maxAddTime = 0;
    int iconId = 0;
};

// The refresh the feast page offers its model.
class FeastPageView {
public:
    virtual void updatefbFeastTwo(int index) = 0;

protected:
    ~FeastPageView() = default;
};

class FestivalFeastmodel : public ModelSingleton<FestivalFeastmodel> {
public:
    static constexpr int kSetting = 52;
    static constexpr const char* kFile = "res/data/config/festivalActivity/FubenShengYanConf.json";

    // Registers the handler of (151, 116) and the feast page.
    void initfbFeastProtocol();
    void requestfbFeastTwoData() const;
    void onFeast(int index) const;
    // The dungeon kinds of the configuration row, in display order.
    static const std::vector<FeastDungeon>& dungeons(int index);

private:
    friend ModelSingleton;
    FestivalFeastmodel() = default;
};
