// The timed list of the activity hall's daily tab.
#include <algorithm>

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/activity/config/ActivityConfig.h"
#include "gamecore/systems/activity/view/ActivityHallDetail.h"
#include "gamecore/systems/activity/view/ActivityHallWin.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"

using activityview::childOf;

namespace {

activitymodel& timedModel() { return activitymodel::instance(); }

// Turns a clock text into minutes since midnight so that times compare as numbers; 20 hours 30
// minutes gives 1230.
int minutesOfDay(const std::string& clock) {
    int h = 0, m = 0;
    ActivityConfig::parseClock(clock, h, m);
    return h * 60 + m;
}

void toast(const std::string& text) {
    if (ChatModel::exists()) ChatModel::instance().showText(text);
}

}  // namespace

// Inserts a start time into ActivityStartTime_, keeping the list ascending. It scans from the back
// for the first entry that is not later. With 10:00 and 12:00 stored, 11:00 passes 12:00, stops at
// 10:00, goes in between and returns 2, its position counted from 1.
int ActivityHallWin::SortActivityTime(const std::string& time) {
    const int t = minutesOfDay(time);
    if (ActivityStartTime_.empty()) {
        ActivityStartTime_.push_back(time);
        return 1;
    }
    for (int i = static_cast<int>(ActivityStartTime_.size()); i >= 1; --i) {
        const int entry = minutesOfDay(ActivityStartTime_[static_cast<std::size_t>(i - 1)]);
        if (entry < t) {
            ActivityStartTime_.insert(ActivityStartTime_.begin() + i, time);
            return i + 1;
        }
        if (entry == t) {
            // An equal time goes in front of the entry found, so the later-built of two equal
            // starts comes first, matching the order of the upcoming rows.
            ActivityStartTime_.insert(ActivityStartTime_.begin() + (i - 1), time);
            return i;
        }
    }
    ActivityStartTime_.insert(ActivityStartTime_.begin(), time);
    return 0;
}

// Rebuilds the timed list. Activities whose system is not enabled are left out, those open today
// are built and ordered by placement, and the rest follow with a text saying when they open.
void ActivityHallWin::updateactivityData() {
    auto& model = timedModel();
    std::vector<activitymodel::TimedRecord*> today, other;
    for (int id = 1; id <= activitymodel::kTimedCount; ++id) {
        auto* record = model.getTimedRecord(id);
        if (!record || !GameSysModel::instance().isSysEnabled(record->systemId)) continue;
        const auto open = model.isActivityOpenToday(id);
        if (open.open) {
            today.push_back(record);
        } else {
            // Must be set before createWeekLimitItem runs, because weekLimitText chooses between
            // the weekday text and the server-day text by this flag.
            record->isLimitTime = open.heldBack;
            other.push_back(record);
        }
    }
    timedList_->removeAllItems();
    // These lists are refilled while the rows are built, by SortActivityTime and decorateTimedRow,
    // so they have to be emptied before the first row is created. Otherwise they would keep
    // entries of the removed rows.
    ActivityStartTime_.clear();
    Image_selectlist_.clear();
    timedRows_.clear();

    // Running rows uppermost (the last built on top), then the upcoming ones
    // by start (a later-built row above an equal one), then the ended ones
    // in table order.
    struct Built {
        int id;
        std::shared_ptr<engine::Widget> panel;
        Placement placement;
        int start;
        int order;
    };
    std::vector<Built> built;
    for (auto* record : today) {
        Placement placement = Placement::Ended;
        int start = 0;
        auto panel = createLimitItem(*record, placement, start);
        // The size before the insertion serves as the build order, starting at 0, and breaks ties
        // between equal start times.
        built.push_back({record->id, panel, placement, start, static_cast<int>(built.size())});
    }
    std::vector<Built> running, upcoming, ended;
    for (const auto& b : built) {
        (b.placement == Placement::Running ? running : b.placement == Placement::Upcoming ? upcoming : ended).push_back(b);
    }
    std::reverse(running.begin(), running.end());
    std::stable_sort(upcoming.begin(), upcoming.end(), [](const Built& a, const Built& b) {
        return a.start != b.start ? a.start < b.start : a.order > b.order;
    });
    for (const auto* part : {&running, &upcoming, &ended}) {
        for (const auto& b : *part) {
            timedList_->pushBackCustomItem(b.panel);
            timedRows_.emplace_back(b.id, b.panel);
        }
    }
    for (auto* record : other) {
        auto panel = createWeekLimitItem(*record);
        timedList_->pushBackCustomItem(panel);
        timedRows_.emplace_back(record->id, panel);
    }
}

