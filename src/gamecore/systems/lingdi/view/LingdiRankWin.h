// The fruit contribution rank "LingdiRankWin": one row per ranked player
// (place, name, contribution, award) and, apart from the list, the
// player's own place. It asks once, when it opens; a later answer redraws it.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/lingdi/model/LingdiViews.h"

namespace engine {
class ListView;
}
class BagSlot;

class LingdiRankWin : public GUIWindow, public LingdiViews {
public:
    static constexpr const char* kLayout = "lingdi/LingdiRankWin";
    static constexpr const char* kRow = "csd/lingdi/lingdi_rank_item";

    LingdiRankWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
    static std::shared_ptr<LingdiRankWin> find();

    void updateRankList(const std::vector<ContributeEntry>& list) override;
    void updateMyRank(int myRank, const std::string& myName, std::int32_t myContribute,
                      std::int32_t myAwardIndex) override;
    void destroy() override;
    const std::vector<engine::WidgetPtr>& rows() const;

private:
    std::shared_ptr<engine::ListView> list_;
    // The award brackets of the rows, and the player's own.
    std::vector<std::shared_ptr<BagSlot>> rowSlots_;
    std::vector<std::shared_ptr<BagSlot>> mySlots_;
};
