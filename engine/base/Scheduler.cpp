#include "engine/base/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Times this close to the due time count as due.
constexpr double kDueEpsilon = 1e-6;
// Cancelled entries tolerated between frames before the lists are compacted.
constexpr std::size_t kCompactThreshold = 1024;

double sanitizeSeconds(float s) {
    return std::isfinite(s) && s > 0.0f ? static_cast<double>(s) : 0.0;
}

// True when the pointer was ever given an object (an expired one included).
bool isSet(const std::weak_ptr<const void>& w) {
    const std::weak_ptr<const void> none;
    return w.owner_before(none) || none.owner_before(w);
}

// The owner's fetch-ahead step `step` for the entry `ahead` places after i.
template <typename List>
[[gnu::always_inline]] inline void fetchOwnerAhead(const List& list, std::size_t i, std::size_t ahead, int step) {
    if (i + ahead >= list.size()) return;
    const auto& e = *list[i + ahead];
    // Only for an owner that still lives: the hook reads its fields.
    if (e.fetchAhead && !e.lifeline.expired()) e.fetchAhead(e.owner, step);
}

// Asks the memory for the entries a few places ahead in a list the update
// walks, and for the owner records and owners of those it asked for before: a frame
// of thousands of timers (one for each figure) would otherwise wait for each
// entry and then for its record. Inline by force: a function made of
// prefetches alone counts as one without effects, and the optimiser drops
// calls to it that it does not inline.
template <typename List>
[[gnu::always_inline]] inline void fetchEntriesAhead(const List& list, std::size_t i) {
    constexpr std::size_t kEntryAhead = 8;
    constexpr std::size_t kRecordAhead = 4;
    constexpr int kEntryLines = 3;
    constexpr int kOwnerLines = 8;
    if (i + kEntryAhead < list.size()) {
        const char* p = reinterpret_cast<const char*>(list[i + kEntryAhead].get());
        for (int line = 0; line < kEntryLines; ++line) __builtin_prefetch(p + 64 * line);
    }
    if (i + kRecordAhead < list.size()) {
        const auto& e = *list[i + kRecordAhead];
        __builtin_prefetch(e.record);
        // The owner's first lines (an actor's tick reads its fields there)
        // and, before them, the counts of an owner made with make_shared (a
        // lifeline is locked there): only asked for, never read, so an owner
        // that has gone costs nothing.
        if (e.owner) {
            const char* owner = static_cast<const char*>(e.owner);
            __builtin_prefetch(owner - 16);
            for (int line = 0; line < kOwnerLines; ++line) __builtin_prefetch(owner + 48 + 64 * line);
        }
    }
    // The owner's own steps, nearer, from what the steps before asked for.
    fetchOwnerAhead(list, i, 2, 0);
    fetchOwnerAhead(list, i, 1, 1);
}

}  // namespace

bool ScheduleHandle::cancel() const {
    if (_id == 0) return false;
    if (auto s = _scheduler.lock()) return s->unschedule(_id);
    return false;
}

bool ScheduleHandle::isScheduled() const {
    if (_id == 0) return false;
    if (auto s = _scheduler.lock()) return s->isScheduled(_id);
    return false;
}

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    // Release the stored functions only after the bookkeeping is gone: their
    // destructors may run arbitrary code.
    auto updates = std::move(_updates);
    auto timers = std::move(_timers);
    auto pending = std::move(_pending);
    _byId.clear();
    _owners.clear();
}

ScheduleHandle Scheduler::handleFor(std::uint64_t id) {
    return ScheduleHandle(weak_from_this(), id);
}

Scheduler::OwnerRecord& Scheduler::recordFor(const void* owner, bool paused) {
    auto [it, inserted] = _owners.try_emplace(owner);
    if (inserted) it->second.paused = paused;
    return it->second;
}

void Scheduler::dropRecordIfUnused(const void* owner) {
    auto it = _owners.find(owner);
    if (it == _owners.end()) return;
    const OwnerRecord& r = it->second;
    if (!r.paused && r.entries.empty() && r.update == nullptr) _owners.erase(it);
}

Scheduler::Callback Scheduler::detach(Entry* e) {
    if (e->cancelled) return {};
    e->cancelled = true;
    _byId.erase(e->id);
    if (OwnerRecord* r = e->record) {
        if (r->update == e) r->update = nullptr;
        auto& v = r->entries;
        if (auto it = std::find(v.begin(), v.end(), e); it != v.end()) v.erase(it);
        e->record = nullptr;
        dropRecordIfUnused(e->owner);
    }
    ++_cancelledInLists;
    if (e->inCall) return {};  // released when the call returns
    Callback fn = std::move(e->fn);
    e->fn = nullptr;
    e->lifeline.reset();
    return fn;
}

