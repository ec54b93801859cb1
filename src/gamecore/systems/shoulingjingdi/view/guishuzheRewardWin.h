// The owner reward window "guishuzhe_reward": the rewards of a boss's owner,
// filled by its opener; a touch anywhere closes it.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/utils/AwardRecord.h"

class BagSlot;
namespace engine {
class ListView;
}

class guishuzheRewardWin : public GUIWindow {
public:
    static constexpr const char* kLayout = "shoulingjingdi/guishuzhe_reward";
    static constexpr float kSlotScale = 0.8f;

    guishuzheRewardWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param);
    static std::shared_ptr<guishuzheRewardWin> find();
    static std::shared_ptr<guishuzheRewardWin> open();

    // Appends one slot per award.
    void showReward(const std::vector<AwardRecord>& list);
    std::size_t slotCount() const { return slots_.size(); }

private:
    std::shared_ptr<engine::ListView> list_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
};
