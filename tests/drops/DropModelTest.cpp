// The ground drops against the loopback game-server peer: the messages of
// system 15 take the network session's road to the drop model, and the pick
// and roll requests are what the peer receives. Who sees a drop, the pick
// square of the scan, the team-dungeon pick, the reset, drops gone by the
// server's message or by a registry clear, the pick result and its flight,
// and the roll messages and window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/fuben/view/RollAwardWin.h"
#include "tests/drops/DropsTest.h"

namespace dropstest {
namespace {

// The fixture's map is 32 tiles high: layer y = 1024 - map y.
constexpr float kMapHeight = 32 * 32;
// Given to the hero's figure in SetUp(), so a drop whose killer has this id counts as the hero's
// own kill.
constexpr std::int32_t kHeroId = 8800;

// Describes a drop in layer coordinates; the defaults make an item drop with no killer and no
// team, which is visible to the hero. The tests name the fields they set, and designated
// initialisers must keep this order.
struct NewDrop {
    std::int64_t handle = 0;
    float layerX = 0;
    float layerY = 0;
    std::int32_t killer = 0;
    std::uint32_t team = 0;
    std::int32_t item = 5;
    std::int32_t moneyType = 0;
};

// Writes the fields in the order of the message and turns the layer point into a map point. The
// hero's height of 500 is sent as 1024 - 500 = 524. Fractions are cut off by the casts, so the
// tests use whole pixels.
Body newDrop(const NewDrop& d) {
    return Body()
        .i64(d.handle)
        .i32(static_cast<std::int32_t>(d.layerX))
        .i32(static_cast<std::int32_t>(kMapHeight - d.layerY))
        .i32(3001)  // the monster
        .i32(d.killer)
        .u32(d.team)
        .i32(0)  // the sect
        .i32(d.item)
        .i32(d.moneyType)
        .i32(1)    // the count
        .i32(60);  // the time left
}

// The body of a pick request, used to recognise one among the sent frames byte by byte.
Body pickOf(std::int64_t handle) {
    return Body().i64(handle).u8(1);
}

// Places a hero with a known id at (600, 500). The tests tell three things apart: the drop entity
// in the registry, the model's list that the scan goes through, and the pick requests that were
// sent.
class Drops : public DropsTest {
protected:
    void SetUp() override {
        DropsTest::SetUp();
        me = heroFigure(600, 500);
        me->setID(kHeroId);
    }

    // The peer's new drop, handled.
    void appear(const NewDrop& d) { deliver(15, 2, newDrop(d)); }
    // Null when the registry holds no entity for the handle, or holds one that is not a drop.
    std::shared_ptr<DropItem> dropOf(std::int64_t handle) {
        return std::dynamic_pointer_cast<DropItem>(registry().get_entity(handle));
    }
    // The pick requests sent for the handle since the last forget().
    int picksOf(std::int64_t handle) {
        // Compares the whole body, so requests for other drops in the same run are not counted.
        int n = 0;
        for (const auto& f : sentOf(15, 1)) n += f.body == pickOf(handle).bytes() ? 1 : 0;
        return n;
    }
    // Runs the scan (every 0.1 s) for a frame.
    void scan() { step(1, 0.15f); }

    std::shared_ptr<PlayerAvatar> me;
};

TEST_F(Drops, TheScanPicksADropInsideTheSquareOfHundredPixelsAroundTheHero) {
    struct Case {
        float dx, dy;
        bool picked;
    };
    // The border itself is outside: 99 on both axes is picked, 100 on either is not. The corner at
    // 99, 99 lies about 140 pixels away, so the range is a square and not a circle.
    const std::vector<Case> cases = {
        {99, 99, true},   {-99, -99, true}, {99, -99, true},  {0, 0, true},
        {100, 0, false},  {0, 100, false},  {-100, 0, false}, {99, 100, false}, {100, 99, false},
    };
    std::int64_t handle = 7100;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.dx << ", " << c.dy);
        forget();
        // Each case takes a new handle because drops that were not picked stay listed. The
        // requests are counted by handle, so those leftovers do not disturb later cases.
        ++handle;
        appear({.handle = handle, .layerX = 600 + c.dx, .layerY = 500 + c.dy});
        ASSERT_NE(dropOf(handle), nullptr);
        ASSERT_TRUE(drops().hasDropItem(handle));
        scan();
        EXPECT_EQ(picksOf(handle), c.picked ? 1 : 0);
        EXPECT_EQ(drops().hasDropItem(handle), !c.picked) << "a picked drop leaves the list";
        // A second scan at the same place must not ask again, since the first one took the drop
        // off the list while its entity remained.
        scan();
        EXPECT_EQ(picksOf(handle), c.picked ? 1 : 0) << "asked for once";
        EXPECT_NE(dropOf(handle), nullptr) << "the entity stays until the server says it is gone";
    }
}

