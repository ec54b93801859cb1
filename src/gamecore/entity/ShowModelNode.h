// The node of a display model: a plain scene node that windows put into their
// layouts, holding the layout animations loaded under it (body, weapon, wing,
// mount, or the one model of an advancement, artifact, holy spirit or
// monster figure, and the effect shown with a model). The node owns its parts: when a window lets the figure go,
// the parts go with it and their pending loads are cancelled, so no
// completion ever reaches a figure that is gone.
//
// Game thread only.
#pragma once

#include <array>
#include <memory>

#include "engine/scene/Node.h"

class CsbFileAction;

class ShowModelNode : public engine::Node {
public:
    enum class Part { Body, Weapon, Wing, Mount, Model, Effect };

    static std::shared_ptr<ShowModelNode> create() { return std::make_shared<ShowModelNode>(); }

    // The part's animation (loaded or still loading), none when it was never asked for.
    const std::shared_ptr<CsbFileAction>& getPart(Part part) const { return parts_[index(part)]; }
    void setPart(Part part, std::shared_ptr<CsbFileAction> file) { parts_[index(part)] = std::move(file); }

private:
    static constexpr std::size_t index(Part part) { return static_cast<std::size_t>(part); }

    std::array<std::shared_ptr<CsbFileAction>, 6> parts_;
};
