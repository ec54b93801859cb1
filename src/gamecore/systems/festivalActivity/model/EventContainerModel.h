// The model half of a tabbed event container: the static table of possible
// tabs (menu rows) with the times the time service passes on, which rows
// are open, the container's HUD button, the red dots, the one countdown to
// the server's midnight and the day roll-over. The festival container is
// its first instance; the server-merge and daily containers (and the ones
// after them) are further instances, each a singleton that derives from
// this class and gives its parameters as data (EventContainerParams) and
// its departures as overrides.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gamecore/systems/common/component/ScrollMenu.h"
#include "gamecore/systems/festivalActivity/model/EventHudButton.h"
#include "outside/ActivityFollowers.h"

class Timer;
class EventContainerWin;
namespace engine {
class Text;
}

// One possible tab.
struct EventMenuRow {
    // Equal to the row's position in the table.
    int id = 0;
    std::string text;
    int settingId = 0;
    // The page class, made through EventPageRegistry.
    std::string layer;
    // True puts a red dot on the tab and counts for the HUD button.
    std::function<bool()> redPoint;
    // False keeps the tab out although its event is open.
    std::function<bool()> condition;
    // The times the time service passed last; none before and after the reset.
    std::optional<double> startTime, endTime;
    // (endTime - startTime) / 86400, rounded half away from zero.
    std::optional<int> openDay;
    // The record's conf, kept across the reset.
    std::optional<int> confId;
};

// A row of a table, without times.
inline EventMenuRow eventRow(int id, std::string text, int settingId, std::string layer,
                             std::function<bool()> redPoint = {}, std::function<bool()> condition = {}) {
    EventMenuRow row;
    row.id = id;
    row.text = std::move(text);
    row.settingId = settingId;
    row.layer = std::move(layer);
    row.redPoint = std::move(redPoint);
    row.condition = std::move(condition);
    return row;
}

struct EventContainerParams {
    enum class OpenTest {
        // The time service has a record for the row whose index is `recordIndex`.
        RecordIndex,
        // The row's stored times hold the server time, both ends included.
        StoredTimes,
    };
    enum class PageDay { ServerOpenDay, DayIndex };

    std::string modelName;
    std::string windowClass;
    std::string windowName;
    std::vector<EventMenuRow> rows;
    OpenTest openTest = OpenTest::RecordIndex;
    int recordIndex = 0;
    // The HUD button: row, key, caption and the feature whose open level gates it.
    EventHudButton::Row hudRow = EventHudButton::Row::Third;
    int hudKey = 0;
    std::string caption;
    int sysId = 0;
    // The toast of an entry when nothing is open.
    std::string nothingOpen;
    // The toast of the roll-over when the shown tab has ended.
    std::string tabEnded = "活动已经结束！";
    // The tab menu.
    float menuHeight = 414.0f;
    ScrollMenu::Looks looks;
    // The space between menu items (negative: they overlap); none keeps the menu's own.
    std::optional<float> itemsMargin;
    // A new page's first argument: the window name, or else the class name.
    bool pageGetsWindowName = true;
    PageDay pageDay = PageDay::ServerOpenDay;
    // A new page's third argument: the row's conf in place of its setting id.
    bool pageGetsConf = false;
    // The close button above the pages, and the question button hidden.
    bool raiseCloseButton = false;
    bool hideQuestionButton = false;
};

class EventContainerModel {
public:
    static constexpr double kDay = 86400.0;
    static constexpr engine::Vec2 kTabDotPos{150.0f, 48.0f};

    const EventContainerParams& params() const { return params_; }
    // The full table, with the times recorded so far.
    const std::vector<EventMenuRow>& rows() const { return rows_; }
    // The row of an id (its position), or none.
    const EventMenuRow* row(int id) const;

    // The times of the record's row (the first whose setting id is the
    // record's id); a record of no row changes nothing. Then afterTimes().
    virtual void setActivityTime(const YunyingRecord& data);
    // The open rows in table order.
    std::vector<EventMenuRow> checkOpenMenu() const;
    bool hasOpenServer() const { return !checkOpenMenu().empty(); }
    virtual bool isRowOpen(const EventMenuRow& row) const;

    // Opens the window on the open row at `index` of the open list, or on
    // the first open row; with nothing open only the toast.
    void openYunYingWin(std::optional<int> index = std::nullopt);
    // Opens the window on the open row `id`, or on the first open row.
    void openWinById(std::optional<int> id = std::nullopt);

    // Every red dot of the container: the tabs of the open window (or the
    // open rows), the HUD button's.
    virtual void checkShowRedPoint();
    // The flags of the rows in order (each predicate once).
    std::vector<bool> redPointFlags() const;

    // The countdown to the server's midnight on `label` for row `menuType`
    // (a row id), without the day count when `isDailyWin`. It replaces the
    // one that ran.
    void showLeftTime(const std::shared_ptr<engine::Text>& label, int menuType, bool isDailyWin = false);
    void stopTimer();
    bool countdownRuns() const;
    // The day roll-over (the countdown's end).
    virtual void onNextDay(const std::shared_ptr<engine::Text>& label, int menuType);

    // The reset on leaving the scene: the countdown, the HUD button, the
    // window and the times.
    virtual void fini();
    // Back to the program's start: the reset, and the rows as the table has them.
    void reset() {
        fini();
        rows_ = params_.rows;
    }

    // The open container window, or none.
    EventContainerWin* window() const;
    // The day a page of row `id` is made with, read at each selection.
    virtual std::optional<int> pageDay(int id) const;
    // The window's own step when it is destroyed (the countdown stops).
    virtual void onWindowDestroyed() { stopTimer(); }
    // The window is about to take its rows.
    virtual void beforeWindowBuilt() {}
    const EventHudButton& hudButton() const { return button_; }

protected:
    explicit EventContainerModel(EventContainerParams params);
    virtual ~EventContainerModel();

    // What a record's times refresh: the red dots.
    virtual void afterTimes() { checkShowRedPoint(); }
    // The hero has the open level of the container's feature.
    bool heroHasLevel() const;
    // Adds the HUD button when none is held; its click opens the window.
    bool addButton();
    void removeButton() { button_.remove(); }
    // Forgets the times of every row (the conf stays).
    void forgetTimes();
    // A row's caption, written into the table.
    void setRowText(int id, std::string text);
    // Closes the open window with the roll-over toast when its shown tab is
    // no longer open; true then.
    bool closeOnEndedTab(EventContainerWin& win);
    // Opens the window and selects: the first open row, a position or an id.
    enum class Select { First, Position, Id };
    void open(Select how, std::optional<int> value);

    EventHudButton button_;

private:
    EventContainerParams params_;
    std::vector<EventMenuRow> rows_;
    std::unique_ptr<Timer> countdown_;
};
