// Fixture of the player-figure tests: the entity fixture (headless director,
// scene layers, registry) over the shipped figures of
// res/ui/frame_res/csb/player, with the tables and models the figures read
// back at their start state. Frames are driven with a fixed step of 1/60 s
// (virtual time).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ResourceFiles.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/equip/config/EquipConfig.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "gamecore/systems/shenbian/config/ShenBianConfig.h"
#include "gamecore/systems/shenbian/model/ShenBianModel.h"
#include "outside/MountsConfig.h"
#include "tests/entity/EntityTest.h"

namespace playertest {

class PlayerTest : public entitytest::EntityTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        EntityTest::SetUp();
        oldSearchPaths = engine::ResourceFiles::searchPaths();
        engine::ResourceFiles::addSearchPath("res");
        resetTables();
    }

    void TearDown() override {
        registry().fini(false);
        resetTables();
        engine::ResourceFiles::setSearchPaths(oldSearchPaths);
        EntityTest::TearDown();
    }

    static void resetTables() {
        SettingModel::instance().reset();
        SkillModel::instance().fini();
        ShenBianModel::instance().fini();
        MonsterConfig::reload();
        MountsConfig::reload();
        ShenBianConfig::reload();
        EquipConfig::reload();
    }

    // Frames of 1/60 s for that many seconds.
    void run(float seconds) { step(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

    // Another player (or a mirror, a display figure) under the handle.
    std::shared_ptr<Avatar> player(std::int64_t handle, int type = EntityConfig::TYPE_AVATAR) {
        auto e = registry().create_entity(handle, type);
        EXPECT_NE(e, nullptr);
        auto avatar = std::dynamic_pointer_cast<Avatar>(e);
        EXPECT_NE(avatar, nullptr);
        if (avatar) avatar->setHp(100);
        return avatar;
    }

    // A player standing with its body 2001 loaded and facing down.
    std::shared_ptr<Avatar> dressed(std::int64_t handle, int type = EntityConfig::TYPE_AVATAR) {
        auto p = player(handle, type);
        p->setDir(OBJECT_DIR::DOWN);
        p->setModelID(2001);
        run(Avatar::kBodyLoadDelay + 0.2f);
        EXPECT_NE(p->getModel(), nullptr);
        return p;
    }

    // The file a part was loaded from ("" without the part).
    template <typename Model>
    static std::string fileOf(const std::shared_ptr<Model>& model) {
        return model ? model->getFilePath() : std::string();
    }

    static std::string playing(const std::shared_ptr<CsbFileAction>& model) {
        return model ? model->getPlayingAction().value_or("") : std::string("<none>");
    }

    static std::string body(int id) { return Avatar::partPath("human", id); }

    // Layout nodes (loaded or still loading) directly under the figure's model root.
    static std::size_t layoutNodes(const Actor& a) {
        std::size_t n = 0;
        for (const auto& node : a.getModelRoot()->getChildren()) n += node->getTag() == CsbFile::CSB_TAG ? 1 : 0;
        return n;
    }

private:
    std::vector<std::string> oldSearchPaths;
};

}  // namespace playertest
