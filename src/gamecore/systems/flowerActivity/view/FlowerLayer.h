// The ranking page of the flower-giving (96), charm (97) and recharge (100)
// activities, rows 1, 2 and 12 of the flower container and a page of the
// event hall: the reward rows by rank (medals for rows that end at ranks 1
// to 3), the own rank and amount, the first place with its look, title,
// name and sect, the like button with its red dot, the countdown of the
// hosting container, and the action button: the flower-gift window (96),
// the invitation panel with the online friends (97) or the recharge window
// (100). The friend list is taken once, when the page is made.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "gamecore/systems/flowerActivity/model/FlowerModel.h"
#include "gamecore/systems/flowerActivity/view/FlowerRankPage.h"

class FlowerLayer : public FlowerRankPage, public FlowerPageHook {
public:
    static constexpr const char* kLayout = "csd/FlowerActivity/flowerLayer";
    static constexpr const char* kFriendItem = "csd/FlowerActivity/friend_item";
    static constexpr const char* kAwardItem = "csd/wonderfulActivity/award_item_3";
    static constexpr const char* kInviteText = "嗨，现在我在竞选魅力宝贝，如果你也喜欢我，可以送我礼物来支持我噢！";

    explicit FlowerLayer(const EventPageArgs& args);
    static void registerPage();

    void update(int curIndex) override;
    void destroy() override {}
    void onHide() override {}

    int flowerActivityId() const override { return id_; }
    void updateCostRankData(const FlowerWinData& data) override;
    void flushGoodBtnRedPoint(std::optional<int> count) override;
    void updateMyRank(std::optional<int> rank, std::int32_t amount) override { FlowerRankPage::updateMyRank(rank, amount); }
    void updataKfFirstNameAndGuild(const std::string& name, const std::string& guildName, int sex) override;

    // An invitation to the friend, as its row's button sends it.
    void inviteFriend(std::int64_t roleId);
    void hideInvitePanel();

    struct FriendRow {
        std::int64_t roleId = 0;
        engine::WidgetPtr panel;
        std::shared_ptr<engine::Button> invite;
    };
    const std::vector<FriendRow>& friendRows() const { return friends_; }
    engine::WidgetPtr invitePanel() const { return invite_; }
    std::optional<int> curIndex() const { return curIndex_; }

protected:
    void onRankList() override;
    void onLike() override;
    void onAction() override;

private:
    void buildFriendList();

    int id_;
    std::optional<int> curIndex_;
    engine::WidgetPtr invite_;
    std::vector<FriendRow> friends_;
    std::optional<FlowerWinData::ShowModel> showModelData_;
};
