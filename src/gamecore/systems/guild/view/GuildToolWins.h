// The sect's small windows: the member actions "guildMemberBtnPanel" (chat,
// friend request, view, and for officers removal, hand-over, appointments
// and dismissals behind a confirm), the auto-accept settings
// "guildSettingWin", the camp switch "guildSwitchCampWin", the text editor
// "noticeEditWin" (notice, declaration, name, donation, sect mail) and the
// applications "guildApplyWin".
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/guild/model/GuildViews.h"

namespace engine {
class TableView;
class Widget;
}  // namespace engine

class GuildMemberBtnPanel : public GUIWindow, public GuildViews {
public:
    static constexpr const char* kWindowName = winnames::guildMemberBtnPanel;
    static constexpr const char* kLayout = "guild/guildMemberBtnPanel";
    GuildMemberBtnPanel(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                        std::any param);
    static void openByType(int job, const MemberStruct& data, engine::Vec2 point);
    void setDataByType(int type, const MemberStruct& data, engine::Vec2 point) override;
    void resetBtnInfo(const MemberStruct& data);
    int type() const { return type_; }
    // The shown group's button i (from 1), or nothing.
    std::shared_ptr<engine::Widget> button(int i) const;

private:
    void confirm(const std::string& text, const std::string& title, std::function<void()> action);
    void bindAction(int i, const MemberStruct& data);
    int type_ = 1;
};

class GuildSettingWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::guildSettingWin;
    static constexpr const char* kLayout = "guild/guildSettingWin";
    GuildSettingWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);
    void confirm();
    bool ticked(int i) const { return ticks_[static_cast<std::size_t>(i - 1)]; }

private:
    std::array<bool, 3> ticks_{};
};

class GuildSwitchCampWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::guildSwitchCampWin;
    static constexpr const char* kLayout = "guild/guildSwitchCampWin";
    GuildSwitchCampWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param);
    // Whether a switch may be made at that server time (seconds), by the
    // camp table: weekday 0 Sunday, both ends of the time window included.
    static bool inSwitchTime(double serverTime);
    void choose(int camp);
    void confirm();

private:
    int camp_ = 0;
};

class NoticeEditWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::noticeEditWin;
    static constexpr const char* kLayout = "guild/noticeEditWin";
    NoticeEditWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
    static void openByType(int mode);
    void setDataByType(int mode);
    void showIsExpend(std::int64_t cost);
    int mode() const { return mode_; }
    int count() const { return count_; }
    void addStep();
    void minusStep();
    void confirm();

private:
    void showDonation(int count);
    int mode_ = 1;
    int count_ = 0;
};

class GuildApplyWin : public GUIWindow, public GuildViews {
public:
    static constexpr const char* kWindowName = winnames::guildApplyWin;
    static constexpr const char* kLayout = "guild/guildApplyWin";
    static constexpr const char* kRow = "csd/guild/MemberApplyModel";
    GuildApplyWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
    void updateApplyList() override;
    const std::shared_ptr<engine::TableView>& table() const { return table_; }

private:
    std::shared_ptr<engine::TableView> table_;
};