TEST_F(Drops, SomebodyElsesKillShowsOnlyToTheMembersOfTheSameTeam) {
    struct Case {
        const char* what;
        std::int32_t killer;
        std::int64_t heroTeam;
        std::uint32_t dropTeam;
        bool shown;
    };
    // A drop is shown when the killer is 0 or the hero, or when both share a team other than 0.
    // Two zeros are not a shared team, which is why the first case stays hidden.
    const std::vector<Case> cases = {
        {"another player in no team, the hero in none", 5, 0, 0, false},
        {"killer 0, no teams", 0, 0, 0, true},
        {"killer 0, another team", 0, 3, 4, true},
        {"the hero's own kill", kHeroId, 0, 0, true},
        {"the hero's own kill, another team", kHeroId, 3, 4, true},
        {"a member of the hero's team", 5, 3, 3, true},
        {"a member of another team", 5, 3, 4, false},
        {"a member of a team, the hero in none", 5, 0, 4, false},
    };
    std::int64_t handle = 7200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++handle;
        me->setTeamId(c.heroTeam);
        // Far from the hero at (600, 500), so no scan can take the drop off the list before it is
        // checked.
        appear({.handle = handle, .layerX = 1500, .layerY = 900, .killer = c.killer, .team = c.dropTeam});
        EXPECT_EQ(dropOf(handle) != nullptr, c.shown);
        EXPECT_EQ(drops().hasDropItem(handle), c.shown);
        if (auto drop = dropOf(handle)) {
            EXPECT_EQ(drop->getData().killerId, c.killer);
            EXPECT_EQ(drop->getData().teamId, c.dropTeam);
        }
    }
}

TEST_F(Drops, MoneyIsDropTypeOneAndAnyItemTypeZeroAtItsMapPoint) {
    // The record carries either an item or a money type. With item 0 and money type 2 the drop
    // becomes money, still of type Type_Money_1.
    appear({.handle = 7301, .layerX = 1500, .layerY = 900, .item = 0, .moneyType = 2});
    appear({.handle = 7302, .layerX = 1400, .layerY = 800, .item = 5});
    ASSERT_NE(dropOf(7301), nullptr);
    ASSERT_NE(dropOf(7302), nullptr);
    EXPECT_EQ(dropOf(7301)->getDropType(), DropType::Type_Money_1);
    EXPECT_EQ(dropOf(7302)->getDropType(), DropType::Type_Buff);
    ASSERT_TRUE(dropOf(7302)->getPos().has_value());
    // The height makes a round trip: 800 is sent as 1024 - 800 = 224 and must come back as 800.
    EXPECT_EQ(*dropOf(7302)->getPos(), engine::Vec2(1400, 800)) << "placed at the layer point of the map point";
    EXPECT_TRUE(dropOf(7302)->isPickCountRunning()) << "its own 10 s pick";
}

TEST_F(Drops, InATeamDungeonADropFarAwayIsAskedForAfterOneSecond) {
    TeamFbConfig::setFb({{400}, {401}});
    // Dungeon 401 stands in the second group of the configuration, so more than the first group
    // has to be searched. Dungeon 0 is the counter-case, where no delayed pick may be set up.
    for (const int fuben : {401, 0}) {
        SCOPED_TRACE(testing::Message() << "dungeon " << fuben);
        enter(fuben);
        const std::int64_t handle = 7400 + fuben;
        forget();
        appear({.handle = handle, .layerX = 1800, .layerY = 950});
        // Three steps make 0.75 s, still before the pick; the two further steps below bring it to
        // 1.25 s, just past it.
        step(3, 0.25f);
        EXPECT_EQ(picksOf(handle), 0) << "not before 1 s";
        EXPECT_EQ(drops().hasPendingTeamPick(handle), fuben != 0);
        step(2, 0.25f);
        EXPECT_EQ(picksOf(handle), fuben != 0 ? 1 : 0);
        EXPECT_FALSE(drops().hasPendingTeamPick(handle));
        // Unlike a pick by the scan, the delayed one leaves the drop in the list.
        EXPECT_TRUE(drops().hasDropItem(handle)) << "the scan may still ask for it";
    }
}

