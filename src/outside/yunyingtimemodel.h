// yunyingtimemodel, the operational-activity time service: one read-only
// record per activity id, answered while the server clock lies in the
// record's span. Records come and go through setRecord and removeRecord
// (the server's schedule message is not part of this client); given the
// developer setting "dev_schedule" (in any build), the service also reads
// a development schedule, a JSON file under "res/dev/" named by it whose
// times are offsets from the first server-time sync.
//
// Each record is passed on arrival to the containers that keep times
// (ActivityFollowers::recordArrived). A 1 s timer on the game clock watches
// the spans while records are kept: at a record's start (and, for a running record, at game entry)
// it dispatches `ActivityOpen` with the record and runs its event's open
// check; at its end `ActivityClose` with the bare id, once, and the event's
// end operation.
// Game thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "gamecore/model/ModelSingleton.h"
#include "outside/ActivityFollowers.h"

class Timer;

class yunyingtimemodel : public ModelSingleton<yunyingtimemodel> {
public:
    using Yunying = YunyingRecord;

    // Registers nothing: no schedule message is part of this client.
    void inityunyingProtocol();

    // Reset on leaving the scene state: every record goes, without closing
    // announcements, and the watch stops; the development schedule is read
    // again at the next sync.
    void fini();
    // Back to the program's start.
    void reset();

    // The record of activity `id` while the server clock lies in its span;
    // nothing otherwise. The record stays the service's: callers read it.
    const Yunying* getYunyingById(int id) const;
    // The same record (callers read its start and conf, or test presence).
    const Yunying* getTimeById(int id) const { return getYunyingById(id); }
    // The records by activity id, as the callers index them.
    const Yunying* YunyingTimeData(int id) const { return getYunyingById(id); }

    // A record arrives or changes: kept, passed to the containers, and
    // announced at once when its span has begun.
    void setRecord(const Yunying& record);
    // The activity is taken off the schedule; announced closed when it was open.
    void removeRecord(int id);
    // The developer console's form: activity `id` runs (conf `conf`) until
    // `endTime`, from `startTime`, or goes off.
    void setRunning(int id, bool running, int conf = 1, std::optional<double> endTime = std::nullopt,
                    double startTime = 0, int index = 0);

    // The clock's followers: the first sync of a stay reads the development schedule.
    void onServerTimeSynced(double time);
    // The hero entered the game: every running activity is announced open.
    void onEnterGame();
    // One look at the spans (the timer's tick).
    void checkSpans();

    // The development schedule's file name from the setting, when it is a
    // plain name under "res/dev/"; nothing (logged) for anything else.
    static std::optional<std::string> devScheduleFile(std::string_view setting);
    // Reads a development schedule: {"records": [{"id", "index", "conf",
    // "start", "end"}]}, start and end in seconds after `base`. The count read.
    int loadDevSchedule(std::string_view relative, double base);

private:
    friend ModelSingleton;
    yunyingtimemodel();
    ~yunyingtimemodel();

    // Starts the 1 s watch of the spans when it does not run.
    void watchSpans();
    void announceOpen(const Yunying& record);
    void announceClose(int id);
    static double now();

    struct State {
        std::map<int, Yunying> records;
        // Ids announced open and not yet closed.
        std::set<int> open;
        bool devScheduleRead = false;
    };
    State state_;
    std::unique_ptr<Timer> watch_;
};
