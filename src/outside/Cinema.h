// Cinema lies outside the client: the movie player of the guide events. This
// stand-in is the least they need: no movie ships, so a movie played ends on
// the next frame (its end callback runs then); each play is noted with the
// movie's id.
// Game thread only.
// stand-in: outside
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/helpers/Callback.h"
#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"

class Cinema : public ModelSingleton<Cinema> {
public:
    void init() { StandInCalls::note("Cinema::init"); }
    void play(int movieId, std::function<void()> onEnd, bool /*skippable*/) {
        StandInCalls::note("Cinema::play", movieId);
        std::erase_if(pending_, [](const auto& cb) { return cb->isIdle(); });
        auto& pending = pending_.emplace_back(std::make_unique<Callback>());
        pending->start(0.0f, [onEnd = std::move(onEnd)](float) {
            if (onEnd) onEnd();
        });
    }

private:
    friend ModelSingleton;
    Cinema() = default;
    std::vector<std::unique_ptr<Callback>> pending_;
};
