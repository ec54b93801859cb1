// The all-server hunt model: the player's hunt experience against the cap,
// the counts of the two hunt materials, and the exchanges of materials for
// rewards, each row within its limit of times. The data window
// "quanminDataWin" opens with the experience reply, the exchange window
// "quanminExchangeWin" with the exchange counts; "quanminDescWin" explains.
//
// The hunt's requests and replies cross: the data window's exchange button
// asks (138, 12) and the exchange counts come back as (138, 11); entering
// asks (138, 14) and the experience comes back as (138, 12).
// Game thread only.
#pragma once

#include <optional>
#include <vector>

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

class QuanminModel : public ModelSingleton<QuanminModel> {
public:
    static constexpr int kActivityId = 12;

    struct ExchangeCount {
        int exchangeNum = 0;
    };

    // Registers the handlers of system 138, sub ids 11, 12, and the three windows.
    void initQuanminProtocol();

    // The activity hall's entry of the hunt; true: the hall closes.
    bool reqEnter();
    void reqMyExp();
    void reqHasExchangeCount();
    void reqExchangeItem(int index);
    static bool endFun() { return false; }

    void setExchangeList(std::vector<ExchangeCount> list) { exchangeList = std::move(list); }
    const std::vector<ExchangeCount>& getExchangeList() const { return exchangeList; }

    // The bag changed: an open data window redraws its material counts.
    void updateItemData(std::optional<int> itemId = std::nullopt);

    void exchangeResponse(native::NetPacket& p);
    void expResponse(native::NetPacket& p);

    std::vector<ExchangeCount> exchangeList;

private:
    friend ModelSingleton;
    QuanminModel() = default;
};
