// The sect window "guildWin": five tabs (information, members, buildings,
// treasure gathering, territory). The information tab shows the sect's data
// and notice, a member table of four columns and the officers' tools by job;
// the member tab the full table (contribution, activity, online state,
// assistance) with leave, applications and the sect list; the building tab
// the entries to the main hall and the treasure pavilion. Both member tables
// recycle their rows, sort by their headers and open the member actions on a
// second tap of the selected row. The treasure and territory tabs host
// windows of their own over this one ("treasureWin", "lingdiWin"): the sect
// window closes with them, and the lit tab shows its window again when it was
// hidden.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/guild/model/GuildViews.h"

class GroupButton;
class GUIRichText;
namespace engine {
class TableView;
class Text;
class Widget;
}  // namespace engine

class GuildWin : public GUIWindow, public GuildViews {
public:
    static constexpr const char* kWindowName = winnames::guildWin;
    static constexpr const char* kLayout = "guild/guildWin";
    static constexpr const char* kInfoRow = "csd/guild/GuildInfoModel";
    static constexpr const char* kMemberRow = "csd/guild/MemberModel";

    GuildWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
             std::any param);
    ~GuildWin() override;

    void destroy() override;
    void openTab(int index) override;
    void openJBTab() { openTab(4); }
    void updateGuildInfoData(const GuildInfo& info) override;
    void updateList() override;
    void updateMemberList() override;
    void updateGuildName(const std::string& name) override;
    void setApplyBtnState(bool state) override;
    void setBuildTagNotice(double leftTime) override;
    void setJubaoNotice(bool state) override;
    void setLingdiNotice(bool state) override;

    int currentTab() const { return tab_; }
    // The window a tab shows over this one (tabs 4 and 5); nullptr for a tab with a page.
    static const char* hostedWindow(int tab);
    // The table of a tab (1 information, 2 members).
    const std::shared_ptr<engine::TableView>& table(int tab) const { return tables_[tab == 1 ? 0 : 1].view; }
    // The texts of the member-tab online column.
    static std::string onlineText(std::int32_t offlineTime);

private:
    struct Table {
        std::shared_ptr<engine::TableView> view;
        std::optional<std::int32_t> selected;
        std::string current = "job";
        std::map<std::string, bool> flags;
    };
    void changeMode(int index);
    void showHosted(int tab);
    // Every frame: the sect window goes when the window of its tab was closed.
    void watchHosted();
    static void closeWithHosted();
    void initBuildingPanel();
    void setBtnPos(int job);
    void buildTable(int tab);
    void fillRow(int tab, engine::Widget& row, std::size_t index);
    void tapRow(int tab, std::size_t index, engine::Widget& row);
    void bindHeaders(int tab);
    void sortBy(int tab, const std::string& column);
    void exitGuild();
    void switchCamp();

    int tab_ = 0;
    // The window of the current tab was open since the tab was entered.
    bool hostedSeen_ = false;
    std::array<Table, 2> tables_;
    std::unique_ptr<GroupButton> group_;
    std::shared_ptr<GUIRichText> notice_;
    std::array<std::shared_ptr<engine::Widget>, 3> pages_;
};
