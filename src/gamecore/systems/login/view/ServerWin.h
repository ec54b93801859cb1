// The server selection window "serverWin": groups on the left ("已有角色",
// the servers where the account has roles; "推荐", the recommended ones;
// then pages of ten server indexes, newest first), the servers of the chosen
// group on the right, two to a row. Pages the model does not hold yet are
// asked for and drawn when they arrive. Choosing a server makes it the
// selected server and shows it on the login window; a server about to open
// only shows its opening date.
//
// Group g >= 3 is page p = ceil(total / 10) - (g - 3), covering the indexes
// 10p - 9 to min(10p, total), highest first.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/login/model/LoginViews.h"
#include "gamecore/systems/login/model/RoleModel.h"

namespace engine {
class Button;
class ListView;
}  // namespace engine

class ServerWin : public GUIWindow, public ServerWinView {
public:
    static constexpr const char* kWindowName = winnames::serverWin;
    static constexpr const char* kLayout = "login/serverWin";
    static constexpr const char* kGroupNormal = "ui/common_/btn_white.png";
    static constexpr const char* kGroupChosen = "ui/common_/btn_yellow2.png";
    static constexpr const char* kCellNormal = "ui/login/severlist_normal.png";
    static constexpr const char* kCellPressed = "ui/login/severlist_select.png";
    static constexpr const char* kOpeningSoon = "即将开启";
    static constexpr int kPageSize = 10;
    // A server count above this (from the server list) is logged and paged
    // up to this many servers only: one group button per page.
    static constexpr std::int64_t kMaxServers = 9999;

    ServerWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
              std::any param);

    // ---- ServerWinView: a page arrived ----
    // Redraws the right list when a page group shows; nothing while group 1 or 2 shows.
    void updateRightList() override;
    // Makes the group the showing one and redraws the right list.
    void updateRightList(int group);

    // Makes the entry the selected server and shows it on the login window.
    void selectSever(const RoleModel::ServerPtr& entry);
    // What a touch that ends on a server cell does.
    void onServerCell(const RoleModel::ServerPtr& entry);

    // ---- what the window shows ----
    int groupCount() const;
    int rightIndex() const { return rightIndex_; }
    // The titles of the group buttons, in order.
    std::vector<std::string> groupTitles() const;
    // The group button that is highlighted (from 1), or none.
    std::optional<int> highlightedGroup() const;
    // The server entries of the right list, row by row, left cell first; an
    // empty cell is a null entry.
    std::vector<RoleModel::ServerPtr> shownCells() const;
    // The first and last index a page group covers.
    struct PageRange {
        int first = 0;
        int last = 0;
    };
    PageRange pageRange(int group) const;

private:
    void buildLeftList();
    void drawRightList();
    engine::WidgetPtr makeCell(const RoleModel::ServerPtr& entry, float width, float height);

    std::shared_ptr<engine::ListView> left_;
    std::shared_ptr<engine::ListView> right_;
    std::int64_t serverMaxNum_ = 0;
    std::vector<RoleModel::ServerPtr> roleServersList_;
    std::vector<RoleModel::ServerPtr> recommendServerList_;
    std::vector<std::shared_ptr<engine::Button>> leftbtnList_;
    std::vector<RoleModel::ServerPtr> cells_;
    int rightIndex_ = 1;
};
