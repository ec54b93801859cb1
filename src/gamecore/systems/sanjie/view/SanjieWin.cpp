/*
 * Builds the three-realms main window, fills it with the data passed to its update methods, and
 * turns taps into requests to the models. The constructor wires the buttons, registers the window
 * as the team screen, asks for stamina, ranks and teams, and starts in list mode. updateTeamList
 * and showTeamMembers later switch the team area between its two modes through setContentState.
 * The update methods keep copies of what they were given, because taps and smaller updates read
 * those copies afterwards. The registration and the countdown both hold on to this object, so
 * destroy has to end them before the window goes.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/sanjie/view/SanjieWin.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/sanjie/config/SanjieConfig.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "outside/FbApplyTeamInfoWin.h"
#include "outside/FbInviteOtherWin.h"
#include "outside/TeamModel.h"

namespace {

SanjieModel& model() { return SanjieModel::instance(); }

// Searches below one parent only, since names such as "member", "add_btn" and "playName_1" occur
// once per slot, row or rank block. The result is null both when the name is missing and when the
// widget is not a T, so callers test it before use.
template <typename T = engine::Widget>
std::shared_ptr<T> child(engine::Widget* parent, std::string_view name) {
    return std::dynamic_pointer_cast<T>(engineUIHelper::seekWidgetByName(parent, name));
}

// Accepts null, so a lookup can be passed straight in and a widget absent from the layout is
// skipped.
void show(const engine::WidgetPtr& w, bool on) {
    if (w) w->setVisible(on);
}

std::string minutes(int seconds) { return Utils::second_to_24time_str2(seconds, true); }

// The confirm dialog of leaving or kicking: the right button also hides the
// HUD's member panel before it sends.
void confirm(const std::string& text, std::function<void()> send) {
    auto& ui = UIManager::instance();
    SkillModel::showTipsWin(
        text, std::string("提示"), [] { UIManager::instance().hide_window(winnames::skillResetTips); },
        [send = std::move(send), &ui] {
            // The captured ui refers to the manager singleton rather than to a local of confirm,
            // so it still holds when the button is tapped long after confirm has returned.
            if (ui.find_window(winnames::memberBtnPanel)) ui.hide_window(winnames::memberBtnPanel);
            send();
            ui.hide_window(winnames::skillResetTips);
        });
}

}  // namespace

SanjieWin::SanjieWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // The bar has to exist in the layout: its size and position are read further down without a
    // null check.
    requiredWidget<engine::LoadingBar>("Slider_experience")->setPercent(0);
    requiredWidget<engine::Widget>("teamFbBg");
    // Without an avatar heroId_ stays 0, so a team with a nonzero leaderId is then shown as to an
    // ordinary member, without the leader's controls.
    if (auto hero = EntityManager::instance().get_player_avatar()) heroId_ = hero->getID();
    model().reqMySanjieInfo();
    TeamModel::instance().requestNotInTeamPlayerList(3);
    // Registered before reqEnterWin goes out, so the model already knows its screen when the
    // answer comes in.
    TeamFbModel::instance().setTeamScreen(this);
    TeamFbModel::instance().reqEnterWin();
    model().reqSanjieRank();

    // Binds a tap by widget name and skips names the layout lacks. The this captured here is used
    // only while the constructor runs; an action that needs the window later captures it itself.
    auto on = [this](std::string_view name, std::function<void()> fn) {
        if (auto b = w(name)) b->addClickEventListenerEx([fn = std::move(fn)](engine::Widget*) { fn(); });
    };
    // Captures nothing, so the two exit requests sent after hide_window do not depend on the
    // window still being there.
    const auto close = [] {
        UIManager::instance().hide_window(winnames::sanjieWin);
        TeamFbModel::instance().reqExitWin();
        model().reqExitWin();
    };
    on("closeBtn", close);
    on("closeArea", close);
    on("applyListBtn", [] { FbApplyTeamInfoWin::showByType(1); });
    on("inviteListBtn", [] { UIManager::instance().showWindow(winnames::sanjieInviteInfoWin); });
    on("rankBtn", [] { UIManager::instance().showWindow(winnames::sanjieRankWin); });
    on("enterFbBtn", [] { model().reqEnter(); });
    on("createBtn", [] {
        FubenModel::instance().CheckTeamAndShowDialog([] { model().reqCreateTeam(); }, false, true, "退出队伍", "取消");
    });
    on("quickInBtn", [] {
        FubenModel::instance().CheckTeamAndShowDialog([] { model().reqQuickInTeam(); }, false, true, "退出队伍", "取消");
    });
    on("exitBtn", [] { confirm("{c=fff1c4}是否退出队伍", [] { model().reqExitTeam(); }); });
    on("chatToRecruitBtn", [this] {
        // The recruiting message needs a team id and a member count, so the tap does nothing until
        // showTeamMembers has stored a team.
        if (!teamMemberData_) return;
        ChatModel::instance().inputTeam(static_cast<int>(teamMemberData_->memberList.size()), teamMemberData_->teamId,
                                        "三界幻境", 2);
    });
    if (auto select = w("selelctBg")) {
        select->setTouchEnabled(true);
        select->addClickEventListenerEx([this](engine::Widget*) { onSelectTap(); });
    }
    show(w("teamFbBg"), false);
    show(w("detailBtn"), false);
    for (int i = 1; i <= kTeamSize; ++i) {
        if (auto slot = w(fmt::format("member_bg_{}", i))) {
            if (auto add = child(slot.get(), "add_btn")) {
                add->addClickEventListenerEx([](engine::Widget*) { FbInviteOtherWin::showByType(); });
            }
        }
    }
    // Takes the dot from the applications the model already holds; later changes come through the
    // TeamScreen override.
    updateApplyBtn(!TeamFbModel::instance().getApplyList().empty());
    setContentState(false);
    // An empty list hides the three team blocks but still places the rank titles, which depend on
    // the configuration alone.
    updateRank({});

    // The boxes of the best-time rows, spread along the bar.
    const auto& rows = SanjieConfig::getBestRecord();
    const float barWidth = w("Slider_experience")->getContentSize().width;
    const float barX = w("Slider_experience")->getPosition().x;
    // All five boxes are hidden first, so those without a configured row stay hidden after the
    // next loop.
    for (int i = 1; i <= 5; ++i) {
        for (const char* part : {"box_bg_{}", "Button_treasure_{}", "Image_red_{}", "Text_p_{}"}) {
            // fmt::runtime is needed because the pattern comes from a loop variable, which fmt
            // cannot check as a compile-time format string.
            show(w(fmt::format(fmt::runtime(part), i)), false);
        }
    }
    for (std::size_t r = 0; r < rows.size() && r < 5; ++r) {
        const int i = static_cast<int>(r) + 1;
        // Box i stands i shares along the bar, the same share barPercent gives for reaching row i.
        // With five rows and a width of 500, box 2 lies 200 from barX, and reaching row 2 fills 40
        // percent. The spacing counts every row, even when there are more than the five boxes.
        const float x = barX + static_cast<float>(i) * (barWidth / static_cast<float>(rows.size()));
        for (const char* part : {"box_bg_{}", "Button_treasure_{}", "Image_red_{}", "Text_p_{}"}) {
            if (auto node = w(fmt::format(fmt::runtime(part), i))) {
                node->setVisible(true);
                node->setPositionX(x);
            }
        }
        setText(fmt::format("Text_p_{}", i), minutes(rows[r].recordTime));
        if (auto b = w(fmt::format("Button_treasure_{}", i))) {
            b->addClickEventListenerEx([this, i](engine::Widget*) { onBoxTap(i); });
        }
    }
    // Sent last, once the list mode and the boxes are set up, so that an answer changes a complete
    // window.
    reinit();
}

std::shared_ptr<SanjieWin> SanjieWin::find() {
    // Null when the window is not open or the one found under that name is of another class, so
    // callers must check.
    return std::dynamic_pointer_cast<SanjieWin>(UIManager::instance().find_window(winnames::sanjieWin));
}

void SanjieWin::setText(std::string_view name, const std::string& value) const {
    if (auto t = seekWidgetByName<engine::Text>(name)) t->setString(value);
}

// The loop runs through all rows, and the last one that qualifies wins. For example, with
// thresholds 600, 480 and 300 and a best pass of 400, the first two qualify, reached ends at 2 and
// the result is about 66.7. A time equal to a threshold counts as reached. The early return also
// keeps an empty table from dividing by zero.
float SanjieWin::barPercent(int bestPassTime) {
    const auto& rows = SanjieConfig::getBestRecord();
    if (rows.empty() || bestPassTime <= 0) return 0;
    int reached = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].recordTime >= bestPassTime) reached = static_cast<int>(i) + 1;
    }
    return 100.0f * static_cast<float>(reached) / static_cast<float>(rows.size());
}

void SanjieWin::updateSanjieData(int strength, int leftCanStore, int restoreTime, int bestPassTime,
                                 const std::vector<SanjieRewardState>& list) {
    // Has to be stored before updateAward is called below, which computes the bar from this field.
    bestPassTime_ = bestPassTime;
    setText("bestTime", minutes(bestPassTime));
    setText("leftCount", fmt::format("{}/{}", strength, SanjieConfig::getTiLiMax()));
    const bool regaining = leftCanStore > 0;
    show(w("refreshTxt"), regaining);
    show(w("refreshTime"), regaining);
    show(w("maxTxt"), !regaining);
    restoreLeft_ = restoreTime;
    setText("refreshTime", minutes(restoreLeft_));
    // Each tick lowers the count before showing it: from 3 the text goes 2, 1, 0, and the tick
    // that reaches 0 stops the timer. Fresh data is requested only if stamina was still to be
    // regained when the countdown began. The callback uses this, which is why destroy stops the
    // timer.
    baoxiangTimer_.start(1.0f, [this, regaining](float) {
        --restoreLeft_;
        setText("refreshTime", minutes(restoreLeft_));
        if (restoreLeft_ > 0) return;
        baoxiangTimer_.stop();
        if (regaining) model().reqMySanjieInfo();
    });
    updateAward(list);
}

void SanjieWin::updateAward(const std::vector<SanjieRewardState>& list) {
    // Kept for onBoxTap, which looks up the state by box number minus one.
    states_ = list;
    for (std::size_t i = 0; i < list.size() && i < 5; ++i) {
        auto box = seekWidgetByName<engine::Button>(fmt::format("Button_treasure_{}", i + 1));
        if (!box) continue;
        const int state = list[i].rewardState;
        // State 0 is not earned yet and greyed, 1 can be claimed and carries the red dot, and any
        // other value shows the opened box. The grey flag is set on every call, so a box that has
        // left state 0 gets its colour back.
        engineUIHelper::setIsGray(state == 0, box.get());
        if (state != 0 && state != 1) box->loadTextureNormal(kOpenedBox);
        show(w(fmt::format("Image_red_{}", i + 1)), state == 1);
    }
    if (auto bar = seekWidgetByName<engine::LoadingBar>("Slider_experience")) bar->setPercent(barPercent(bestPassTime_));
}

void SanjieWin::onBoxTap(int index) {
    // index counts from 1, like the widget names. Until updateAward has delivered states the list
    // is empty and every tap ends here.
    if (index < 1 || index > static_cast<int>(states_.size())) return;
    const int state = states_[static_cast<std::size_t>(index - 1)].rewardState;
    if (state == 1) {
        model().reqGetReward(index);
    } else if (state == 0) {
        // Not earned yet: the tooltip of the box's first award.
        const auto& rows = SanjieConfig::getBestRecord();
        const auto row = static_cast<std::size_t>(index - 1);
        // Checked apart from the states, because the configured rows are a separate list that may
        // be shorter. A box in any state other than 0 or 1 does not react.
        if (row < rows.size() && !rows[row].awardList.empty()) {
            TipsModel::instance().openTipsByItemId(rows[row].awardList.front().id);
        }
    }
}

void SanjieWin::updateRank(const std::vector<SanjieRankInfo>& list) {
    for (std::size_t i = 0; i < 3; ++i) {
        // Runs before the block is looked up or hidden, so the title does not depend on a team
        // being there. With two teams, playerInfo_3 is hidden while place 3 keeps its title.
        showRankTitle(static_cast<int>(i) + 1);
        auto block = w(fmt::format("playerInfo_{}", i + 1));
        if (!block) continue;
        block->setVisible(i < list.size());
        if (i >= list.size()) continue;
        const auto& team = list[i];
        for (std::size_t k = 0; k < 3; ++k) {
            auto name = child<engine::Text>(block.get(), fmt::format("playName_{}", k + 1));
            if (!name) continue;
            name->setVisible(k < team.members.size());
            if (k < team.members.size()) name->setString(team.members[k].name);
        }
        // The block has one portrait, and it is the leader's; the other members appear by name
        // only.
        for (const auto& m : team.members) {
            if (!m.isLeader) continue;
            if (auto head = child<engine::ImageView>(block.get(), "headIcon")) {
                head->loadTexture(fmt::format("icon/head/head_{}_{}.png", m.iconId, m.sex));
            }
        }
        if (auto time = child<engine::Text>(block.get(), "passTime")) time->setString(minutes(team.passTime));
    }
}

void SanjieWin::showRankTitle(int place) {
    // The title of the place's reward row, whether or not a team holds the place.
    auto& title = titles_[static_cast<std::size_t>(place - 1)];
    // The previous effect is removed first, because updateRank comes here on every call and the
    // looped effects would otherwise pile up on the medal. place must be 1 to 3, as it indexes
    // titles_.
    if (title) title->remove();
    title.reset();
    auto mark = w(fmt::format("rank_{}", place));
    if (!mark) return;
    for (const auto& row : SanjieConfig::getRankAward()) {
        // A row is matched by its rankMax alone, so a row whose rankMax is 3 gives its title to
        // place 3 and to no other place.
        if (row.rankMax != place) continue;
        if (row.chenghaoId == 0) return;
        const engine::Size size = mark->getContentSize();
        // Centred across the medal and at 70 percent of its height: on a medal of 100 by 80 that
        // is (50, 56). The callback captures nothing, so it does not rely on this window.
        title = EffectManage::playChenghaoEffectForEver(
            mark.get(), row.chenghaoId, size.width / 2.0f, size.height * 0.7f, std::nullopt,
            [](const std::shared_ptr<CsbFileEffect>& effect) { effect->setScale(kRankTitleScale); });
        return;
    }
}

// The two name lists are exact opposites, so one call leaves a single mode visible. It knows
// nothing of leadership; showTeamMembers narrows the leader's buttons afterwards.
void SanjieWin::setContentState(bool team) {
    teamMode_ = team;
    for (const char* name : {"teamFbBg", "memberList", "exitBtn", "applyListBtn", "enterFbBtn", "chatToRecruitBtn"}) {
        show(w(name), team);
    }
    for (const char* name :
         {"teamListBg", "leftSplit", "rightSplit", "teamList", "createBtn", "quickInBtn", "inviteListBtn"}) {
        show(w(name), !team);
    }
}

void SanjieWin::showTeamMembers(const SanjieTeamInfo& team) {
    // Copied because the recruiting button and onSelectTap read the team long after this call.
    teamMemberData_ = team;
    setContentState(true);
    setText("teamFbName", kTeamTitle);
    // The setting is inverted: 0 means the box is ticked. onSelectTap sends it the same way round.
    isSelect_ = model().getRoomSetting() == 0;
    show(w("selelctImage"), isSelect_);
    const bool leader = team.leaderId == heroId_;
    // A member gets this notice until a filled slot turns it into the tick's.
    leaderOnlyNotice_ = kLeaderOnlySet;
    // Must follow setContentState(true), which shows both buttons to everyone; in the other order
    // a member would see the leader's controls.
    show(w("applyListBtn"), leader);
    show(w("enterFbBtn"), leader);
    for (std::size_t i = 0; i < 3; ++i) {
        auto slot = w(fmt::format("member_bg_{}", i + 1));
        if (!slot) continue;
        auto member = child(slot.get(), "member");
        auto add = child(slot.get(), "add_btn");
        // Null marks a free slot, which shows its add button instead of a member, whoever leads.
        // Members beyond the third have no slot and are not shown.
        const auto* m = i < team.memberList.size() ? &team.memberList[i] : nullptr;
        show(member, m != nullptr);
        show(add, m == nullptr);
        if (!m || !member) continue;
        show(child(member.get(), "leaderFlag"), m->actorId == team.leaderId);
        auto kick = child(member.get(), "tickBtn");
        // Only the leader sees the kick button, and not on the leader's own slot.
        show(kick, leader && m->actorId != team.leaderId);
        if (kick) {
            // The id and name are captured by value, since the dialog may be answered after the
            // team data behind m is gone. The name is escaped because the question is rich text,
            // where a player's name could otherwise be read as markup.
            kick->addClickEventListenerEx([actorId = m->actorId, name = m->memberName](engine::Widget*) {
                confirm("{c=fff1c4}是否将" + Utils::escapeRichText(name) + "踢出队伍?",
                        [actorId] { model().reqTickTeamMember(actorId); });
            });
        }
        if (!leader) leaderOnlyNotice_ = kLeaderOnlyTick;
        if (auto t = child<engine::Text>(member.get(), "memberName")) t->setString(m->memberName);
        if (auto t = child<engine::Text>(member.get(), "level")) t->setString(std::to_string(m->level));
        if (auto t = child<engine::Text>(member.get(), "fightValue")) t->setString(std::to_string(m->fightValue));
        if (auto head = child<engine::ImageView>(member.get(), "headImage")) {
            head->loadTexture(fmt::format("icon/head/head_{}_{}.png", m->iconId, m->sex));
        }
    }
}

void SanjieWin::onSelectTap() {
    if (!teamMemberData_) return;
    if (teamMemberData_->leaderId != heroId_) {
        ChatModel::instance().showText(leaderOnlyNotice_);
        return;
    }
    // The tick changes at once, without waiting for an answer; the next showTeamMembers call sets
    // it again from the model's room setting.
    isSelect_ = !isSelect_;
    show(w("selelctImage"), isSelect_);
    model().reqTeamSetting(isSelect_ ? 0 : 1);
}

void SanjieWin::reinit() { model().reqMyTeam(); }

void SanjieWin::updateTeamList(const TeamFbModel::OpenTeamList& teamList) {
    tempData_ = teamList;
    setContentState(false);
    auto list = seekWidgetByName<engine::ListView>("teamList");
    if (!list) return;
    list->removeAllItems();
    // Takes the smaller of the announced number and the entries present, with negatives counted as
    // 0. A teamNum of 5 with 3 entries gives 3 rows, and -1 gives none.
    const auto rows = std::min<std::size_t>(static_cast<std::size_t>(std::max(teamList.teamNum, 0)),
                                            teamList.teamListData.size());
    for (std::size_t i = 0; i < rows; ++i) {
        const auto& team = teamList.teamListData[i];
        auto tree = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(kTeamRow).getNode());
        auto row = tree ? child(tree.get(), "member_bg") : nullptr;
        // Stops the whole fill instead of skipping one row, so row i of the list stays the row of
        // entry i, which updateTeamInfo relies on.
        if (!row) return;
        // A node can have only one parent, so the row leaves its loaded tree before it joins the
        // list; the shared pointer keeps it alive in between.
        row->removeFromParent();
        row->setVisible(true);
        // Added before the "member" check, so a row lacking that child still holds its place and
        // later rows keep their index.
        list->pushBackCustomItem(row);
        auto member = child(row.get(), "member");
        if (!member) continue;
        if (auto t = child<engine::Text>(member.get(), "level")) t->setString(std::to_string(team.level));
        if (auto t = child<engine::Text>(member.get(), "memberName")) t->setString(team.leaderName);
        if (auto t = child<engine::Text>(member.get(), "curMemNum")) {
            t->setString(fmt::format("{}/{}", team.memberNum, kTeamSize));
        }
        if (auto head = child<engine::ImageView>(member.get(), "headImage")) {
            head->loadTexture(fmt::format("icon/head/head_{}_{}.png", team.iconId, team.sex));
        }
        if (auto t = child<engine::Text>(member.get(), "guildName")) {
            t->setString(team.guildName.empty() ? "无" : team.guildName);
        }
        if (auto join = child(member.get(), "tickBtn")) {
            // A full team, three of three, offers no join button.
            join->setVisible(team.memberNum < kTeamSize);
            join->addClickEventListenerEx([teamId = team.teamId](engine::Widget*) { model().reqJoinTeam(teamId); });
        }
    }
}

void SanjieWin::updateTeamInfo(std::uint32_t teamId, int teamNum) {
    if (!tempData_ || teamMemberData_) return;
    auto list = seekWidgetByName<engine::ListView>("teamList");
    if (!list) return;
    // Rows and entries are paired by index, and the smaller size guards against a list that was
    // filled only in part.
    const auto rows = std::min(list->getItems().size(), tempData_->teamListData.size());
    for (std::size_t i = 0; i < rows; ++i) {
        if (tempData_->teamListData[i].teamId != teamId) continue;
        auto member = child(list->getItems()[i].get(), "member");
        if (auto t = member ? child<engine::Text>(member.get(), "curMemNum") : nullptr) {
            t->setString(fmt::format("{}/{}", teamNum, kTeamSize));
        }
        return;
    }
}

void SanjieWin::updateApplyBtn(bool state) {
    if (auto b = w("applyListBtn")) b->setNoticeVisibleState(state);
}

// Repeats the clearing done in destroy, so the model does not keep a pointer to a dead window when
// the object goes without destroy having run.
SanjieWin::~SanjieWin() { TeamFbModel::instance().clearTeamScreen(this); }

void SanjieWin::destroy() {
    // The model and the timer are released before the base class tears the window down, so neither
    // can call into widgets that are already gone.
    TeamFbModel::instance().clearTeamScreen(this);
    baoxiangTimer_.stop();
    GUIWindow::destroy();
}
