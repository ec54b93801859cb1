// The touch area over an actor's body and the selection circle under its
// feet. Owned by its actor (Actor::touch()); both are nodes under the actor's
// root and go with it. Game thread only.
#pragma once

#include <functional>
#include <memory>

namespace engine {
class Button;
class Sprite;
}  // namespace engine
class Actor;

class ActorTouch {
public:
    explicit ActorTouch(Actor& actor) : actor_(actor) {}
    ActorTouch(const ActorTouch&) = delete;
    ActorTouch& operator=(const ActorTouch&) = delete;

    // How a touch on the area goes on: to the ground under it as well (a tap
    // on a figure in the field still walks the hero there), or the figure's
    // alone (a click that starts a walk of its own, which the ground's walk
    // would stop).
    enum class Touch { AlsoTheGround, Own };
    // Creates the touch area over the body once; a touch that ends on it
    // calls the function. Needs the body model (or the still-image model of
    // the kinds drawn as one).
    void registerClickEvent(std::function<void()> fn, Touch touch = Touch::AlsoTheGround);
    const std::shared_ptr<engine::Button>& getClickButton() const { return clickbtn_; }
    // The pulsing circle of the hero's current target.
    void addSelectEffect();
    void removeSelectEffect();
    const std::shared_ptr<engine::Sprite>& getSelectSprite() const { return selectSpr_; }

private:
    Actor& actor_;
    std::shared_ptr<engine::Button> clickbtn_;
    std::shared_ptr<engine::Sprite> selectSpr_;
};