TEST_F(Drops, AfterTheResetNothingIsListedNoScanRunsAndTheNextDropStartsItAgain) {
    TeamFbConfig::setFb({{400}});
    enter(400);
    EXPECT_FALSE(drops().isScanRunning()) << "no scan before the first drop";
    appear({.handle = 7501, .layerX = 1800, .layerY = 950});
    EXPECT_TRUE(drops().isScanRunning());
    appear({.handle = 7502, .layerX = 1800, .layerY = 900});

    // The reset has to undo three things: the list, the running scan and the delayed team-dungeon
    // picks.
    drops().fini();
    EXPECT_EQ(drops().dropCount(), 0u);
    EXPECT_FALSE(drops().isScanRunning());
    EXPECT_FALSE(drops().hasPendingTeamPick(7502));
    forget();
    // Puts the hero on the first drop and 50 pixels from the second, where a scan still running
    // would ask for both. The 1.5 s that follow also outlast the 1 s of the delayed pick.
    me->setPos(1800, 950);
    step(6, 0.25f);
    EXPECT_EQ(picksOf(7501), 0) << "forgotten drops are not scanned";
    EXPECT_EQ(picksOf(7502), 0) << "nor asked for by the team-dungeon pick";

    // Out of the dungeon there is no delayed pick, so the request for the next drop can only come
    // from the restarted scan. The drop lies 50 and 10 pixels from the hero, inside the square.
    enter(0);
    appear({.handle = 7503, .layerX = 1850, .layerY = 960});
    EXPECT_TRUE(drops().isScanRunning());
    scan();
    EXPECT_EQ(picksOf(7503), 1);
}

// Covers both ways a drop can vanish. After a registry clear the list may still hold the handle,
// and the scan must not turn it into a request.
TEST_F(Drops, ADropGoneIsNotScannedWhetherTheServerOrARegistryClearRemovedIt) {
    appear({.handle = 7601, .layerX = 1800, .layerY = 950});
    appear({.handle = 7602, .layerX = 1500, .layerY = 950});
    deliver(15, 3, Body().i64(7601));
    EXPECT_EQ(dropOf(7601), nullptr);
    EXPECT_FALSE(drops().hasDropItem(7601));
    // A scene change clears the registry without passing through the model.
    registry().removeEntityExceptHero();
    EXPECT_EQ(dropOf(7602), nullptr);

    forget();
    // Visits both former places, since a leftover entry would be asked for only with the hero
    // close to it.
    for (const float x : {1800.0f, 1500.0f}) {
        me->setPos(x, 950);
        scan();
    }
    EXPECT_EQ(picksOf(7601), 0);
    EXPECT_EQ(picksOf(7602), 0) << "an old scene's drop is not asked for";
    EXPECT_EQ(drops().dropCount(), 0u);
}

TEST_F(Drops, ThePickResultMarksTheDropAndFliesItsIconForOneSecond) {
    appear({.handle = 7701, .layerX = 1500, .layerY = 700});
    auto drop = dropOf(7701);
    ASSERT_NE(drop, nullptr);
    // A copy of the children, taken before the result arrives; whatever is in the layer afterwards
    // but not in it must be the flying icon.
    const auto before = layer()->getChildren();
    deliver(15, 1, Body().i64(7701));
    EXPECT_TRUE(drop->getIsGet());
    EXPECT_FALSE(drops().hasDropItem(7701));
    EXPECT_NE(dropOf(7701), nullptr) << "the entity waits for the drop-gone message";

    std::vector<engine::NodePtr> added;
    for (const auto& child : layer()->getChildren()) {
        if (std::find(before.begin(), before.end(), child) == before.end()) added.push_back(child);
    }
    ASSERT_EQ(added.size(), 1u) << "the flying icon";
    auto flight = std::dynamic_pointer_cast<engine::Sprite>(added[0]);
    ASSERT_NE(flight, nullptr);
    EXPECT_FLOAT_EQ(flight->getScale(), 0.6f);
    EXPECT_EQ(flight->getPosition(), engine::Vec2(1500, 700));
    step(2, 0.25f);
    EXPECT_NE(flight->getPosition(), engine::Vec2(1500, 700)) << "it moves";
    // Together with the two earlier steps this makes 1.25 s, past the end of the flight. The
    // test's own pointer keeps the sprite alive, so the missing parent shows that it was taken out
    // of the layer.
    step(3, 0.25f);
    EXPECT_EQ(flight->getParent(), nullptr) << "removed after its 1 s flight";

    // Clears the sent frames so that the check below sees only what destroying the drop would
    // send.
    forget();
    deliver(15, 3, Body().i64(7701));
    EXPECT_EQ(dropOf(7701), nullptr);
    EXPECT_EQ(picksOf(7701), 0) << "a picked drop asks for nothing when destroyed";

    // A result for a handle the registry does not hold only clears the list.
    const std::size_t children = layer()->getChildren().size();
    deliver(15, 1, Body().i64(9999));
    EXPECT_EQ(layer()->getChildren().size(), children) << "no flight";
}

