// The three-realms main window "sanjieWin": stamina with its regain
// countdown, the best-time boxes on their bar, the best pass time, the top
// three teams, and the team area: the open teams (create, quick join) or the
// own team with its three member slots and the leader's controls. The
// countdown runs on the game clock from the end the last stamina message
// fixed, and stops with the window. While open it is the team screen of the
// team-dungeon model, which feeds it the open teams and the application dot.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/Timer.h"
#include "common/ui/GUIWindow.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"
#include "outside/TeamFbModel.h"

namespace engine {
class LoadingBar;
class Text;
class Widget;
}  // namespace engine

class CsbFileEffect;

class SanjieWin : public GUIWindow, public TeamFbModel::TeamScreen {
public:
    static constexpr const char* kLayout = "sanjie/sanjieWin";
    // The row of the list of open teams.
    static constexpr const char* kTeamRow = "csd/teamfb/TeamFbMemModel.csb";
    static constexpr int kTeamSize = 3;
    static constexpr const char* kTeamTitle = "三界副本";
    static constexpr const char* kLeaderOnlySet = "只有队长可以设置";
    static constexpr const char* kLeaderOnlyTick = "只有队长可以勾选";
    static constexpr const char* kOpenedBox = "ui/fuli/box_white_open.png";

    SanjieWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
              std::any param);
    ~SanjieWin() override;
    static std::shared_ptr<SanjieWin> find();

    // The bar's share in percent: the last row whose threshold the best pass
    // reaches, over the number of rows; 0 for no pass.
    static float barPercent(int bestPassTime);

    void updateSanjieData(int strength, int leftCanStore, int restoreTime, int bestPassTime,
                          const std::vector<SanjieRewardState>& list);
    void updateAward(const std::vector<SanjieRewardState>& list);
    void updateRank(const std::vector<SanjieRankInfo>& list);
    void showTeamMembers(const SanjieTeamInfo& team);
    void reinit();
    // The open teams (list mode) and one team's member count.
    void updateTeamList(const TeamFbModel::OpenTeamList& teamList) override;
    void updateTeamInfo(std::uint32_t teamId, int teamNum) override;
    // The red dot of the application button.
    void updateApplyBtn(bool state) override;
    void destroy() override;

    // Taps (the buttons' actions).
    void onSelectTap();
    void onBoxTap(int index);

    bool teamMode() const { return teamMode_; }
    bool isSelect() const { return isSelect_; }
    // The notice a member who does not lead gets for the auto-accept box.
    const std::string& leaderOnlyNotice() const { return leaderOnlyNotice_; }

private:
    void setContentState(bool team);
    // The looped title effect of rank place 1 to 3 (its reward row's title; none for title 0).
    void showRankTitle(int place);
    // The titles' size on the medals, which keeps them inside the rank column.
    static constexpr float kRankTitleScale = 0.55f;
    engine::WidgetPtr w(std::string_view name) const { return seekWidgetByName(name); }
    void setText(std::string_view name, const std::string& value) const;

    std::int64_t heroId_ = 0;
    int bestPassTime_ = 0;
    int restoreLeft_ = 0;
    std::optional<SanjieTeamInfo> teamMemberData_;
    std::optional<TeamFbModel::OpenTeamList> tempData_;
    std::string leaderOnlyNotice_ = kLeaderOnlySet;
    std::vector<SanjieRewardState> states_;
    bool isSelect_ = false;
    bool teamMode_ = false;
    Timer baoxiangTimer_;
    // The title effect on each of the three rank places.
    std::array<std::shared_ptr<CsbFileEffect>, 3> titles_;
};
