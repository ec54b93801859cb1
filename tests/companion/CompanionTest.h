// Fixture of the companion tests: the player-figure fixture (headless
// director, scene layers, registry, shipped figures of
// res/ui/frame_res/csb/player) with pets and children made by the registry,
// and the treasure, sheath and vessel made on the entity layer from their
// shipped figures the way a player figure makes them.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/scene/Node.h"

#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/entity/companion/Jianqiao.h"
#include "gamecore/entity/companion/Lingqi.h"
#include "gamecore/entity/player/Child.h"
#include "gamecore/entity/player/Pet.h"
#include "tests/player/PlayerTest.h"

namespace companiontest {

// A companion of the kind following the master, its figure loaded on the
// entity layer the way a player figure makes it (the treasure's extra
// argument is its quality).
template <typename Kind, typename... Extra>
std::shared_ptr<Kind> follower(const std::shared_ptr<Avatar>& master, Extra... extra) {
    const char* folder = std::is_same_v<Kind, Fabao> ? "fabao" : std::is_same_v<Kind, Jianqiao> ? "jianqiao" : "pet";
    const int model = std::is_same_v<Kind, Fabao> ? 1002 : std::is_same_v<Kind, Jianqiao> ? 2 : 3002;
    auto file = CsbFileAction::create(SceneManager::instance().getEntityNode(), Avatar::partPath(folder, model));
    EXPECT_TRUE(file->isLoaded());
    return std::make_shared<Kind>(file, master, extra...);
}

inline engine::Vec2 posOf(const FollowCompanion& c) {
    return c.getModel() ? c.getModel()->getPosition().value_or(engine::Vec2{}) : engine::Vec2{};
}

class CompanionTest : public playertest::PlayerTest {
protected:
    template <typename Kind>
    std::shared_ptr<Kind> make(std::int64_t handle, int type) {
        auto kind = std::dynamic_pointer_cast<Kind>(registry().create_entity(handle, type));
        EXPECT_NE(kind, nullptr) << "type " << type;
        if (kind) {
            kind->setHp(100);
            kind->setDir(OBJECT_DIR::DOWN);
        }
        return kind;
    }

    // Frames until the first layer file is on its way (its node is under the
    // model root); false when none came within the time.
    bool runUntilLoading(const Actor& a, float seconds) {
        for (int i = 0; i * kFrame < seconds; ++i) {
            if (layoutNodes(a) > 0) return true;
            step(1, kFrame);
        }
        return layoutNodes(a) > 0;
    }

    std::shared_ptr<Pet> pet(std::int64_t handle = 21, int type = EntityConfig::TYPE_PET) {
        return make<Pet>(handle, type);
    }
    std::shared_ptr<Child> child(std::int64_t handle = 31, int type = EntityConfig::TYPE_CHILD) {
        return make<Child>(handle, type);
    }
};

}  // namespace companiontest
