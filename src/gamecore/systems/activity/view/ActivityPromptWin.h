// The prompt list "activityPromptWin" that the chat strip's activity icon
// opens: what the player can join now, built once from what the models hold
// when the window is built: running timed activities, boss floors that came
// back (the boss ground, the tower, the altar), followed streamers, the
// territory fruit to guard, wedding feasts and a confession. Each row joins
// its activity; the clear button empties the list.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine

class ActivityPromptWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::activityPromptWin;
    static constexpr const char* kLayout = "csd/activity/activityPromptWin";
    static constexpr const char* kRowLayout = "csd/activity/promptItem";
    static constexpr const char* kInDungeon = "请先退出当前场景再参加活动";
    static constexpr const char* kNoLevel = "您尚未达到等级参加";
    static constexpr const char* kEmpty = "目前已没有信息";
    static constexpr const char* kBegun = "活动已经开始，是否前往参加";

    ActivityPromptWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                      std::any param);
    static std::shared_ptr<ActivityPromptWin> find();

    void initView();
    // The rows in list order.
    const std::vector<std::shared_ptr<engine::Widget>>& rows() const { return rows_; }
    bool listEmptied() const { return cleared_; }
    void clearAll();
    void closeWin();

private:
    std::shared_ptr<engine::Widget> row(const std::string& title, const std::string& text);
    void addBossRows(bool altar);
    void joinTimed(int id);

    std::shared_ptr<engine::ListView> list_;
    std::vector<std::shared_ptr<engine::Widget>> rows_;
    // The clear button replaced the list data by an empty list.
    bool cleared_ = false;
};