TEST_F(Drops, PickAllAsksForEveryListedDropAndEmptiesTheList) {
    appear({.handle = 7801, .layerX = 1800, .layerY = 950});
    // The two drops lie far from the hero and from each other, so neither is in reach of the scan:
    // picking all must ignore distance.
    appear({.handle = 7802, .layerX = 100, .layerY = 100});
    forget();
    drops().pickAllDropItem();
    EXPECT_EQ(picksOf(7801), 1);
    EXPECT_EQ(picksOf(7802), 1);
    EXPECT_EQ(drops().dropCount(), 0u);
}

// A roll offer: the handle and the seconds left, two pieces of item 5, then the player's name with
// the high roll of 88 and the hero's own roll. The window shows these values, and the last byte
// arrives as updateState.
Body offer(std::int64_t handle, std::int32_t seconds, std::int32_t myRoll) {
    return Body()
        .i64(handle)
        .i32(seconds)
        .i32(1)
        .i32(5)
        .i32(2)
        .i32(0)  // the item record: type, id, count, bind
        .str("青云剑客")
        .i32(88)
        .i32(myRoll)
        .u8(0)
        .u8(1);
}

TEST_F(Drops, OnlyTheRollOfferOpensTheRollWindowTheOtherRollMessagesNeedItOpen) {
    // The three follow-up messages arrive before any offer. They must neither open the window nor
    // fail for want of it.
    deliver(15, 5, Body().i64(7901).i32(40));
    deliver(15, 6, Body().i32(1).i32(5).i32(2).i32(0));
    deliver(15, 7, Body().i64(7901));
    EXPECT_EQ(window<RollAwardWin>(RollAwardWin::kWindowName), nullptr);

    deliver(15, 4, offer(7901, 20, -1));
    auto win = window<RollAwardWin>(RollAwardWin::kWindowName);
    ASSERT_NE(win, nullptr);
    ASSERT_EQ(win->offers().size(), 1u);
    EXPECT_EQ(win->offers()[0].itemStruct.id, 5);
    EXPECT_EQ(win->offers()[0].rollHighPoint, 88);
    EXPECT_EQ(win->offers()[0].updateState, 1);
    EXPECT_EQ(win->playerText()->getString(), "青云剑客");
    EXPECT_EQ(win->countdownText()->getString(), "剩余20秒");
    // Four steps of 0.25 s make one whole second, so 20 becomes 19.
    step(4, 0.25f);
    EXPECT_EQ(win->countdownText()->getString(), "剩余19秒") << "counts down";

    forget();
    // The call takes only the choice, so the handle in the request comes from the window's offer.
    win->reqRoll(RollAwardWin::kChoiceRoll);
    EXPECT_EQ(sentOf(15, 5), (std::vector<SentFrame>{{15, 5, Body().i64(7901).u8(1)}}));

    // The answer has the same number as the request but carries the rolled points in place of the
    // choice.
    deliver(15, 5, Body().i64(7901).i32(40));
    EXPECT_EQ(win->offers()[0].myRollPoint, 40);
    EXPECT_NE(win->pointText()->getString().find("40"), std::string::npos);
    deliver(15, 6, Body().i32(1).i32(5).i32(2).i32(0));
    EXPECT_NE(win->rewardText()->getString().find("x2"), std::string::npos);

    // A second offer joins the first instead of replacing it. Message 7 then removes by handle, so
    // taking out 7901 moves 7902 to the front, and removing that last one hides the window.
    deliver(15, 4, offer(7902, 20, -1));
    EXPECT_EQ(win->offers().size(), 2u);
    deliver(15, 7, Body().i64(7901));
    ASSERT_EQ(win->offers().size(), 1u);
    EXPECT_EQ(win->offers()[0].handle, 7902);
    deliver(15, 7, Body().i64(7902));
    EXPECT_EQ(window<RollAwardWin>(RollAwardWin::kWindowName), nullptr) << "no offer left: hidden";
}

}  // namespace
}  // namespace dropstest
