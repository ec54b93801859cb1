// The all-server spending ranking page over KfCostRankModel: the arrangement
// of the flower pages (first place, own rank, like button with its red dot,
// countdown of the event hall) with reward rows titled in rich text, the
// rank-list window and the mall as the action. No row of the flower
// container names it; a container row whose page class is "FlowerRank"
// shows it. The first-place look is built when the first place's name comes,
// from the look of the last page data; before any page data it shows none.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/ui/WindowNames.h"
#include "gamecore/systems/flowerActivity/view/FlowerRankPage.h"
#include "outside/KfCostRankModel.h"

class FlowerRank : public FlowerRankPage, public KfCostRankPageHook {
public:
    static constexpr const char* kLayout = "csd/wonderfulActivity/kf_cost_rank_layer";
    static constexpr const char* kAwardItem = "csd/wonderfulActivity/award_item_2";
    static constexpr int kTitleFontSize = 19;

    explicit FlowerRank(const EventPageArgs& args);
    ~FlowerRank() override;
    static void registerPage();

    void update(int curIndex) override;
    void onHide() override;
    void destroy() override;

    void updateKfCostRankData(const KfCostRankData& data) override;
    void updateMyRank(std::optional<int> rank, std::int32_t amount) override { FlowerRankPage::updateMyRank(rank, amount); }
    void updataKfFirstNameAndGuild(const std::string& name, const std::string& guildName, int sex) override;
    void flushGoodBtnRedPoint() override;

    // The rich-text title of a reward row covering ranks `left` to `right`.
    static std::string titleMarkup(int left, int right);

protected:
    void onRankList() override;
    void onLike() override;
    void onAction() override;

private:
    void leaveModel();

    std::optional<KfCostRankData::ShowModel> showModelData_;
};
