// The egg and balloon smash (setting 57): a board of eight slots, each
// hiding a reward the server picks. Opening one slot (151, 96) or all that
// are left (151, 101) costs gold; each result is shown by a hammer and then
// claimed (151, 97); a full board is reset (151, 99). The board and the
// player's finds (151, 95), the server's finds (151, 98) and each new one
// (151, 100) go to every smash view found: the shown page of the first
// open container among "GuoQingActivityWin", "wonderfulActivity" and
// "FlowerActivityWin", and the balloon window "QiqiubaopoWin" with its HUD
// button "气球爆破".
//
// Each shown result is claimed once with its slot: the model keeps the
// results not claimed yet, so two views showing one result send one claim,
// and a claim without a slot never goes out.
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/festivalActivity/model/EventHudButton.h"

namespace native {
class NetPacket;
}

struct ZaDanEgg {
    int index = 0;
    std::int32_t id = 0;
    std::int32_t count = 0;
};
struct ZaDanFind {
    std::string name;
    std::int32_t id = 0;
    std::int32_t count = 0;
};

// What a smash view offers the model.
class ZaDanView {
public:
    virtual void initZaDanView() = 0;
    virtual void updateZaDanView() = 0;
    virtual void initNoticeView() = 0;
    virtual void insertNewData(const ZaDanFind& record) = 0;
    virtual void startAction(int slot, std::int32_t itemId, std::int32_t count) = 0;

protected:
    ~ZaDanView() = default;
};

class GuoQingZaDanModel : public ModelSingleton<GuoQingZaDanModel> {
public:
    static constexpr int kSettingId = 57;
    static constexpr int kSlots = 8;
    static constexpr std::size_t kMaxFinds = 50;
    static constexpr const char* kTipKey = "GuoQingZaDanLayer";
    static constexpr const char* kOpenAllTipKey = "GuoQingZaDanOpenAll";

    struct State {
        std::optional<std::map<int, ZaDanEgg>> eggData;
        std::optional<int> eggCount;
        std::optional<std::vector<ZaDanFind>> myData;
        std::optional<std::vector<ZaDanFind>> allData;
        // The results shown or being shown, not claimed yet.
        std::multiset<int> unclaimed;
    };

    void registerProtocol();
    void fini();

    void requestZhaDanWinData();
    void requestZhaDan(int slot);
    // Claims the result of a slot once; a slot with no result waiting sends nothing.
    void requestGetReWard(int slot);
    void requestGetReWardData();
    void requestChongZhi();
    void requestOpenAll();

    // The price of one slot (row 1).
    static int getCost();
    // The slots without an entry (all eight before any board).
    int unopenedSlots() const;
    const State& data() const { return state_; }
    bool claimPending(int slot) const { return state_.unclaimed.contains(slot); }

    // The balloon window's HUD button.
    void checkIsOpen();
    void addBtn();
    void removeBtn();
    const EventHudButton& balloonButton() const { return btn_; }

    void recvceZaDanWinData(native::NetPacket& pack);
    void recvceReWard(native::NetPacket& pack);
    void recvceAllReWardData(native::NetPacket& pack);
    void recvceOneReWardData(native::NetPacket& pack);

private:
    friend ModelSingleton;
    GuoQingZaDanModel();

    // The views a reply goes to, in order.
    std::vector<ZaDanView*> views() const;

    State state_;
    EventHudButton btn_;
};
