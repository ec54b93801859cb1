// The feature model reset: every step in the fixed order, the models never
// created skipped without a trace, the steps that run always, the settings
// save on the way out, and passes that repeat on already reset models.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/Log.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/register/PacketRegister.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/model_fini/ModelFini.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "native/system/SystemHelpers.h"
#include "outside/wechatmodel.h"
#include "tests/engine/EngineTest.h"
#include "tests/model/ResetTable.h"
#include "tests/protocol/CatalogueSession.h"
#include "tests/support/Settings.h"

namespace {

class Reset : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PacketDispatcher::reset();
        PacketRegister::reset();
    }
    void TearDown() override {
        GameModel::instance().fini();
        RoleModel::instance().serverCallback.reset();
        RoleModel::instance().reset();
        PacketDispatcher::reset();
        PacketRegister::reset();
        EXPECT_EQ(Timer::runningCount(), 0u);
        EngineTest::TearDown();
    }
    // Whether a pass runs the step: the models not created are skipped.
    static bool runs(const ModelFini::Step& step) { return step.exists == nullptr || step.exists(); }
    static std::size_t position(const std::string& model) {
        for (std::size_t i = 0; i < modeltest::kResetTable.size(); ++i) {
            if (modeltest::kResetTable[i].first == model) return i;
        }
        ADD_FAILURE() << model << " is not in the table";
        return 0;
    }
};

TEST_F(Reset, EveryStepIsVisitedInTheTableOrderAfterTheMarker) {
    const auto& steps = ModelFini::steps();
    ASSERT_EQ(steps.size(), modeltest::kResetTable.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].model, modeltest::kResetTable[i].first) << "step " << i + 1;
        EXPECT_EQ(steps[i].operation, modeltest::kResetTable[i].second) << "step " << i + 1;
    }

    PacketRegister::registerAllProtocol();  // every model of a registration row now exists
    native::ScopedLogCapture log;
    ModelFini::allModelFini();
    EXPECT_EQ(log.text().rfind(ModelFini::kMarker, 0), 0u) << log.text();

    EXPECT_FALSE(log.contains("reset(s) failed")) << log.text();
    // Models of the core and of registration rows run.
    for (const char* model : {"GameModel", "SettingModel", "TaskModel", "FuliModel", "LoginModel", "RoleModel",
                              "ItemModel", "SkillModel", "InfiniteGlovesModel", "VIPModel"}) {
        EXPECT_TRUE(runs(steps[position(model)])) << model;
    }
    // The three steps that run always.
    for (const char* model : {"tanchaung_win", "XingYunDaZhuanPanModel", "SceneEffectManager"}) {
        EXPECT_EQ(steps[position(model)].exists, nullptr) << model;
    }
}

TEST_F(Reset, AModelNeverCreatedIsSkippedAndStaysUncreated) {
    ASSERT_FALSE(wechatmodel::exists());
    EXPECT_FALSE(runs(ModelFini::steps()[position("wechatmodel")]));
    ModelFini::allModelFini();
    EXPECT_FALSE(wechatmodel::exists()) << "the reset must not create the models it resets";
}

TEST_F(Reset, TheRoleModelLosesOnlyItsServerCallback) {
    auto& role = RoleModel::instance();
    role.setDefaultRole({2, 3, 0x0107});
    role.serverCallback = true;
    ModelFini::allModelFini();
    EXPECT_FALSE(role.serverCallback.has_value());
    EXPECT_EQ(role.getDefaultRole(), (std::vector<int>{2, 3, 0x0107}));
}

// A game left inside the experience dungeon: the next game's first field
// entry does not open the dungeon list by itself.
TEST_F(Reset, TheWayBackFromTheExperienceDungeonIsForgotten) {
    auto& fuben = FubenModel::instance();
    fuben.setIsExpFuben(true);
    ModelFini::allModelFini();
    EXPECT_FALSE(fuben.getIsExpFuben());
}

TEST_F(Reset, TwoPassesResetTheClockEachTime) {
    auto& clock = GameModel::instance();
    PacketRegister::registerAllProtocol();
    for (int pass = 0; pass < 2; ++pass) {
        clock.setServerTime(5000 + pass);
        clock.setFirstEnterGame(true);
        ASSERT_TRUE(clock.isClockRunning());
        native::ScopedLogCapture log;
        ModelFini::allModelFini();
        EXPECT_TRUE(log.contains(ModelFini::kMarker));
        EXPECT_FALSE(log.contains("reset(s) failed")) << log.text();
        EXPECT_FALSE(clock.isClockRunning()) << "pass " << pass;
        EXPECT_EQ(clock.getServerTimeStamp(), 0.0);
        EXPECT_EQ(clock.getFirstServerTimeStamp(), 0.0);
        EXPECT_FALSE(clock.isFirstEnterGame());
    }
    // An already reset model resets again without trouble.
    native::ScopedLogCapture log;
    ModelFini::allModelFini();
    EXPECT_FALSE(log.contains("reset(s) failed")) << log.text();
    EXPECT_FALSE(clock.isClockRunning());
}

TEST_F(Reset, AFailingStepIsLoggedAndTheRestRun) {
    static std::vector<int> ran;
    ran.clear();
    const std::vector<ModelFini::Step> table = {
        {"First", "fini", nullptr, [] { ran.push_back(1); }},
        {"Broken", "fini", nullptr, [] { throw std::runtime_error("half reset"); }},
        {"Absent", "fini", [] { return false; }, [] { ran.push_back(3); }},
        {"Last", "fini", [] { return true; }, [] { ran.push_back(4); }},
    };
    native::ScopedLogCapture log;
    EXPECT_EQ(ModelFini::runSteps(table), 1);
    EXPECT_EQ(ran, (std::vector<int>{1, 4}));
    EXPECT_TRUE(log.contains("Broken fini failed: half reset")) << log.text();
    EXPECT_FALSE(log.contains("Absent")) << "a model never created is skipped without a trace";
}

// Leaving the game (also when quitting) saves the settings on the server.
TEST_F(Reset, TheSettingsAreSavedOnTheWayOut) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    PacketRegister::registerAllProtocol();
    // The settings of the character as the server gave them, one changed since.
    testsupport::storeSetting(SettingModel::SELECT_TARGET, 3);
    ModelFini::allModelFini();
    const auto frames = session.frames(1);
    SettingModel::instance().reset();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].systemId, 129);
    EXPECT_EQ(frames[0].subId, 2);
    cattest::Body body;
    body.i32(SettingModel::kKeyCount);
    for (const auto& [key, value] : SettingModel::defaults()) body.i32(key).i32(key == SettingModel::SELECT_TARGET ? 3 : value);
    EXPECT_EQ(frames[0].body, body.bytes()) << "the whole table, keys in order";
}

}  // namespace
