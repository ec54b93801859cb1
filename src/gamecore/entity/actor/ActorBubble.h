// The speech bubble over an actor's head: the server's text, plain, for 3 s;
// a new speech replaces the shown one. Owned by its actor (Actor::bubble());
// the removal holds the actor weakly and ends with destroy(). Game thread
// only.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "common/helpers/Callback.h"
#include "engine/base/Types.h"

namespace engine {
class ImageView;
}
class Actor;

class ActorBubble {
public:
    explicit ActorBubble(Actor& actor) : actor_(actor) {}
    ActorBubble(const ActorBubble&) = delete;
    ActorBubble& operator=(const ActorBubble&) = delete;

    void talk(std::string_view text);
    const std::shared_ptr<engine::ImageView>& panel() const { return panel_; }
    // The content size for a text of that many bytes.
    static engine::Size contentSize(std::size_t bytes);
    void destroy() { removeCb_.cancel(); }

private:
    Actor& actor_;
    std::shared_ptr<engine::ImageView> panel_;
    Callback removeCb_;
};
