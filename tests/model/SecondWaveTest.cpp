// The second wave of feature initialisation once the hero exists: the
// requests it sends, the HUD buttons it shows by the open features, the
// custom event, and the device report at its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/EngineHelper.h"
#include "common/helpers/Timer.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/model/WholeModel.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "native/config/CCAppConfig.h"
#include "native/system/SystemHelpers.h"
#include "tests/engine/EngineTest.h"
#include "tests/protocol/CatalogueSession.h"
#include "tests/support/Pump.h"

namespace {

using cattest::Body;

class SecondWave : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().loadFromText(R"({"plat_id": 3, "ditch_id": 12})"));
        EntityManager::instance().create_player_avatar(77);
        MainPanel::open();
    }
    void TearDown() override {
        engineHelper::setTargetPlatform(std::nullopt);
        native::CCAppConfig::sharedAppConfig().clear();
        GameSysModel::instance().fini();
        MainPanel::close();
        EntityManager::instance().fini(false);
        WholeModel::instance().fini();
        GameModel::instance().fini();
        // The festival's reminders run from the wave on, as on leaving the scene they stop.
        FestivalActivityModel::instance().fini();
        CustomEventHelper::removeAllEventListeners();
        EXPECT_EQ(Timer::runningCount(), 0u);
        EngineTest::TearDown();
    }
    // Runs the second wave and gives every frame the server received up to
    // and including the device report, which comes last.
    std::vector<native::Frame> runWave() {
        GameModel::instance().onPlayerCreateFinish();
        EXPECT_TRUE(testsupport::pumpUntil([&] {
            for (const auto& r : session.peer.received()) {
                if (r.frame.systemId == 139 && r.frame.subId == 64) return true;
            }
            return false;
        }));
        std::vector<native::Frame> out;
        for (const auto& r : session.peer.received()) out.push_back(r.frame);
        return out;
    }
    static std::vector<std::pair<int, int>> ids(const std::vector<native::Frame>& frames) {
        std::vector<std::pair<int, int>> out;
        for (const auto& f : frames) out.emplace_back(f.systemId, f.subId);
        return out;
    }

    cattest::LoopbackSession session;
    bool protocolsLoaded_ = (loadAllProtocols(), true);
};

TEST_F(SecondWave, TheRequestsGoOutInOrderAndTheDeviceReportComesLast) {
    int finished = 0;
    const auto listener =
        CustomEventHelper::listenEvent(CustomEvent::PlayerCreateFinish, [&](engine::EventCustom*) { ++finished; });
    const auto frames = runWave();
    EXPECT_EQ(finished, 1);
    // The requests, in order: the HUD's own as it is built ((20, 10),
    // (172, 125), (41, 1) of the chat strip's, the advancement dungeons' and
    // the activities' models, (7, 45) the dragon souls), then (43, 1) the
    // titles, (129, 1) the settings, (20, 71) the bosses of the forbidden
    // ground, (5, 1) the skills, (7, 4) the worn equipment, (150, 2) and
    // (150, 6) the welfare hall's online rewards and resource retrieval, (10, 1) and
    // (10, 2) the own sect and its members, (161, 23) the chaos treasure's
    // view, (17, 6) and (17, 3) the soul blade and the spirit shield,
    // (151, 111) the festival's lucky numbers, (152, 108) and (152, 20) the
    // national day's cumulative and seven-day recharge, (7, 43) the spirit casting,
    // then the chaos cards.
    const std::vector<std::pair<int, int>> expected = {{20, 10},  {172, 125}, {41, 1},  {7, 45},  {43, 1},    {129, 1},
                                                       {20, 71},  {5, 1},     {7, 4},   {150, 2}, {150, 6},   {10, 1},
                                                       {10, 2},   {161, 23},  {17, 6},  {17, 3},  {151, 111}, {152, 108},
                                                       {152, 20}, {7, 43},
                                                       {26, 153}, {26, 155},  {139, 64}};
    EXPECT_EQ(ids(frames), expected);

    const auto report = Body()
                            .i32(5)
                            .str("pfid")
                            .str("3")
                            .str("ditchid")
                            .str("12")
                            .str("mac")
                            .str("")
                            .str("device_type")
                            .str("")
                            .str("device")
                            .str("");
    EXPECT_EQ(frames.back().body, report.bytes()) << "a desktop reports no device ids";
}

TEST_F(SecondWave, APhoneReportsTheDeviceIdsOfTheDeviceServices) {
    engineHelper::setTargetPlatform(TargetPlatform::Android);
    const auto frames = runWave();
    const auto report = Body()
                            .i32(5)
                            .str("pfid")
                            .str("3")
                            .str("ditchid")
                            .str("12")
                            .str("mac")
                            .str(native::SystemHelpers::getMacAddress())
                            .str("device_type")
                            .str(native::SystemHelpers::getPhoneName())
                            .str("device")
                            .str(native::SystemHelpers::getPhoneIMEI());
    EXPECT_EQ(frames.back().body, report.bytes());
}

TEST_F(SecondWave, TheHudButtonsFollowTheOpenFeatures) {
    // The welfare hall open, the mount closed.
    EntityManager::instance().get_player_avatar()->openWords().setSystemOpenL(1u << SystemIDS::siFuliHall);
    runWave();
    EXPECT_EQ(MainPanel::shown().rightMenuButtons, (std::set<int>{3}));
    EXPECT_FALSE(MainPanel::shown().rideButton);
}

TEST_F(SecondWave, TheMountShowsTheRideButtonAndTheWheelCountsItsEntry) {
    EntityManager::instance().get_player_avatar()->openWords().setSystemOpenL((1u << SystemIDS::siMount) |
                                                                              (1u << SystemIDS::siXianlun));
    jingyanlunmodel::instance().enterBack = 0;
    runWave();
    EXPECT_TRUE(MainPanel::shown().rideButton);
    EXPECT_TRUE(MainPanel::shown().rightMenuButtons.empty());
    EXPECT_EQ(jingyanlunmodel::instance().enterBack, 1);
}

TEST_F(SecondWave, TheStatusRefreshStartsAndWaitsForTheClock) {
    runWave();
    EXPECT_TRUE(WholeModel::instance().isWaitingForClock());
}

}  // namespace
