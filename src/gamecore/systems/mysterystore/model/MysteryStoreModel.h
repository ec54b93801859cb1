// The two rotating discount stores of the operational calendar, one class
// with a table each (MysteryTwin): the mystery store "神秘商店" (activity 42,
// system 174) and the limited mystery store "神秘抢购" (activity 75, system
// 151), whose information adds a featured wing. The server draws six goods,
// prices and sells them; the model sends the four requests, keeps the HUD
// button on the third row and the two countdowns (the activity's day and
// the next automatic refresh), which run on the model and write into the
// store window while it is open, and hands each store information to the
// open window (it keeps no copy).
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/Timer.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/systems/festivalActivity/model/EventHudButton.h"

namespace native {
class NetPacket;
}

// Everything in which the two stores differ.
struct MysteryTwin {
    const char* owner;
    int sys;
    int infoSub, refreshSub, buySub, previewSub;
    int activityId;
    int hudKey;
    const char* caption;
    const char* window;
    const char* previewWindow;
    bool discountBadge;
    const char* freeText;
    bool wing;
    // The do-not-ask-again key of the buy popup; of the refresh warning (none: no warning).
    const char* buyTipKey;
    const char* refreshTipKey;
    // The preview's hint; none keeps the layout's own.
    const char* previewHint;

    static const MysteryTwin kMystery;
    static const MysteryTwin kLimit;
};

struct MysteryGoods {
    int moneyType = 0;
    int discount = 0;
    int leftTime = 0;
    int labelType = 1;
    std::int32_t originalPrice = 0;
    std::int32_t realPrice = 0;
    AwardRecord item;
};

struct MysteryInfo {
    std::int32_t leftRefreshTime = 0;
    std::int32_t moneyValue = 0;
    int freeRefreshCount = 0;
    int lowerstDiscount = 0;
    std::vector<MysteryGoods> list;
    // The limited store's wing.
    std::int32_t wingId = 0;
    std::int32_t wingSuipian = 0;
    std::int32_t wingSuipianNum = 0;
    std::int32_t wingModelID = 0;
};

// What a store model asks of its open window.
class MysteryStoreViews {
public:
    virtual ~MysteryStoreViews() = default;
    virtual void updateData(const MysteryInfo& info) = 0;
    virtual void showActivityTime(const std::string& text) = 0;
    virtual void showRefreshTime(const std::string& text) = 0;
};

class MysteryStoreModel {
public:
    explicit MysteryStoreModel(const MysteryTwin& twin) : twin_(twin) {}
    MysteryStoreModel(const MysteryStoreModel&) = delete;
    MysteryStoreModel& operator=(const MysteryStoreModel&) = delete;

    const MysteryTwin& twin() const { return twin_; }

    void reqWinInfo();
    void reqRefresh(int way);
    void reqBuy(int index);
    void reqReviewAward();
    // Registers the handlers of the information and preview replies.
    void initMysteryProtocol();
    // The level hook: the button while the activity runs and the feature is
    // open; the information request in every case.
    void showMysteryStoreBtn();
    // The activity's end: the button and the window go.
    void hidemysteryStoreBtn();
    void createRefreshTimer(double timeValue);
    void createActivityTimer();
    const EventHudButton& button() const { return btn_; }
    bool countdownsRun() const { return !refreshTimer_.isIdle() || !activityTimer_.isIdle(); }

    // Reads a store information record (the wing fields for the limited store).
    MysteryInfo readInfo(native::NetPacket& p) const;
    // Reads a preview list: item ids.
    static std::vector<int> readPreview(native::NetPacket& p);

    // Reset on leaving the scene: the button is forgotten, both countdowns stop.
    void fini();

protected:
    ~MysteryStoreModel() = default;

private:
    MysteryStoreViews* view() const;
    void onInfo(native::NetPacket& p);
    void onPreview(native::NetPacket& p);

    const MysteryTwin& twin_;
    EventHudButton btn_{EventHudButton::Row::Third, twin_.hudKey, twin_.caption};
    Timer refreshTimer_;
    Timer activityTimer_;
};
