// The rank-list windows of the rankings, "KfActRankWin" (flower-giving and
// charm) and "KfActRankWin2" (recharge), lie outside the client. This
// stand-in is the least a player needs of them: one line per ranked player
// (place, name, sect, level and amount) and the player's own rank and
// amount, as the rank replies hand them over; it asks the server nothing.
// Game thread only.
// stand-in: outside
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class ListView;
class Text;
}  // namespace engine

class KfActRankWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::KfActRankWin;
    static constexpr const char* kLayout = "kfActRank/KfActRankWin";
    static constexpr const char* kNotRanked = "未上榜";

    struct Row {
        std::string name;
        std::string guildName;
        std::int32_t level = 0;
        std::int32_t amount = 0;
    };

    KfActRankWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param, const char* windowName = kWindowName);

    // The flower-giving (96) or charm (97) list.
    void updateFlowerRankList(int activityId, const std::vector<Row>& rows);
    // The recharge list.
    void updateRankList(const std::vector<Row>& rows);
    // The own rank (0 or none: not ranked) and amount.
    void updateMyRank(std::optional<int> rank, std::int32_t amount);

    // The lines as shown, first place first.
    std::vector<std::string> lines() const;

private:
    void fill(const std::string& title, const std::vector<Row>& rows);

    const char* windowName_;
    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::Text> title_;
    std::shared_ptr<engine::Text> myRank_;
    std::shared_ptr<engine::Text> myAmount_;
};

// The recharge ranking's window: the same window under its own name.
class KfActRankWin2 : public KfActRankWin {
public:
    KfActRankWin2(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param)
        : KfActRankWin(std::move(root), type, std::move(timeline), std::move(frame), std::move(param),
                       winnames::KfActRankWin2) {}
};
