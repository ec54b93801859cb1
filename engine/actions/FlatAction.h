// The common moves as plain records: move, scale, rotate and fade (by or
// to) and delays, alone, in a sequence of up to FlatRecord::kMaxParts of
// them, or one of those repeated forever. The action manager keeps such an
// action's state in a record by value, side by side with the records of the
// other nodes, and steps it there without a virtual call or an allocation;
// the action object stays the handle (tags, stopping, isRunning) and gets
// its elapsed time back when it stops.
//
// A record's step does exactly what the objects' steps do, in the same
// arithmetic, so a node ends a frame in the same state either way. Only the
// exact engine kinds are taken: a class derived from one of them (which may
// override a step) runs as an object.
#pragma once

#include <cstdint>

#include "engine/base/Types.h"

namespace engine {

class Action;
class Node;

// The nearest byte (halves away from zero, clamped to 0..255), as toByte
// gives, without the library call: fades run on every frame of every node
// that fades. From a half up, adding the half and truncating is exact (the
// sum rounds onto a whole number only when it is one), with one conversion
// on the way; it gives the same byte as the rounding for every float.
inline std::uint8_t nearestByte(float v) {
    if (!(v >= 0.5f)) return 0;
    if (v >= 254.5f) return 255;
    return static_cast<std::uint8_t>(static_cast<int>(v + 0.5f));
}

// Most rounds an endless repeat runs within one step (a long frame on a short action).
inline constexpr int kRepeatForeverMaxRounds = 100;

// One move, scale, turn, fade or delay and its state.
struct FlatLeaf {
    enum class Kind : std::uint8_t { Delay, MoveBy, MoveTo, ScaleTo, ScaleBy, RotateBy, RotateTo, Fade };
    Kind kind = Kind::Delay;
    std::uint8_t fadeTo = 0;
    float duration = 0.0f;
    // MoveBy: the distance; MoveTo: the end; ScaleTo: the end scales;
    // ScaleBy: the factors; RotateBy: the angle (x); RotateTo: the end angle (x).
    Vec2 param;
    // MoveBy: the start and the position it set last; MoveTo: the start;
    // ScaleTo and ScaleBy: the start scales and the end ones; RotateBy: the
    // start angle (x); RotateTo: the start angle and the turn (x, y); fades:
    // the opacity at the start (x).
    Vec2 a;
    Vec2 b;
};

// What a record keeps besides its parts. The node it moves is its
// element's (the action manager passes it to the step).
struct FlatRecordHead {
    // Of the leaf, or of the sequence.
    double elapsed = 0.0;
    // The manager's update serial at which it was added (not stepped in that update).
    std::uint64_t addedInUpdate = 0;
    float duration = 0.0f;
    // 0: a single leaf (in part 0); else the parts of a sequence.
    std::uint8_t parts = 0;
    std::uint8_t current = 0;
    bool currentStarted = false;
    bool forever = false;
};

struct FlatPart {
    FlatLeaf leaf;
    union {
        // A part of a sequence: the end of its span of the sequence's time;
        // it starts at end - duration.
        double end = 0.0;
        // A single leaf (which has no span): 1 / its duration, which each of
        // its steps multiplies by instead of dividing.
        double inverse;
    };
};

// What the steps of a sequence of two parts divide by: 1 / the sequence's
// duration and 1 / each part's. Kept in the room the record's two lines
// leave after its parts, so that a step reads them instead of waiting for
// the divisions (the products are those of the divisions' results).
struct FlatInverses {
    double sequence = 0.0;
    double part[2] = {};
};

// A record with room for N parts, on cache lines of its own: a single leaf
// takes one line, a sequence of two parts two, of up to four three. The
// manager keeps each size apart, so that a frame reads no more than the
// parts there are.
template <std::uint8_t N>
struct alignas(64) FlatRecordOf {
    static constexpr std::uint8_t kCapacity = N;
    FlatRecordHead head;
    FlatPart part[N];
};

template <>
struct alignas(64) FlatRecordOf<2> {
    static constexpr std::uint8_t kCapacity = 2;
    FlatRecordHead head;
    FlatPart part[2];
    FlatInverses inverses;
};

// The largest, as compile fills it.
struct FlatRecord : FlatRecordOf<4> {
    static constexpr std::uint8_t kMaxParts = 4;
};
static_assert(sizeof(FlatRecordOf<1>) == 64 && sizeof(FlatRecordOf<2>) == 128 && sizeof(FlatRecord) == 192);

struct FlatActions {
    // Fills `record` for an action that has just been started on `target`
    // when it is one of the plain kinds above, and `inverses` for a
    // sequence of two parts; false for any other action.
    static bool compile(const Action& action, Node* target, FlatRecord& record, FlatInverses& inverses);
    // How many parts a record needs room for (1 for a single leaf).
    static std::uint8_t partsNeeded(const FlatRecordHead& head) { return head.parts == 0 ? 1 : head.parts; }
    // Advances the record (its head and its parts, and the inverses of a
    // sequence of two parts, none for any other) of an action on `target`
    // by dt seconds, as the action's own step would.
    static void step(FlatRecordHead& head, FlatPart* parts, const FlatInverses* inverses, Node& target, float dt);
    // Whether a record that does not repeat forever has finished.
    static bool isDone(const FlatRecordHead& head);
    // Lets go of the action object (its target cleared, as its abort does)
    // and gives it the elapsed time of its record.
    static void writeBack(const FlatRecordHead& head, Action& action);

private:
    // The leaf of an action of one of the plain kinds (its parameters, not yet started).
    static bool leafOf(const Action& action, FlatLeaf& leaf);
};

}  // namespace engine
