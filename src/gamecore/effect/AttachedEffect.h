// What an actor keeps of the effects attached to it (skill effects on its
// body or model root, a buff's looping effect, an after-image trail): it can
// hide or show them and destroy them. Destroying twice does nothing.
#pragma once

class AttachedEffect {
public:
    virtual ~AttachedEffect() = default;
    virtual void destroy() = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isDestroyed() const = 0;
};
