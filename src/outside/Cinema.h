// Cinema lies outside the client: the movie player of the guide events. This
// stand-in is the least they need: no movie ships, so a movie played ends on
// the next frame (its end callback runs then); the plays are kept.
// Game thread only.
// stand-in: outside
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/helpers/Callback.h"
#include "gamecore/model/ModelSingleton.h"

class Cinema : public ModelSingleton<Cinema> {
public:
    void init() { ++inits_; }
    void play(int movieId, std::function<void()> onEnd, bool /*skippable*/) {
        plays_.push_back(movieId);
        std::erase_if(pending_, [](const auto& cb) { return cb->isIdle(); });
        auto& pending = pending_.emplace_back(std::make_unique<Callback>());
        pending->start(0.0f, [onEnd = std::move(onEnd)](float) {
            if (onEnd) onEnd();
        });
    }
    const std::vector<int>& plays() const { return plays_; }
    int initCount() const { return inits_; }
    void resetForTests() { plays_.clear(); }

private:
    friend ModelSingleton;
    Cinema() = default;
    std::vector<int> plays_;
    std::vector<std::unique_ptr<Callback>> pending_;
    int inits_ = 0;
};
