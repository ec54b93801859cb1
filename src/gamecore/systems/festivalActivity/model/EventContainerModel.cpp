/*
 * Keeps the rows of one tabbed event window and works out from them what is open: a time record is
 * written into its matching row, isRowOpen() tests the rows, and the window entry, red dots and
 * ended-tab check build on that list. One timer serves one label at a time, so a new countdown
 * ends the running one. When it runs out, the open day is raised, an ended tab closes the window,
 * and otherwise the window is refreshed and the countdown begins again.
 */
#include "gamecore/systems/festivalActivity/model/EventContainerModel.h"

#include <cmath>
#include <utility>

#include "common/Log.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/festivalActivity/view/EventContainerWin.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "outside/yunyingtimemodel.h"

// Members are built in declaration order: button_ reads its fields before params_ moves the struct
// away, and rows_ then copies from params_. Declaring button_ after params_ would hand it a
// moved-from caption.
EventContainerModel::EventContainerModel(EventContainerParams params)
    : button_(params.hudRow, params.hudKey, params.caption, false),
      params_(std::move(params)),
      rows_(params_.rows),
      countdown_(std::make_unique<Timer>()) {}

// Defined here because the header only declares Timer, and unique_ptr needs the full type to
// delete it.
EventContainerModel::~EventContainerModel() = default;

const EventMenuRow* EventContainerModel::row(int id) const {
    if (id < 1 || id > static_cast<int>(rows_.size())) return nullptr;
    return &rows_[static_cast<std::size_t>(id - 1)];
}

void EventContainerModel::setActivityTime(const YunyingRecord& data) {
    for (auto& r : rows_) {
        if (r.settingId != data.id) continue;
        r.startTime = data.startTime;
        r.endTime = data.endOrZero();
        // Rounding absorbs an end one second short of midnight: 259199 / 86400 = 2.99999 gives 3
        // days, where a plain cast would give 2.
        r.openDay = static_cast<int>(std::lround((*r.endTime - data.startTime) / kDay));
        r.confId = data.conf;
        break;
    }
    afterTimes();
}

bool EventContainerModel::isRowOpen(const EventMenuRow& r) const {
    if (r.condition && !r.condition()) return false;
    // This test asks the time service and ignores the row's stored times, so forgetTimes() alone
    // does not close such a row.
    if (params_.openTest == EventContainerParams::OpenTest::RecordIndex) {
        const auto* record = yunyingtimemodel::instance().getYunyingById(r.settingId);
        return record && record->index == params_.recordIndex;
    }
    if (!r.startTime) return false;
    const double now = GameModel::instance().getServerTimeStamp();
    // A missing end counts as 0, which keeps the row closed at any positive server time.
    return *r.startTime <= now && now <= r.endTime.value_or(0.0);
}

std::vector<EventMenuRow> EventContainerModel::checkOpenMenu() const {
    std::vector<EventMenuRow> open;
    for (const auto& r : rows_) {
        if (isRowOpen(r)) open.push_back(r);
    }
    return open;
}

EventContainerWin* EventContainerModel::window() const {
    return dynamic_cast<EventContainerWin*>(UIManager::instance().find_window(params_.windowName).get());
}

void EventContainerModel::open(Select how, std::optional<int> value) {
    if (!hasOpenServer()) {
        ChatModel::instance().showText(params_.nothingOpen);
        return;
    }
    auto shown = UIManager::instance().showWindow(params_.windowName);
    auto* win = dynamic_cast<EventContainerWin*>(shown.get());
    if (!win) {
        Log::logError(params_.modelName, ": the window", params_.windowName, "did not open");
        return;
    }
    if (!value || how == Select::First) {
        win->openDefaultTag();
    } else if (how == Select::Position) {
        win->openTab(*value);
    } else {
        win->openTabById(*value);
    }
}

void EventContainerModel::openYunYingWin(std::optional<int> index) { open(Select::Position, index); }

void EventContainerModel::openWinById(std::optional<int> id) { open(Select::Id, id); }

std::vector<bool> EventContainerModel::redPointFlags() const {
    std::vector<bool> flags;
    auto* win = window();
    // The flags are matched to tabs by position, so an open window's own list is used even if rows
    // have opened or ended since.
    const std::vector<EventMenuRow> shown = win ? win->getMenuList() : checkOpenMenu();
    flags.reserve(shown.size());
    for (const auto& r : shown) {
        const EventMenuRow* full = row(r.id);
        flags.push_back(full && full->redPoint ? full->redPoint() : false);
    }
    return flags;
}

void EventContainerModel::checkShowRedPoint() {
    const auto flags = redPointFlags();
    bool any = false;
    for (bool f : flags) any = any || f;
    button_.setRedPoint(any);
    if (auto* win = window()) win->showRedPoint(flags);
}

void EventContainerModel::showLeftTime(const std::shared_ptr<engine::Text>& label, int menuType, bool isDailyWin) {
    std::optional<double> end;
    if (!isDailyWin) {
        if (const EventMenuRow* r = row(menuType)) end = r->endTime;
    }
    // The timer belongs to the model and can outlive the page, so it holds the label weakly and
    // drops the text once the label is gone.
    std::weak_ptr<engine::Text> weak = label;
    countdown_->stop();
    Utils::showActivityTime(
        *countdown_, end,
        [weak](const std::string& text) {
            if (auto l = weak.lock()) l->setString(text);
        },
        [this, weak, menuType] { onNextDay(weak.lock(), menuType); });
}

void EventContainerModel::stopTimer() { countdown_->stop(); }

bool EventContainerModel::countdownRuns() const { return !countdown_->isIdle(); }

void EventContainerModel::onNextDay(const std::shared_ptr<engine::Text>& label, int menuType) {
    auto& fuli = FuliModel::instance();
    // The day moves on even with no window open: 7 becomes 8, and an unknown day becomes 1.
    fuli.setServerOpenDay(fuli.getServerOpenDay().value_or(0) + 1);
    auto* win = window();
    if (!win || closeOnEndedTab(*win)) return;
    win->onNewDay();
    showLeftTime(label, menuType);
}

bool EventContainerModel::closeOnEndedTab(EventContainerWin& win) {
    // With no current tab nothing can match, so the window closes then too.
    const auto current = win.getCurrentId();
    for (const auto& r : checkOpenMenu()) {
        if (current && r.id == *current) return false;
    }
    UIManager::instance().hide_window(params_.windowName);
    ChatModel::instance().showText(params_.tabEnded);
    return true;
}

std::optional<int> EventContainerModel::pageDay(int /*id*/) const { return FuliModel::instance().getServerOpenDay(); }

bool EventContainerModel::heroHasLevel() const { return GameSysModel::instance().isSysEnabled(params_.sysId); }

bool EventContainerModel::addButton() {
    return button_.ensure([this] { openYunYingWin(); });
}

void EventContainerModel::forgetTimes() {
    for (auto& r : rows_) {
        // setActivityTime() fills the three values together, so a row without a start has nothing
        // to clear.
        if (!r.startTime) continue;
        r.startTime.reset();
        r.endTime.reset();
        r.openDay.reset();
    }
}

// Changes rows_ only, so reset() brings back the caption held in params_; an id outside the table
// is ignored.
void EventContainerModel::setRowText(int id, std::string text) {
    if (id >= 1 && id <= static_cast<int>(rows_.size())) rows_[static_cast<std::size_t>(id - 1)].text = std::move(text);
}

void EventContainerModel::fini() {
    stopTimer();
    removeButton();
    UIManager::instance().hide_window(params_.windowName);
    forgetTimes();
}
