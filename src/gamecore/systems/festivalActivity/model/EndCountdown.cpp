/*
 * Drives a label's countdown to an end time from a caller's timer. The seconds shrink by each
 * tick's elapsed time, while the days are taken anew from the server clock for each text.
 */
#include "gamecore/systems/festivalActivity/model/EndCountdown.h"

#include <cmath>
#include <memory>
#include <utility>

#include "common/helpers/Timer.h"
#include "common/utils/Utils.h"
#include "gamecore/model/GameModel.h"

namespace endcountdown {

namespace {
constexpr double kDay = 86400.0;
}  // namespace

std::string text(double remaining, long long days) {
    return std::to_string(days < 0 ? 0 : days) + "天" + Utils::second_to_24time_str2(remaining < 0 ? 0.0 : remaining);
}

long long daysTo(double endTime) {
    const double ahead = std::floor((endTime - GameModel::instance().getServerTimeStamp()) / kDay);
    // Tested for finiteness before the cast, which is undefined for NaN or infinity. 200000
    // seconds ahead give 2 days.
    return std::isfinite(ahead) && ahead > 0 ? static_cast<long long>(ahead) : 0;
}

void start(Timer& timer, double endTime, Show show, std::function<void()> onEnd, bool showAtOnce) {
    // Shared, so copies of the callback count down the same value.
    auto left = std::make_shared<double>(endTime - GameModel::instance().getServerTimeStamp());
    if (showAtOnce && show) show(text(*left, daysTo(endTime)));
    // The timer owns this function and never moves, so the reference holds whenever it runs.
    timer.start(1.0f, [&timer, left, endTime, show = std::move(show), onEnd = std::move(onEnd)](float dt) {
        *left -= dt;
        if (*left <= 0) {
            // Stopped before onEnd runs, so the end is reported once.
            timer.stop();
            if (onEnd) onEnd();
            return;
        }
        if (show) show(text(*left, daysTo(endTime)));
    });
}

}  // namespace endcountdown
