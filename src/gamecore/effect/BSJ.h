// The burst of explosions around an entity (a skill's "bsj" event). For now
// it keeps the handles it was started for; the look comes with the skill
// presentation. Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class Entity;

class BSJ {
public:
    BSJ() = delete;
    static void start(const std::shared_ptr<Entity>& entity);
    static const std::vector<std::int64_t>& started();
    static void resetForTests();
};
