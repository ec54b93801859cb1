// The cross-server boss rankings. "kfBossFubenRankWin" (from the boss tab):
// two tabs, the kills ("击杀人数") and the ownerships ("归属次数"), each a
// list of names with a count; the ownership tab shows the player's own
// place. "kfBossFubenSceneRankWin" (inside the dungeon): the run's score
// ranking with each place's reward, the player's own place, score and
// reward, and how scores are earned. Each asks for its list when it opens
// (the hall ranking again on every tab change); every reply replaces it.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/kfbossfuben/model/kfBossFubenModel.h"

class BagSlot;
class GroupButton;
namespace engine {
class ListView;
class Text;
class Widget;
}  // namespace engine

// The list and row template both windows share.
class kfBossRankList {
public:
    static constexpr float kRowGap = 5.0f;
    // Rank 1 to 3 medal images, later ranks as numbers.
    static std::string medalImage(int rank);

    explicit kfBossRankList(GUIWindow& win);
    // Empties the list and adds a row for a place, name and count.
    void clear();
    engine::WidgetPtr addRow(int rank, const std::string& name, std::int64_t num);
    const std::vector<engine::WidgetPtr>& rows() const;

private:
    std::shared_ptr<engine::ListView> list_;
    engine::WidgetPtr model_;
};

class kfBossFubenRankWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::kfBossFubenRankWin;
    static constexpr const char* kLayout = "csd/kfbossfuben/kfBossFubenRankWin";
    static constexpr const char* kTabImage = "ui/common_/tab_top_s_3.png";

    kfBossFubenRankWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param);
    ~kfBossFubenRankWin() override;
    static std::shared_ptr<kfBossFubenRankWin> find();

    void changeMode(int index);
    void updateList(const std::vector<KfBossCountRow>& rows, int rankType);
    int heroLevel() const { return heroLevel_; }
    const std::vector<engine::WidgetPtr>& rows() const { return list_.rows(); }
    void destroy() override;

private:
    kfBossRankList list_;
    std::unique_ptr<GroupButton> group_;
    int heroLevel_ = 0;
};

class kfBossFubenSceneRankWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::kfBossFubenSceneRankWin;
    static constexpr const char* kLayout = "csd/kfbossfuben/kfBossFubenSceneRankWin";
    static constexpr float kSlotScale = 0.6f;
    static constexpr float kSlotGap = 50.0f;

    kfBossFubenSceneRankWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                            engine::NodePtr frame, std::any param);
    ~kfBossFubenSceneRankWin() override;
    static std::shared_ptr<kfBossFubenSceneRankWin> find();

    void changeMode(int index);
    void updateList(const std::vector<KfBossScoreRow>& rows);
    const std::vector<engine::WidgetPtr>& rows() const { return list_.rows(); }

private:
    void fillRewards(const std::shared_ptr<engine::Widget>& panel, int rank);

    kfBossRankList list_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
};
