// The decision maker of the hero's own child, set on the child's action
// queue when the child is made (the rules are CompanionAI's). The child says
// a random line of the child talk table, when there is one, and attacks
// through the child model's skill request (188, 25) with the child's normal
// attack. One switch serves every ChildAI.
// Game thread only.
#pragma once

#include <memory>

#include "gamecore/ai/CompanionAI.h"

class PlayerChild;

class ChildAI : public CompanionAI {
public:
    explicit ChildAI(const PlayerChild& child);

    // The child, while it is still in the registry; none once it is gone.
    std::shared_ptr<PlayerChild> getChild() const;

    // Flips the switch of every child's AI (on at start).
    static void toggleChildAI() { switchOn_ = !switchOn_; }
    static bool isChildAIOn() { return switchOn_; }

protected:
    bool isSwitchOn() const override { return switchOn_; }
    std::optional<std::string> talkLine() const override;
    void requestAttack(std::int64_t targetHandle, int mapX, int mapY) override;

private:
    static inline bool switchOn_ = true;
};