// Applies what both kinds of timed row have in common: size, name, icon, type tag and selection.
// The caller then sets the time text and the join button.
void ActivityHallWin::decorateTimedRow(const std::shared_ptr<engine::Widget>& panel,
                                       const activitymodel::TimedRecord& record) {
    const float width = timedList_->getContentSize().width;
    panel->setContentSize({width, kTimedRowHeight});
    auto bg = childOf(panel.get(), "Image_bg");
    if (bg) bg->setContentSize({width, kTimedRowHeight});
    activityview::setText(panel.get(), "Text_name", record.name);
    auto mark = childOf(panel.get(), "Image_select");
    if (mark) {
        mark->setVisible(false);
        // The mark is registered so that selectTimed can clear it when another row is chosen.
        Image_selectlist_.push_back(mark);
    }
    if (const auto* des = ActivityConfig::getActivityDes(record.id)) {
        if (auto tag = childOf<engine::ImageView>(panel.get(), "Image_tag")) {
            tag->loadTexture(fmt::format("ui/activity/activity_{}.png", des->type));
        }
        activityview::setText(panel.get(), "Text_tag", des->typeName);
    }
    if (auto icon = childOf<engine::ImageView>(panel.get(), "Image_icon")) {
        icon->loadTexture(fmt::format("ui/common_/activity_icon/2/activity{}.png", record.id));
        icon->setScale(0.8f);
    }
    if (bg) {
        bg->setTouchEnabled(true);
        const int id = record.id;
        // The row is selected through its background, and the mark is captured with the id so that
        // the click need not search for it.
        bg->addClickEventListenerEx([this, id, mark](engine::Widget*) { selectTimed(id, mark); });
    }
}

// Builds a row for an activity open today and reports through the references where it belongs in
// the list. The slot found in the timetable gives a first result, then the record's state may
// override it. startMinutes is written only for an upcoming slot.
std::shared_ptr<engine::Widget> ActivityHallWin::createLimitItem(activitymodel::TimedRecord& record,
                                                                 Placement& placement, int& startMinutes) {
    auto panel = activityview::takePanel(kTimedItemLayout, "Panel_1");
    decorateTimedRow(panel, record);
    auto time = childOf<engine::Text>(panel.get(), "Text_time");
    auto join = childOf<engine::Button>(panel.get(), "Button_item");
    // The code below uses both widgets without further checks, so a layout lacking either is
    // rejected here.
    if (!time || !join) throw std::runtime_error("the timed row lacks its time or its join button");
    const auto* row = ActivityConfig::getRow(record.id);
    const auto slot = row ? timedModel().findCanPlayTime(*row) : activitymodel::SlotPosition{};
    using Kind = activitymodel::SlotPosition::Kind;
    auto ended = [&](const char* title) {
        placement = Placement::Ended;
        time->setVisible(true);
        time->setString("已结束");
        join->setTitleText(title);
        join->setVisible(false);
    };
    if (slot.kind == Kind::Over) {
        ended(kNotOpen);
    } else if (slot.kind == Kind::Running && record.state == 2) {
        placement = Placement::Running;
        time->setVisible(false);
        join->setVisible(true);
    } else if (slot.kind == Kind::Running) {
        ended(kNotOpen);
    } else {
        placement = Placement::Upcoming;
        time->setString(slot.start + "-" + slot.end);
        join->setVisible(false);
        startMinutes = minutesOfDay(slot.start);
        SortActivityTime(slot.start);
    }
    // State 2 wins over the timetable: even a row just marked as ended or upcoming moves to the
    // running group and gets its join button back.
    if (record.state == 2) {
        placement = Placement::Running;
        join->setTitleText("参加");
        time->setVisible(false);
        join->setVisible(true);
    } else if (record.state == 3 && slot.kind == Kind::Over) {
        ended("已结束");
    }
    const int id = record.id;
    // Only the id is captured; joinTimed looks the record up again and so judges the state at the
    // time of the click.
    join->addClickEventListenerEx([this, id](engine::Widget*) { joinTimed(id); });
    return panel;
}

