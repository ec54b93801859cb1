// The melee's windows: the in-scene statistics "luandouDataWin" (top three,
// own rank, score and lives, the score award tips, a button to the full
// ranking), the full ranking "luandouRankWin" (asked for when it is created)
// and the final table "luandouResultWin" (closed by a touch). Rows are
// numbered by their place in the list; medals mark the first three.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/luandou/model/LuandouModel.h"

class BagSlot;
namespace engine {
class ListView;
class Text;
class Widget;
}  // namespace engine

class LuandouDataWin : public GUIWindow {
public:
    static constexpr const char* kLayout = "luandou/luandouDataWin";
    static constexpr const char* kSheet = "ui/rank/0.plist";
    static constexpr const char* kSheetTexture = "ui/rank/0.png";

    LuandouDataWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);
    static std::shared_ptr<LuandouDataWin> find();

    void updateMyRank(int rankValue, int score, int life);
    // Rows 1 to 3 from the top five; rows beyond a shorter list are emptied.
    void updateHurtRank();
    void destroy() override;

private:
    struct Row {
        std::shared_ptr<engine::Text> name, score, life;
        std::shared_ptr<engine::Widget> badge;
        void show(bool visible) const;
    };
    std::array<Row, 3> rows_;
    std::shared_ptr<engine::Widget> stats_, waiting_, awardPanel_;
    std::shared_ptr<engine::Text> selfRank_, selfName_, selfScore_, selfLife_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
};

class LuandouRankWin : public GUIWindow {
public:
    static constexpr const char* kLayout = "luandou/luandouRankWin";
    static constexpr const char* kRowLayout = "csd/luandou/rank_item.csb";

    LuandouRankWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);
    static std::shared_ptr<LuandouRankWin> find();
    void setData(const std::vector<PlayerDataStruct>& list);
    std::size_t rowCount() const;

private:
    std::shared_ptr<engine::ListView> list_;
};

class LuandouResultWin : public GUIWindow {
public:
    static constexpr const char* kLayout = "luandou/luandouResultWin";
    static constexpr const char* kRowLayout = "csd/luandou/resultRankNode.csb";

    LuandouResultWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param);
    static std::shared_ptr<LuandouResultWin> find();
    void updateResult(const std::vector<ResultDataStruct>& list);
    std::size_t rowCount() const;
    // The row at position p (from 1).
    engine::WidgetPtr rowAt(std::size_t p) const;

private:
    std::shared_ptr<engine::ListView> list_;
};
