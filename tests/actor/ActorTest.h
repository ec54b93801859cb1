// Fixture of the actor tests: the entity fixture (headless director, scene
// layers, registry) with every table, model and presentation record the
// actors touch back at its start, a figure layout with every animation the
// actor code plays (idle, run, attack1, attack2, hurt, dead, jump1, jump2 in
// the directions 0 to 5, ten "event" frames in each attack), and helpers that
// give actors that figure as their body model. Frames are driven with a
// fixed step (virtual time).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/ResourcePaths.h"
#include "common/ui/UIManager.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ResourceFiles.h"
#include "gamecore/action/Action.h"
#include "gamecore/action/ActionConfig.h"
#include "gamecore/action/ActionJumps.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/config/BuffConfig.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/BSJ.h"
#include "gamecore/effect/Ballistic.h"
#include "gamecore/effect/Effect.h"
#include "gamecore/effect/RandomEffect.h"
#include "gamecore/effect/Shadow.h"
#include "gamecore/effect/TextEffect.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/protocol/TipMsg.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/systems/bringup/config/BringUpConfig.h"
#include "gamecore/systems/common/ui/Toast.h"
#include "gamecore/systems/god_spell/model/GodSpellModel.h"
#include "gamecore/systems/main/model/otherPlayermodel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/sanjie/config/SanjieConfig.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "tests/entity/EntityTest.h"
#include "tests/native/TempDir.h"
#include "tests/support/SceneMaps.h"
#include "tests/support/Settings.h"

