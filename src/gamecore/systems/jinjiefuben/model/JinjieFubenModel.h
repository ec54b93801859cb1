// The advancement dungeon model. For now it holds the least: its registration (handlers that only note that a message
// arrived, but for the entry reply (172, 127) and the goal message (172, 202), which go to the open battle info node),
// the index of the current dungeon and its reset; the feature completes it.
// Game thread only.
// stand-in: 23
#pragma once

#include "common/ui/UIManager.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include <optional>
#include "common/ui/StandInWin.h"

struct ProtocolArgs;

class JinjieFubenModel : public ModelSingleton<JinjieFubenModel> {
public:
    // Registers the handlers of system 172, sub ids 125 to 128, 202.
    void initJinjieFubenProtocol();

    // (172, 127) entry reply: dungeon index, seconds left. The index becomes
    // the current dungeon's; the open "battleInfoNode" starts its goals.
    static void onEnterReply(const ProtocolArgs& args);
    // (172, 202) goal progress: goal index (from 1), count; for the open "battleInfoNode".
    static void onGoalProgress(const ProtocolArgs& args);

    // The index of the current advancement dungeon (0 before any entry).
    int getFbId() const { return fbId_; }
    void setFbId(int index) { fbId_ = index; }

    // Reset: clears its dungeon-scene and tip flags, the chosen dungeon and its count tables.
    void fini() {
        jinjieScene_ = false;
        fbId_ = 0;
    }

    // The hero came back from an advancement dungeon.
    bool getIsJinjieFubenScene() const { return jinjieScene_; }
    void setJinjieFubenScene(bool flag) { jinjieScene_ = flag; }
    static constexpr const char* kWindowName = "jinjieFubenWin";
    // Opens "jinjieFubenWin" at the first stage with tries left; the count
    // tables come with the feature, so the first stage is taken.
    // Asks for the data of every open advancement dungeon (on every hero
    // level); the dungeon table comes with the feature, so none is open yet.
    void requestTotalJinjieData() {}
    void openByCountLeft() { UIManager::instance().showWindow(kWindowName); }
    // The entries left over all advancement dungeons today, their allowance
    // and the purchases left; the counts come with the feature (kept as set).
    int getLeftTotalCount() const { return leftTotal_; }
    int getTotalCount() const { return total_; }
    int getLeftTotalBuyCount() const { return leftBuy_; }
    void setTotals(int left, int total, int leftBuy) {
        leftTotal_ = left;
        total_ = total;
        leftBuy_ = leftBuy;
    }

    // Opens "jinjieFubenWin" on line `fbid` (1 when none is given); true when the window opened.
    bool createByFbId(std::optional<int> fbid = std::nullopt) {
        return StandInWin::show(kWindowName, fbid.value_or(1)) != nullptr;
    }
    // The refresh token `itemId` offered for the advancement dungeons. The
    // entry counts and the confirm come with the feature; the token is kept.
    void openRefreshWin(std::optional<int> itemId) { refreshItem_ = itemId; }
    const std::optional<int>& getRefreshItem() const { return refreshItem_; }

private:
    friend ModelSingleton;
    JinjieFubenModel() = default;
    bool jinjieScene_ = false;
    int fbId_ = 0;
    int leftTotal_ = 0, total_ = 0, leftBuy_ = 0;
    std::optional<int> refreshItem_;
};
