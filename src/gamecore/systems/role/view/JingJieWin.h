// The realm window "jingjieWin": the ladder of realm ranks, the hero's
// current rank and what the next one adds, the three promotion conditions the
// server reports with a way to go and fulfil each, and the promotion request
// once all three are met. The server decides the promotion; the window only
// compares the progress with the realm table's targets.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/role/model/SkillModel.h"

namespace engine {
class Button;
class ImageView;
class ListView;
class Text;
class Widget;
}  // namespace engine

class JingJieWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::jingjieWin;
    static constexpr const char* kLayout = "role/jingjieWin";
    // Ranks listed while the hero is at rank 18 or below; above it the list grows by one per rank.
    static constexpr int kListedRanks = 27;
    static constexpr int kListGrowsAbove = 18;
    static constexpr int kListPastRank = 9;

    JingJieWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);

    // The open realm window, or none.
    static std::shared_ptr<JingJieWin> find();

    // The refresh: re-reads the hero, rebuilds the rank list and fills the rest
    // from the skill model's condition list (the argument is not read).
    void updateData(const std::vector<SkillModel::JingjieCond>& data);
    void initListView();
    std::shared_ptr<engine::Widget> createItem(int id) const;

    // The name of a condition kind 1 to 12; nothing for any other.
    static std::optional<std::string> kindName(int kind);
    // The number of ranks listed for the hero's rank r (never past the table).
    static int listedRanks(int r, int rankCount);

    // What the buttons do.
    void onPromote();
    void onGo(int row);

    int done() const { return done_; }
    int heroRank() const { return rank_; }
    const std::shared_ptr<engine::ListView>& rankList() const { return list_; }

private:
    void fill();
    void fillTop();

    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::Button> promote_;
    std::array<std::shared_ptr<engine::Text>, 3> kindTexts_;
    std::array<std::shared_ptr<engine::Text>, 3> targetTexts_;
    std::array<std::shared_ptr<engine::Button>, 3> goButtons_;
    std::array<std::shared_ptr<engine::ImageView>, 3> metMarks_;
    std::array<std::shared_ptr<engine::Text>, 3> bonusTexts_;
    std::shared_ptr<engine::Text> rankName_;
    std::shared_ptr<engine::Text> progress_;
    std::shared_ptr<engine::Text> fightValue_;
    std::array<int, 3> rowKinds_{};
    int rank_ = 0;
    int done_ = 0;
};
