/*
 * Keeps activity records by id and turns the server clock's passage over their spans into open and
 * close announcements. Records from the game, the developer console and the development schedule
 * all enter through setRecord. checkSpans then compares them with the set of ids announced open,
 * on each arrival, each timer tick and at game entry. announceOpen and announceClose keep that set
 * in step, so a start or an end met by the watch is told once.
 */
#include "outside/yunyingtimemodel.h"

#include <vector>

#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/Timer.h"
#include "config/TableFile.h"
#include "gamecore/model/GameModel.h"
#include "native/config/CCAppConfig.h"

namespace {

constexpr const char* kOwner = "yunyingtimemodel:";
constexpr std::string_view kDevFolder = "res/dev/";

}  // namespace

yunyingtimemodel::yunyingtimemodel() = default;
yunyingtimemodel::~yunyingtimemodel() = default;

double yunyingtimemodel::now() { return GameModel::instance().getServerTimeStamp(); }

void yunyingtimemodel::inityunyingProtocol() {}

void yunyingtimemodel::watchSpans() {
    if (!watch_) watch_ = std::make_unique<Timer>();
    // Started only when idle: another record arriving does not restart the second already being
    // counted.
    if (watch_->isIdle()) watch_->start(1.0f, [this](float) { checkSpans(); });
}

void yunyingtimemodel::fini() {
    // The stopped timer is kept; the next setRecord starts it again through watchSpans.
    if (watch_) watch_->stop();
    state_ = State{};
}

void yunyingtimemodel::reset() { fini(); }

const yunyingtimemodel::Yunying* yunyingtimemodel::getYunyingById(int id) const {
    const auto it = state_.records.find(id);
    // A kept record outside its span also answers null, so null does not mean the id is unknown.
    // The pointer leads into the map and ends with the record.
    if (it == state_.records.end() || !it->second.covers(now())) return nullptr;
    return &it->second;
}

void yunyingtimemodel::setRecord(const Yunying& record) {
    if (record.id <= 0) {
        Log::logError(kOwner, "a record without an activity id is ignored");
        return;
    }
    // Stored before the followers hear of it, so one that asks by id finds the new record. They
    // get its arrival before any opening that checkSpans announces below.
    const Yunying& kept = state_.records[record.id] = record;
    watchSpans();
    if (auto* followers = ActivityFollowers::port.get()) followers->recordArrived(kept);
    checkSpans();
}

void yunyingtimemodel::removeRecord(int id) {
    if (state_.records.erase(id) == 0) return;
    // The record is already gone here: a listener that asks for it during the close gets null.
    if (state_.open.contains(id)) announceClose(id);
}

void yunyingtimemodel::setRunning(int id, bool running, int conf, std::optional<double> endTime, double startTime,
                                  int index) {
    if (!running) {
        removeRecord(id);
        return;
    }
    setRecord(Yunying{id, conf, endTime, startTime, index});
}

void yunyingtimemodel::checkSpans() {
    const double t = now();
    // Announcements may change the records: work on the ids of this moment.
    std::vector<int> opening, closing;
    for (const auto& [id, r] : state_.records) {
        // The end itself still counts as running: with start 100 and end 200 the record opens at
        // 100 and closes at the first look after 200. Without an end it never closes here, and one
        // that arrives already ended is not announced.
        const bool ended = r.endTime && t > *r.endTime;
        if (state_.open.contains(id)) {
            if (ended) closing.push_back(id);
        } else if (!ended && t >= r.startTime) {
            opening.push_back(id);
        }
    }
    for (int id : closing) announceClose(id);
    for (int id : opening) {
        // Looked up again, because an earlier announcement may have removed it.
        const auto it = state_.records.find(id);
        if (it != state_.records.end()) announceOpen(it->second);
    }
}

