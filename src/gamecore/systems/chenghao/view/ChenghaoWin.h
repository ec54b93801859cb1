// The titles window "chenghaoWin": six tabs over the title collection (the
// owned titles, then the table's five categories), a row per title with its
// look, how it is gained, its attributes, its time left and one action
// (activate, wear, take off), and the combat power the activated titles add.
//
// The window owns the 1 s countdown of the time-limited titles: it runs while
// the window is the active one and counts the label of the row built last
// for each title; a title whose time runs out is dropped from the model
// while its row stays (reading "0秒") until the list is rebuilt.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/chenghao/model/ChenghaoModel.h"
#include "gamecore/systems/chenghao/view/ChenghaoViews.h"

namespace engine {
class ListView;
class Text;
class Widget;
}  // namespace engine

class GroupButton;
class Timer;

class ChenghaoWin : public GUIWindow, public ChenghaoWinView {
public:
    static constexpr const char* kLayout = "chenghao/chenghaoWin";
    static constexpr const char* kRowLayout = "csd/chenghao/listviewitem";
    static constexpr int kTabs = 6;
    // Shown only while the server switch "show_10kgrade" is on.
    static constexpr int kTenThousandGradeTitle = 61064;

    ChenghaoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param);
    ~ChenghaoWin() override;

    // Time left as a row shows it: whole days and "天" above a day, else
    // hours, minutes and seconds.
    static std::string leftTimeText(int seconds);

    void createGroupBtn();
    // The row of a table title with the model's entry for it (none: not owned).
    std::shared_ptr<engine::Widget> createListViewitem(const ChenghaoModel::Conf& conf,
                                                       const std::optional<ChenghaoEntry>& info);
    void updateWin(const std::optional<ChenghaoEntry>& activeInfo) override;
    // Fills the visible tab's list when it is empty.
    void switchWin();
    // A touch on tab i (1 to 6).
    void selectTab(int index);
    // One second of the countdown.
    void tick();

    void active() override;
    void unActive() override;

    // ---- inspection ----
    engine::ListView& list(int tab) const { return *lists_.at(static_cast<std::size_t>(tab - 1)); }
    engine::Widget& panel(int tab) const { return *panels_.at(static_cast<std::size_t>(tab - 1)); }
    engine::Widget& tab(int tab) const { return *tabButtons_.at(static_cast<std::size_t>(tab - 1)); }
    const std::vector<ChenghaoEntry>& softInfos() const { return softInfos_; }
    const std::map<int, int>& times() const { return times_; }
    bool counting() const;

private:
    void buildCategories();
    void fillList(int tab);
    void buildOwned();
    void showFightValue();
    void onAction(int id);

    int ditchId_ = 0;
    int platId_ = 0;
    std::array<std::vector<const ChenghaoModel::Conf*>, kTabs - 1> categories_;
    std::vector<ChenghaoEntry> softInfos_;
    std::map<int, int> times_;
    std::map<int, std::weak_ptr<engine::Text>> timeViews_;
    std::array<std::shared_ptr<engine::Widget>, kTabs> panels_;
    std::array<std::shared_ptr<engine::ListView>, kTabs> lists_;
    std::array<std::shared_ptr<engine::Widget>, kTabs> tabButtons_;
    std::array<std::shared_ptr<engine::Text>, kTabs> tabLabels_;
    std::unique_ptr<GroupButton> tabs_;
    std::shared_ptr<engine::Text> fightValue_;
    Timer* timer_ = nullptr;
};