namespace actortest {

// Layout path of the test figure (read below the layout root).
inline constexpr const char* kFigure = "fig/actor.csb";

class ActorTest : public entitytest::EntityTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        EntityTest::SetUp();
        oldResourceRoot = ResourcePaths::root();
        resetActorWorld();
        oldRoot = engine::LayoutLoader::instance().getRoot();
        // Sheets and images are found under res/ as the client finds them.
        oldSearchPaths = engine::ResourceFiles::searchPaths();
        engine::ResourceFiles::addSearchPath("res");
        std::filesystem::create_directories(dir.path() / "res/ui/fig");
        nativetest::writeAll((dir.path() / "res/ui/fig/actor.json").string(), figureJson());
        // The shipped effect layouts, so that effects load as they do in play.
        const auto shipped = (oldRoot.empty() ? std::filesystem::path(".") : oldRoot) / "res/ui/frame_res/csb/effect";
        std::filesystem::create_directories(dir.path() / "res/ui/frame_res/csb");
        std::filesystem::copy(shipped, dir.path() / "res/ui/frame_res/csb/effect",
                              std::filesystem::copy_options::recursive);
        engine::LayoutLoader::instance().setRoot(dir.path());
        // The main HUD's layout, so that the HUD opens as in play.
        useShippedLayouts("res/ui/main");
    }

    void TearDown() override {
        registry().fini(false);
        resetActorWorld();
        engine::LayoutLoader::instance().setRoot(oldRoot);
        engine::LayoutLoader::instance().purgeCache();
        engine::ResourceFiles::setSearchPaths(oldSearchPaths);
        ResourcePaths::setRoot(oldResourceRoot);
        MonsterConfig::reload();
        SkillConfig::reload();
        ActionConfig::reload();
        EntityTest::TearDown();
    }

    // The next jump of a player plays "jump2", as the first jump of the
    // client does: the client's one toggle is turned until it has just given "jump1".
    static void nextJumpPlaysJump2() {
        while (ActionJump::nextJumpAnimation() != "jump1") {
        }
    }

    static void resetActorWorld() {
        nextJumpPlaysJump2();
        Effect::destroyAll();
        TextEffect::clearAll();
        Ballistic::destroyAll();
        BSJ::stopAll();
        RandomEffect::stopAll();
        Toast::clearAll();
        CenterNotice::clearAll();
        MonsterConfig::reload();
        SettingModel::instance().reset();
        testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_3, 1);
        // Everyone's skill effects show, as a player who turned them all on sees them.
        testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_4, 1);
        SceneCamera::instance().fini();
        otherPlayermodel::instance().fini();
        SkillModel::instance().fini();
        GodSpellModel::instance().setEntityHandle(std::nullopt);
        GodSpellModel::instance().setShownMonsters({});
        SkillConfig::reload();
        ActionConfig::reload();
        BuffConfig::reload();
        TipMsg::clear();
        // The fixture's map, 63 x 32 tiles, with no walkable tile.
        testsupport::showMap(testsupport::plainMap(63, 32, 0));
    }

    // Frames of 1/60 s for that many seconds.
    void run(float seconds) { step(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

    // The test figure as the actor's body model, through the load hook.
    static std::shared_ptr<CsbFileAction> giveModel(const std::shared_ptr<Actor>& a) {
        auto model = CsbFileAction::create(a->getModelRoot().get(), kFigure);
        EXPECT_TRUE(model->isValid());
        a->onModelLoadFinishCB(model);
        return model;
    }

    // A created actor (creation finished) of the type at a scene position,
    // with a body model.
    std::shared_ptr<Actor> figure(std::int64_t handle, int type, float x = 0, float y = 0) {
        auto a = actor(handle, type, x, y);
        if (!a) return nullptr;
        a->setMaxHp(100);
        a->onCreateFinish();
        giveModel(a);
        return a;
    }

    // The hero, created, with a body model.
    std::shared_ptr<PlayerAvatar> heroFigure(float x = 0, float y = 0) {
        auto h = hero(x, y);
        if (!h) return nullptr;
        h->setMaxHp(1000);
        h->onCreateFinish();
        giveModel(h);
        return h;
    }

    static UserSkill skill(int id, double cd = 0.0, double maxCD = 1.0) {
        UserSkill s;
        s.skillId = id;
        s.cd = cd;
        s.maxCD = maxCD;
        return s;
    }

    // The name of the current action ("" with none, or for a kind without a name).
    static std::string currentAction(const Actor& a) {
        const auto& action = a.getActionManager().getCurrAction();
        return action ? action->getActionName() : std::string();
    }

    // Whether the current action is of the kind (for the kinds without a name).
    template <typename Kind>
    static bool runs(const Actor& a) {
        return dynamic_cast<const Kind*>(a.getActionManager().getCurrAction().get()) != nullptr;
    }

    static std::string figureJson() {
        std::string animations;
        std::string events;
        int frame = 0;
        for (const char* kind : {"idle", "run", "attack1", "attack2", "hurt", "dead", "jump1", "jump2"}) {
            for (int dir = 0; dir <= 5; ++dir) {
                const int start = frame;
                const int end = frame + 19;
                frame += 20;
                if (!animations.empty()) animations += ",";
                animations += std::string("{\"name\":\"") + kind + "_" + std::to_string(dir) +
                              "\",\"start\":" + std::to_string(start) + ",\"end\":" + std::to_string(end) + "}";
                if (std::string(kind).rfind("attack", 0) == 0) {
                    for (int e = 1; e <= 10; ++e) {
                        if (!events.empty()) events += ",";
                        events += "{\"frame\":" + std::to_string(start + e) + ",\"name\":\"event\"}";
                    }
                }
            }
        }
        return std::string(R"({"root":{"kind":"Node","name":"root","children":[{"kind":"Node","name":"Node",)") +
               R"("children":[{"kind":"Sprite","name":"Sprite_1","image":"res/test/red.png"}]}]},)" +
               R"("timeline":{"fps":60,"animations":[)" + animations + R"(],"events":[)" + events + "]}}";
    }

    // A folder of the shipped layouts ("res/ui/main"), copied to the test
    // folder so that it loads as in play.
    void useShippedLayouts(const std::string& relative) {
        const auto shipped = (oldRoot.empty() ? std::filesystem::path(".") : oldRoot) / relative;
        std::filesystem::create_directories((dir.path() / relative).parent_path());
        std::filesystem::copy(shipped, dir.path() / relative, std::filesystem::copy_options::recursive);
    }

    // The main HUD "mainWin" with its joystick, from the shipped layout.
    void openMainHud() {
        UIManager::instance().reset();
        UIManager::instance().switchScene(scene.get());
        UIManager::instance().show_window(MainPanel::kWindowName);
    }

    // The shipped data tables and strings, copied to the test folder with
    // one file replaced by the text, become the tables of the case
    // (TearDown points the tables back at the shipped files).
    void useTestTables(const std::string& relative, const std::string& text) {
        const auto shipped = oldResourceRoot.empty() ? std::filesystem::path(".") : oldResourceRoot;
        for (const char* folder : {"res/data", "res/lang"}) {
            if (std::filesystem::exists(dir.path() / folder)) continue;
            std::filesystem::copy(shipped / folder, dir.path() / folder, std::filesystem::copy_options::recursive);
        }
        std::filesystem::create_directories((dir.path() / relative).parent_path());
        nativetest::writeAll((dir.path() / relative).string(), text);
        ResourcePaths::setRoot(dir.path());
        MonsterConfig::reload();
        SkillConfig::reload();
        ActionConfig::reload();
    }

    nativetest::TempDir dir;
    std::filesystem::path oldRoot;
    std::filesystem::path oldResourceRoot;
    std::vector<std::string> oldSearchPaths;
};

}  // namespace actortest
