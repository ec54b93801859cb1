// The scene manager's view of the map objects: the objects in layer order,
// the jump-point records parsed once per scene, the jump point near a point,
// the route over jump points and the portal names over plain objects.
#include <gtest/gtest.h>

#include "common/Log.h"
#include "engine/render/Label.h"
#include "gamecore/scene/XGameScene.h"
#include "native/system/SystemHelpers.h"
#include "tests/mapobjects/MapObjectsTest.h"
#include "tests/support/LogLines.h"

namespace mapobjectstest {
namespace {

// Each showObjects call also empties the jump-point cache, so the table a case reads is parsed
// from the objects it has just shown.
class JumpPoints : public MapObjectsTest {
protected:
    static SceneManager& scene() { return SceneManager::instance(); }
};

TEST_F(JumpPoints, ObjectsComeLayerByLayerInMapOrderAndAreFoundByName) {
    // Two layers with the ids out of order: 12 comes last because its layer does, and 7 stays
    // before 3 because the map lists it first. The object's own name carries the prefix "object_",
    // while the lookup by name takes the bare id.
    showObjects({{object(7, 0, "1,1"), object(3, 2, "1,1,2,2,5,5")}, {object(12, 0, "4,4", "回城点")}});
    std::vector<std::string> names;
    for (const XSceneObject* o : scene().getMapObjects()) names.push_back(o->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"object_7", "object_3", "object_12"}));
    ASSERT_NE(scene().getSceneEffectByName("12"), nullptr);
    EXPECT_EQ(scene().getSceneEffectByName("12")->getObjectData2(), "回城点");
    EXPECT_EQ(scene().getSceneEffectByName("13"), nullptr);

    // With no map shown the list is empty, so callers can loop over it without asking first
    // whether a map is there.
    testsupport::leaveMap();
    EXPECT_TRUE(scene().getMapObjects().empty());
}

TEST_F(JumpPoints, ARecordHoldsTheBoxItsCentreTheLandingAndTheMiddlePoints) {
    // The data text reads as four box tiles, two landing tiles, then pairs of middle points. The
    // type of a jump point is kept as ref_id and its second text gives the jump type. Object 14
    // has a well-formed data text too, so only its type 0 keeps it out of the table.
    showObjects({{object(12, 3, "10,20,12,22,40,50"), object(13, 4, "10,20,12,22,40,50,30,35,35,40", "2"),
                  object(14, 0, "1,1,2,2,3,3")}});
    const JumpPointTable& table = scene().getMapJumpPoints();
    ASSERT_EQ(table.size(), 2u) << "a plain object is no jump point";
    const JumpPoint& p = table.at(12);
    EXPECT_EQ(p.id, 12);
    EXPECT_EQ(p.ref_id, 3);
    EXPECT_EQ((std::array{p.left_top_x, p.left_top_y, p.right_bottom_x, p.right_bottom_y}),
              (std::array{10, 20, 12, 22}));
    // The centre is the mean of the box corners: (10 + 12) / 2 = 11 and (20 + 22) / 2 = 21.
    EXPECT_FLOAT_EQ(p.center_x, 11.0f);
    EXPECT_FLOAT_EQ(p.center_y, 21.0f);
    EXPECT_EQ(p.target_x, 40);
    EXPECT_EQ(p.target_y, 50);
    EXPECT_TRUE(p.middlePoints.empty());
    // Object 12 has no second text, which gives no jump type at all rather than type 0.
    EXPECT_EQ(p.jumpType, std::nullopt);

    const JumpPoint& q = table.at(13);
    EXPECT_EQ(q.middlePoints, (std::vector<engine::Vec2>{{30, 35}, {35, 40}}));
    EXPECT_EQ(q.jumpType, 2);
}

