// The development world's clock-driven answers, as its timed activities use
// them: answers queued for a moment to come (a run's script), and a count of
// steps that fall due one period apart (counters that change on their own).
// Times are Unix milliseconds, the world's clock. Not thread-safe: DevWorld
// calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace devserver {

// Answers each held until its moment, handed out in the order they were
// queued once their moment has come.
template <typename Answer>
class DueAnswers {
public:
    void at(std::int64_t dueMs, Answer answer) { queued_.push_back(Queued{dueMs, std::move(answer)}); }
    void clear() { queued_.clear(); }
    bool empty() const { return queued_.empty(); }

    // The answers due by nowMs, taken out of the queue.
    std::vector<Answer> takeDue(std::int64_t nowMs) {
        std::vector<Answer> due;
        for (auto it = queued_.begin(); it != queued_.end();) {
            if (it->dueMs <= nowMs) {
                due.push_back(std::move(it->answer));
                it = queued_.erase(it);
            } else {
                ++it;
            }
        }
        return due;
    }

private:
    struct Queued {
        std::int64_t dueMs = 0;
        Answer answer;
    };
    std::vector<Queued> queued_;
};

// Steps one period apart from a first moment on, while started.
class PeriodicSteps {
public:
    void start(std::int64_t firstMs, std::int64_t periodMs) {
        nextMs_ = firstMs;
        periodMs_ = periodMs > 0 ? periodMs : 1;
        running_ = true;
    }
    void stop() { running_ = false; }
    bool running() const { return running_; }

    // True when a step is due by nowMs; the next one is then a period later.
    // Asked in a loop, it answers once for every step that fell due.
    bool due(std::int64_t nowMs) {
        if (!running_ || nowMs < nextMs_) return false;
        nextMs_ += periodMs_;
        return true;
    }

private:
    std::int64_t nextMs_ = 0;
    std::int64_t periodMs_ = 0;
    bool running_ = false;
};

}  // namespace devserver
