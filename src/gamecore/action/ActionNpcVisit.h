// A visit to an NPC: walk into a square of tiles around it, then ask the
// server to talk to it. Only the facade's ask_npc queues the two.
//
//   ActionApproachStatic  0  breakable (a move)  "ActionMove"
//   ActionAsk             0  not breakable       (no name)
//
// ActionApproachStatic ends at once when the actor already stands in the
// square; otherwise it walks (as a move) to the centre of the walkable tile
// of the square nearest the actor (the first scanned, row by row, on a tie).
// A square without a walkable tile fails it.
// ActionAsk, on its first running step, asks to talk to the first
// registered entity of that name and ends; without one it fails.
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "gamecore/action/ActionMove.h"

class ActionApproachStatic : public ActionMove {
public:
    struct Args {
        int tile_x = 0;
        int tile_y = 0;
        int distance = 5;  // side of the square in tiles, odd
        std::shared_ptr<Actor> actor;
    };
    explicit ActionApproachStatic(Args args);
    // The tile chosen to walk to, none before the ready step or when the
    // actor stood in the square.
    std::optional<std::pair<int, int>> getTargetTile() const { return chosen_; }

protected:
    void _on_ready() override;
    // True when the actor stands in the square; otherwise the nearest
    // walkable tile of the square is chosen (none when there is none).
    bool _calculate_nearest_position();

private:
    int tileX_;
    int tileY_;
    int distance_;
    std::optional<std::pair<int, int>> chosen_;
};

class ActionAsk : public ActionBase {
public:
    explicit ActionAsk(std::string npcName);
    const std::string& getNpcName() const { return npc_name; }

protected:
    void _on_doing() override;

private:
    std::string npc_name;
};
