// The three-realms ranking window "sanjieRankWin": the ranking of teams (place,
// pass time and members, the best player of each marked), the player's best
// time and best place. It asks for the ranking each time it opens; each
// ranking replaces the rows.
// Game thread only.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"

namespace engine {
class ListView;
class Text;
class Widget;
}  // namespace engine

class SanjieRankWin : public GUIWindow {
public:
    static constexpr const char* kLayout = "sanjie/sanjieRankWin";

    SanjieRankWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
    static std::shared_ptr<SanjieRankWin> find();

    // "未上榜" for no place or one beyond the board, else "第N名".
    static std::string placeText(std::optional<int> place);

    void updateRank(const std::vector<SanjieRankInfo>& list);
    // The rows in the list.
    const std::vector<engine::WidgetPtr>& rows() const;

private:
    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::Text> bestTime_;
    std::shared_ptr<engine::Text> myRank_;
    engine::WidgetPtr models_[3];
};
