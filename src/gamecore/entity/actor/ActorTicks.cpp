#include "gamecore/entity/actor/ActorTicks.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "common/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "gamecore/entity/Actor.h"

// The ticking actors, stepped in one schedule of the director's scheduler,
// in the order they started ticking. An actor that starts during a pass
// ticks from the next one, as a callback scheduled during an update does; one
// that stops leaves an empty slot, and the list closes up after the pass.
// The pass asks for each actor's memory a few places ahead of its tick: the
// actor, then its action manager and root node, then its current action.
// A scheduler that has gone (a new director) or no longer runs the pass
// starts a new round: the actors of the old one tick no more, as their own
// schedules would not have.
class ActorTicks::List {
public:
    // Never destroyed: actors may go as late as the registry does.
    static List& instance() {
        static List* const list = new List;
        return *list;
    }

    void join(Actor& actor) {
        const auto& scheduler = engine::Director::instance().getSchedulerPtr();
        if (!scheduler) return;
        if (scheduler_.lock() != scheduler || !handle_.isScheduled()) newRound(*scheduler);
        placeOf(actor) = {actors_.size(), round_};
        // An actor that no shared pointer holds ticks without a hold.
        actors_.push_back({&actor, !actor.weak_from_this().expired()});
    }

    void leave(Actor& actor) {
        Place& place = placeOf(actor);
        const std::size_t slot = std::exchange(place.slot, Place::kNone);
        if (slot == Place::kNone || place.round != round_) return;
        if (slot >= actors_.size() || actors_[slot].actor != &actor) return;
        actors_[slot].actor = nullptr;
        ++holes_;
        if (!inPass_ && holes_ > actors_.size() / 2) closeUp();
    }

private:
    struct Slot {
        Actor* actor;
        bool held;
    };
    static constexpr std::size_t kActorAhead = 8;
    static constexpr std::size_t kPartsAhead = 4;
    static constexpr std::size_t kActionAhead = 2;

    void newRound(engine::Scheduler& scheduler) {
        for (const Slot& slot : actors_) {
            if (slot.actor) placeOf(*slot.actor).round = 0;
        }
        actors_.clear();
        holes_ = 0;
        ++round_;
        handle_.cancel();
        engine::ScheduleOptions options;
        options.interval = 0.0f;
        options.key = "actor ticks";
        handle_ = scheduler.schedule([this](float dt) { pass(dt); }, this, std::move(options));
        scheduler_ = engine::Director::instance().getSchedulerPtr();
    }

    void pass(float dt) {
        inPass_ = true;
        const std::size_t count = actors_.size();
        for (std::size_t i = 0; i < count; ++i) {
            fetchAhead(i, count);
            const Slot slot = actors_[i];
            if (!slot.actor) continue;
            // The actor lives to the end of its tick, whatever the tick lets
            // go (one that is going already is left alone).
            std::shared_ptr<Entity> keep;
            if (slot.held) {
                try {
                    keep = slot.actor->shared_from_this();
                } catch (const std::bad_weak_ptr&) {
                    continue;
                }
            }
            try {
                slot.actor->tick(dt);
            } catch (const std::exception& e) {
                Log::logError("Actor: the tick of", slot.actor->getHandle(), "failed:", e.what());
            } catch (...) {
                Log::logError("Actor: the tick of", slot.actor->getHandle(), "failed");
            }
        }
        inPass_ = false;
        if (holes_ > 0) closeUp();
    }

    // Only asks the memory for lines; reads no actor that has left.
    [[gnu::always_inline]] void fetchAhead(std::size_t i, std::size_t count) const {
        if (i + kActorAhead < count) {
            if (const Actor* a = actors_[i + kActorAhead].actor) {
                ActorTicks::fetchAhead(*a, -1);
            }
        }
        if (i + kPartsAhead < count) {
            if (const Actor* a = actors_[i + kPartsAhead].actor) ActorTicks::fetchAhead(*a, 0);
        }
        if (i + kActionAhead < count) {
            if (const Actor* a = actors_[i + kActionAhead].actor) ActorTicks::fetchAhead(*a, 1);
        }
    }

    void closeUp() {
        std::size_t to = 0;
        for (std::size_t from = 0; from < actors_.size(); ++from) {
            if (!actors_[from].actor) continue;
            actors_[to] = actors_[from];
            placeOf(*actors_[to].actor).slot = to;
            ++to;
        }
        actors_.resize(to);
        holes_ = 0;
    }

    std::vector<Slot> actors_;
    std::size_t holes_ = 0;
    std::uint64_t round_ = 0;
    bool inPass_ = false;
    std::weak_ptr<engine::Scheduler> scheduler_;
    engine::ScheduleHandle handle_;
};

void ActorTicks::join(Actor& actor) {
    List::instance().join(actor);
}

void ActorTicks::leave(Actor& actor) {
    List::instance().leave(actor);
}

ActorTicks::Place& ActorTicks::placeOf(Actor& actor) {
    return actor.tickPlace_;
}

void ActorTicks::fetchAhead(const Actor& self, int step) {
    if (step < 0) {
        // The lines of the actor a tick reads, and only those (among
        // thousands of actors the memory's bandwidth is shared): the counts
        // before it (a hold is taken there) with its first fields, its nodes,
        // its life and parts.
        __builtin_prefetch(reinterpret_cast<const char*>(&self) - 16);
        __builtin_prefetch(&self.getRoot());
        __builtin_prefetch(&self.life_);
        __builtin_prefetch(&self.cannotMoveBySpeed_);
        return;
    }
    if (step == 0) {
        // The root's place (a walk and a watch read it) lies on its node's
        // first two lines.
        if (const auto& root = self.getRoot()) {
            const char* node = reinterpret_cast<const char*>(root.get());
            __builtin_prefetch(node);
            __builtin_prefetch(node + 64);
        }
    }
    self.parts_.actionManager().fetchAhead(step);
}