void ActivityHallWin::joinTimed(int id) {
    auto* record = timedModel().getTimedRecord(id);
    if (!record) return;
    if (record->state == 0) {
        toast(kNotYet);
        return;
    }
    bool close = true;
    if (record->click) {
        // A record's own click operation replaces the common entry request, and its result decides
        // whether the hall closes.
        close = record->click(id);
    } else {
        timedModel().reqEnterActivity(id);
    }
    if (close) closeHall();
    if (ChatModel::exists()) ChatModel::instance().hideActivityIcon();
}

// Tells when an activity not open today will open. An ordinary one lists its weekdays, with both 0
// and 7 written as Sunday: 1, 3 and 7 give "周1,3,日开启". One held back by the server's age names a
// server day instead.
std::string ActivityHallWin::weekLimitText(const activitymodel::TimedRecord& record, const ActivityScheduleRow& row,
                                           int openDay) {
    if (!record.isLimitTime) {
        std::string days;
        for (int d : row.weekdays) {
            if (!days.empty()) days += ",";
            days += (d == 0 || d == 7) ? std::string("日") : std::to_string(d);
        }
        return "周" + days + "开启";
    }
    // From server day 4 on, activity 5 has a fixed text that bypasses the day computation below.
    if (record.id == 5 && openDay >= 4) return "开服第二周周日开启";
    const int first = row.openSrvDays.empty() ? 1 : row.openSrvDays.front();
    // Up to the first listed server day that day is named, afterwards weekdaysLimit. With a first
    // day of 3 and a limit of 8, server day 2 gives "开服第3天开启" and server day 5 gives "开服第8天后开启".
    const int day = openDay <= first ? first : row.weekdaysLimit;
    return fmt::format("开服第{}{}", day, day == first ? "天开启" : "天后开启");
}

std::shared_ptr<engine::Widget> ActivityHallWin::createWeekLimitItem(activitymodel::TimedRecord& record) {
    auto panel = activityview::takePanel(kTimedItemLayout, "Panel_1");
    decorateTimedRow(panel, record);
    activityview::showWidget(panel.get(), "Button_item", false);
    if (const auto* row = ActivityConfig::getRow(record.id)) {
        // A record without a timetable row keeps the time text that came with the layout.
        activityview::setText(panel.get(), "Text_time", weekLimitText(record, *row, timedModel().getOpenServerDay()));
    }
    return panel;
}

// Makes one timed row the current choice. The marks are all hidden first, so at most one stays
// visible, and currentId_ with isDailyItem_ tells checkRuleData which rules to load.
void ActivityHallWin::selectTimed(int id, const std::shared_ptr<engine::Widget>& mark) {
    for (const auto& m : Image_selectlist_) m->setVisible(false);
    if (mark) mark->setVisible(true);
    currentId_ = id;
    isDailyItem_ = false;
    // currentBtn_ counts from 1, so the range check comes before the subtraction that turns it
    // into a list index.
    if (currentBtn_ >= 1 && currentBtn_ <= static_cast<int>(btnList_.size())) {
        if (auto img = std::dynamic_pointer_cast<engine::ImageView>(btnList_[static_cast<std::size_t>(currentBtn_ - 1)])) {
            img->loadTexture(kUnselected);
        }
    }
    const auto* des = ActivityConfig::getActivityDes(id);
    // Without a description entry the panel is still refreshed, with an empty text and 0, so
    // nothing of the previously selected activity remains.
    showDescribe(des ? des->desc : std::string{}, des ? des->cancheck : 0);
}