TEST_F(JumpPoints, DataTextsAreTrimmedAndOnlyABadBoxOrLandingSkipsTheObject) {
    struct Case {
        const char* data;
        bool kept;
        std::vector<engine::Vec2> middle;
    };
    // The first six fields must all be whole numbers or the object is dropped; whatever follows
    // them can only shorten the middle points. In the fourth row the pair (30, x) ends the list,
    // so the valid pair (35, 40) behind it is lost as well.
    const Case cases[] = {
        {" 10, 20 ,12,22,40,50 ", true, {}},
        {"10,20,12,22,40,50,", true, {}},                      // a trailing comma
        {"10,20,12,22,40,50,30,35,7", true, {{30, 35}}},       // a last unpaired number
        {"10,20,12,22,40,50,30,x,35,40", true, {}},            // middle points end at a non-number
        {"10,20,12,22,40,50,30,35,,", true, {{30, 35}}},       // an empty pair ends them too
        {"10,20,12,22,40", false, {}},                         // too short
        {"10,20,12,22,40,5x", false, {}},                      // the landing is no number
        {"10,,12,22,40,50", false, {}},                        // an empty box field
        {"", false, {}},
        {"1.5,20,12,22,40,50", false, {}},                     // tiles are whole numbers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        showObjects({{object(5, 1, c.data)}});
        const auto& table = scene().getMapJumpPoints();
        // An assertion, because at(5) below would throw on a table without the point.
        ASSERT_EQ(table.size(), c.kept ? 1u : 0u);
        if (!c.kept) continue;
        const JumpPoint& p = table.at(5);
        EXPECT_EQ((std::array{p.left_top_x, p.left_top_y, p.target_x, p.target_y}), (std::array{10, 20, 40, 50}));
        EXPECT_EQ(p.middlePoints, c.middle);
    }
}

