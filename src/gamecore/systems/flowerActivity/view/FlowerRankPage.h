// What the ranking pages of the flower family share (the flower-giving,
// charm and recharge page FlowerLayer and the spending page FlowerRank): on
// the left the first place with its show model, title effect, name and
// sect, the countdown, the rank-list and like buttons; on the right the
// reward list, the own rank or the not-ranked label, the own amount and the
// action button. The medal frames of the reward rows come from a sheet that
// no container loads, so a page loads it when it is made.
// Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/systems/festivalActivity/view/EventPage.h"

class BagSlot;
class CsbFileEffect;
namespace engine {
class Button;
class ListView;
class Text;
}  // namespace engine

class FlowerRankPage : public EventPage {
public:
    static constexpr const char* kNoGuild = "尚未加入仙宗";
    static constexpr const char* kNobodyRanked = "暂没有玩家登榜";
    static constexpr const char* kMedalSheet = "ui/wonderfulActivity/0.plist";
    static constexpr const char* kMedalSheetTexture = "ui/wonderfulActivity/0.png";
    static constexpr const char* kMedal = "ui/wonderfulActivity/mingci_{}.png";
    static constexpr float kShowScale = 0.9f;

    // The own rank (0 or none: the not-ranked label) and the own amount.
    void updateMyRank(std::optional<int> rank, std::int32_t amount);
    // The looped title effect of the first place, centred in the title area.
    void updateChenghaoPanel(std::int32_t chenghaoId);

    std::shared_ptr<engine::Text> text(std::string_view name) const;
    engine::WidgetPtr part(std::string_view name) const;
    std::shared_ptr<engine::Button> likeButton() const { return like_; }
    std::shared_ptr<engine::ListView> rewardList() const { return rewards_; }
    const std::shared_ptr<CsbFileEffect>& titleEffect() const { return titleEffect_; }

    // The medal sheet, loaded when it is not.
    static void loadMedalSheet();

protected:
    // Loads the layout and the backgrounds, finds the shared widgets and
    // wires the rank-list, like and action buttons to the page's own steps.
    FlowerRankPage(std::string windowName, std::string_view layout, std::string_view ownRankBg);

    virtual void onRankList() = 0;
    virtual void onLike() = 0;
    virtual void onAction() = 0;

    // The like step of both pages: the toast when nobody is ranked, else the request.
    static void like(std::optional<int> firstModelId, const std::function<void()>& send);
    // The name in a plain label, the sect or "尚未加入仙宗".
    void showFirstNameAndGuild(const std::string& name, const std::string& guildName);
    // The first place's look in the body model area.
    void showFirstModel(std::int32_t modelId, std::int32_t shenBingId, std::int32_t wingId);
    // Empties the reward list; then addRewardRow per row.
    void clearRewards();
    void addRewardRow(const engine::WidgetPtr& row, std::vector<std::shared_ptr<BagSlot>> slots);
    void closeHost() const;

    std::string windowName_;
    std::shared_ptr<engine::Text> remainTime_;
    std::shared_ptr<engine::Button> like_;
    std::shared_ptr<engine::ListView> rewards_;

private:
    std::vector<std::shared_ptr<BagSlot>> slots_;
    std::shared_ptr<CsbFileEffect> titleEffect_;
};
