/*
 * Polls the time left to a start and shows one confirm box when it is near. The timer runs
 * check(), which either returns and waits for the next tick or stops the timer for good; another
 * start() is needed to arm it again.
 */
#include "gamecore/systems/festivalActivity/model/DailyStartReminder.h"

#include <cctype>
#include <utility>

#include "gamecore/model/GameModel.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "outside/yunyingtimemodel.h"

void DailyStartReminder::start(Setup setup) {
    setup_ = std::move(setup);
    timer_.start(kInterval, [this](float) { check(); });
}

std::optional<int> DailyStartReminder::minuteOfDay(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && !std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    int hours = 0, digits = 0;
    // At most four digits are taken, which keeps the number small; a fifth then stands where the
    // colon must be and the text is refused. Ranges are not checked: "20:00" gives 1200, "25:70"
    // gives 1570.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && digits < 4; ++i, ++digits) {
        hours = hours * 10 + (text[i] - '0');
    }
    if (digits == 0 || i >= text.size() || text[i] != ':') return std::nullopt;
    ++i;
    int minutes = 0;
    digits = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && digits < 4; ++i, ++digits) {
        minutes = minutes * 10 + (text[i] - '0');
    }
    if (digits == 0) return std::nullopt;
    return hours * 60 + minutes;
}

void DailyStartReminder::ask(const Setup& setup) {
    Popup::create(setup.text, setup.onOk, 2, {"确定", "取消"}, setup.title, 320.0f);
}

void DailyStartReminder::check() {
    if (!yunyingtimemodel::instance().getYunyingById(setup_.settingId)) return;
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siFestivalActivity)) return;
    const auto start = minuteOfDay(setup_.startTimeNow ? setup_.startTimeNow() : setup_.startTime);
    const auto& now = GameModel::instance().getServerTime();
    if (!start || !now) return;
    const int left = *start - (now->hour * 60 + now->min);
    // For a start at 20:00, 19:54 leaves 6 and waits, 19:55 leaves 5 and asks, 20:00 leaves 0 and
    // stops silently.
    if (left > 5) return;
    timer_.stop();
    if (left >= 1) ask(setup_);
}
