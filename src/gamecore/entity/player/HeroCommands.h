// The hero's idle command queue: commands wait, first in first out, until
// the hero has nothing to do, and one runs per idle step. Owned by the hero
// (PlayerAvatar::commands()), whose addCommandQueue/clearCommand and idle
// step use it. Game thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

class HeroCommands {
public:
    // An empty command is not queued.
    void add(std::function<void()> command) {
        if (command) queue_.push_back(std::move(command));
    }
    void clear() { queue_.clear(); }
    std::size_t count() const { return queue_.size(); }
    // Takes the first command off the queue and runs it; false when none
    // waits.
    bool runNext() {
        if (queue_.empty()) return false;
        auto command = std::move(queue_.front());
        queue_.erase(queue_.begin());
        command();
        return true;
    }

private:
    std::vector<std::function<void()>> queue_;
};
