// A flying skill effect: the effect file of the record's id leaves (x, y)
// along `rotate` (degrees clockwise from up) and flies `moveDistance` pixels
// at `moveSpeed` pixels a second, then removes itself. Nothing when effects
// are hidden for the caster (switched off, or a crowded scene for another
// player). Every launch is also kept in a short record list for tests.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Node;
}

class Actor;
class CsbFileEffect;

class Ballistic {
public:
    struct Record {
        int id = 0;
        float moveSpeed = 0.0f;
        float rotate = 0.0f;
        float moveDistance = 0.0f;
        float ypos = 0.0f;
    };
    struct Launch {
        Record record;
        engine::Vec2 from;
        int facing = 0;
        float targetHeight = 0.0f;
        std::int64_t casterHandle = 0;
    };

    static std::shared_ptr<Ballistic> create(engine::Node* parent, const Record& record, float x, float y, int facing,
                                             float targetHeight, const std::shared_ptr<Actor>& entity);
    static const std::vector<Launch>& launched();
    static void resetForTests();

private:
    std::shared_ptr<CsbFileEffect> file_;
};
