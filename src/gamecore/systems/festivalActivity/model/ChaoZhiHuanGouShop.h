// The value exchange shop "超值换购": a short list of goods at an offer
// price, each with a limited number of purchases. The same shop serves the
// festival container and the server-merge container; an instance differs
// only by its table (message system, the windows redrawn when the goods
// arrive, the countdown, whether a buy asks first). The view record is
// replaced whole by every goods reply and kept through leaving the scene.
// Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/utils/AwardRecord.h"

namespace engine {
class Text;
}

struct ChaoZhiHuanGouGoods {
    int seq = 0;
    std::vector<AwardRecord> item_data;
    int remain_times = 0;
    std::int32_t old_price = 0;
    std::int32_t new_price = 0;
};

struct ChaoZhiHuanGouInstance {
    // The model's name, also the registry name of its page class.
    std::string modelName;
    std::string pageClass;
    int sys = 0;
    // The windows redrawn when the goods arrive, in order; `flowerAfterWonderful`
    // adds "FlowerActivityWin" when "wonderfulActivity" is not open.
    std::vector<std::string> windows;
    bool flowerAfterWonderful = false;
    std::function<void(const std::shared_ptr<engine::Text>& label, int curIndex)> countdown;
    // The buy asks first unless the tip key's box was ticked.
    bool confirmBuy = false;
};

class ChaoZhiHuanGouShop {
public:
    static constexpr const char* kTipKey = "ChaoZhiHuanGouLayer";

    const ChaoZhiHuanGouInstance& shop() const { return instance_; }
    void init_protocol_cc();
    void ReqChaoZhiHuanGouViewData() const;
    void ReqChaoZhiHuanGouBuy(int seq) const;
    int GetChaoZhiHuanGouOpenDay() const { return state_.openDay; }
    const std::vector<ChaoZhiHuanGouGoods>& GetChaoZhiHuanGouItemList() const { return state_.goods; }
    // Back to the program's start (leaving the scene keeps the goods).
    void reset() { state_ = {}; }
    int GetChaoZhiHuanGouItemRemainTimes(int index) const;

    // Stores a reply (sold-out goods moved behind the others) and redraws the listed windows.
    void onGoods(int openDay, std::vector<ChaoZhiHuanGouGoods> goods);
    // The display order of goods in message order.
    static std::vector<ChaoZhiHuanGouGoods> displayOrder(std::vector<ChaoZhiHuanGouGoods> goods);

protected:
    explicit ChaoZhiHuanGouShop(ChaoZhiHuanGouInstance instance) : instance_(std::move(instance)) {}
    ~ChaoZhiHuanGouShop() = default;

private:
    ChaoZhiHuanGouInstance instance_;
    struct State {
        int openDay = 0;
        // In display order.
        std::vector<ChaoZhiHuanGouGoods> goods;
    };
    State state_;
};
