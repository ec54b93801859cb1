// The decision maker of the hero's own child, set on the child's action
// queue when the child is made (the rules and the switch are CompanionAI's).
// The child says a random line of the child talk table, when there is one,
// and attacks through the child model's skill request (188, 25) with the
// child's normal attack. Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gamecore/ai/CompanionAI.h"

class PlayerChild;

// What the child's AI does its own way.
struct ChildKind {
    using Figure = PlayerChild;
    static std::optional<std::string> talkLine();
    static void requestAttack(std::int64_t targetHandle, int mapX, int mapY);
};

class ChildAI : public CompanionKindAI<ChildKind> {
public:
    using CompanionKindAI::CompanionKindAI;
};
