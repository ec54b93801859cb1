// The frame scheduler: repeating and one-shot callbacks and per-frame update
// callbacks, all keyed by an owner.
//
// Owners are plain addresses (a node, a model, any object): the scheduler never
// dereferences them. An owner that goes away must call unscheduleAllForTarget
// (nodes do so themselves on cleanup and destruction).
//
// Timing rules:
// - A callback scheduled while the scheduler is updating is first considered
//   at the next update; it is never called during the scheduling call.
// - A repeating callback with interval I (and no delay) is first called at the
//   first update at which at least I seconds have passed since it was
//   scheduled, then whenever at least I seconds have passed since its previous
//   call. At most one call per update: after a long frame the callback is
//   called once and receives the whole elapsed time as dt (no catch-up burst),
//   so dt is never less than the interval. Interval 0 means every update.
// - A delay postpones the first call to `delay` seconds; later calls follow
//   the interval.
// - Every dt is multiplied by the time scale (game speed) first.
// - Times within a microsecond of the due time count as due, so fixed steps
//   such as 0.1 s add up to whole seconds.
// - Update callbacks run first, by ascending priority (ties in the order of
//   scheduling), then the timed callbacks in the order of scheduling.
//
// Cancelling (by handle, by key, by owner) or finishing releases the stored
// function at once; a function cancelled from inside its own call is released
// as soon as that call returns. An exception thrown by a callback is logged and
// ends that call only.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Repeat count meaning "until cancelled".
inline constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

class Scheduler;

// Identifies one scheduled callback. A plain value: copying it does not keep
// the callback alive and dropping it does not cancel anything.
class ScheduleHandle {
public:
    ScheduleHandle() = default;

    // Cancels the callback; returns true when it was still scheduled.
    bool cancel() const;
    bool isScheduled() const;
    // 0 for an empty handle; ids are never reused within one scheduler.
    std::uint64_t id() const { return _id; }
    bool empty() const { return _id == 0; }

private:
    friend class Scheduler;
    ScheduleHandle(std::weak_ptr<Scheduler> s, std::uint64_t id) : _scheduler(std::move(s)), _id(id) {}
    std::weak_ptr<Scheduler> _scheduler;
    std::uint64_t _id = 0;
};

struct ScheduleOptions {
    // Seconds between calls; 0 calls at every update.
    float interval = 0.0f;
    // Further calls after the first one, as the common engines count them:
    // 0 calls once, 2 calls three times, kRepeatForever until cancelled.
    unsigned repeat = kRepeatForever;
    // Seconds before the first call; 0 means one interval.
    float delay = 0.0f;
    // A non-empty key replaces the owner's earlier callback with the same key.
    std::string key;
    // Pause state given to the owner when it has no callbacks yet; an owner
    // with callbacks keeps its state.
    bool paused = false;
    // When set, the callback is skipped and dropped once this object has gone,
    // and the object is kept alive during each call.
    std::weak_ptr<const void> lifeline;
    // With a lifeline only: called with the owner a few entries before the
    // callback in a walk over many (step 0 two entries before, step 1 the one
    // before), while the lifeline's object lives. It asks the memory for what
    // the callback will read apart from the owner's first lines (those the
    // walk asks for itself): at step 0 from pointers in those lines, at step
    // 1 from pointers in what step 0 asked for. It must only ask, never
    // change anything.
    void (*fetchAhead)(const void* owner, int step) = nullptr;
};

class Scheduler : public std::enable_shared_from_this<Scheduler> {
public:
    using Callback = std::function<void(float dt)>;

    // Priority that runs before every other update callback (the action manager's).
    static constexpr int kPrioritySystem = std::numeric_limits<int>::min();

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Create schedulers with std::make_shared so that handles can reach them.

    ScheduleHandle schedule(Callback fn, const void* owner, ScheduleOptions options);
    // One call after `delay` seconds (0: at the next update).
    ScheduleHandle scheduleOnce(Callback fn, const void* owner, float delay, std::string key = {}, bool paused = false);
    // One update callback per owner, called every update; a second one replaces the first.
    ScheduleHandle scheduleUpdate(Callback fn, const void* owner, int priority, bool paused = false,
                                  std::weak_ptr<const void> lifeline = {});

    bool unschedule(std::uint64_t id);
    bool unschedule(std::string_view key, const void* owner);
    void unscheduleUpdate(const void* owner);
    // Cancels every callback of the owner, update included, and forgets its pause state.
    void unscheduleAllForTarget(const void* owner);
    // Cancels every callback with a priority above kPrioritySystem (the system ones stay).
    void unscheduleAll();

    bool isScheduled(std::uint64_t id) const;
    bool isScheduled(std::string_view key, const void* owner) const;
    bool hasUpdate(const void* owner) const;
    std::size_t scheduledCount() const { return _byId.size(); }

    // Pausing holds every callback of the owner, present and future, until resumed.
    void pauseTarget(const void* owner);
    void resumeTarget(const void* owner);
    bool isTargetPaused(const void* owner) const;

    // Game speed: every dt is multiplied by it. Negative values count as 0.
    void setTimeScale(float scale);
    float getTimeScale() const { return _timeScale; }

    // Advances every callback by dt seconds (before scaling). Not re-entrant.
    void update(float dt);

private:
    struct Entry;
    struct OwnerRecord {
        bool paused = false;
        std::vector<Entry*> entries;
        Entry* update = nullptr;
    };
    // What an update reads of an entry comes first (the walk asks for an
    // entry's first lines ahead of it); the key, read only when a callback is
    // scheduled, comes last.
    struct Entry {
        std::uint64_t id = 0;
        const void* owner = nullptr;
        OwnerRecord* record = nullptr;
        void (*fetchAhead)(const void* owner, int step) = nullptr;
        bool cancelled = false;
        bool inCall = false;
        bool hasLifeline = false;
        bool useDelay = false;
        bool isUpdate = false;
        int priority = 0;
        unsigned repeat = kRepeatForever;
        unsigned timesCalled = 0;
        double interval = 0;
        double delay = 0;
        double elapsed = 0;
        std::weak_ptr<const void> lifeline;
        Callback fn;
        std::string key;
    };

    OwnerRecord& recordFor(const void* owner, bool paused);
    void dropRecordIfUnused(const void* owner);
    // Marks the entry cancelled and unlinks it; returns its function so the
    // caller can release it after all bookkeeping is done.
    Callback detach(Entry* e);
    void insertUpdate(std::unique_ptr<Entry> e);
    ScheduleHandle add(std::unique_ptr<Entry> e);
    void invoke(Entry* e, float dt, bool last);
    void advanceTimer(Entry* e, double dt);
    void compact();
    ScheduleHandle handleFor(std::uint64_t id);

    std::vector<std::unique_ptr<Entry>> _updates;  // sorted by priority, then scheduling order
    std::vector<std::unique_ptr<Entry>> _timers;   // in scheduling order
    std::vector<std::unique_ptr<Entry>> _pending;  // added during an update
    std::unordered_map<std::uint64_t, Entry*> _byId;
    std::unordered_map<const void*, OwnerRecord> _owners;
    std::uint64_t _nextId = 1;
    std::size_t _cancelledInLists = 0;
    float _timeScale = 1.0f;
    bool _inUpdate = false;
};

}  // namespace engine
