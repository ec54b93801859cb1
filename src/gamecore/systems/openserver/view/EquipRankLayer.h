// The equipment ranking page of "openServerWin": the first place with its
// show model and title effect, the player's four equipment grades and total
// score, the award tiers, and on a toggle the rank list with the player's
// own rank. The window builds it on first selection and keeps it until it
// closes; the model's replies reach it through the window.
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Widget.h"
#include "gamecore/systems/common/ui/TabPages.h"
#include "gamecore/systems/openserver/view/OpenServerViews.h"

namespace engine {
class ImageView;
class ListView;
class Text;
}  // namespace engine

class BagSlot;
class CsbFileEffect;

class EquipRankLayer : public TabPage, public EquipRankViews {
public:
    static constexpr const char* kLayout = "csd/openserver/equip_rank_layer";
    static constexpr const char* kRankItem = "csd/openserver/rank_item";
    static constexpr const char* kAwardItem = "csd/openserver/award_item4";
    static constexpr int kTitleEffect = 9;
    static constexpr const char* kNoGuild = "尚未加入仙宗";
    static constexpr const char* kNoRank = "未上榜";

    explicit EquipRankLayer(std::string_view windowName);

    engine::NodePtr getView() const override { return view_; }
    void update(bool) override {}
    void destroy() override {}

    void updateFirstShow(const std::optional<DisplayEntry>& entry) override;
    void updateRankList(const std::vector<RankEntry>& rows) override;
    void updateMyRank(std::optional<int> rank, std::int64_t value) override;
    void updataRightShowPanel(const std::vector<EquipRankTier>& tiers, const EquipScores& scores) override;
    void updateEndTime(const std::string& text) override;
    void updateRewardList(const std::vector<EquipRankTier>& tiers);
    void updateMyGrade(const EquipScores& scores);
    void toggle();

    bool isRankPanel() const { return isRankPanel_; }
    // The grade image's path of score k (1 to 4) as last set.
    const std::string& gradeImage(int k) const { return gradeImages_.at(static_cast<std::size_t>(k - 1)); }
    std::shared_ptr<engine::Text> text(std::string_view name) const;
    std::shared_ptr<engine::ListView> awardList() const { return awardList_; }
    std::shared_ptr<engine::ListView> rankList() const { return rankList_; }
    const std::shared_ptr<CsbFileEffect>& titleEffect() const { return titleEffect_; }
    engine::WidgetPtr widget(std::string_view name) const;

private:
    std::string windowName_;
    engine::WidgetPtr view_;
    engine::WidgetPtr rightShow_;
    engine::WidgetPtr rightRank_;
    engine::WidgetPtr roleHolder_;
    std::shared_ptr<engine::ListView> awardList_;
    std::shared_ptr<engine::ListView> rankList_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
    // The first place's title; the page holds it for as long as it plays.
    std::shared_ptr<CsbFileEffect> titleEffect_;
    std::vector<std::string> gradeImages_ = std::vector<std::string>(4);
    bool isRankPanel_ = false;
};