void Scheduler::insertUpdate(std::unique_ptr<Entry> e) {
    const int p = e->priority;
    auto pos = std::upper_bound(_updates.begin(), _updates.end(), p,
                                [](int prio, const std::unique_ptr<Entry>& x) { return prio < x->priority; });
    _updates.insert(pos, std::move(e));
}

ScheduleHandle Scheduler::add(std::unique_ptr<Entry> e) {
    const std::uint64_t id = e->id;
    _byId[id] = e.get();
    if (e->isUpdate) {
        e->record->update = e.get();
    } else {
        e->record->entries.push_back(e.get());
    }
    if (_inUpdate) {
        _pending.push_back(std::move(e));
    } else if (e->isUpdate) {
        insertUpdate(std::move(e));
    } else {
        _timers.push_back(std::move(e));
    }
    return handleFor(id);
}

ScheduleHandle Scheduler::schedule(Callback fn, const void* owner, ScheduleOptions options) {
    if (!fn) {
        logError("Scheduler: refused to schedule an empty function (key \"{}\")", options.key);
        return {};
    }
    Callback replaced;
    if (!options.key.empty()) {
        if (auto it = _owners.find(owner); it != _owners.end()) {
            for (Entry* old : it->second.entries) {
                if (old->key == options.key) {
                    replaced = detach(old);
                    break;
                }
            }
        }
    }
    OwnerRecord& rec = recordFor(owner, options.paused);
    auto e = std::make_unique<Entry>();
    e->id = _nextId++;
    e->owner = owner;
    e->record = &rec;
    e->key = std::move(options.key);
    e->fn = std::move(fn);
    e->hasLifeline = isSet(options.lifeline);
    e->lifeline = std::move(options.lifeline);
    if (e->hasLifeline) e->fetchAhead = options.fetchAhead;
    e->interval = sanitizeSeconds(options.interval);
    e->delay = sanitizeSeconds(options.delay);
    e->useDelay = e->delay > 0.0;
    e->repeat = options.repeat;
    return add(std::move(e));
}

ScheduleHandle Scheduler::scheduleOnce(Callback fn, const void* owner, float delay, std::string key, bool paused) {
    ScheduleOptions options;
    options.interval = delay;
    options.repeat = 0;
    options.key = std::move(key);
    options.paused = paused;
    return schedule(std::move(fn), owner, std::move(options));
}

ScheduleHandle Scheduler::scheduleUpdate(Callback fn, const void* owner, int priority, bool paused,
                                         std::weak_ptr<const void> lifeline) {
    if (!fn) {
        logError("Scheduler: refused to schedule an empty update function");
        return {};
    }
    Callback replaced;
    if (auto it = _owners.find(owner); it != _owners.end() && it->second.update) replaced = detach(it->second.update);
    OwnerRecord& rec = recordFor(owner, paused);
    auto e = std::make_unique<Entry>();
    e->id = _nextId++;
    e->owner = owner;
    e->record = &rec;
    e->fn = std::move(fn);
    e->hasLifeline = isSet(lifeline);
    e->lifeline = std::move(lifeline);
    e->isUpdate = true;
    e->priority = priority;
    return add(std::move(e));
}

bool Scheduler::unschedule(std::uint64_t id) {
    auto it = _byId.find(id);
    if (it == _byId.end()) return false;
    Callback released = detach(it->second);
    if (!_inUpdate && _cancelledInLists > kCompactThreshold) compact();
    return true;
}

bool Scheduler::unschedule(std::string_view key, const void* owner) {
    auto it = _owners.find(owner);
    if (it == _owners.end()) return false;
    for (Entry* e : it->second.entries) {
        if (e->key == key) {
            Callback released = detach(e);
            return true;
        }
    }
    return false;
}

void Scheduler::unscheduleUpdate(const void* owner) {
    auto it = _owners.find(owner);
    if (it == _owners.end() || it->second.update == nullptr) return;
    Callback released = detach(it->second.update);
}

void Scheduler::unscheduleAllForTarget(const void* owner) {
    auto it = _owners.find(owner);
    if (it == _owners.end()) return;
    std::vector<Entry*> entries = std::move(it->second.entries);
    it->second.entries.clear();
    if (it->second.update) entries.push_back(it->second.update);
    it->second.paused = false;
    // The record goes with its entries: none of them may reach it (and drop
    // it) while the others are still being detached.
    for (Entry* e : entries) e->record = nullptr;
    std::vector<Callback> released;
    released.reserve(entries.size());
    for (Entry* e : entries) released.push_back(detach(e));
    _owners.erase(owner);
    if (!_inUpdate && _cancelledInLists > kCompactThreshold) compact();
}