void yunyingtimemodel::onEnterGame() {
    checkSpans();
    std::vector<int> running;
    for (const auto& [id, r] : state_.records) {
        if (r.covers(now())) running.push_back(id);
    }
    // announceOpen does not ask whether the id is already open, which lets running activities be
    // announced again for the hero who just entered.
    for (int id : running) {
        const auto it = state_.records.find(id);
        if (it != state_.records.end()) announceOpen(it->second);
    }
}

void yunyingtimemodel::announceOpen(const Yunying& record) {
    // Marked open before anyone is told: a listener that sets a record runs checkSpans again, and
    // this id must not count as opening there.
    state_.open.insert(record.id);
    // A copy, since a listener may remove the record that the reference leads to.
    const Yunying copy = record;
    CustomEventHelper::dispatchEvent(CustomEvent::ActivityOpen, copy);
    if (auto* followers = ActivityFollowers::port.get()) followers->activityOpened(copy);
}

void yunyingtimemodel::announceClose(int id) {
    // Erasing first makes the close happen once, even when a listener causes another look at the
    // spans.
    if (state_.open.erase(id) == 0) return;
    CustomEventHelper::dispatchEvent(CustomEvent::ActivityClose, id);
    if (auto* followers = ActivityFollowers::port.get()) followers->activityClosed(id);
}

// ---- the development schedule ----

void yunyingtimemodel::onServerTimeSynced(double time) {
    // A developer setting: read in every build when it is given, never
    // without it, so a player's configuration (which has none) sees only
    // what the server sends.
    if (state_.devScheduleRead) return;
    // Set before the attempt, so a missing setting or an unreadable file is not tried again at
    // every sync.
    state_.devScheduleRead = true;
    const auto file = devScheduleFile(native::CCAppConfig::sharedAppConfig().getStringForKey("dev_schedule"));
    if (file) loadDevSchedule(*file, time);
}

// "week.json" gives "res/dev/week.json"; "sub/week.json" and "week.txt" are refused with a log
// line, an empty setting silently.
std::optional<std::string> yunyingtimemodel::devScheduleFile(std::string_view setting) {
    if (setting.empty()) return std::nullopt;
    // A plain file name: the setting never leads the client out of the folder.
    const bool plain = setting.find('/') == std::string_view::npos && setting.find('\\') == std::string_view::npos &&
                       setting.find("..") == std::string_view::npos && setting.ends_with(".json");
    if (!plain) {
        Log::logError(kOwner, "dev_schedule must be a .json file name under", kDevFolder, "; not read:",
                      std::string(setting));
        return std::nullopt;
    }
    return std::string(kDevFolder) + std::string(setting);
}

int yunyingtimemodel::loadDevSchedule(std::string_view relative, double base) {
    const auto doc = tablefile::readObject(relative, kOwner);
    if (!doc) return 0;
    const auto list = doc->find("records");
    if (list == doc->end() || !list->is_array()) {
        Log::logError(kOwner, "the development schedule has no list \"records\":", std::string(relative));
        return 0;
    }
    int read = 0;
    for (const auto& row : *list) {
        const auto id = row.is_object() ? tablefile::int32(row, "id") : std::nullopt;
        const auto start = id ? tablefile::number(row, "start") : std::nullopt;
        if (!id || *id <= 0 || !start) {
            Log::logError(kOwner, "a development schedule row without an id or a start is skipped");
            continue;
        }
        Yunying r;
        r.id = *id;
        // With base 1000, a start of 60 and an end of 3600 become 1060 and 4600.
        r.startTime = base + *start;
        if (const auto end = tablefile::number(row, "end")) r.endTime = base + *end;
        r.index = tablefile::int32(row, "index").value_or(0);
        r.conf = tablefile::int32(row, "conf").value_or(1);
        // The usual way in: a row whose span has begun is announced while the file is still being
        // read, and a repeated id replaces the earlier row.
        setRecord(r);
        ++read;
    }
    Log::logInfo(kOwner, "development schedule", std::string(relative), "records", read);
    return read;
}
