/*
 * Runs the sect's main window with its five tabs: 1 to 3 are pages of its own layout, while 4 and
 * 5 bring up separate windows that it hosts. changeMode moves between tabs, and a timer lets
 * watchHosted notice when a hosted window has gone. The constructor requests the data and binds
 * the widgets; the update methods paint what the model holds. Both member tables read the same
 * list in GuildModel, but each keeps its own selection, sort column and directions in tables_.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/guild/view/GuildWin.h"

#include <utility>
#include <vector>

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/guild/control/GuildCC.h"
#include "gamecore/systems/guild/model/GuildConfig.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/guild/view/GuildToolWins.h"
#include "gamecore/systems/guild/view/GuildViewKit.h"
#include "gamecore/systems/lingdi/model/LingdiModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/rule/model/rulemodel.h"
#include "outside/GUIRichText.h"
#include "outside/GroupButton.h"
#include "outside/RichTextHelper.h"
#include "outside/XianZongModel.h"

namespace {

using guildkit::child;
constexpr const char* kOwner = "GuildWin:";

GuildModel& model() {
    return GuildModel::instance();
}

// Gives 0 while there is no avatar; fillRow compares member ids with it to find the hero's own
// row.
std::int32_t heroId() {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero ? hero->getID() : 0;
}

// The sortable columns of each table, with their header widget names.
struct Column {
    // The name under which a table's flags and current remember this column.
    const char* key;
    const char* header;
    // Takes the list by reference, a callback that refreshes the table, and the direction flag.
    void (*sort)(GuildModel::Members&, const std::function<void()>&, bool);
};
// Any tab other than 1 gets the member columns. The header name also leads to the arrow's:
// "h1_job" has its arrow in "h1_jobArrow".
const std::vector<Column>& columnsOf(int tab) {
    static const std::vector<Column> info = {{"xiuwei", "h1_xiuwei", &GuildModel::sortByXiuwei},
                                             {"name", "h1_name", &GuildModel::sortByName},
                                             {"level", "h1_level", &GuildModel::sortByLevel},
                                             {"job", "h1_job", &GuildModel::sortByJob}};
    static const std::vector<Column> members = {{"xiuwei", "h2_xiuwei", &GuildModel::sortByXiuwei},
                                                {"name", "h2_name", &GuildModel::sortByName},
                                                {"level", "h2_level", &GuildModel::sortByLevel},
                                                {"job", "h2_job", &GuildModel::sortByJob},
                                                {"contrib", "h2_contrib", &GuildModel::sortByAttribSortFlag},
                                                {"active", "h2_active", &GuildModel::sortByHuoyueSortFlag},
                                                {"online", "h2_online", &GuildModel::sortByOfflineSortFlag}};
    return tab == 1 ? info : members;
}

}  // namespace

GuildWin::GuildWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    GuildCC::instance().reqMyGuildInfo();
    GuildCC::instance().reqGuildMemberList();
    // Tab n keeps its page at index n - 1 here and in the methods below, so "Panel_1" lands in
    // pages_[0].
    for (int i = 0; i < 3; ++i) pages_[static_cast<std::size_t>(i)] = requiredWidget<engine::Widget>(fmt::format("Panel_{}", i + 1));
    requiredWidget<engine::Widget>("detailBtn")->addClickEventListenerEx([this](engine::Widget*) {
        // Read at the click and not at binding, so the help follows the tab that is open then.
        if (tab_ == 5) {
            rulemodel::instance().showActivityRuleWin(GuildModel::kLingdiActivityId);
        } else {
            rulemodel::instance().showRuleWin(SystemIDS::siGuildSys);
        }
    });
    std::vector<std::shared_ptr<engine::Widget>> tabs;
    for (int i = 1; i <= 5; ++i) {
        auto tag = requiredWidget<engine::Widget>(fmt::format("tag_{}", i));
        tag->setTouchEnabled(true);
        tabs.push_back(tag);
    }
    group_ = std::make_unique<GroupButton>(
        tabs,
        [this](int index) {
            // A true from checkLingdiOpen keeps the current tab, as it does in openTab; changeMode
            // is then not called.
            if (index == 5 && model().checkLingdiOpen()) return true;
            changeMode(index);
            return false;
        },
        "ui/common_/tab_top2.png");
    auto close = requiredWidget<engine::Widget>("closeBtn");
    // The treasure and territory windows go with it.
    auto hide = [](engine::Widget*) { closeWithHosted(); };
    close->addClickEventListenerEx(hide);
    engineUIHelper::addAreaToWidget(close->getParent(), close.get(), hide, 1);

    // The member tab's tools, then the information tab's.
    auto* members = pages_[1].get();
    child(members, "exitGuildBtn")->addClickEventListenerEx([this](engine::Widget*) { exitGuild(); });
    child(members, "applyListBtn")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().showWindow(winnames::guildApplyWin); });
    child(members, "guildListBtn")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().showWindow(winnames::guildListWin); });
    auto* info = pages_[0].get();
    // Makes one click handler per editor mode. The mode is copied into the inner lambda, which
    // lives on after this call has returned.
    auto edit = [](int mode) { return [mode](engine::Widget*) { guildkit::openNoticeEdit(mode); }; };
    child(info, "donateBtn")->addClickEventListenerEx(edit(4));
    child(info, "editNotice")->addClickEventListenerEx(edit(1));
    child(info, "editGuildNameBtn")->addClickEventListenerEx(edit(3));
    child(info, "mailBtn")->addClickEventListenerEx(edit(5));
    child(info, "managerJobBtn")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().showWindow(winnames::guildNickNameEditWin); });
    child(info, "switchCampBtn")->addClickEventListenerEx([this](engine::Widget*) { switchCamp(); });
    auto back = child<engine::Button>(info, "backBtn");
    // Read once, so that the button's caption and its action agree for as long as the window
    // lives.
    const bool home = model().isInGuildScene();
    if (back) back->setTitleText(home ? "退出场景" : "回到属地");
    child(info, "backBtn")->addClickEventListenerEx([home](engine::Widget*) {
        if (home) {
            FubenModel::requestExitFuben();
        } else {
            GuildCC::instance().reqEnterGuild();
        }
        UIManager::instance().hide_window(kWindowName);
        MenuItemWin::closeSelf();
    });
    // Only the first two tabs have a member table; both steps work on the page of the given tab.
    for (int t : {1, 2}) {
        buildTable(t);
        bindHeaders(t);
    }
    // Starts the dots from what the model already holds, without waiting for a later update.
    setApplyBtnState(!model().getApplyListData().empty());
    // Has an effect only while tab_ is not yet 1, because changeMode returns early for the current
    // tab.
    changeMode(1);
    // The hosted window is polled; on tabs 1 to 3 a tick ends at once, since hostedWindow gives
    // null there.
    createTimer().start(0.0f, [this](float) { watchHosted(); });
}

GuildWin::~GuildWin() = default;

void GuildWin::destroy() {
    // Whoever closes the sect window closes the window of its tab too.
    if (const char* hosted = hostedWindow(tab_)) UIManager::instance().hide_window(hosted);
    GUIWindow::destroy();
}

// Null means that the tab has no window of its own. Callers use that as the test, so any number
// may be passed, including a tab_ that has not been set to a tab yet.
const char* GuildWin::hostedWindow(int tab) {
    if (tab == 4) return winnames::treasureWin;
    if (tab == 5) return winnames::lingdiWin;
    return nullptr;
}

// Hides both hosted windows without asking which tab is open. Being static it cannot read tab_,
// and this lets the close button's handler do without a captured window.
void GuildWin::closeWithHosted() {
    auto& ui = UIManager::instance();
    ui.hide_window(kWindowName);
    ui.hide_window(winnames::treasureWin);
    ui.hide_window(winnames::lingdiWin);
}

void GuildWin::showHosted(int tab) {
    if (tab == 4) XianZongModel::instance().openTreasureTab();
    if (tab == 5) {
        UIManager::instance().showWindow(winnames::lingdiWin);
        requiredWidget<engine::Widget>("lingdiBg")->setVisible(true);
    }
    const char* hosted = hostedWindow(tab);
    // True at once if the window already exists. Otherwise it stays false, and watchHosted sets it
    // on the first tick that finds the window.
    hostedSeen_ = hosted != nullptr && UIManager::instance().find_window(hosted) != nullptr;
}

// Tells a window that was closed from one that has not appeared yet. If tab 4 is opened and its
// window comes up three ticks later, the first ticks find nothing and do nothing, the next sets
// hostedSeen_, and only a later tick without the window closes everything.
void GuildWin::watchHosted() {
    const char* hosted = hostedWindow(tab_);
    if (hosted == nullptr) return;
    if (UIManager::instance().find_window(hosted)) {
        hostedSeen_ = true;
        return;
    }
    // Closed over the sect window (Escape, its own close): the sect window
    // would stand blank behind it, so it goes too. A window that never
    // opened leaves the tab as it is; tapping the tab tries again.
    if (hostedSeen_) closeWithHosted();
}

// Switches tabs from code instead of by a tap, so the button group has to be told which tab to
// light.
void GuildWin::openTab(int index) {
    if (index == 5 && model().checkLingdiOpen()) return;
    changeMode(index);
    if (group_) group_->setSelectIndex(index);
}

void GuildWin::changeMode(int index) {
    // Also guards the page index below: past this line, index <= 3 means a valid entry of pages_.
    if (index < 1 || index > 5) return;
    auto& ui = UIManager::instance();
    if (index == tab_) {
        // The lit tab again: its window comes back when it is not on the screen.
        if (const char* hosted = hostedWindow(index); hosted && !ui.findVisibleView(hosted)) showHosted(index);
        return;
    }
    // The old tab is kept for the clean-up below, because tab_ already names the new one when the
    // old window is hidden.
    const int left = tab_;
    tab_ = index;
    // Must be cleared on a switch. If it stayed true from tab 4 and the window of tab 5 had not
    // opened yet, watchHosted would take that for a closed window and close the sect window.
    hostedSeen_ = false;
    // Tabs 4 and 5 have no page, and on the first call there may be no tab to leave; the range
    // check keeps left - 1 inside pages_ in both cases.
    if (left >= 1 && left <= 3) pages_[static_cast<std::size_t>(left - 1)]->setVisible(false);
    if (const char* hosted = hostedWindow(left)) ui.hide_window(hosted);
    if (left == 5) requiredWidget<engine::Widget>("lingdiBg")->setVisible(false);
    if (index <= 3) pages_[static_cast<std::size_t>(index - 1)]->setVisible(true);
    // Runs on each switch to tab 3, so the levels are requested and painted again every time.
    if (index == 3) initBuildingPanel();
    if (hostedWindow(index)) showHosted(index);
    for (int i = 1; i <= 5; ++i) {
        if (auto label = seekWidgetByName<engine::Text>(fmt::format("txt_{}", i))) {
            label->setTextColor(i == index ? engine::Color4B(123, 38, 0, 255) : engine::Color4B(247, 240, 221, 255));
            guildkit::paintTab(label, i == index);
        }
    }
}

void GuildWin::updateGuildInfoData(const GuildInfo& d) {
    auto* info = pages_[0].get();
    guildkit::setText(info, "guildName", d.guildName);
    guildkit::setText(info, "leaderName", d.leaderName);
    guildkit::setText(info, "level", fmt::format("{}级", d.level));
    guildkit::setText(info, "weiwang", std::to_string(d.weiwang));
    guildkit::setText(info, "money", std::to_string(d.money));
    guildkit::setText(info, "memberNum", fmt::format("{}/{}", d.realNum, d.maxNum));
    if (auto camp = child<engine::ImageView>(info, "campImg")) {
        // From the integer only.
        camp->loadTexture(fmt::format("ui/common_2/guildCamp{}.png", d.guildCamp), engine::TextureResType::Frame);
    }
    auto area = child(info, "noticePanel");
    if (!area) return;
    // An empty notice becomes one space, so the rich text is not built from the colour tag alone.
    // Escaping keeps braces typed into a notice from acting as markup; the colour tag is added
    // afterwards and so still works.
    const std::string text = d.notice.empty() ? std::string(" ") : Utils::escapeRichText(d.notice);
    notice_ = guildkit::richTextIn(*area, "{c=32373b}" + text, notice_);
}

void GuildWin::updateGuildName(const std::string& name) {
    guildkit::setText(pages_[0].get(), "guildName", name);
}

// Besides reloading the rows this sets the page's buttons, since they depend on the hero's job.
void GuildWin::updateList() {
    tables_[0].view->reloadData(model().getMemberListData().size());
    setBtnPos(model().getMyJobPos());
}

void GuildWin::updateMemberList() {
    tables_[1].view->reloadData(model().getMemberListData().size());
    const int job = model().getMyJobPos();
    if (auto apply = child(pages_[1].get(), "applyListBtn")) apply->setVisible(GuildModel::checkIsZhanglao(job));
}

// Changes visibility only, not positions. Each pair names a button and whether this job sees it;
// donateBtn and backBtn show for every job. Both outcomes are applied, so a change of job while
// the window is open also hides buttons again.
void GuildWin::setBtnPos(int job) {
    auto* info = pages_[0].get();
    const bool vice = GuildModel::checkIsFuZongzhu(job);
    const std::pair<const char*, bool> shown[] = {
        {"donateBtn", true},           {"managerJobBtn", vice},
        {"editNotice", vice},          {"editGuildNameBtn", GuildModel::checkIsZongzhu(job)},
        {"mailBtn", GuildModel::checkIsZhanglao(job)}, {"switchCampBtn", vice},
        {"backBtn", true},
    };
    for (const auto& [name, on] : shown) {
        if (auto w = child(info, name)) w->setVisible(on);
    }
}

// The dot on the tab and the one inside the member page take the same state, so they cannot
// disagree.
void GuildWin::setApplyBtnState(bool state) {
    guildkit::setDot(requiredWidget<engine::Widget>("tagDot_2").get(), state);
    guildkit::setDot(child(pages_[1].get(), "applyDot").get(), state);
}

// The argument is ignored: the state comes from MenuItemModel, which is why initBuildingPanel can
// pass 0.
void GuildWin::setBuildTagNotice(double) {
    const bool on = MenuItemModel::instance().checkGuildBuilding();
    guildkit::setDot(requiredWidget<engine::Widget>("tagDot_3").get(), on);
    guildkit::setDot(child(pages_[2].get(), "mainBuildDot").get(), on);
}

void GuildWin::setJubaoNotice(bool state) {
    guildkit::setDot(requiredWidget<engine::Widget>("tagDot_4").get(), state);
}

void GuildWin::setLingdiNotice(bool state) {
    guildkit::setDot(requiredWidget<engine::Widget>("tagDot_5").get(), state);
}

void GuildWin::initBuildingPanel() {
    GuildCC::instance().reqMyBuildingInfo();
    auto* page = pages_[2].get();
    child(page, "mainBuild")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().showWindow(winnames::guildBuildingWin); });
    child(page, "zhenbaoBuild")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().showWindow(winnames::guildZhenbaoWin); });
    // The weapon building is taken out of play: hidden and deaf to touches, with its tip hidden
    // below.
    if (auto weapon = child(page, "weaponBuild")) {
        weapon->setTouchEnabled(false);
        weapon->setVisible(false);
    }
    if (auto tip = child(page, "weaponTip")) tip->setVisible(false);
    // These are the levels the model holds now, which may be older than the answer to the request
    // above. Index 0 is the main building, 1 zhenbao, 2 weapon.
    const auto& levels = model().getBuildingLevels();
    guildkit::setText(page, "mainBuildLv", std::to_string(levels[0]));
    guildkit::setText(page, "zhenbaoBuildLv", std::to_string(levels[1]));
    guildkit::setText(page, "weaponBuildLv", std::to_string(levels[2]));
    setBuildTagNotice(0);
}

// An offline time of 0 stands for a member who is online; other values are formatted as a
// duration.
std::string GuildWin::onlineText(std::int32_t offlineTime) {
    return offlineTime == 0 ? std::string("在线") : Utils::formatOfflineTime(offlineTime);
}

void GuildWin::buildTable(int tab) {
    auto& t = tables_[tab == 1 ? 0 : 1];
    auto place = child(pages_[static_cast<std::size_t>(tab - 1)].get(), "memberList");
    if (!place) {
        Log::logError(kOwner, "the member list of tab", tab, "is missing");
        return;
    }
    t.view = guildkit::tableIn(*place, tab == 1 ? kInfoRow : kMemberRow,
                               [this, tab](engine::Widget& row, std::size_t index) { fillRow(tab, row, index); });
    // Gives job its starting direction, to go with the job arrow that bindHeaders leaves visible.
    t.flags["job"] = true;
}

// Rows are recycled, so each call must set everything that differs between members, including the
// off states. A badge or highlight that was only ever switched on would stay when the row is
// reused for someone else.
void GuildWin::fillRow(int tab, engine::Widget& row, std::size_t index) {
    const auto& list = model().getMemberListData();
    // The list can be shorter than it was at the last reloadData; such a row is left as it is.
    if (index >= list.size()) return;
    const MemberStruct& m = list[index];
    auto& t = tables_[tab == 1 ? 0 : 1];
    const bool mine = m.memberId == heroId();
    // The hero's own row is a deep blue that reads on the cream rows.
    constexpr ColorRGB kMine{0x1f, 0x56, 0x8c};
    const auto colour = mine ? kMine : CommonColor::TEXT_COLOR_BLACK;
    const engine::Color4B ink(colour.r, colour.g, colour.b, 255);
    auto put = [&](const char* name, const std::string& text) {
        if (auto label = child<engine::Text>(&row, name)) {
            label->setString(text);
            label->setTextColor(ink);
        }
    };
    put("name", m.memberName);
    put("level", std::to_string(m.memberLv));
    put("job", std::string(GuildCC::jobName(m.job)));
    if (tab == 2) {
        put("contrib", std::to_string(m.atrributeValue));
        put("active", std::to_string(m.activeValue));
        put("online", onlineText(m.offlineTime));
        if (auto assist = child(&row, "assistBtn")) {
            assist->setVisible(m.assistFlag == 1 && !mine);
            // Copied, because the list may be sorted or refilled before the button is tapped, and
            // a reference into it would then name another member or nothing.
            const std::int32_t id = m.memberId;
            const std::string name = m.memberName;
            assist->addClickEventListenerEx([id, name](engine::Widget*) { guildkit::openAssist(id, name); });
        }
    }
    guildkit::setIcon(&row, "vip", fmt::format("icon/vip/vip{}.png", m.vip));
    const auto title = GuildModel::getTitlePath(m.title);
    if (auto badge = child<engine::ImageView>(&row, "xiuwei")) {
        badge->setVisible(title.has_value());
        if (title) badge->loadTexture(*title, engine::TextureResType::Frame);
    }
    // The selection is kept by member id, not by row. If the selected member moves from row 2 to
    // row 0 in a sort, row 0 is highlighted when it is filled again.
    if (auto bg = child(&row, "bg")) bg->setOpacity(t.selected == m.memberId ? 255 : 0);
    row.setTouchEnabled(true);
    // Lets touches pass on to the table beneath, so that a drag starting on a row can still scroll
    // it.
    row.setSwallowTouches(false);
    // The index is looked up at the tap and not captured, since a recycled row may stand for
    // another entry by then.
    row.addClickEventListenerEx([this, tab](engine::Widget* w) {
        const auto& table = tables_[tab == 1 ? 0 : 1];
        if (auto i = table.view->indexOf(w)) tapRow(tab, *i, *w);
    });
}

// The first tap on a member selects the row; a second tap on the same member opens the action
// panel where the finger was lifted.
void GuildWin::tapRow(int tab, std::size_t index, engine::Widget& row) {
    const auto& list = model().getMemberListData();
    if (index >= list.size()) return;
    auto& t = tables_[tab == 1 ? 0 : 1];
    // A copy, so the member stays valid whatever the calls below do to the list.
    const MemberStruct member = list[index];
    if (t.selected == member.memberId) {
        model().openBtnPanelByJob(member, row.getTouchEndPosition());
        return;
    }
    t.selected = member.memberId;
    // Only rows on the screen need repainting; the others get their highlight from fillRow when
    // they scroll into view.
    for (const auto& [i, shown] : t.view->shownRows()) {
        if (auto bg = child(shown.get(), "bg")) bg->setOpacity(shown.get() == &row ? 255 : 0);
    }
}

void GuildWin::bindHeaders(int tab) {
    auto* page = pages_[static_cast<std::size_t>(tab - 1)].get();
    for (const auto& column : columnsOf(tab)) {
        auto header = child(page, column.header);
        if (!header) continue;
        auto arrow = child(header.get(), std::string(column.header) + "Arrow");
        // At the start only the job column shows its arrow; sortBy moves it from there.
        if (arrow) arrow->setVisible(std::string(column.key) == "job");
        header->setTouchEnabled(true);
        const std::string key = column.key;
        header->addTouchEventListener([this, tab, key, arrow](engine::Widget* w, engine::Widget::TouchEventType e) {
            using E = engine::Widget::TouchEventType;
            if (e == E::Began) {
                w->setScale(1.1f);
            } else if (e == E::Ended || e == E::Cancelled) {
                // A cancelled touch restores the size but does not sort.
                w->setScale(1.0f);
                if (e == E::Ended) sortBy(tab, key);
            }
        });
    }
}

// Tapping the current column reverses it, while another column starts with its flag at true. With
// level current and true, a tap on level gives false, a tap on name gives name true, and going
// back to level gives true again, not the earlier false.
void GuildWin::sortBy(int tab, const std::string& key) {
    auto& t = tables_[tab == 1 ? 0 : 1];
    auto* page = pages_[static_cast<std::size_t>(tab - 1)].get();
    const auto& columns = columnsOf(tab);
    auto arrowOf = [&](const std::string& k) -> std::shared_ptr<engine::Widget> {
        for (const auto& c : columns) {
            if (k == c.key) {
                auto header = child(page, c.header);
                return header ? child(header.get(), std::string(c.header) + "Arrow") : nullptr;
            }
        }
        return nullptr;
    };
    auto arrow = arrowOf(key);
    if (arrow) arrow->setVisible(true);
    if (key == t.current) {
        if (arrow) arrow->setFlippedY(!arrow->isFlippedY());
        t.flags[key] = !t.flags[key];
    } else {
        if (auto old = arrowOf(t.current)) {
            old->setVisible(false);
            // Puts the old arrow back to one fixed orientation, so that it does not keep the flip
            // from its last use.
            old->setFlippedY(true);
        }
        t.flags[key] = true;
    }
    t.current = key;
    for (const auto& c : columns) {
        if (key == c.key) {
            // Sorts the model's own list, which the other tab reads too, but the callback
            // refreshes only this tab's table. The other one shows the new order when its rows are
            // next filled.
            c.sort(model().getMemberListData(), [this, tab] { tab == 1 ? updateList() : updateMemberList(); },
                   t.flags[key]);
        }
    }
}

// The text depends on the job: the sect master is warned about losing the camp, everyone else is
// told how long they must wait before applying to another sect.
void GuildWin::exitGuild() {
    const int job = model().getMyJobPos();
    std::string text;
    if (GuildModel::checkIsZongzhu(job)) {
        text = "您是宗主，是否确定退出仙宗？\n   (退出仙宗后将失去阵营身份)";
    } else {
        // The spaces indent the short first line over the longer second one.
        text = std::string(19, ' ') + "是否确定退出仙宗?\n   (退出则" +
               Utils::formatOfflineTime(GuildConfig::getRefuseTime(), true) + "后才能申请加入下个仙宗)";
    }
    // The first callback only closes the dialog; the second sends the request as well, so nothing
    // is sent until the player confirms.
    SkillModel::showTipsWin(
        text, std::string("退出仙宗"), [] { UIManager::instance().hide_window(winnames::skillResetTips); },
        [] {
            GuildCC::instance().reqExitGuild();
            UIManager::instance().hide_window(winnames::skillResetTips);
        });
}

void GuildWin::switchCamp() {
    // Sent before the checks, so it goes out even when the switch then ends in the level notice.
    GuildCC::instance().reqHadSwitchGuildCampTimes();
    auto hero = EntityManager::instance().get_player_avatar();
    // Without an avatar, or with camp 0, the window opens with no level check; the check applies
    // only to a hero who already has a camp.
    if (!hero || hero->getGuildCamp() == 0) {
        UIManager::instance().showWindow(GuildSwitchCampWin::kWindowName);
        return;
    }
    const int need = GuildConfig::getCampConf().ChangeLevel;
    // Compares the main building's level, and reaching the number is enough: with a need of 3,
    // level 2 gets the notice and level 3 opens the window.
    if (model().getBuildingLevels()[0] < need) {
        CenterNotice::addNotice(fmt::format("帮派等级达到{}功能开启", need));
        return;
    }
    UIManager::instance().showWindow(GuildSwitchCampWin::kWindowName);
}
