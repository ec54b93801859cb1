/*
 * Runs the sect's smaller tool windows: actions on a member, application settings, the camp
 * switch, a text and donation editor and the list of applicants. They share one pattern: the
 * window reads GuildModel and GuildConfig to decide what it shows, and a click sends a request
 * through GuildCC. Steps that cannot easily be undone ask first, through SkillModel's tips window
 * or a Popup. Listeners copy the ids and names they need, because they run long after the data
 * passed in may be gone. The member panel and the editor can be filled again while open, so their
 * setup functions also restore what an earlier fill changed.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/guild/view/GuildToolWins.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/DisableWord.h"
#include "common/utils/TextMeasure.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/control/MiscCC.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/guild/control/GuildCC.h"
#include "gamecore/systems/guild/model/GuildConfig.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/guild/view/GuildBuildWins.h"
#include "gamecore/systems/guild/view/GuildDoorWins.h"
#include "gamecore/systems/guild/view/GuildViewKit.h"
#include "gamecore/systems/guild/view/GuildWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/model/OtherRoleModel.h"
#include "gamecore/systems/role/model/SkillModel.h"

namespace {

using guildkit::child;

GuildModel& model() {
    return GuildModel::instance();
}

void hide(const char* window) {
    UIManager::instance().hide_window(window);
}

using guildkit::bindClose;

// Titles in button order. Buttons count from 1, so button i takes entry i - 1, and the order must
// match the cases in bindAction.
constexpr const char* kActionNames[8] = {"私聊", "申请好友", "查看信息", "踢出仙宗",
                                         "申请组队", "禅让宗主", "任命副宗主", "任命长老"};

// Returns 0 without an avatar, the same value as for a hero who has no camp.
int heroCamp() {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero ? hero->getGuildCamp() : 0;
}

// "H:M" as seconds of the day.
int secondsOf(const std::string& text) {
    // For "20:30" this gives 20 * 3600 + 30 * 60 = 73800. Text without a colon counts as hours, so
    // "8" gives 28800. A part after a second colon is ignored, since atoi stops there, and text
    // that is not a number counts as 0.
    const auto colon = text.find(':');
    const int h = std::atoi(text.substr(0, colon).c_str());
    const int m = colon == std::string::npos ? 0 : std::atoi(text.substr(colon + 1).c_str());
    return h * 3600 + m * 60;
}

}  // namespace

// ---- the member actions ----

GuildMemberBtnPanel::GuildMemberBtnPanel(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                         engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    bindClose(*this, "closeBtn", kWindowName);
}

// Picks the button group from the job passed in. The leader test comes first, so a job that passes
// both tests gets group 3. The window may fail to open, hence the check before it is filled.
void GuildMemberBtnPanel::openByType(int job, const MemberStruct& data, engine::Vec2 point) {
    const int type = GuildModel::checkIsZongzhu(job) ? 3 : GuildModel::checkIsFuZongzhu(job) ? 2 : 1;
    auto win = UIManager::instance().showWindowAs<GuildMemberBtnPanel>(kWindowName);
    if (win) win->setDataByType(type, data, point);
}

// Searches inside the group of the current type_, so button names may repeat between groups.
// Returns null when the group or the button is absent, which callers use to skip buttons a smaller
// group lacks.
std::shared_ptr<engine::Widget> GuildMemberBtnPanel::button(int i) const {
    auto group = seekWidgetByName(fmt::format("group_{}", type_));
    return group ? child(group.get(), fmt::format("btn_{}", i)) : nullptr;
}

void GuildMemberBtnPanel::setDataByType(int type, const MemberStruct& data, engine::Vec2) {
    // Must be set before the loops below, because button() uses it to find the group.
    type_ = type;
    for (int t = 1; t <= 3; ++t) {
        if (auto group = seekWidgetByName(fmt::format("group_{}", t))) group->setVisible(t == type);
    }
    for (int i = 1; i <= 8; ++i) {
        if (auto b = std::dynamic_pointer_cast<engine::Button>(button(i))) {
            // Shown again on each fill, because resetBtnInfo may have hidden the friend button for
            // a previous member.
            b->setVisible(true);
            b->setTitleText(kActionNames[i - 1]);
            bindAction(i, data);
        }
    }
    // Comes last: it adjusts the titles and actions that the loop has just given the buttons.
    resetBtnInfo(data);
}

// Asks before acting. Declining closes the question and leaves the panel open; agreeing runs the
// action and then closes both the question and the panel.
void GuildMemberBtnPanel::confirm(const std::string& text, const std::string& title, std::function<void()> action) {
    SkillModel::showTipsWin(
        text, title, [] { hide(winnames::skillResetTips); },
        [action = std::move(action)] {
            action();
            hide(winnames::skillResetTips);
            hide(kWindowName);
        });
}

void GuildMemberBtnPanel::bindAction(int i, const MemberStruct& data) {
    auto b = button(i);
    if (!b) return;
    // Copied out because the listeners run after this call, when the member record may no longer
    // exist.
    const std::int32_t id = data.memberId;
    const std::string name = data.memberName;
    std::function<void()> act;
    switch (i) {
        case 1:
            act = [id, name] {
                // The sect window is closed before the chat opens, and the panel afterwards. The
                // friend entry is added only if the chat window could be opened.
                hide(GuildWin::kWindowName);
                if (auto chat = UIManager::instance().showWindowAs<ChatWin>(ChatWin::kWindowName)) {
                    chat->insertFriendBtn(ChatWin::Friend{name, id});
                }
                hide(kWindowName);
            };
            break;
        case 2: act = [id, name] { FriendModel::instance().requestAddFriend(id, name); }; break;
        case 3: act = [id] { OtherRoleModel::instance().sendOtherPlayerData(id); }; break;
        case 4:
            // The allowance is looked up at the click, so the question shows the numbers of that
            // moment and not those from when the panel was filled.
            act = [this, id, name] {
                const int allowance = GuildConfig::getDelMemberCount();
                const auto count = model().getTickNumLeft();
                std::string text = "   是否将" + name + "踢出仙宗?";
                // If the count is not known, the question is asked without the line about the
                // daily limit, and no limit is applied here.
                if (count) {
                    // The model's count is subtracted from the allowance, so it is treated as
                    // removals already made. With an allowance of 5 and a count of 3, left is 2
                    // and the text shows 2/5; with a count of 5 the attempt ends with a notice.
                    const int left = allowance - *count;
                    if (left <= 0) {
                        CenterNotice::addNotice("今天踢人次数已达上限");
                        return;
                    }
                    text += fmt::format("\n（仙宗每日踢人次数{}/{}）", left, allowance);
                }
                confirm(text, "踢出仙宗", [id] { GuildCC::instance().reqDeleteMember(id); });
            };
            break;
        case 5: act = [] {}; break;
        case 6:
            act = [this, id, name] {
                // The hand-over takes effect after a delay, which the question states. The second
                // argument 1 starts it; resetBtnInfo sends 2 to cancel it.
                confirm("是否将宗主禅让给" + name + "?确定后将于" + Utils::formatTime(GuildConfig::getDemiseTime(), true) +
                            "后禅让成功!",
                        "禅让宗主", [id] { GuildCC::instance().reqChangeJobToOther(id, 1); });
            };
            break;
        case 7:
            act = [this, id, name] {
                // Job 4 is the deputy and job 3, in the next case, the elder. These are the same
                // numbers resetBtnInfo compares with the member's job.
                confirm("是否将" + name + "任命为副宗主", "任命副宗主", [id] { GuildCC::instance().reqOperateJob(id, 4); });
            };
            break;
        case 8:
            act = [this, id, name] {
                confirm("是否将" + name + "任命为长老", "任命长老", [id] { GuildCC::instance().reqOperateJob(id, 3); });
            };
            break;
        // Returning here avoids binding an empty function, which would throw when the button is
        // clicked.
        default: return;
    }
    b->addClickEventListenerEx([act](engine::Widget*) { act(); });
}

// Adapts the panel to this member's situation. Friends lose the friend request button, and for the
// leader the appointment and hand-over buttons turn into their opposites where that step has
// already been taken.
void GuildMemberBtnPanel::resetBtnInfo(const MemberStruct& data) {
    // The friend list may be unavailable; then the button stays visible.
    if (const auto* friends = FriendModel::instance().getFriendList()) {
        if (friends->count(data.memberId) != 0) {
            if (auto b = button(2)) b->setVisible(false);
        }
    }
    // Counts buttons without a gap from 1 and stops at the first missing one. Buttons 6 to 8 carry
    // the job actions, so a group with fewer than 7 has no appointments to change.
    int buttons = 0;
    while (button(buttons + 1)) ++buttons;
    // The player's own job is checked as well, so the titles below change for the leader alone,
    // whatever group was opened.
    if (buttons < 7 || !GuildModel::checkIsZongzhu(model().getMyJobPos())) return;
    const std::int32_t id = data.memberId;
    const std::string name = data.memberName;
    // Changes title and action together, so a button never announces an appointment while
    // performing a dismissal. Buttons the group lacks are skipped.
    auto retitle = [this](int i, const char* title, std::function<void()> act) {
        auto b = std::dynamic_pointer_cast<engine::Button>(button(i));
        if (!b) return;
        b->setTitleText(title);
        b->addClickEventListenerEx([act = std::move(act)](engine::Widget*) { act(); });
    };
    // A member holds one job, so at most one of the two appointment buttons is turned round. Both
    // dismissals send job 1, which puts the member back to an ordinary one.
    if (data.job == 4) {
        retitle(7, "罢免副宗主", [this, id, name] {
            confirm("是否将" + name + "的副宗主职位罢免", "罢免副宗主", [id] { GuildCC::instance().reqOperateJob(id, 1); });
        });
    } else if (data.job == 3) {
        retitle(8, "罢免长老", [this, id, name] {
            confirm("是否将" + name + "的长老职位罢免", "罢免长老", [id] { GuildCC::instance().reqOperateJob(id, 1); });
        });
    }
    // The first part of the hand-over info is compared with this member's id. The test for 0 keeps
    // a zero id from matching an unset entry.
    if (model().getShanRangInfo().first == id && id != 0) {
        retitle(6, "取消禅让宗主", [this, id] {
            confirm("是否取消本次的禅让宗主操作", "取消禅让宗主", [id] { GuildCC::instance().reqChangeJobToOther(id, 2); });
        });
    }
}

// ---- the settings ----

GuildSettingWin::GuildSettingWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    for (int i = 1; i <= 3; ++i) {
        // Settings count from 1 and ticks_ from 0. The window works on this copy, so clicks change
        // nothing in the model until they are confirmed.
        ticks_[static_cast<std::size_t>(i - 1)] = model().settingOn(i);
        auto area = requiredWidget<engine::Widget>(fmt::format("set_{}", i));
        if (auto tick = child(area.get(), "tick")) tick->setVisible(ticked(i));
        area->addClickEventListenerEx([this, i](engine::Widget* w) {
            auto& on = ticks_[static_cast<std::size_t>(i - 1)];
            on = !on;
            if (auto tick = child(w, "tick")) tick->setVisible(on);
        });
    }
    requiredWidget<engine::Widget>("okBtn")->addClickEventListenerEx([this](engine::Widget*) { confirm(); });
}

void GuildSettingWin::confirm() {
    // Parallel to the ticks: entry i - 1 is the type id under which setting i is sent.
    const auto types = GuildModel::getSettingTypeId();
    for (int i = 1; i <= 3; ++i) {
        const bool on = ticked(i);
        // All three settings are sent, changed or not, with 1 for on and 0 for off. The model is
        // updated right away, without waiting for an answer.
        MiscCC::instance().send_relive(types[static_cast<std::size_t>(i - 1)], on ? 1 : 0);
        model().setSetting(i, on);
    }
    CenterNotice::addNotice("更改设置成功");
    // Runs after the loop, when the model already holds the new settings.
    model().autoAnswerApply(true);
    hide(kWindowName);
}

// ---- the camp switch ----

GuildSwitchCampWin::GuildSwitchCampWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    for (int i = 1; i <= 2; ++i) {
        auto option = requiredWidget<engine::Widget>(fmt::format("camp_{}", i));
        // No camp is chosen at first, so both marks start hidden and confirm refuses until one is
        // clicked.
        if (auto mark = child(option.get(), "mark")) mark->setVisible(false);
        option->addClickEventListenerEx([this, i](engine::Widget*) { choose(i); });
    }
    bindClose(*this, "cancelBtn", kWindowName);
    const auto& conf = GuildConfig::getCampConf();
    auto notice = requiredWidget<engine::Text>("noticeTxt");
    notice->setString(conf.showText);
    // A first choice is not tied to the switching hours: a hero without a camp whose job passes
    // the deputy test may confirm at once. In other cases the server time decides.
    const bool first = heroCamp() == 0 && GuildModel::checkIsFuZongzhu(model().getMyJobPos());
    const bool allowed = first || inSwitchTime(GameModel::instance().getServerTimeStamp());
    auto ok = requiredWidget<engine::Widget>("okBtn");
    // The button and the notice exclude each other. This is settled when the window opens and is
    // not repeated while it stays open.
    ok->setVisible(allowed);
    notice->setVisible(!allowed);
    ok->addClickEventListenerEx([this](engine::Widget*) { confirm(); });
}

// Tells whether a server time lies in the switching hours. Only the first configured window
// counts, and an empty table means that switching is closed.
bool GuildSwitchCampWin::inSwitchTime(double serverTime) {
    const auto& conf = GuildConfig::getCampConf();
    if (conf.ChangeTime.empty()) return false;
    const auto& window = conf.ChangeTime.front();
    const DateRecord date = Utils::format_time_to_info(serverTime);
    // The date record counts Sunday as 1, the table as 0.
    const int weekday = (date.wday + 6) % 7;
    // An empty list of weekdays stands for every day.
    const bool day = window.weekday.empty() ||
                     std::find(window.weekday.begin(), window.weekday.end(), weekday) != window.weekday.end();
    const int now = date.hour * 3600 + date.min * 60 + date.sec;
    // Both ends belong to the window: with an end of "22:00", which is 79200, the switch is open
    // at 22:00:00 and closed one second later. The start must not lie after the end, as no time of
    // day would fit both tests.
    return day && now >= secondsOf(window.startTime) && now <= secondsOf(window.endTime);
}

void GuildSwitchCampWin::choose(int camp) {
    camp_ = camp;
    for (int i = 1; i <= 2; ++i) {
        if (auto mark = child(requiredWidget<engine::Widget>(fmt::format("camp_{}", i)).get(), "mark")) {
            mark->setVisible(i == camp);
        }
    }
}

void GuildSwitchCampWin::confirm() {
    if (camp_ == 0) {
        CenterNotice::addNotice("请选择阵营");
        return;
    }
    // Choosing the present camp again ends here, before a price is shown or a request is sent.
    if (camp_ == heroCamp()) {
        CenterNotice::addNotice("已选择阵营与当前阵营相同");
        return;
    }
    std::string text = camp_ == 1 ? "是否选择 “神” 阵营？" : "是否选择 “魔” 阵营？";
    // The price is added to the question only when it is above 0, so a free switch is asked about
    // without mentioning a cost.
    const auto price = model().getSwitchGuildCampNeedMoney();
    if (price > 0) text += fmt::format("\n(需要消耗{}元宝)", price);
    // The popup's callback takes this copy and not the window, so it sends the camp named in the
    // question even if another is clicked meanwhile or the window is gone.
    const int camp = camp_;
    Popup::create(text, [camp] {
        GuildCC::instance().reqSwitchGuildCamp(camp);
        // This window is closed here only when the sect window is not open.
        if (!UIManager::instance().find_window(GuildWin::kWindowName)) hide(kWindowName);
    }, 2, {"确定", "取消"}, std::string("提示"));
}

// ---- the text editor ----

NoticeEditWin::NoticeEditWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    bindClose(*this, "cancelBtn", kWindowName);
    requiredWidget<engine::Widget>("addBtn")->addClickEventListenerEx([this](engine::Widget*) { addStep(); });
    requiredWidget<engine::Widget>("minusBtn")->addClickEventListenerEx([this](engine::Widget*) { minusStep(); });
    requiredWidget<engine::Widget>("okBtn")->addClickEventListenerEx([this](engine::Widget*) { confirm(); });
    // The base class member is meant, since the constructor's own param has been moved from by
    // now. The pointer form of any_cast gives null for an empty or different value instead of
    // throwing; the mode is then set later through openByType.
    if (const int* mode = std::any_cast<int>(&this->param)) setDataByType(*mode);
}

void NoticeEditWin::openByType(int mode) {
    auto win = UIManager::instance().showWindowAs<NoticeEditWin>(kWindowName);
    if (win) win->setDataByType(mode);
}

// Shows or hides the four price widgets as one group. The number is written only when they are
// visible.
void NoticeEditWin::showIsExpend(std::int64_t cost) {
    const bool shown = cost > 0;
    for (const char* name : {"consumeNum", "moneyType", "huafei", "Image_1"}) {
        if (auto w = seekWidgetByName(name)) w->setVisible(shown);
    }
    if (shown) guildkit::setText(view.get(), "consumeNum", std::to_string(cost));
}

void NoticeEditWin::setDataByType(int mode) {
    mode_ = mode;
    // Restores the default currency picture, because donation mode replaces it and the same window
    // may be filled again for another mode.
    guildkit::setIcon(view.get(), "moneyType", "ui/common_/build_money.png");
    const auto* row = GuildConfig::getContentConsumeByIndex(mode);
    const char* titles[] = {"仙宗公告", "仙宗宣言", "修改仙宗名称", "仙宗捐献", "仙宗邮件"};
    // Maps a mode to its content group, in the order of modes 1 to 5. Mode 3 reads groups[2] = 2
    // and thus shows content_2, while mode 2 shows content_4.
    const int groups[] = {1, 4, 2, 3, 5};
    for (int g = 1; g <= 5; ++g) {
        // The range test stands before the array access, so a mode outside 1 to 5 is never used as
        // an index. It hides all five groups, and the function returns below.
        if (auto w = seekWidgetByName(fmt::format("content_{}", g))) w->setVisible(mode >= 1 && mode <= 5 && groups[mode - 1] == g);
    }
    if (mode < 1 || mode > 5) return;
    guildkit::setText(view.get(), "title", titles[mode - 1]);
    auto field = [this](const char* name, int limit, const char* placeholder) {
        if (auto f = seekWidgetByName<engine::TextField>(name)) {
            f->setMaxLengthEnabled(true);
            f->setMaxLength(limit);
            // A null placeholder keeps the one from the layout, whereas an empty string replaces
            // it with nothing. Mode 2 uses the first, mode 3 the second.
            if (placeholder) f->setPlaceHolder(placeholder);
        }
    };
    // A missing config row counts as cost 0 and limit 0.
    const std::int64_t cost = row ? row->costCount : 0;
    const int limit = row ? row->limitLen : 0;
    switch (mode) {
        case 1: showIsExpend(cost); field("inputField", limit, "请输入内容"); break;
        case 2: showIsExpend(cost); field("xuanyanInput", limit, nullptr); break;
        case 3:
            // The 1 merely forces the price widgets to appear; the next line writes the real cost.
            // Renaming therefore shows a price of 0, where modes 1, 2 and 5 would hide it.
            showIsExpend(1);
            guildkit::setText(view.get(), "consumeNum", std::to_string(cost));
            field("nameInput", limit, "");
            break;
        case 4: {
            // Forces the price widgets visible as for renaming; showDonation then writes the
            // actual sum over the 1.
            showIsExpend(1);
            guildkit::setIcon(view.get(), "moneyType", "ui/common_/yuanbao.png");
            const auto left = model().getDonateLeftTime();
            guildkit::setText(view.get(), "leftTime", left ? std::to_string(*left) : std::string());
            showDonation(count_);
            // Moves the count up by one step where the remaining donations allow it; otherwise the
            // player is told that the limit is reached.
            addStep();
            break;
        }
        case 5: showIsExpend(cost); field("inputMailField", limit, "请输入内容"); break;
        default: break;
    }
}

void NoticeEditWin::showDonation(int count) {
    // An unknown number of donations is treated like none left: the default sums are shown and the
    // config is not asked.
    const bool none = model().getDonateLeftTime().value_or(0) == 0;
    const auto sum = none ? GuildConfig::Donation{} : GuildConfig::getDonateInfoByCount(count);
    guildkit::setText(view.get(), "money_1", std::to_string(sum.contrib));
    guildkit::setText(view.get(), "money_2", std::to_string(sum.stone));
    guildkit::setText(view.get(), "consumeNum", std::to_string(sum.yuanbao));
    guildkit::setText(view.get(), "donateNum", std::to_string(count_));
}

void NoticeEditWin::addStep() {
    // Without a known limit the count is left alone and no notice appears.
    const auto left = model().getDonateLeftTime();
    if (!left) return;
    // With 3 donations left, a count of 2 goes up to 3. The next click finds 4 > 3, gives the
    // notice and leaves the count at 3.
    if (count_ + 1 > *left) {
        showDonation(*left);
        CenterNotice::addNotice("已经达到捐献上限");
        return;
    }
    ++count_;
    showDonation(count_);
}

void NoticeEditWin::minusStep() {
    // Keeps the count from being stepped below 1: from 2 it goes to 1, and at 1 the click has no
    // effect.
    if (count_ - 1 <= 0) return;
    --count_;
    showDonation(count_);
}

void NoticeEditWin::confirm() {
    // A field absent from the layout reads as empty text, which the checks below turn into a
    // notice.
    auto textOf = [this](const char* name) {
        auto f = seekWidgetByName<engine::TextField>(name);
        return f ? f->getString() : std::string();
    };
    auto& cc = GuildCC::instance();
    // Donation has no text to check, so it is handled first and closes the window as soon as the
    // request is sent.
    if (mode_ == 4) {
        cc.reqDonate(count_);
        hide(kWindowName);
        return;
    }
    if (mode_ == 3) {
        const std::string name = textOf("nameInput");
        if (name.empty()) {
            CenterNotice::addNotice("请输入名字");
            return;
        }
        if (utf8byte4(name) || CheckIsDisableWord(name)) {
            CenterNotice::addNotice("内容含有非法词语");
            return;
        }
        // The window stays open after the rename request, as it does after a mail; the donation,
        // the notice and the declaration close it.
        cc.reqEditName(name);
        return;
    }
    // Modes 3 and 4 have returned by now. Of the rest, whatever is neither 1 nor 2 is treated as a
    // mail, here and at the end.
    const char* field = mode_ == 1 ? "inputField" : mode_ == 2 ? "xuanyanInput" : "inputMailField";
    const std::string text = textOf(field);
    if (text.empty()) {
        CenterNotice::addNotice("请输入内容");
        return;
    }
    if (CheckIsDisableWord(text)) {
        CenterNotice::addNotice("内容含有非法词语");
        return;
    }
    if (mode_ == 1) {
        // The first argument tells the two texts apart: 0 for the notice, 1 for the declaration.
        cc.reqEditNotice(0, text);
        hide(kWindowName);
    } else if (mode_ == 2) {
        cc.reqEditNotice(1, text);
        // Asks for the first page again so that the list's records, which carry the declaration,
        // are fetched anew after the edit.
        cc.reqGuildList(1, GuildListWin::kRowsPerPage);
        // Casts across from the window base to the view interface. If the list is not open, the
        // result is null and the direct update is skipped; otherwise the new text appears at once,
        // ahead of the refreshed page.
        if (auto* list = dynamic_cast<GuildViews*>(UIManager::instance().find_window(GuildListWin::kWindowName).get())) {
            list->updateNotice(text);
        }
        hide(kWindowName);
    } else {
        cc.reqSendMail(text);
    }
}

// ---- the applications ----

GuildApplyWin::GuildApplyWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    bindClose(*this, "closeBtn", kWindowName);
    auto setting = requiredWidget<engine::Widget>("settingBtn");
    // Application settings are offered only when the player's job passes the deputy test.
    setting->setVisible(GuildModel::checkIsFuZongzhu(model().getMyJobPos()));
    setting->addClickEventListenerEx([](engine::Widget*) { UIManager::instance().showWindow(GuildSettingWin::kWindowName); });
    requiredWidget<engine::Widget>("emptyBtn")->addClickEventListenerEx(
        [](engine::Widget*) { GuildCC::instance().reqEmptyList(); });
    requiredWidget<engine::Widget>("refreshBtn")->addClickEventListenerEx(
        [](engine::Widget*) { GuildCC::instance().reqApplyList(); });
    auto place = requiredWidget<engine::Widget>("listArea");
    // The table calls this to fill a row, so the content is read from the model at that time and
    // not stored in the window.
    table_ = guildkit::tableIn(*place, kRow, [this](engine::Widget& row, std::size_t index) {
        const auto& list = model().getApplyListData();
        // The model's list can become shorter than the count given at the last reload, so an index
        // past its end is left unfilled.
        if (index >= list.size()) return;
        const ApplyListStruct a = list[index];
        guildkit::setText(&row, "name", a.name);
        guildkit::setText(&row, "level", std::to_string(a.level));
        guildkit::setText(&row, "fight", std::to_string(a.fightValue));
        guildkit::setIcon(&row, "vip", fmt::format("icon/vip/vip{}.png", a.vip));
        const auto title = GuildModel::getTitlePath(a.title);
        if (auto badge = child<engine::ImageView>(&row, "title")) {
            badge->setVisible(title.has_value());
            if (title) badge->loadTexture(*title, engine::TextureResType::Frame);
        }
        // Rows start without a highlight. The chosen row is not recorded, so a row filled again
        // loses its highlight.
        if (auto bg = child(&row, "bg")) bg->setOpacity(0);
        // 1 accepts the applicant and 0, on the next line, refuses. The id is copied into the
        // listener, so the button keeps its applicant even if the list's order changes.
        child(&row, "agreeBtn")->addClickEventListenerEx([id = a.id](engine::Widget*) { GuildCC::instance().reqCheckApply(1, id); });
        child(&row, "refuseBtn")->addClickEventListenerEx([id = a.id](engine::Widget*) { GuildCC::instance().reqCheckApply(0, id); });
        row.setTouchEnabled(true);
        row.setSwallowTouches(false);
        row.addClickEventListenerEx([this](engine::Widget* w) {
            // Lights the clicked row and dims the others in one pass, so no earlier choice has to
            // be remembered. It covers just the rows the table currently shows.
            for (const auto& [i, shown] : table_->shownRows()) {
                if (auto bg = child(shown.get(), "bg")) bg->setOpacity(shown.get() == w ? 255 : 0);
            }
        });
    });
    // Requests fresh applications, then draws what the model already holds, so the window need not
    // stay blank until the answer. The table has to exist by this point, as updateApplyList uses
    // it without a check.
    GuildCC::instance().reqApplyList();
    updateApplyList();
}

void GuildApplyWin::updateApplyList() {
    // Takes the row count from the same list the fill callback reads. Call it after each change of
    // that list, or the table keeps the old number of rows.
    table_->reloadData(model().getApplyListData().size());
}