void Scheduler::unscheduleAll() {
    std::vector<Entry*> victims;
    victims.reserve(_byId.size());
    for (auto& [id, e] : _byId) {
        if (!(e->isUpdate && e->priority == kPrioritySystem)) victims.push_back(e);
    }
    std::vector<Callback> released;
    released.reserve(victims.size());
    for (Entry* e : victims) released.push_back(detach(e));
    if (!_inUpdate) compact();
}

bool Scheduler::isScheduled(std::uint64_t id) const {
    return _byId.count(id) != 0;
}

bool Scheduler::isScheduled(std::string_view key, const void* owner) const {
    auto it = _owners.find(owner);
    if (it == _owners.end()) return false;
    for (const Entry* e : it->second.entries) {
        if (e->key == key) return true;
    }
    return false;
}

bool Scheduler::hasUpdate(const void* owner) const {
    auto it = _owners.find(owner);
    return it != _owners.end() && it->second.update != nullptr;
}

void Scheduler::pauseTarget(const void* owner) {
    recordFor(owner, true).paused = true;
}

void Scheduler::resumeTarget(const void* owner) {
    auto it = _owners.find(owner);
    if (it == _owners.end()) return;
    it->second.paused = false;
    dropRecordIfUnused(owner);
}

bool Scheduler::isTargetPaused(const void* owner) const {
    auto it = _owners.find(owner);
    return it != _owners.end() && it->second.paused;
}

void Scheduler::setTimeScale(float scale) {
    _timeScale = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}

void Scheduler::invoke(Entry* e, float dt, bool last) {
    std::shared_ptr<const void> keep;
    if (e->hasLifeline) {
        keep = e->lifeline.lock();
        if (!keep) {
            Callback released = detach(e);
            return;
        }
    }
    e->inCall = true;
    // A finished schedule counts as gone during its last call, so that the
    // call may schedule the same key again.
    if (last) detach(e);
    try {
        e->fn(dt);
    } catch (const std::exception& ex) {
        logError("Scheduler: callback \"{}\" failed: {}", e->key, ex.what());
    } catch (...) {
        logError("Scheduler: callback \"{}\" failed with an unknown exception", e->key);
    }
    e->inCall = false;
    if (e->cancelled) {
        Callback released = std::move(e->fn);
        e->fn = nullptr;
        e->lifeline.reset();
    }
}

void Scheduler::advanceTimer(Entry* e, double dt) {
    e->elapsed += dt;
    const double due = e->useDelay ? e->delay : e->interval;
    if (e->elapsed + kDueEpsilon < due) return;
    const float callDt = static_cast<float>(e->elapsed);
    e->elapsed = 0;
    e->useDelay = false;
    ++e->timesCalled;
    invoke(e, callDt, e->repeat != kRepeatForever && e->timesCalled > e->repeat);
}

void Scheduler::update(float dt) {
    if (_inUpdate) {
        logError("Scheduler: update called from inside an update; ignored");
        return;
    }
    const double scaled = (std::isfinite(dt) && dt > 0.0f ? static_cast<double>(dt) : 0.0) * _timeScale;
    _inUpdate = true;
    for (std::size_t i = 0; i < _updates.size(); ++i) {
        fetchEntriesAhead(_updates, i);
        Entry* e = _updates[i].get();
        if (e->cancelled || e->record->paused) continue;
        invoke(e, static_cast<float>(scaled), false);
    }
    for (std::size_t i = 0; i < _timers.size(); ++i) {
        fetchEntriesAhead(_timers, i);
        Entry* e = _timers[i].get();
        if (e->cancelled || e->record->paused) continue;
        advanceTimer(e, scaled);
    }
    _inUpdate = false;

    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& e : pending) {
        if (e->cancelled) continue;
        if (e->isUpdate) {
            insertUpdate(std::move(e));
        } else {
            _timers.push_back(std::move(e));
        }
    }
    if (_cancelledInLists > 0) compact();
}

void Scheduler::compact() {
    auto dead = [](const std::unique_ptr<Entry>& e) { return e->cancelled && !e->inCall; };
    std::erase_if(_updates, dead);
    std::erase_if(_timers, dead);
    _cancelledInLists = 0;
}

}  // namespace engine