TEST_F(JumpPoints, ABadObjectIsLoggedLikeAShortOneAndTheOthersStay) {
    // The error lines have to be printed for the capture to see them; printing is silenced again
    // once the text is copied out.
    Log::setPrintToRelease();
    std::string lines;
    {
        native::ScopedLogCapture log;
        showObjects({{object(1, 1, "1,2,3"), object(2, 1, "1,2,3,4,x,6"), object(3, 1, "1,2,3,4,5,6")}});
        EXPECT_EQ(scene().getMapJumpPoints().size(), 1u);
        lines = log.text();
    }
    Log::silencePrint();
    // The line break belongs to the search: without it "1,2,3" would also be found at the start of
    // the other object's line "1,2,3,4,x,6", and a missing message would go unnoticed.
    EXPECT_NE(lines.find("跳跃点数据格式错误---1,2,3\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("跳跃点数据格式错误---1,2,3,4,x,6\n"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("跳跃点数据格式错误---1,2,3,4,5,6"), std::string::npos);
}

TEST_F(JumpPoints, TheTableIsParsedOncePerSceneAndAnEmptyOneAgainEachTime) {
    // A malformed object beside the point: every parse of the objects logs it once.
    Log::setPrintToRelease();
    native::ScopedLogCapture log;
    // The capture is never emptied, so this count runs on through the whole case.
    const auto parses = [&log] { return testsupport::occurrences(log.text(), "跳跃点数据格式错误---bad"); };
    showObjects({{object(1, 1, "1,2,3,4,5,6"), object(2, 1, "bad")}});
    const JumpPointTable* first = &scene().getMapJumpPoints();
    // The same address alone would not prove a cache, since a table filled again in place keeps
    // its address; the parse count below settles it.
    EXPECT_EQ(&scene().getMapJumpPoints(), first);
    EXPECT_EQ(parses(), 1u) << "the second request is served from the cache";

    showObjects({{object(1, 0, "1,1"), object(2, 1, "bad")}});
    scene().getMapJumpPoints();
    scene().getMapJumpPoints();
    // One parse from the first map plus one for each of the two requests here: 1 + 2 = 3. An empty
    // table cannot be told from one not parsed yet.
    EXPECT_EQ(parses(), 3u) << "a scene without jump points is parsed at every request";
    Log::silencePrint();

    // The shown map has no jump point, so point 9 can only come from the table set by hand: once
    // that table holds something it is served as it is.
    JumpPointTable replaced;
    replaced[9].id = 9;
    scene().setCurrSceneJumpPoints(replaced);
    EXPECT_EQ(scene().getMapJumpPoints().count(9), 1u);
}

TEST_F(JumpPoints, AnEntryEmptiesTheCache) {
    constexpr int kNoMapsPoint = 9999;
    showObjects({{object(1, 1, "1,2,3,4,5,6")}});
    ASSERT_EQ(scene().getMapJumpPoints().size(), 1u);
    // A point no map has, added to the parsed table: only that table serves it.
    JumpPointTable marked = scene().getMapJumpPoints();
    // The marker goes into a copy, which is then set as the cache. Looking for point 1 after the
    // entry would prove less, as a new parse of the same objects could bring it back.
    marked[kNoMapsPoint].id = kNoMapsPoint;
    scene().setCurrSceneJumpPoints(marked);
    ASSERT_EQ(scene().getMapJumpPoints().count(kNoMapsPoint), 1u);
    scene().enter_scene(0, 1001, 1040, 784, 0, true);
    EXPECT_EQ(scene().getMapJumpPoints().count(kNoMapsPoint), 0u) << "the old map's jump points went with the entry";
}

TEST_F(JumpPoints, TheJumpPointNearAPointLiesWithinSevenTilesOfItsCentreOnBothAxes) {
    // Centres (17.5, 27) and (18, 21); the point (352, 672) is tile (11, 21).
    showObjects({{object(1, 1, "15,25,20,29,30,30,31,32", "3")}});
    // The box (15, 25)-(20, 29) has its centre 6.5 tiles off on x and 6 on y, just inside the
    // limit on both axes.
    const auto args = scene().getJumpPointArgs(352, 672);
    ASSERT_TRUE(args);
    EXPECT_EQ(args->id, 1);
    EXPECT_EQ(args->jumpType, 3);
    EXPECT_EQ(args->middlePoints, (std::vector<engine::Vec2>{{31, 32}}));

    showObjects({{object(2, 1, "16,19,20,23,30,30")}});
    // Here y matches exactly and x is 18 - 11 = 7 tiles off, so the limit itself is already
    // outside, and one axis is enough to refuse.
    EXPECT_EQ(scene().getJumpPointArgs(352, 672), std::nullopt) << "7 tiles off on x is not near";
    EXPECT_EQ(scene().getJumpPointArgs(std::nanf(""), 672), std::nullopt);
}

TEST_F(JumpPoints, TheRouteOverJumpPointsIsTheNativeSearchOnTheShownMap) {
    // A wall down column 30 with a jump point west of it landing east.
    auto map = testsupport::plainMap(kColumns, kRows);
    // The wall fills the column over the full height, so the east side can be reached only by the
    // jump from columns 26-27 to column 33.
    map.grid.fillRect(30, 0, 30, kRows - 1, 0);
    map.objectLayers.push_back({100, "objects", {object(1, 1, "26,10,27,11,33,10")}});
    ASSERT_TRUE(testsupport::showMap(map));
    const auto route = scene().findPathByJumpPoint(centre(5), centre(10), centre(50), centre(10));
    ASSERT_TRUE(route);
    ASSERT_EQ(route->size(), 2u);
    EXPECT_GE((*route)[0], 26);
    EXPECT_LE((*route)[0], 27);
    // No wall lies between columns 5 and 8: an empty route means that no jump is needed, while no
    // value, as below, means that there was no map to search.
    EXPECT_EQ(scene().findPathByJumpPoint(centre(5), centre(10), centre(8), centre(10)), std::vector<int>{});
    testsupport::leaveMap();
    EXPECT_EQ(scene().findPathByJumpPoint(centre(5), centre(10), centre(50), centre(10)), std::nullopt);
}

TEST_F(JumpPoints, PortalNamesShowOverPlainObjectsEveryHalfSecondUntilTheStop) {
    ASSERT_TRUE(scene().arePortalNamesStarted()) << "started by the manager's start";
    showObjects({{object(1, 0, "58,40", "回城点"), object(2, 0, "1,1"), object(3, 2, "1,1,2,2,5,5", "2")}});
    XSceneObject* portal = scene().getSceneEffectByName("1");
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->getChildByName(SceneManager::kPortalNameChild), nullptr) << "not before the timer";
    // Just past the first half-second tick.
    run(0.55f);
    auto label = std::dynamic_pointer_cast<engine::Label>(portal->getChildByName(SceneManager::kPortalNameChild));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "回城点");
    EXPECT_EQ(label->getFontFile(), "font0.ttf");
    EXPECT_FLOAT_EQ(label->getFontSize(), 20.0f);
    EXPECT_EQ(label->getPosition(), (engine::Vec2{0, 115}));
    EXPECT_EQ(label->getLocalZOrder(), 10);
    EXPECT_EQ(scene().getSceneEffectByName("2")->getChildrenCount(), 0u) << "no second text, no name";
    EXPECT_EQ(scene().getSceneEffectByName("3")->getChildrenCount(), 0u) << "a jump point's text is its jump type";

    // Two more ticks pass over the same portal; each must find the label already there instead of
    // adding another.
    run(1.0f);
    EXPECT_EQ(portal->getChildrenCount(), 1u) << "the label is made once";

    scene().fini(false);
    EXPECT_FALSE(scene().arePortalNamesStarted());
    // The manager is shared by the cases, and this one began by expecting the names started, so it
    // also ends with them started.
    scene().init();
    EXPECT_TRUE(scene().arePortalNamesStarted());
    scene().init();  // a second start only logs
    EXPECT_TRUE(scene().arePortalNamesStarted());
}

}  // namespace
}  // namespace mapobjectstest
