// The two list offers of the operational calendar, one class with a table
// each (ListOfferTwin): the weekly picks "本周精选" (activity 109, system 175)
// and the selected express "精选速递" (activity 108, system 151). The server
// sends packs in classes, each with its purchases left; one pack per class is
// shown, classes 1, 2, ... up to the first gap. The model sends the two
// requests, keeps the HUD button on the third row and hands the shown list
// to the open window (it keeps no copy).
// Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "common/utils/AwardRecord.h"
#include "gamecore/systems/festivalActivity/model/EventHudButton.h"

namespace native {
class NetPacket;
}

// Everything in which the two list offers differ.
struct ListOfferTwin {
    const char* owner;
    int activityId;
    int infoSys, infoSub;
    int buySys, buySub;
    int hudKey;
    const char* caption;
    const char* window;
    // The row background and the prefix of the row title images (1, 2, ...).
    const char* rowBg;
    const char* rowTitle;

    static const ListOfferTwin kWeekly;
    static const ListOfferTwin kExpress;
};

struct GiftPack {
    // The position in the wire list, from 1: what a purchase sends.
    int index = 0;
    std::int32_t klass = 0;
    int leftTimes = 0;
    std::int32_t oldPrice = 0;
    std::int32_t newPrice = 0;
    std::vector<AwardRecord> awards;
};

class ListOfferViews {
public:
    virtual ~ListOfferViews() = default;
    virtual void updateItems(const std::vector<GiftPack>& shown) = 0;
};

class ListOfferModel {
public:
    explicit ListOfferModel(const ListOfferTwin& twin) : twin_(twin) {}
    ListOfferModel(const ListOfferModel&) = delete;
    ListOfferModel& operator=(const ListOfferModel&) = delete;

    const ListOfferTwin& twin() const { return twin_; }
    void reqChaozhitehuiInfo();
    void reqBuyChaozhitehuiPackage(int index);
    // Registers the pack-list handler.
    void init_protocol();
    // The level hook: the button while the activity runs and the feature is open.
    void checkIsOpen();
    void addBtn();
    // The activity's end: the window and the button go.
    void removeBtn();
    const EventHudButton& button() const { return btn_; }

    // Reads a pack list.
    static std::vector<GiftPack> readPacks(native::NetPacket& p);
    // One pack per class, classes 1, 2, ... to the first missing one: the
    // first with purchases left, else the last of the class.
    static std::vector<GiftPack> shownList(const std::vector<GiftPack>& packs);

    // Reset: forgets the button (the HUD goes with the scene).
    void fini();

protected:
    ~ListOfferModel() = default;

private:
    void onPacks(native::NetPacket& p);

    const ListOfferTwin& twin_;
    EventHudButton btn_{EventHudButton::Row::Third, twin_.hudKey, twin_.caption};
};
