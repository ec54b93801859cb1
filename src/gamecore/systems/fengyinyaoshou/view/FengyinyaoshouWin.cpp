/*
 * Builds the ranking window once and refills its labels from the model's stored rankings. The
 * constructor creates the ten player rows in code, looks up the sect and own-row labels in the
 * layout and starts a one-second countdown. Showing the window sends at most one ranking request
 * and redraws the sect part from what the model holds at that moment. The two update methods read
 * the model afresh and keep no copy, so they can be called after any change to it.
 */
#include "gamecore/systems/fengyinyaoshou/view/FengyinyaoshouWin.h"

#include <fmt/format.h>

#include <cstdio>
#include <ctime>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/fengyinyaoshou/model/FengyinyaoshouModel.h"

namespace {

constexpr const char* kFont = "font0.ttf";
constexpr float kRowWidth = 420.0f;
constexpr float kRowHeight = 44.0f;
constexpr engine::Color4B kBlack{0, 0, 0, 255};

// A null root gives null instead of a search, so a missing panel leaves its labels null. The local
// set() skips such labels, and the window works without them.
template <typename T = engine::Widget>
std::shared_ptr<T> under(const engine::WidgetPtr& root, std::string_view name) {
    return root ? engineUIHelper::findWidgetByName<T>(root.get(), name) : nullptr;
}

std::shared_ptr<engine::Text> label(const std::string& s, float x) {
    auto t = engine::Text::create(s, kFont, 24);
    t->setTextColor(kBlack);
    t->setAnchorPoint({0.0f, 0.5f});
    t->setPosition({x, kRowHeight / 2});
    return t;
}

void set(const std::shared_ptr<engine::Text>& t, const std::string& s) {
    if (t) t->setString(s);
}

// An unset value becomes an empty string, which keeps "not known" apart from a real 0, shown as
// "0".
std::string number(const std::optional<int>& v) { return v ? std::to_string(*v) : std::string(); }

// The game clock's time of day in seconds since midnight, in local time.
std::optional<int> clockTimeOfDay() {
    const double stamp = GameModel::instance().getServerTimeStamp();
    // A stamp of 0 or less counts as no clock; the constructor then starts the countdown at 0.
    if (stamp > 0) {
        // The stamp counts from the game's own base, so the base is added to get the Unix time
        // that localtime_r expects. Both parts are cast first, which drops the stamp's fraction.
        const std::time_t t = static_cast<std::time_t>(stamp) + static_cast<std::time_t>(MINI_DATE_TIME_BASE);
        std::tm local{};
        localtime_r(&t, &local);
        return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    }
    return std::nullopt;
}

}  // namespace

FengyinyaoshouWin::FengyinyaoshouWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                     engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param) {
    if (auto close = seekWidgetByName("button_Close")) {
        close->addClickEventListener(
            [](engine::Widget*) { UIManager::instance().hide_window(FengyinyaoshouModel::kWindowName); });
    }
    auto list = requiredWidget<engine::ListView>("ListView_1");
    for (int i = 1; i <= kRows; ++i) {
        auto row = engine::Layout::create();
        row->setContentSize({kRowWidth, kRowHeight});
        if (i <= 3) {
            auto medal = engine::ImageView::create(fmt::format("ui/common_/rank_{}.png", i));
            medal->setName("rankMedal");
            // Centred on the row's middle, as the names and scores are.
            medal->setAnchorPoint({0.5f, 0.5f});
            medal->setPosition({30.0f, kRowHeight / 2});
            medal->setScale(0.6f);
            row->addChild(medal);
        } else {
            auto place = label(std::to_string(i), 20.0f);
            row->addChild(place);
        }
        // Places run from 1 to 10 but the array from 0. The labels are shared with the list row,
        // so a later setString on them changes what the row shows.
        auto& r = rows_[static_cast<std::size_t>(i - 1)];
        r.name = label("", 80.0f);
        r.score = label("", 300.0f);
        row->addChild(r.name);
        row->addChild(r.score);
        auto split = engine::ImageView::create("ui/common_/list_split.png");
        split->setAnchorPoint({0.0f, 0.0f});
        split->setPosition({0.0f, 0.0f});
        row->addChild(split);
        list->pushBackCustomItem(row);
    }
    auto guild = requiredWidget<engine::Widget>("Image_guild_score");
    for (int i = 1; i <= 3; ++i) {
        guilds_[static_cast<std::size_t>(i - 1)] = {under<engine::Text>(guild, fmt::format("Text_guild{}", i)),
                                                    under<engine::Text>(guild, fmt::format("Text_score{}", i))};
    }
    guildRank_ = under<engine::Text>(guild, "Text_self_rank");
    guildName_ = under<engine::Text>(guild, "Text_self_guild");
    guildScore_ = under<engine::Text>(guild, "Text_self_score");
    // Both panels name their labels alike, so each search has to start from its own panel. The
    // player's name goes into "Text_self_guild" of the player panel; the widget's name does not
    // tell its content here.
    auto player = under(requiredWidget<engine::Widget>("Image_player_score"), "Image_22");
    selfRank_ = under<engine::Text>(player, "Text_self_rank");
    selfName_ = under<engine::Text>(player, "Text_self_guild");
    selfScore_ = under<engine::Text>(player, "Text_self_score");
    desc_ = requiredWidget<engine::Text>("Text_desc");
    desc_->setTextAreaSize({383.0f, 120.0f});
    time_ = requiredWidget<engine::Text>("Text_activity_time");

    // The activity's countdown on the game clock: the end of day of activity 5 less the clock's time of day.
    const auto* row = activitymodel::instance().getActivityConfig(FengyinyaoshouModel::kCzzActivity);
    const auto now = clockTimeOfDay();
    // Only the first end time counts. A missing row, an empty list or an unset clock gives 0, and
    // the first tick then stops the timer without touching the label.
    remaining_ = row && !row->endtimes.empty() && now ? secondsToEnd(row->endtimes.front(), *now) : 0;
    // Each tick takes off one second whatever time really passed, and the subtraction comes before
    // the text: starting from 600, the first text shown is for 599. The callback uses this
    // window's members, so the timer must not outlive them.
    timer_.start(1.0f, [this](float) {
        --remaining_;
        if (remaining_ > 0) {
            time_->setString(fmt::format("活动倒计时:{}", Utils::formatTime(remaining_)));
        } else {
            timer_.stop();
        }
    });
}

