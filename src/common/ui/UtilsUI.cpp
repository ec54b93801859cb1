// Utils: quitting, the loading overlay, first-time marks and the two
// count-downs of windows; the operational events' time texts.
#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <utility>

#include "common/Log.h"
#include "common/ui/WindowNames.h"
#include "common/utils/ActivityTimeText.h"
#include "common/WorldQueries.h"
#include "common/helpers/EngineGlobal.h"
#include "common/helpers/Timer.h"
#include "common/ui/Dialogs.h"
#include "common/ui/LoadingOverlay.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "config/Config.h"
#include "engine/scene/Director.h"
#include "gamecore/model/GameModel.h"
#include "native/storage/Preferences.h"

namespace {

constexpr std::string_view kMarkPrefix = "xx";
constexpr int kSecondsPerDay = 86400;

// The decimal id of the current hero, or nothing without a hero.
std::optional<std::string> heroMark() {
    const auto* world = WorldQueries::port.get();
    const auto id = world ? world->heroId() : std::nullopt;
    if (!id) return std::nullopt;
    return std::to_string(*id);
}

// Whether the stored run of marks holds exactly this id as one of its marks.
bool hasMark(std::string_view marks, std::string_view id) {
    for (const auto& token : Utils::Split_old(marks, kMarkPrefix)) {
        if (token == id) return true;
    }
    return false;
}

}  // namespace

void Utils::exitGame() {
    // The platform exit report and the release of the customer-service SDK
    // belong to the phone builds; the desktop has neither.
    Log::release_print("Utils:exitGame()");
    engine::Director::instance().end();
}

void Utils::showExitGameDialog() {
    Log::release_print("Utils:showExitGameDialog()");
    if (!Config::instance().showUi) return;
    auto& ui = UIManager::instance();
    if (ui.find_window(winnames::webviewWin)) ui.hideWindow(winnames::webviewWin);
    if (auto* dialogs = Dialogs::port.get()) {
        dialogs->question("{c=32373b}是否退出游戏？", [] { Utils::exitGame(); }, "ExitGameConfirm");
    }
}

void Utils::showLoadingBar(std::string text, std::optional<float> x, std::optional<float> y,
                           std::optional<int> opacity) {
    if (x.has_value() != y.has_value()) {
        Log::logWarn("Utils.showLoadingBar: a position needs both x and y; the overlay stands at the centre");
    }
    LoadingOverlay::showLoadingBar(std::move(text), x, y, opacity);
}

void Utils::hideLoadingBar() {
    LoadingOverlay::hideLoadingBar();
}

void Utils::setFirstTime(const std::string& key) {
    auto id = heroMark();
    if (!id) {
        Log::logWarn("Utils.setFirstTime: no hero to mark", key, "for");
        return;
    }
    auto& store = sharedUserDefault();
    std::string marks = store.getStringForKey(key);
    if (hasMark(marks, *id)) return;
    marks += kMarkPrefix;
    marks += *id;
    store.setStringForKey(key, marks);
}

bool Utils::isFirstTime(const std::string& key) {
    const std::string marks = sharedUserDefault().getStringForKey(key);
    if (marks.empty()) return true;
    auto id = heroMark();
    if (!id) return true;
    return !hasMark(marks, *id);
}

// The time of day comes from the advancing server clock (getServerTimeStamp),
// not from the date of the last sync, which lags by the time since that sync.
// A missing end counts as 0 and is written nowhere.
void Utils::showActivityTime(Timer& timer, std::optional<double> endTime, ActivityTickFn onTick,
                             std::function<void()> onEnd) {
    // The days in front are worked out once, here; the start below refuses a
    // clock without server time.
    const double ahead =
        std::floor((endTime.value_or(0.0) - GameModel::instance().getServerTimeStamp()) / kSecondsPerDay);
    const long long days = std::isfinite(ahead) ? static_cast<long long>(ahead) : 0;
    ActivityCountDown::start(timer, [days] { return days; }, std::move(onTick), std::move(onEnd));
}

void ActivityCountDown::start(Timer& timer, std::function<long long()> daysLeft,
                              std::function<void(const std::string&)> onTick, std::function<void()> onEnd) {
    auto& clock = GameModel::instance();
    if (!clock.getServerTime()) {
        Log::logError("Utils.showActivityTime: the game clock has no server time yet; no count-down");
        return;
    }
    const DateRecord day = Utils::format_time_to_info(clock.getServerTimeStamp());
    auto left = std::make_shared<long long>(kSecondsPerDay - day.hour * 3600LL - day.min * 60LL - day.sec);

    // The timer owns this function and never moves, and destroying it stops
    // the function, so the reference is valid whenever the function runs.
    auto tick = [&timer, left, daysLeft = std::move(daysLeft), onTick = std::move(onTick),
                 onEnd = std::move(onEnd)](float) {
        if (*left <= 0) {
            timer.stop();
            if (onEnd) onEnd();
            return;
        }
        const long long s = *left;
        std::string text = fmt::format("{:02d}:{:02d}:{:02d}", s / 3600, s % 3600 / 60, s % 60);
        const long long days = daysLeft ? daysLeft() : 0;
        if (days > 0) text = fmt::format("{}天 ", days) + text;
        --*left;
        if (onTick) onTick(text);
    };
    timer.start(1.0f, tick);
    tick(0.0f);
}

std::string ActivityTimeText::endTimeText(double remaining) {
    const double left = std::isfinite(remaining) && remaining > 0 ? remaining : 0.0;
    const long long days = static_cast<long long>(std::floor(left / kSecondsPerDay));
    return fmt::format("{}天", days) + Utils::second_to_24time_str2(left);
}

std::string ActivityTimeText::monthDayText(double t) {
    const DateRecord d = Utils::format_time_to_info(t);
    return fmt::format("{}月{}日", d.month, d.day);
}

std::string ActivityTimeText::monthDaySpanText(double start, double end) {
    return monthDayText(start) + "~" + monthDayText(end);
}

void Utils::CreateDownCounter(Timer& timer, double remaining, DownCounterTickFn onTick, std::function<void()> onEnd,
                              double interval, bool brief) {
    timer.stop();
    auto left = std::make_shared<double>(remaining);
    // The timer owns this function and never moves, and destroying it stops
    // the function, so the reference is valid whenever the function runs. The
    // timer is stopped before the caller's functions run, which may close the
    // window that owns it.
    auto step = [&timer, left, brief, onTick = std::move(onTick), onEnd = std::move(onEnd)](float dt) {
        *left -= dt;
        const bool finished = !(*left > 0.0);
        const std::string text = formatTime(*left, brief);
        if (finished) timer.stop();
        if (onTick) onTick(text, dt, *left);
        if (finished && onEnd) onEnd();
    };
    timer.start(static_cast<float>(interval), step);
    step(0.0f);
}
