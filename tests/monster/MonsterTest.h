// Fixture of the monster, NPC, collectable, drop and display-model tests: the
// entity fixture (headless director, scene layers, registry) with every
// table, stand-in model and record these classes read put back to its start
// state around each case. Frames are driven with a fixed step (virtual time).
//
// The shipped tables (res/data/config/monster, npc, item) hold the rows the
// cases use; the monster ids are:
//   10001 ordinary (model 1001)          10006 ordinary, DenyHitBack true
//   10002 elite, DenyHitBack false       10007 still image (client kind 60, model 3001)
//   10003 boss                           10008 without name (client kind 70)
//   10004 world boss (level 60)          10009 god-spell formation (client kind 80)
//   10005 collectable kind               10010 display figure still image (client kind 50, model 3002)
// Model 1001 has a size entry (90 x 130); model 3002 is listed in cannotAttack.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "common/helpers/ResourceHelper.h"
#include "engine/layout/LayoutLoader.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/config/NpcConfig.h"
#include "gamecore/entity/Monster.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "tests/entity/EntityTest.h"
#include "tests/native/TempDir.h"
#include "tests/support/Settings.h"

namespace monstertest {

class MonsterTest : public entitytest::EntityTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        EntityTest::SetUp();
        resetTables();
    }

    void TearDown() override {
        resetTables();
        EntityTest::TearDown();
    }

    static void resetTables() {
        MonsterConfig::reload();
        NpcConfig::reload();
        ItemConfig::reload();
        resourceHelper::clearLoadedIDs();
        testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_2, 0);
        MainPanel::close();
        TaskModel::instance().fini();
    }

    // A monster of the id under the handle, created as the scene model does:
    // id, hp, level, name, model (when given), then the creation finish. A
    // model loaded at once arrives on the next frame; one frame of 1/60 s is
    // run for it.
    std::shared_ptr<Monster> monster(std::int64_t handle, std::optional<int> id,
                                     std::optional<int> modelId = std::nullopt, bool immediately = true) {
        auto m = std::dynamic_pointer_cast<Monster>(registry().create_entity(handle, EntityConfig::TYPE_MONSTER));
        EXPECT_NE(m, nullptr);
        if (!m) return nullptr;
        if (id) m->setID(*id);
        m->setHp(1000);
        m->setMaxHp(1000);
        if (const MonsterRow* row = MonsterConfig::getMonsterById(id)) {
            m->setLevel(row->level);
            m->setName(row->name + "(" + std::to_string(row->level) + "级)");
        }
        if (modelId) m->setModelID(*modelId, immediately);
        m->onCreateFinish();
        if (modelId && immediately) step(1, kFrame);
        return m;
    }
};

// Writes small figure files below a temporary layout root for the cases that
// need figures the repository does not ship; the root goes back afterwards.
class FigureFiles {
public:
    FigureFiles() : old_(engine::LayoutLoader::instance().getRoot()) {
        engine::LayoutLoader::instance().setRoot(dir_.path());
    }
    ~FigureFiles() {
        engine::LayoutLoader::instance().setRoot(old_);
        engine::LayoutLoader::instance().purgeCache();
    }
    FigureFiles(const FigureFiles&) = delete;
    FigureFiles& operator=(const FigureFiles&) = delete;

    // A figure for the layout path ("frame_res/csb/.../act_all.csb") whose
    // body sprite is 64 x 48 and whose timeline holds the show and idle
    // animations the display models play.
    void add(std::string_view csbPath) {
        std::string relative(csbPath);
        relative.replace(relative.size() - 4, 4, ".json");
        const auto file = dir_.path() / "res/ui" / relative;
        std::filesystem::create_directories(file.parent_path());
        nativetest::writeAll(file.string(), R"({
          "root": { "kind": "Node", "name": "root", "children": [
            { "kind": "Node", "name": "Node", "children": [
              { "kind": "Sprite", "name": "Sprite_1", "image": "res/test/red.png" } ] } ] },
          "timeline": { "fps": 60, "animations": [
            { "name": "show_0", "start": 0, "end": 9 }, { "name": "show1_0", "start": 10, "end": 19 },
            { "name": "idle_4", "start": 20, "end": 29 }, { "name": "idle_0", "start": 30, "end": 39 },
            { "name": "idle_2", "start": 40, "end": 49 } ] }
        })");
    }

private:
    nativetest::TempDir dir_;
    std::filesystem::path old_;
};

}  // namespace monstertest
