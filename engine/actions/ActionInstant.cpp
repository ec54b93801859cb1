/*
 * Applies the whole effect of an instant action in one update() call and ignores the fraction it
 * is given, so a second call would toggle again or call the function again. Actions that change
 * the node do nothing without a target. Copies are rebuilt from the constructor arguments.
 */
#include "engine/actions/ActionInstant.h"

#include "engine/scene/Node.h"

namespace engine {

ActionPtr Show::clone() const {
    return Show::create();
}
ActionPtr Show::reverse() const {
    return Hide::create();
}
void Show::update(float) {
    if (_target) _target->setVisible(true);
}

ActionPtr Hide::clone() const {
    return Hide::create();
}
ActionPtr Hide::reverse() const {
    return Show::create();
}
void Hide::update(float) {
    if (_target) _target->setVisible(false);
}

ActionPtr ToggleVisibility::clone() const {
    return ToggleVisibility::create();
}
ActionPtr ToggleVisibility::reverse() const {
    return ToggleVisibility::create();
}
void ToggleVisibility::update(float) {
    if (_target) _target->setVisible(!_target->isVisible());
}

ActionPtr Place::clone() const {
    return Place::create(_position);
}
void Place::update(float) {
    if (_target) _target->setPosition(_position);
}

ActionPtr CallFunc::clone() const {
    return CallFunc::create(_fn);
}
// A function has no inverse, so a reversed sequence calls the same one.
ActionPtr CallFunc::reverse() const {
    return CallFunc::create(_fn);
}
void CallFunc::update(float) {
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (_fn) _fn();
}

ActionPtr CallFuncN::clone() const {
    return CallFuncN::create(_fn);
}
ActionPtr CallFuncN::reverse() const {
    return CallFuncN::create(_fn);
}
void CallFuncN::update(float) {
    if (_fn) _fn(_target);
}

ActionPtr RemoveSelf::clone() const {
    return RemoveSelf::create(_cleanup);
}
void RemoveSelf::update(float) {
    if (_target) _target->removeFromParent(_cleanup);
}

}  // namespace engine
