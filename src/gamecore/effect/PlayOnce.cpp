/*
 * Each animation that still has to load or finish sits in one table beside a ten-second timer. Its
 * finish handler or that timer takes it out through forget, whichever comes first, while stopAll
 * empties the table at one go.
 */
#include "gamecore/effect/PlayOnce.h"

#include <map>

#include "common/helpers/Callback.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"

namespace {

// A file that has not played to its end by then (one that never loaded)
// is removed.
constexpr float kLimitSeconds = 10.0f;

std::map<std::shared_ptr<CsbFileEffect>, std::shared_ptr<Callback>>& playing() {
    static std::map<std::shared_ptr<CsbFileEffect>, std::shared_ptr<Callback>> files;
    return files;
}

void forget(const std::shared_ptr<CsbFileEffect>& file) {
    auto it = playing().find(file);
    if (it == playing().end()) return;
    // Moved out first, so the entry has already left the table when the timer is cancelled, even
    // when that timer's own callback led here.
    auto limit = std::move(it->second);
    playing().erase(it);
    if (limit) limit->cancel();
}

}  // namespace

namespace playonce {

std::shared_ptr<CsbFileEffect> play(engine::Node* parent, const std::string& path, const std::string& action,
                                    engine::Vec2 at, float speed) {
    if (!parent) return nullptr;
    auto file =
        CsbFileEffect::create(parent, path, [action, at, speed](const std::shared_ptr<CsbFileEffect>& e, int code) {
            // With any other code nothing is played, and the time limit clears the entry.
            if (code != 0 && code != 1) return;
            e->setPosition(at.x, at.y);
            // Weak here and in the timer, so neither callback by itself keeps the file alive.
            std::weak_ptr<CsbFileEffect> weak = e;
            e->removeOnFinish([weak] {
                if (auto self = weak.lock()) forget(self);
            });
            e->playByName(action, false);
            if (speed != 1.0f) e->setTimeSpeed(speed);
        });
    // Held while it loads or plays; one that has already ended is not.
    if (file->isValid() && (!file->isLoaded() || file->getNode())) {
        auto limit = Callback::create();
        std::weak_ptr<CsbFileEffect> weak = file;
        limit->start(kLimitSeconds, [weak](float) {
            auto self = weak.lock();
            if (!self) return;
            self->remove();
            forget(self);
        });
        playing()[file] = std::move(limit);
    }
    return file;
}

std::size_t playingCount() {
    return playing().size();
}

void stopAll() {
    // The table is emptied before the loop, so a forget call during remove finds nothing and
    // cannot erase from the map being walked.
    auto all = std::move(playing());
    playing().clear();
    for (const auto& [file, limit] : all) {
        limit->cancel();
        file->remove();
    }
}

}  // namespace playonce
