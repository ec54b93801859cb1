/*
 * Holds the side windows for applications, received invitations and inviting players, all built on
 * one list of cloned rows. The base window owns the template row, and each window turns its
 * entries into rows through addRow() and hangs its own taps on them. Answering an entry changes
 * the stored list first, then redraws the rows, then updates the notice dots and sends any reply.
 * The state is spread over SanjieModel, TeamFbModel and TeamModel, so a change to one list has to
 * keep the rows and the dots in step.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/sanjie/view/SanjieSideWins.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/CommonDefines.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"
#include "gamecore/systems/sanjie/view/SanjieWin.h"
#include "outside/GroupButton.h"
#include "outside/TeamFbModel.h"
#include "outside/TeamFbWin.h"
#include "outside/TeamModel.h"
#include "outside/TeamTitleName.h"
#include "outside/TeamWin.h"

namespace {

constexpr float kRowGap = 5.0f;

// Null means the widget is absent or of another type; onTap() accepts that, other callers test it.
template <typename T = engine::Widget>
std::shared_ptr<T> child(engine::Widget* parent, std::string_view name) {
    return std::dynamic_pointer_cast<T>(engineUIHelper::seekWidgetByName(parent, name));
}

// A null widget is ignored, so a layout without that button needs no check at the call. The
// callback is moved into the listener and lives as long as it does.
void onTap(const engine::WidgetPtr& w, std::function<void()> fn) {
    if (w) w->addClickEventListenerEx([fn = std::move(fn)](engine::Widget*) { fn(); });
}

// The source colour has no alpha, so it is made fully opaque.
engine::Color4B colour(ColorRGB c) { return {c.r, c.g, c.b, 255}; }

// The HUD's team notice point.
void hudPoint(bool on) {
    // Does nothing while the main panel is not there.
    if (auto hud = MainPanel::find()) hud->updateNotifyPoint(on);
}

// The application dots: the team-dungeon window's and the three-realms window's.
void applyDotsOff() {
    TeamFbWin::updateApplyBtn(false);
    if (auto win = SanjieWin::find()) win->updateApplyBtn(false);
}

}  // namespace

// ---- the shared rows ----

SanjieSideWin::SanjieSideWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param, const char* windowName)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    list_ = requiredWidget<engine::ListView>("listView");
    model_ = requiredWidget<engine::Widget>("model");
    // The template itself stays hidden; only its clones are shown.
    model_->setVisible(false);
    list_->setItemsMargin(kRowGap);
    // The name is copied into a string, so the tap does not depend on the caller's pointer.
    onTap(seekWidgetByName("exitBtn"), [name = std::string(windowName)] { UIManager::instance().hide_window(name); });
}

const std::vector<engine::WidgetPtr>& SanjieSideWin::rows() const { return list_->getItems(); }

// Clones the template, fills it and appends it, so rows stand in the order of the calls. Returns
// null, with nothing appended, when the clone fails; callers skip that entry. Missing child
// widgets are passed over and the row is still added.
engine::WidgetPtr SanjieSideWin::addRow(const RowData& data) {
    auto row = std::dynamic_pointer_cast<engine::Widget>(model_->clone());
    if (!row) return nullptr;
    // The clone comes from a hidden template and would stay invisible without this.
    row->setVisible(true);
    if (auto panel = child(row.get(), "namePanel")) teamTitleName::create(*panel, data.titleLv, data.name, false);
    if (auto bg = child(row.get(), "headImagebg")) {
        if (auto head = child<engine::ImageView>(bg.get(), "headImage")) {
            head->loadTexture(fmt::format("icon/head/head_{}_{}.png", data.iconId, data.sex));
        }
    }
    if (auto quard = child(row.get(), "quard")) {
        if (auto level = child<engine::Text>(quard.get(), "level")) level->setString(std::to_string(data.level));
    }
    list_->pushBackCustomItem(row);
    return row;
}

void SanjieSideWin::removeRow(const engine::WidgetPtr& row) {
    const int index = list_->getIndex(row);
    // A row that is not in the list gives a negative index and is left alone.
    if (index >= 0) list_->removeItem(index);
}

void SanjieSideWin::clearRows() { list_->removeAllItems(); }

// ---- the applications ----

SanjieApplyInfoWin::SanjieApplyInfoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : SanjieSideWin(std::move(root), type, std::move(timeline), std::move(frame), std::move(param),
                    winnames::sanjieApplyInfoWin) {
    if (auto t = seekWidgetByName<engine::Text>("title")) t->setString(kTitle);
    onTap(seekWidgetByName("emptyBtn"), [this] { emptyList(); });
    // Rows are drawn once at opening; after that they change only through answer() and emptyList()
    // in this class's code here.
    fill();
}

std::shared_ptr<SanjieApplyInfoWin> SanjieApplyInfoWin::find() {
    return std::dynamic_pointer_cast<SanjieApplyInfoWin>(UIManager::instance().find_window(winnames::sanjieApplyInfoWin));
}

void SanjieApplyInfoWin::fill() {
    // Starts from an empty list, so it can be called again after each answer without doubling
    // rows.
    clearRows();
    for (const auto& a : TeamFbModel::instance().getApplyList()) {
        auto row = addRow({a.actorId, a.name, a.level, a.sex, a.iconId, 0});
        if (!row) continue;
        // The tap keeps the id, not a reference to the entry, because the list may have been
        // replaced by the time it runs.
        const std::int32_t id = a.actorId;
        onTap(child(row.get(), "refuseBtn"), [this, id] { answer(id, false); });
        onTap(child(row.get(), "agreedBtn"), [this, id] { answer(id, true); });
    }
}

void SanjieApplyInfoWin::answer(std::int32_t actorId, bool agree) {
    auto& fb = TeamFbModel::instance();
    // Works on a copy; the model is changed only by setApplyList() below.
    auto list = fb.getApplyList();
    const auto before = list.size();
    std::erase_if(list, [actorId](const TeamFbModel::Applicant& a) { return a.actorId == actorId; });
    // An unchanged size means the applicant is already gone, so a repeated tap sends nothing.
    if (list.size() == before) return;
    // Stored before fill(), which reads the model again. The local list is still needed for the
    // empty test below.
    fb.setApplyList(list);
    // The rows follow the list: each row stands for one entry, in order.
    fill();
    if (list.empty()) applyDotsOff();
    // A refusal ends here: the entry is dropped from the list and no request is sent.
    if (!agree) return;
    // Without an own team the request carries team id 0.
    const std::int64_t teamId = fb.getMyTeamInfoData() ? fb.getMyTeamInfoData()->teamId : 0;
    fb.requestTeamOperate(teamId, TeamFbModel::kAcceptApplicant, actorId);
}

void SanjieApplyInfoWin::emptyList() {
    clearRows();
    TeamFbModel::instance().setApplyList({});
    applyDotsOff();
}

// ---- the invitations received ----

SanjieInviteInfoWin::SanjieInviteInfoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                         engine::NodePtr frame, std::any param)
    : SanjieSideWin(std::move(root), type, std::move(timeline), std::move(frame), std::move(param),
                    winnames::sanjieInviteInfoWin) {
    if (auto t = seekWidgetByName<engine::Text>("title")) t->setString(kTitle);
    onTap(seekWidgetByName("emptyBtn"), [this] { emptyList(); });
    // Gathers three sources into one list: three-realms invitations first, then team dungeons,
    // then ordinary teams. This copy is taken once, at opening, and fill() draws from it rather
    // than from the models. Three-realms entries carry no title level, so 0 is used.
    for (const auto& i : SanjieModel::instance().getInviteList()) {
        shown_.push_back({Source::Sanjie, {i.actorId, i.name, i.level, i.sex, i.iconId, 0}, i.teamId});
    }
    for (const auto& i : TeamFbModel::instance().getBeInvitedList()) {
        shown_.push_back({Source::TeamFb, {i.actorId, i.name, i.level, i.sex, i.iconId, i.titleLv}, i.teamId});
    }
    for (const auto& i : TeamModel::instance().getBeInvitedList()) {
        // An ordinary team invitation has no team id; the nullopt later tells it apart from the
        // two dungeon kinds.
        shown_.push_back({Source::Team, {i.actorId, i.name, i.level, i.sex, i.iconId, i.titleLv}, std::nullopt});
    }
    fill();
}

std::shared_ptr<SanjieInviteInfoWin> SanjieInviteInfoWin::find() {
    return std::dynamic_pointer_cast<SanjieInviteInfoWin>(
        UIManager::instance().find_window(winnames::sanjieInviteInfoWin));
}

void SanjieInviteInfoWin::fill() {
    clearRows();
    for (const auto& e : shown_) {
        auto row = addRow(e.row);
        if (!row) continue;
        // Only dungeon invitations get the target label and the dungeon's name; for ordinary teams
        // both texts are blanked.
        const bool dungeon = e.teamId.has_value();
        if (auto t = child<engine::Text>(row.get(), "type_member_label")) t->setString(dungeon ? "副本目标" : "");
        if (auto t = child<engine::Text>(row.get(), "memberName")) {
            t->setString(!dungeon ? "" : (e.source == Source::Sanjie ? "三界幻境" : "组队副本"));
        }
        const std::int32_t id = e.row.actorId;
        onTap(child(row.get(), "refuseBtn"), [this, id] { answer(id, false); });
        onTap(child(row.get(), "agreedBtn"), [this, id] { answer(id, true); });
    }
}

void SanjieInviteInfoWin::answer(std::int32_t actorId, bool agree) {
    // Finds the first entry of that inviter. Someone listed under two sources is answered once,
    // through the earlier source, and all of his entries are removed below.
    auto it = std::find_if(shown_.begin(), shown_.end(), [actorId](const Entry& e) { return e.row.actorId == actorId; });
    if (it == shown_.end()) return;
    // Copied before the erase, which invalidates the iterator; the reply at the end still needs
    // the source, the team id and the name.
    const Entry entry = *it;
    std::erase_if(shown_, [actorId](const Entry& e) { return e.row.actorId == actorId; });
    auto& sanjie = SanjieModel::instance();
    // The inviter is removed from all three models as well, since a reopened window is filled from
    // them and would show him again.
    auto own = sanjie.getInviteList();
    std::erase_if(own, [actorId](const SanjieInvite& i) { return i.actorId == actorId; });
    sanjie.setInviteList(std::move(own));
    auto& fb = TeamFbModel::instance();
    auto fbList = fb.getBeInvitedList();
    std::erase_if(fbList, [actorId](const TeamFbModel::Invitation& i) { return i.actorId == actorId; });
    fb.setBeInvitedList(std::move(fbList));
    auto& team = TeamModel::instance();
    auto teamList = team.getBeInvitedList();
    std::erase_if(teamList, [actorId](const TeamModel::Invitation& i) { return i.actorId == actorId; });
    team.setBeInvitedList(std::move(teamList));
    fill();

    // The HUD point covers all sources, so it goes off only when no entry is left. The team
    // window's button and the menu notice depend on the ordinary team list alone and can go off
    // earlier.
    if (shown_.empty()) hudPoint(false);
    if (team.getBeInvitedList().empty()) {
        TeamWin::updateInviteBtn(false);
        MenuItemWin::setSysNoticeState(MenuSysNames::teamWin, false);
    }

    const int reply = agree ? SanjieModel::kAccept : SanjieModel::kRefuse;
    // Each source has its own reply: three-realms by team id and inviter, team dungeon by inviter
    // and team id, ordinary team by the inviter's name.
    if (entry.source == Source::Sanjie) {
        sanjie.reqAnswerInvite(entry.teamId.value_or(0), actorId, reply);
    } else if (entry.teamId) {
        fb.requesInviteOperate(actorId, reply, *entry.teamId);
    } else {
        team.requestAnswerApply(entry.row.name, reply);
    }
}

// Empties the rows, the local copy and the three models together; if one were kept, its
// invitations would return at the next opening. No reply is sent to the inviters.
void SanjieInviteInfoWin::emptyList() {
    clearRows();
    shown_.clear();
    TeamFbModel::instance().setBeInvitedList({});
    TeamModel::instance().setBeInvitedList({});
    SanjieModel::instance().setInviteList({});
    hudPoint(false);
    applyDotsOff();
}

// ---- inviting players ----

SanjieInviteOtherWin::SanjieInviteOtherWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                           engine::NodePtr frame, std::any param)
    : SanjieSideWin(std::move(root), type, std::move(timeline), std::move(frame), std::move(param),
                    winnames::SanjieInviteOtherWin) {
    std::vector<engine::WidgetPtr> buttons;
    // Only tabs 1 and 2 take part; the widgets of the third are hidden below.
    for (int i : {1, 2}) {
        if (auto tab = seekWidgetByName(fmt::format("type_{}", i))) {
            tab->setTouchEnabled(true);
            buttons.push_back(tab);
        }
    }
    for (const char* hidden : {"type_3", "text_3"}) {
        if (auto w = seekWidgetByName(hidden)) w->setVisible(false);
    }
    if (auto t = seekWidgetByName<engine::Text>("text_1")) t->setString("仙宗");
    tabs_ = std::make_unique<GroupButton>(
        buttons,
        [this](int index) {
            // The group passes its index straight on as the tab number, which also picks the
            // player list.
            changeTab(index);
            return false;
        },
        kTabMark);
    tabs_->setSelectImageRotation(180.0f);
    onTap(seekWidgetByName("applyBtn"), [this] { invite(); });
    // Fills the first tab. If it is already the current one, the check in changeTab() makes this
    // do nothing.
    changeTab(1);
}

// Defined here, where GroupButton is a complete type, which the unique_ptr needs in order to
// delete it.
SanjieInviteOtherWin::~SanjieInviteOtherWin() = default;

std::shared_ptr<SanjieInviteOtherWin> SanjieInviteOtherWin::find() {
    return std::dynamic_pointer_cast<SanjieInviteOtherWin>(
        UIManager::instance().find_window(winnames::SanjieInviteOtherWin));
}

void SanjieInviteOtherWin::changeTab(int tab) {
    // Tapping the current tab keeps its rows and ticks.
    if (tab == tab_) return;
    tab_ = tab;
    for (int i : {1, 2, 3}) {
        if (auto t = seekWidgetByName<engine::Text>(fmt::format("text_{}", i))) {
            t->setTextColor(colour(i == tab ? CommonColor::TEXT_TAB_SELECT_COLOR : CommonColor::TEXT_TAB_COLOR));
        }
    }
    // Choices do not carry over: a player ticked on one tab is no longer chosen after a switch.
    chosen_.clear();
    shownIds_.clear();
    clearRows();
    for (const auto& p : TeamFbModel::instance().getPlayerList(tab)) {
        auto row = addRow({p.actorId, p.name, p.level, p.sex, p.iconId, p.titleLv});
        if (!row) continue;
        // Recorded only once the row exists, so position n in shownIds_ is always row n; toggle()
        // relies on this.
        shownIds_.push_back(p.actorId);
        // The tick starts hidden to match the empty choice.
        for (const char* hidden : {"type_member_label", "memberName", "selectImage"}) {
            if (auto w = child(row.get(), hidden)) w->setVisible(false);
        }
        const std::int32_t id = p.actorId;
        if (auto tap = child(row.get(), "selectBg")) {
            tap->setTouchEnabled(true);
            onTap(tap, [this, id] { toggle(id); });
        }
    }
}

void SanjieInviteOtherWin::toggle(std::int32_t actorId) {
    const auto at = std::find(shownIds_.begin(), shownIds_.end(), actorId);
    // Ids that are not on the current tab are ignored, so chosen_ holds only shown players.
    if (at == shownIds_.end()) return;
    const bool chosen = !chosen_.count(actorId);
    if (chosen) {
        chosen_.insert(actorId);
    } else {
        chosen_.erase(actorId);
    }
    // The id's position gives the row: with ids 11, 12, 13 shown, tapping 12 gives index 1 and
    // switches the tick in the second row.
    const auto index = static_cast<std::size_t>(at - shownIds_.begin());
    if (index < rows().size()) {
        if (auto tick = child(rows()[index].get(), "selectImage")) tick->setVisible(chosen);
    }
}

void SanjieInviteOtherWin::invite() {
    if (shownIds_.empty()) return;
    auto& fb = TeamFbModel::instance();
    // As with applications, 0 stands for having no own team.
    const std::int64_t teamId = fb.getMyTeamInfoData() ? fb.getMyTeamInfoData()->teamId : 0;
    int sent = 0;
    // Walks the shown ids, so requests go out in row order. With three shown and two ticked, two
    // requests are sent and one chat line follows; with none ticked nothing happens.
    for (const std::int32_t id : shownIds_) {
        if (!chosen_.count(id)) continue;
        fb.requesInvitePlayer(id, fb.getCurSelId(), teamId);
        ++sent;
    }
    // Only when an invitation went out.
    if (sent > 0) ChatModel::instance().showText(kSent);
}
