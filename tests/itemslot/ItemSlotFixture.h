// Fixture of the item slot tests: a headless director with a running scene
// as the UI layer, the window manager, the shipped images on the search path
// and the data tables read from a folder of the test's own: an item page with
// one template of each kind the slot tells apart, a treasure list and a
// soul-stone table.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/Log.h"
#include "common/ResourcePaths.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "gamecore/systems/ancient/config/AncientConfig.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/fabao/config/FabaoConfig.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/systems/equip/config/EquipConfig.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/UndefineTipsWin.h"
#include "tests/engine/EngineTest.h"
#include "tests/native/TempDir.h"
#include "tests/support/StandInWindows.h"

namespace itemslottest {

// Template ids of the fixture page (page 0).
inline constexpr int kWhiteItem = 101;    // colour 0
inline constexpr int kPurpleItem = 102;   // colour 3
inline constexpr int kRedItem = 104;      // colour 7 (above the top level)
inline constexpr int kSword = 201;        // equipment, level 110
inline constexpr int kMountGear = 250;    // mount gear (type 50), stage 4, level 3
inline constexpr int kMountPill = 260;    // a mount-line item (type 241)
inline constexpr int kTimed = 270;        // lasts three days
inline constexpr int kGuardian = 280;     // guardian gear
inline constexpr int kLegendSword = 202;  // equipment, colour 4, level 80: may carry legend attributes
inline constexpr int kMissing = 499;      // no template

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Writes the fixture tables below `root`.
inline void writeTables(const std::filesystem::path& root) {
    writeFile(root / "res/data/config/item/StdItems0.json", R"({
      "101": {"name": "小还丹", "color": 0, "icon": 101, "type": 82, "level": 1},
      "102": {"name": "紫霞灵石", "color": 3, "icon": 102, "type": 87, "level": 1},
      "104": {"name": "赤焰神剑", "color": 7, "icon": 104, "type": 82, "level": 1},
      "201": {"name": "流光剑", "color": 2, "icon": 102, "type": 1, "level": 110,
              "conds": [{"cond": 1, "value": 110}, {"cond": 5, "value": 3}]},
      "202": {"name": "传说剑", "color": 4, "icon": 102, "type": 1, "level": 80},
      "250": {"name": "坐骑鞍", "color": 4, "icon": 103, "type": 50, "level": 3, "conds": [{"cond": 1, "value": 4}]},
      "260": {"name": "坐骑直升丹", "color": 5, "icon": 101, "type": 241, "level": 1},
      "270": {"name": "限时坐骑丹", "color": 5, "icon": 101, "type": 82, "level": 1, "time": 259200},
      "280": {"name": "守护灵器", "color": 4, "icon": 103, "type": 11, "level": 1}
    })");
    // The chaos tear, whose tooltip the chaos-tear award opens.
    writeFile(root / "res/data/config/item/StdItems84.json", R"({
      "42127": {"name": "混沌之泪", "color": 4, "icon": 101, "type": 82, "level": 1}
    })");
    writeFile(root / "res/data/config/fabao/fabaoList.json",
              R"({"fabaos": [{"id": 3, "type": 1}, {"id": 102, "type": 2, "relateID": 2}]})");
    writeFile(root / "res/data/config/artifacts/ArtifactsStoneConf.json", R"({"7": {"iconId": 2}})");
}

class ItemSlotTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        oldRoot_ = ResourcePaths::root();
        writeTables(tables_.path());
        // The shipped bag pages (cell counts and prices), equipment stages and wash glows.
        const auto shipped = oldRoot_.empty() ? std::filesystem::current_path() : oldRoot_;
        for (const char* table : {"res/data/config/bag/BagConfig.json", "res/data/config/equip/EquipStages.json",
                                  "res/data/config/equip/washEffectConfig.json",
                                  // the legend attributes of the identify window's template view
                                  "res/data/config/monster/entitySizeConfig.json",
                                  "res/data/config/equip/EquipLegencyAttrConf.json"}) {
            std::filesystem::create_directories((tables_.path() / table).parent_path());
            std::filesystem::copy_file(shipped / table, tables_.path() / table,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        ResourcePaths::setRoot(tables_.path());
        reloadTables();
        engine::ResourceFiles::setSearchPaths({"res"});
        engineUIHelper::reset();
        ui().reset();
        ui().init();
        ui().switchScene(scene.get());
        // The soul-stone tooltip a stone's slot opens is the ancient feature's:
        // an empty window under its name while the table holds no class for it.
        testsupport::registerStandIn(winnames::AncientTip);
        TipsModel::instance().fini();
    }

    void TearDown() override {
        TipsModel::instance().fini();
        ui().reset();
        engineUIHelper::reset();
        engine::ResourceFiles::setSearchPaths({});
        engine::LayoutLoader::instance().purgeCache();
        ResourcePaths::setRoot(oldRoot_);
        reloadTables();
        Log::silencePrint();
        EngineTest::TearDown();
        engine::resetRenderCaches();
    }

    static void reloadTables() {
        ItemConfig::reload();
        FabaoConfig::reload();
        AncientConfig::reload();
        MonsterConfig::reload();
        EquipConfig::reload();
    }

    static UIManager& ui() { return UIManager::instance(); }
    static TipsModel& tips() { return TipsModel::instance(); }

private:
    nativetest::TempDir tables_;
    std::filesystem::path oldRoot_;
};

}  // namespace itemslottest
