// The sealed beast's ranking window "fengyinyaoshouWin": the top ten players
// (medals on the first three), the top three sects, the player's and the
// sect's own rows, the rule text of the dungeon and the activity countdown.
// Each showing asks for fresh rankings inside the activity's dungeons.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "common/helpers/Timer.h"
#include "common/ui/GUIWindow.h"

namespace engine {
class ListView;
class Text;
}  // namespace engine

class FengyinyaoshouWin : public GUIWindow {
public:
    static constexpr const char* kLayout = "fengyinyaoshou/fengyinyaoshouWin";
    static constexpr int kRows = 10;

    FengyinyaoshouWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                      std::any param);
    static std::shared_ptr<FengyinyaoshouWin> find();

    void active() override;
    void destroy() override;
    void updatePlayerInfo();
    void updateGuildInfo();

    // Seconds from the time of day `now` (seconds since midnight) to the end
    // "hh:mm" when `now` lies in the end's hour; 0 in any other hour and once
    // the end has passed.
    static int secondsToEnd(const std::string& end, int now);
    // The rule text of the dungeon.
    static const char* ruleText(int fubenId);
    // The countdown's seconds left.
    int remaining() const { return remaining_; }
    std::string rowName(int i) const;
    std::string rowScore(int i) const;

private:
    struct Row {
        std::shared_ptr<engine::Text> name, score;
    };
    std::array<Row, kRows> rows_;
    std::array<Row, 3> guilds_;
    std::shared_ptr<engine::Text> guildRank_, guildName_, guildScore_;
    std::shared_ptr<engine::Text> selfRank_, selfName_, selfScore_;
    std::shared_ptr<engine::Text> desc_, time_;
    int remaining_ = 0;
    Timer timer_;
};
