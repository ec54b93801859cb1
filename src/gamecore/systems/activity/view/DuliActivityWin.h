// The detail window "duliActivity" of one timed activity: its picture and
// title banner, its periods of the day, its description, the rewards of its
// first tier, a box with its rules text or its last results (sealed beast,
// city-lord war, melee: from the server after the window opened), the help
// button and the enter button, bright only while the activity runs and its
// feature (the window's own feature table) is open.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

class BagSlot;
class ShowModelNode;
struct AwardRecord;
namespace engine {
class Button;
class Widget;
}  // namespace engine

class DuliActivityWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::duliActivity;
    static constexpr const char* kLayout = "csd/activity/duliActivity";
    static constexpr const char* kNotOpen = "您尚未开启该系统";
    static constexpr WindowTextParam kTextParam{WindowTextParam::Kind::Number, false, "the timed activity id"};

    // The city-lord war's last result.
    struct LordResult {
        std::string winner;
        std::optional<std::string> lord;
        int body = 0, wing = 0, weapon = 0;
    };
    // A row of the sealed beast's or the melee's last ranking.
    struct RankRow {
        int value = 0;
        std::string name;
    };

    DuliActivityWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);
    static std::shared_ptr<DuliActivityWin> find();

    // The feature an activity needs before the player may enter (the window's own table); none for an id
    // outside 1 to 15.
    static std::optional<int> featureOf(int index);
    // The periods of the day: "19:00-19:20", several joined by ",".
    static std::string periods(int index);

    void initview(int index);
    void updateBtnState();
    void showReward(const std::vector<AwardRecord>& awards);
    void showdesview(int index);
    void showServerData(const LordResult& data);
    void showServerData(const std::vector<RankRow>& rows);
    void enter();

    int index() const { return index_; }
    const std::vector<std::shared_ptr<BagSlot>>& slots() const { return slots_; }
    // The labels of the last results in the box, in the order they were added.
    const std::vector<std::shared_ptr<engine::Widget>>& resultLabels() const { return labels_; }

private:
    void setEnterable(bool on);
    void clearBox();

    int index_ = 0;
    std::shared_ptr<engine::Button> enter_;
    std::shared_ptr<engine::Widget> box_, picture_, hero_, reward_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
    std::vector<std::shared_ptr<engine::Widget>> labels_;
    std::shared_ptr<ShowModelNode> lord_;
};
