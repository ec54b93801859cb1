// The task-and-team side panel that the main HUD and the dungeon side panel
// carry at their left edge: the strip of two tabs ("taskTab", "teamTab" with
// the titles "tag_task_1", "tag_task_2") and the team page behind the second
// one. Without a team the page is a list of three buttons (create a team,
// nearby teams, invitations); with one, a row per member (head, name, level,
// health bar, leader, follow and selection marks) and an invitation slot for
// each free place of the three.
//
// A window that carries the panel derives from this class besides its
// window base, gives it its widgets (the tab buttons and the container of
// the team list) through initTabStrip and writes its own page switch
// (changeTabPage), calling hideTeamList first and showTeamPage for the team
// page. The refreshes the team model calls are here; the windows add their
// own where they differ.
//
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Widget.h"
#include "outside/GroupButton.h"
#include "outside/TeamModel.h"

namespace engine {
class ListView;
}

class TeamTabPage {
public:
    static constexpr const char* kSelectTabImage = "ui/mainpanel/select_tab.png";
    static constexpr const char* kTeamButtonImage = "ui/mainpanel/task_bottom.png";
    static constexpr const char* kMemberLayout = "csd/team/MemberNode.csb";
    static constexpr int kTeamRows = 3;

    virtual ~TeamTabPage();

    // The tab strip: 1 the task page, 2 the team page. Returns true when the
    // switch is refused (the team feature is closed).
    bool chageTab(int index);
    // The window's page switch.
    virtual void changeTabPage(int index) = 0;
    // The no-team list (three buttons); with needVisible the team tab is
    // selected and the list shown.
    void createTeamPanel(bool needVisible = false);
    // The member list from the team model: a row per member, an invitation
    // slot for each free place of the three. No members: the list in place stays.
    void createMemberList();
    // Selects the team tab and builds the member list.
    void updateTeamList();
    // One member's bar: curBlood of that member's recorded maximum (maxBlood is not read).
    void updateTeamMemberBlood(std::int64_t curBlood, std::int64_t maxBlood, std::int64_t roleId);
    // Applies the team model's member change to the member's entity.
    void updateMemberData();
    // The team red dots: the third list item (unless the hero is in a field team) and the team tab.
    void updateNotifyPoint(bool state);
    // Back to the no-team list after the hero left the team; the team model forgets it.
    void execExitTeam();

    // The page remembered as last shown: 1 task, 2 team.
    int lastTabSelect = 1;
    std::vector<engine::WidgetPtr> tab_;
    std::unique_ptr<GroupButton> group;
    std::shared_ptr<engine::ListView> teamList;
    std::optional<std::vector<TeamModel::TeamMember>> memberDataList;
    std::vector<engine::WidgetPtr> memberPanelTable;
    engine::WidgetPtr lastSelectMemberImage;

    // Helpers the panel's windows share with their other parts:
    // value of maxValue in percent, 0 to 100; 0 for a maximum of 0 or less.
    static float barPercent(std::int64_t value, std::int64_t maxValue);
    // Sets the text of a text widget (nothing for another widget).
    static void setText(const engine::WidgetPtr& widget, const std::string& text);
    // The widget of that name under root, or nothing.
    static engine::WidgetPtr child(const engine::WidgetPtr& root, std::string_view name);

protected:
    // Binds the tab buttons and the team list's container, selects the task
    // tab, makes the tab group and builds the no-team list.
    void initTabStrip(std::vector<engine::WidgetPtr> tabs, engine::WidgetPtr container);
    // The tab title of the window (1 or 2), or nothing.
    virtual engine::WidgetPtr tabTitle(int index) const = 0;
    // The common part of the page switch: the team list hides first; for the
    // team page it shows and the team tab gets its tap action.
    void hideTeamList();
    void showTeamPage();
    // The member face of a role id, or nothing.
    engine::WidgetPtr memberFace(std::int64_t roleId, const TeamModel::TeamMember** record = nullptr) const;

private:
    void onTeamTabTap();
    void tabTitles(int index);

    engine::WidgetPtr container_;
};
