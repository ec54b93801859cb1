/*
 * Lets the player pick a server from two lists: the groups on the left decide what the two-column
 * list on the right shows. Group 1 holds the servers with roles, group 2 the recommended ones, and
 * the groups from 3 on are pages of ten with the highest indexes first. Touching a group sets
 * rightIndex_ and redraws the right list; a page whose data is not loaded is requested instead and
 * needs a later redraw. Touching a cell stores the server in the role model and passes it to the
 * login window.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/login/view/ServerWin.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/login/view/LoginViewShared.h"
#include "outside/RichTextHelper.h"

using loginview::required;

namespace {

constexpr float kGroupWidth = 180.0f;
constexpr float kGroupHeight = 56.0f;
constexpr float kRowHeight = 76.0f;
constexpr float kCellGap = 16.0f;
constexpr engine::Color3B kGroupTitle{0x5a, 0x3a, 0x1c};

// The entries of the ids, in order; ids without a loaded entry are skipped.
std::vector<RoleModel::ServerPtr> entriesOf(const std::vector<std::string>& ids) {
    const auto& all = RoleModel::instance().getAllServerList();
    std::vector<RoleModel::ServerPtr> out;
    for (const auto& id : ids) {
        auto it = all.find(id);
        if (it != all.end() && it->second) out.push_back(it->second);
    }
    return out;
}

int pageCount(std::int64_t total) {
    if (total <= 0) return 0;
    // Rounds up so that a partly filled page counts: with a page size of 10, 23 servers give 32 /
    // 10 = 3 pages and 20 servers give 29 / 10 = 2.
    return static_cast<int>((total + ServerWin::kPageSize - 1) / ServerWin::kPageSize);
}

}  // namespace

ServerWin::ServerWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      left_(required<engine::ListView>(*this, "ListView_1")),
      right_(required<engine::ListView>(*this, "ListView_2")) {
    required<engine::Button>(*this, "button_Close")->addClickEventListenerEx([](engine::Widget*) {
        UIManager::instance().hide_window(kWindowName);
    });
    auto& role = RoleModel::instance();
    // This count decides how many buttons buildLeftList creates, so it is limited on both sides
    // first. A negative count becomes 0 and leaves just the two fixed groups.
    serverMaxNum_ = std::max<std::int64_t>(0, role.getTotalServerNum());
    if (serverMaxNum_ > kMaxServers) {
        Log::logWarn("ServerWin: the server list counts", serverMaxNum_, "servers; only the first", kMaxServers,
                     "are paged");
        serverMaxNum_ = kMaxServers;
    }
    // Both lists are taken once here, and redraws reuse them without asking the model for the ids
    // again.
    roleServersList_ = entriesOf(role.getRoleServers());
    recommendServerList_ = entriesOf(role.getTuiJianServers());
    buildLeftList();
    // Matches the highlight that buildLeftList puts on the first button; drawRightList reads this
    // index.
    rightIndex_ = 1;
    drawRightList();
}

int ServerWin::groupCount() const {
    return 2 + pageCount(serverMaxNum_);
}

// The first and last server index of a page group, counted from the highest page down. With 23
// servers, group 3 has p = 3 and gives 21 to 23, and group 5 has p = 1 and gives 1 to 10. The
// group must lie between 3 and groupCount(), which is not checked here.
ServerWin::PageRange ServerWin::pageRange(int group) const {
    const int p = pageCount(serverMaxNum_) - (group - 3);
    PageRange range;
    range.first = 10 * p - 9;
    range.last = static_cast<int>(std::min<std::int64_t>(10 * p, serverMaxNum_));
    return range;
}

std::vector<std::string> ServerWin::groupTitles() const {
    std::vector<std::string> titles;
    for (const auto& button : leftbtnList_) titles.push_back(button->getTitleText());
    return titles;
}

// Reads the highlight back from the button textures, not from rightIndex_, and returns the group
// number counted from 1.
std::optional<int> ServerWin::highlightedGroup() const {
    for (std::size_t i = 0; i < leftbtnList_.size(); ++i) {
        if (leftbtnList_[i]->getNormalFile() == kGroupChosen) return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

std::vector<RoleModel::ServerPtr> ServerWin::shownCells() const {
    return cells_;
}

void ServerWin::buildLeftList() {
    left_->removeAllItems();
    leftbtnList_.clear();
    const int groups = groupCount();
    const int pages = pageCount(serverMaxNum_);
    // Group g ends up at position g - 1 of leftbtnList_; the highlighting in updateRightList
    // relies on this order.
    for (int g = 1; g <= groups; ++g) {
        auto button = engine::Button::create(kGroupNormal, kGroupNormal);
        button->setScale9Enabled(true);
        button->setContentSize({kGroupWidth, kGroupHeight});
        button->setTitleFontSize(24.0f);
        button->setTitleColor(kGroupTitle);
        if (g == 1) {
            button->setTitleText("已有角色");
        } else if (g == 2) {
            button->setTitleText("推荐");
        } else {
            const int p = pages - (g - 3);
            // The title names the full ten even when the page is not filled: with 23 servers the
            // first page reads "30~21服", while pageRange stops at 23.
            button->setTitleText(fmt::format("{}~{}服", 10 * p, 10 * p - 9));
        }
        button->addTouchEventListener([this, g](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::Ended) updateRightList(g);
        });
        left_->pushBackCustomItem(button);
        leftbtnList_.push_back(button);
    }
    if (!leftbtnList_.empty()) leftbtnList_.front()->loadTextureNormal(kGroupChosen);
    left_->refreshView();
}

// Redraws the page on show, for instance once its data is there. Groups 1 and 2 draw from lists
// the window already holds, so they are left alone.
void ServerWin::updateRightList() {
    if (rightIndex_ <= 2) return;
    drawRightList();
}

void ServerWin::updateRightList(int group) {
    // pageRange relies on a valid group number, so anything else is dropped before rightIndex_
    // changes.
    if (group < 1 || group > groupCount()) return;
    rightIndex_ = group;
    for (std::size_t i = 0; i < leftbtnList_.size(); ++i) {
        leftbtnList_[i]->loadTextureNormal(static_cast<int>(i) + 1 == group ? kGroupChosen : kGroupNormal);
    }
    drawRightList();
}

// Rebuilds the right list for the group in rightIndex_. The old cells go first, so the list stays
// empty while a page is still being requested.
void ServerWin::drawRightList() {
    right_->removeAllItems();
    cells_.clear();
    const int g = rightIndex_;
    int count = 0;
    PageRange range;
    if (g == 1) {
        count = static_cast<int>(roleServersList_.size());
    } else if (g == 2) {
        count = static_cast<int>(recommendServerList_.size());
    } else {
        range = pageRange(g);
        count = std::max(0, range.last - range.first + 1);
        auto& role = RoleModel::instance();
        // The page's first index and its length, such as "21_10". The check and the request have
        // to use the same key, or loaded data would not be recognised and would be requested
        // again.
        const std::string pageKey = std::to_string(range.first) + "_10";
        if (!role.haveServerData(pageKey)) {
            role.reqServerDataByKey(range.first, kPageSize, pageKey);
            return;
        }
    }
    // Two cells to a row, rounded up: 3 servers give 2 rows, the second with an empty right half.
    const int rows = (count + 1) / 2;
    const float width = right_->getContentSize().width;
    const float cellWidth = (width - kCellGap) / 2.0f;
    for (int r = 1; r <= rows; ++r) {
        auto row = engine::Layout::create();
        row->setContentSize({width, kRowHeight});
        for (int c = 1; c <= 2; ++c) {
            // Counts the cells from 1, left to right and then down: row 2, column 1 is k = 3.
            const int k = 2 * (r - 1) + c;
            RoleModel::ServerPtr entry;
            if (k <= count) {
                if (g == 1) {
                    entry = roleServersList_[static_cast<std::size_t>(k - 1)];
                } else if (g == 2) {
                    entry = recommendServerList_[static_cast<std::size_t>(k - 1)];
                } else {
                    // Walks the page from its highest index down: for the range 21 to 23, k = 1
                    // asks for 23 and k = 3 for 21.
                    entry = RoleModel::instance().getServerDataByIndex(range.last - k + 1);
                }
            }
            // Empty places and entries that are not found are stored as null too, so cells_ holds
            // two elements for each row and a position in it still tells row and column.
            cells_.push_back(entry);
            if (!entry) continue;
            auto cell = makeCell(entry, cellWidth, kRowHeight - 10.0f);
            cell->setPosition({(c - 1) * (cellWidth + kCellGap), 5.0f});
            row->addChild(cell);
        }
        right_->pushBackCustomItem(row);
    }
    right_->refreshView();
}

engine::WidgetPtr ServerWin::makeCell(const RoleModel::ServerPtr& entry, float width, float height) {
    auto button = engine::Button::create(kCellNormal, kCellPressed);
    button->setScale9Enabled(true);
    button->setContentSize({width, height});
    button->setName("server_" + entry->serverID);

    auto title = engine::Text::create(loginview::serverTitle(entry->index, entry->servername), "", 24.0f);
    title->setName("text_name");
    title->setTextColor(engine::Color4B(0x4a, 0x2c, 0x12, 255));
    title->setAnchorPoint({0.0f, 0.5f});
    // A server opening today has a second line of text below the middle, so its title moves up by
    // 10 to make room.
    title->setPosition({56.0f, height * 0.5f + (entry->state == TODAY_OPEN_SERVER_STATE ? 10.0f : 0.0f)});
    button->addChild(title);
    if (entry->state == TODAY_OPEN_SERVER_STATE) {
        auto soon = engine::Text::create(kOpeningSoon, "", 18.0f);
        soon->setName("text_soon");
        soon->setTextColor(engine::Color4B(0xc8, 0x3c, 0x1e, 255));
        soon->setAnchorPoint({0.0f, 0.5f});
        soon->setPosition({56.0f, height * 0.5f - 14.0f});
        button->addChild(soon);
    }
    auto mark = engine::ImageView::create(loginview::serverStateFrame(loginview::serverListStateMark(entry->state)),
                                          engine::TextureResType::Frame);
    mark->setName("state_mark");
    // Keeps the mark at 28 by 28 whatever the size of its picture.
    mark->ignoreContentAdaptWithSize(false);
    mark->setContentSize({28.0f, 28.0f});
    mark->setAnchorPoint({0.5f, 0.5f});
    mark->setPosition({30.0f, height * 0.5f});
    button->addChild(mark);

    // The entry is the model's own; the handler lives in the cell, which lives in the view.
    button->addTouchEventListener([this, entry](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::Ended) onServerCell(entry);
    });
    return button;
}

void ServerWin::onServerCell(const RoleModel::ServerPtr& entry) {
    if (!entry) return;
    if (entry->state == TODAY_OPEN_SERVER_STATE) {
        // This state ends without a selection: the popup names the opening date, and confirming it
        // has the server's state refreshed, with the window hidden from the callback. Capturing
        // only the id keeps the popup independent of this window.
        const std::string serverId = entry->serverID;
        Popup::create(
            "新服将于" + Utils::escapeRichText(entry->onlinedate) + "开服",
            [serverId] {
                RoleModel::instance().refreshServerStateById([] { UIManager::instance().hide_window(kWindowName); },
                                                             serverId);
            },
            1, {"确定"}, std::string("提示"));
        return;
    }
    selectSever(entry);
    UIManager::instance().hide_window(kWindowName);
}

// Stores the choice in the role model first, then updates the login window if there is one.
// LoginWin::enterStep needs both calls made on it: the flag from setIsEnter and a server id other
// than "0" from setServerText. Without them the start button would only show a tip.
void ServerWin::selectSever(const RoleModel::ServerPtr& entry) {
    if (!entry) return;
    RoleModel::instance().setSelectedServerData(entry);
    auto window = UIManager::instance().find_window(winnames::loginWin);
    if (auto* login = dynamic_cast<LoginWinView*>(window.get())) {
        login->setIsEnter(true);
        login->setServerText(entry->serverID, entry->servername, entry->state, entry->index);
    }
}