std::shared_ptr<FengyinyaoshouWin> FengyinyaoshouWin::find() {
    // The cast gives null when the lookup finds nothing or a window of another class, so callers
    // have to test the result.
    return std::dynamic_pointer_cast<FengyinyaoshouWin>(
        UIManager::instance().find_window(FengyinyaoshouModel::kWindowName));
}

int FengyinyaoshouWin::secondsToEnd(const std::string& end, int now) {
    int hour = 0;
    int minute = 0;
    // Both numbers must be read. Text after the minutes is ignored, so "20:30:00" counts as 20:30.
    if (std::sscanf(end.c_str(), "%d:%d", &hour, &minute) != 2) return 0;
    // The countdown runs within the end's own hour only.
    if (now / 3600 != hour) return 0;
    // For the end "20:30" and now = 72615 (20:10:15), the hours match at 20, and 30 * 60 - 615
    // leaves 1185 seconds.
    const int left = minute * 60 - now % 3600;
    return left > 0 ? left : 0;
}

// Every dungeon other than 24 gets the beast text, also when the window is shown outside both
// dungeons. The result points to a string literal and stays valid.
const char* FengyinyaoshouWin::ruleText(int fubenId) {
    if (fubenId == FengyinyaoshouModel::kCzzFubenId) {
        return "1.攻击图腾造成伤害最高的仙盟占领图腾并持续获得仙盟积分，中央图腾的积分高于两侧图腾；攻击图腾与击杀其他仙盟玩家均可获得仙盟积分\n"
               "2.攻击图腾与击杀其他仙盟玩家可获得个人积分，活动结束时按个人排名发放奖励\n"
               "3.积分最高的仙盟赢得城主战并获得主城仙盟奖励，其余仙盟按排名获得奖励";
    }
    return "1.击杀怪物可获得个人积分，同时为仙盟每位成员增加积分；首领与精英怪物积分更高，击杀其他仙盟玩家可获得少量积分\n"
           "2.活动期间会随机出现增益效果，提升战斗力\n"
           "3.活动结束时按仙盟排名发放仙盟奖励，另按个人排名发放个人奖励";
}

void FengyinyaoshouWin::active() {
    auto& model = FengyinyaoshouModel::instance();
    const int fuben = SceneManager::instance().get_cur_fuben();
    // The two dungeon ids differ, so one request goes out at most, and none elsewhere. The labels
    // filled below show the data already stored, not the answer to this request.
    if (fuben == FengyinyaoshouModel::kFubenId) model.reqPlayerFYYSInfo();
    if (fuben == FengyinyaoshouModel::kCzzFubenId) model.reqPlayerCZZInfo();
    desc_->setString(ruleText(fuben));
    updateGuildInfo();
}

void FengyinyaoshouWin::destroy() {
    // Stopped before the base class tears the window down, so that no tick reaches the labels
    // during or after it.
    timer_.stop();
    GUIWindow::destroy();
}

void FengyinyaoshouWin::updatePlayerInfo() {
    const auto& model = FengyinyaoshouModel::instance();
    const auto& list = model.getPlayerFYYSInfo();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Rows beyond a shorter ranking are emptied.
        set(rows_[i].name, i < list.size() ? list[i].name : "");
        set(rows_[i].score, i < list.size() ? std::to_string(list[i].value) : "");
    }
    // The own row comes from the self record, not from the list, so it is filled even for a player
    // ranked below the ten rows.
    const auto& self = model.getSelfInfo();
    set(selfRank_, number(self.rank));
    set(selfName_, self.name.value_or(""));
    set(selfScore_, number(self.score));
}

void FengyinyaoshouWin::updateGuildInfo() {
    const auto& model = FengyinyaoshouModel::instance();
    const auto& list = model.getGuildFYYSInfo();
    for (std::size_t i = 0; i < guilds_.size(); ++i) {
        set(guilds_[i].name, i < list.size() ? list[i].name : "");
        set(guilds_[i].score, i < list.size() ? std::to_string(list[i].value) : "");
    }
    const auto& self = model.getSelfInfo();
    set(guildRank_, number(self.guildRank));
    set(guildName_, self.guildName.value_or(""));
    set(guildScore_, number(self.guildScore));
}

std::string FengyinyaoshouWin::rowName(int i) const {
    // Takes the place, 1 to 10. The range is tested before the array is indexed, so 0 or 11 gives
    // an empty string.
    return i >= 1 && i <= kRows && rows_[static_cast<std::size_t>(i - 1)].name
               ? rows_[static_cast<std::size_t>(i - 1)].name->getString()
               : "";
}

std::string FengyinyaoshouWin::rowScore(int i) const {
    return i >= 1 && i <= kRows && rows_[static_cast<std::size_t>(i - 1)].score
               ? rows_[static_cast<std::size_t>(i - 1)].score->getString()
               : "";
}
