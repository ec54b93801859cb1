// The arena window "jingjichangWin": three opponents to challenge with
// their models, the player's rank and fight value, the challenges left with
// the recovery time, the daily reward and its hour, and a panel with the top
// ten; it challenges, refreshes the opponents (3 s cooldown), buys a
// challenge and opens the shop. Everything comes from JingjichangModel and
// goes through it.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/jingjichang/model/JingjichangModel.h"

class ShowModelNode;
class UIPanel;
namespace engine {
class Button;
class ListView;
class Text;
class Widget;
}  // namespace engine

class JingjichangWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::jingjichangWin;
    static constexpr const char* kLayoutPath = "csd/jingjichang/jingjichangWin";
    static constexpr const char* kRankItemLayout = "csd/jingjichang/rankItem";
    static constexpr const char* kFirstTimeKey = "jingjichang";
    static constexpr const char* kNoCountText = "你的挑战次数已用完";
    static constexpr const char* kTopTenText = "你不能挑战前十的对手";
    static constexpr int kSlots = 3;

    JingjichangWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);

    static std::shared_ptr<JingjichangWin> find();

    // The display list: the opponents by rank, the largest number first,
    // then the top ten from the 10th to the 1st.
    static std::vector<ArenaPlayerEntry> resort(const std::vector<ArenaPlayerEntry>& opponents,
                                                const std::vector<ArenaPlayerEntry>& topTen);
    // Whether a player of `myRank` may challenge an opponent of `rank` (the
    // top ten are closed to players ranked below 20; rank 0 is not held back).
    static bool mayChallenge(int myRank, int rank);
    static std::string rankText(int rank);

    void updateWin();
    void updateData();
    void destroy() override;

    // The refresh cooldown label.
    void showCooldown(const std::string& text);
    void hideCooldown();

    // The entry slot i (0 to 2) shows.
    const ArenaPlayerEntry* slotEntry(int i) const;
    void challengeSlot(int i);
    void fillRankPanel();
    void challengeRankRow(std::size_t row);
    void pressRefresh();
    void pressBuy();

private:
    void initView();
    void initPlayerView();
    // The player's rank and its daily reward as myRank_ holds them.
    void showRank();
    void checkInstruction();

    std::vector<ArenaPlayerEntry> display_;
    std::vector<ArenaPlayerEntry> topTen_;
    int myRank_ = 0;
    // Opened while the ladder was asked for (the activity hall opens it with
    // its ask): the answer's rank replaces the one read at the opening.
    bool rankAwaited_ = false;
    std::vector<std::shared_ptr<ShowModelNode>> models_;
    std::vector<std::shared_ptr<UIPanel>> rankItems_;
    std::shared_ptr<engine::Text> cooldown_;
    std::shared_ptr<engine::Widget> rankPanel_;
    std::shared_ptr<engine::ListView> rankList_;
    std::shared_ptr<engine::Button> buyBtn_;
};
