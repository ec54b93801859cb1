// The team side windows of the three-realms screens, each a list of rows
// copied from its hidden template `model` (5 px apart), hidden by its own
// name from its `exitBtn`:
// - "sanjieApplyInfoWin": the team-dungeon applications; a refusal only
//   removes the row, an agreement removes it and accepts the applicant;
// - "sanjieInviteInfoWin": the invitations received, this dungeon's own
//   first, then the team-dungeon and the field-team ones; each answer
//   removes the row and answers through the model the invitation came from;
// - "SanjieInviteOtherWin": the players of a tab to invite, chosen by a tap.
// Removing a row takes every entry of that player out of the lists and then
// turns off the red dots that no entry keeps lit.
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "outside/TeamFbModel.h"

class GroupButton;
namespace engine {
class ListView;
}  // namespace engine

// The row pattern the three windows share.
class SanjieSideWin : public GUIWindow {
public:
    SanjieSideWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param, const char* windowName);

    const std::vector<engine::WidgetPtr>& rows() const;

protected:
    using RowData = TeamFbModel::Player;
    // A copy of the template filled with the player, added at the end of the list.
    engine::WidgetPtr addRow(const RowData& data);
    void removeRow(const engine::WidgetPtr& row);
    void clearRows();

    std::shared_ptr<engine::ListView> list_;
    engine::WidgetPtr model_;
};

class SanjieApplyInfoWin : public SanjieSideWin {
public:
    static constexpr const char* kLayout = "sanjie/sanjieApplyInfoWin";
    static constexpr const char* kTitle = "申请组队列表";

    SanjieApplyInfoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param);
    static std::shared_ptr<SanjieApplyInfoWin> find();

    void answer(std::int32_t actorId, bool agree);
    void emptyList();

private:
    void fill();
};

class SanjieInviteInfoWin : public SanjieSideWin {
public:
    static constexpr const char* kLayout = "sanjie/sanjieInviteInfoWin";
    static constexpr const char* kTitle = "邀请组队列表";

    SanjieInviteInfoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                        std::any param);
    static std::shared_ptr<SanjieInviteInfoWin> find();

    void answer(std::int32_t actorId, bool agree);
    void emptyList();

private:
    // Where an invitation came from, which decides how it is answered.
    enum class Source { Sanjie, TeamFb, Team };
    struct Entry {
        Source source = Source::Team;
        RowData row;
        std::optional<std::uint32_t> teamId;
    };
    void fill();

    std::vector<Entry> shown_;
};

class SanjieInviteOtherWin : public SanjieSideWin {
public:
    static constexpr const char* kLayout = "sanjie/SanjieInviteOtherWin";
    static constexpr const char* kSent = "已发送邀请";
    static constexpr const char* kTabMark = "ui/common_/btn_side.png";

    SanjieInviteOtherWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param);
    ~SanjieInviteOtherWin() override;
    static std::shared_ptr<SanjieInviteOtherWin> find();

    // Shows the players of that tab; the tab already shown changes nothing.
    void changeTab(int tab);
    // A tap on the row of that player: chosen or no longer chosen.
    void toggle(std::int32_t actorId);
    // Invites the chosen players of the tab shown.
    void invite();

    int tab() const { return tab_; }
    const std::set<std::int32_t>& chosen() const { return chosen_; }

private:
    int tab_ = 0;
    std::set<std::int32_t> chosen_;
    std::vector<std::int32_t> shownIds_;
    std::unique_ptr<GroupButton> tabs_;
};
