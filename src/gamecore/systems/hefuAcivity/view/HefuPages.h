// Three pages of the server-merge container "hefuActivity":
//
// - WuShuangBaZhuLayer (无双霸主, row 1): the sect holding the overlord seat,
//   its leader's look and title, the leader's and the members' reward
//   strips and the countdown to the weekly battle of timed activity 5
//   (Sunday at its first start time);
// - LingdiZhengBa (领地争霸, row 2): up to three award rows with their claim
//   buttons, and the container's day countdown;
// - FightRankLayer (战力排行, row 5): the fight-power ranking's top three with
//   their looks and the ranking's award tiers, both from the server-opening
//   rank model, and the way to the ranking window.
//
// Names of players and sects go into plain labels: no markup is read from
// them.
// Game thread only.
#pragma once

#include <memory>
#include <vector>

#include "common/helpers/Timer.h"
#include "gamecore/systems/festivalActivity/view/EventPage.h"
#include "gamecore/systems/hefuAcivity/model/LingdiZhengbaModel.h"
#include "gamecore/systems/hefuAcivity/model/WuShuangBaZhuModel.h"
#include "gamecore/systems/openserver/model/RankDisplay.h"
#include "gamecore/systems/openserver/view/OpenServerViews.h"

class BagSlot;
class CsbFileEffect;
class ShowModelNode;
namespace engine {
class Button;
class ListView;
class Text;
}  // namespace engine

class WuShuangBaZhuLayer : public EventPage {
public:
    static constexpr const char* kLayout = "csd/hefuActivity/wsbzWin";
    static constexpr const char* kBackground = "async_ui/hefuActivity/bg.jpg";
    static constexpr const char* kEmptySeat = "虚位以待";
    static constexpr const char* kStarted = "已开启";
    // The timed activity of the weekly battle.
    static constexpr int kBattleActivity = 5;

    explicit WuShuangBaZhuLayer(const EventPageArgs& args);
    ~WuShuangBaZhuLayer() override;
    static void registerPage();

    void update(int curIndex) override;
    void onHide() override;
    void destroy() override;
    void updateWuShuangViewData(const WuShuangRecord& record);

    // The seconds from `now` (server time) to the battle: the start hour
    // and minute of the same day, moved to the coming Sunday on Monday to
    // Saturday, and to the next Sunday on a Sunday once the start has
    // passed.
    static double battleRemaining(double now, int hour, int minute);

    bool counting() const { return !downCountTimer_.isIdle(); }
    const std::vector<std::shared_ptr<BagSlot>>& leaderSlots() const { return leaderSlots_; }
    const std::vector<std::shared_ptr<BagSlot>>& memberSlots() const { return memberSlots_; }
    // The title effect and the leader's look under the anchor (none while not drawn).
    const std::shared_ptr<CsbFileEffect>& titleEffect() const { return title_; }
    const std::shared_ptr<ShowModelNode>& look() const { return look_; }

private:
    void runBattleCountdown();
    void stopCountdown() { downCountTimer_.stop(); }

    int curIndex_ = 0;
    std::shared_ptr<engine::Text> time_, name_, sectName_;
    engine::WidgetPtr leaderStrip_, memberStrip_, anchor_, emptySeat_;
    std::vector<std::shared_ptr<BagSlot>> leaderSlots_, memberSlots_;
    std::shared_ptr<CsbFileEffect> title_;
    std::shared_ptr<ShowModelNode> look_;
    Timer downCountTimer_;
};

class LingdiZhengBa : public EventPage {
public:
    static constexpr const char* kLayout = "csd/hefuActivity/ldzbWin";
    static constexpr const char* kImageEntry = "lingdizhengba";
    static constexpr int kRows = 3;
    static constexpr std::size_t kAwardsPerRow = 4;

    explicit LingdiZhengBa(const EventPageArgs& args);
    static void registerPage();

    void update(int curIndex) override;
    void updateInfo(const std::vector<LingdiRewardRow>& rows);

    // The caption of a claim state: "不可领取", "可领取", "已领取".
    static const char* caption(int getFlag);

    struct Row {
        engine::WidgetPtr panel, items;
        std::shared_ptr<engine::Button> button;
        std::vector<std::shared_ptr<BagSlot>> slots;
    };
    const Row& row(int n) const { return rows_.at(static_cast<std::size_t>(n - 1)); }

private:
    int curIndex_ = 0;
    std::vector<Row> rows_;
};

class FightRankLayer : public EventPage, public FightRankPageHook {
public:
    static constexpr const char* kLayout = "csd/yunying/rank_layer";
    static constexpr const char* kItemLayout = "csd/openserver/award_item";
    static constexpr const char* kGo = "前往";
    // Rank type 1, the fight-power ranking.
    static constexpr int kRankType = 1;

    explicit FightRankLayer(const EventPageArgs& args);
    static void registerPage();

    void update(int curIndex) override;
    void updateFightRankDisplay(const std::vector<DisplayEntry>& list) override;
    void updataFightRankAward(const OpenServerAwardReply& reply) override;

    struct Item {
        engine::WidgetPtr panel;
        std::shared_ptr<engine::Text> title;
        std::shared_ptr<engine::Button> button;
        std::vector<std::shared_ptr<BagSlot>> slots;
    };
    const std::vector<Item>& items() const { return items_; }
    const rankdisplay::TopThreePlaces& places() const { return places_; }

private:
    int curIndex_ = 0;
    std::optional<int> openServerDay_;
    int settingId_ = 0;
    bool isFirst_ = true;
    std::shared_ptr<engine::ListView> list_;
    std::vector<Item> items_;
    rankdisplay::TopThreePlaces places_;
};
