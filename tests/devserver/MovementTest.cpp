// The development world's movement: the hero's legs believed or corrected,
// the protected state, jumps and dashes answered with the teleport message,
// the transport point and the world-map teleport, the movement GM lines and
// the place a hero keeps across a reconnect.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "gamecore/entity/EntityEnums.h"
#include "tests/devserver/DevWorldTestSupport.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;
using devserver::MapPoint;

// Map pixels of a tile's centre.
constexpr double centre(int tile) {
    // With 32-pixel tiles, tile 32 gives 32 * 32 + 16 = 1040 and tile 24 gives 784, so tile (32,
    // 24) is the point (1040, 784) where these tests start.
    return tile * 32 + 16;
}

// The fields of message (0, 23). The hero goes from x, y to tx, ty, both in map pixels, even when
// the request named a tile.
struct Teleport {
    std::uint64_t handle;
    int x, y, tx, ty, dir, moveType;
};

// Reads follow the wire order: 8 bytes of handle, four 16-bit coordinates, then two single bytes.
// The check on done() makes a message with extra bytes fail as well.
Teleport readTeleport(const native::Frame& f) {
    Reader r(f);
    Teleport t{};
    t.handle = r.u64();
    t.x = r.u16();
    t.y = r.u16();
    t.tx = r.u16();
    t.ty = r.u16();
    t.dir = r.u8();
    t.moveType = r.u8();
    EXPECT_TRUE(r.done());
    return t;
}

// The body of the one answer, which must have the ids; empty otherwise.
Bytes soleAnswer(const Frames& frames, int sys, int sub) {
    // A wrong number of frames gives an empty body, so a caller comparing it with a one-byte
    // refusal fails there too instead of indexing a frame that does not exist.
    EXPECT_EQ(ids(frames), (Ids{{sys, sub}}));
    return frames.size() == 1 ? frames[0].body : Bytes{};
}

// A correction (0, 1) carries the scene and the point the hero is put back on, as three 32-bit
// values. A wrong scene is reported but the point is still returned.
MapPoint readCorrection(const native::Frame& f) {
    Reader r(f);
    EXPECT_EQ(r.i32(), devserver::kSceneId);
    MapPoint p;
    p.x = r.i32();
    p.y = r.i32();
    EXPECT_TRUE(r.done());
    return p;
}

// Works for the first map alone, because it expects kSceneId. The scene id is 16 bits wide here,
// against 32 in a correction.
MapPoint readSceneEntry(const native::Frame& f) {
    Reader r(f);
    EXPECT_EQ(r.u16(), 0);
    EXPECT_EQ(r.u16(), devserver::kSceneId);
    MapPoint p;
    p.x = r.i32();
    p.y = r.i32();
    EXPECT_EQ(r.i32(), 0);
    EXPECT_TRUE(r.done());
    return p;
}

class Movement : public WorldTest {
protected:
    // Creates a role and enters the world with it. The order of the entry's frames matters: the
    // second, (0, 61), holds the key that a later reconnect must send back, and the third is the
    // scene entry with the starting point.
    void SetUp() override {
        logIn("dev01");
        roleId = create("青云子").first;
        const Frames entry = send(255, 5, Body().i32(roleId).str("corvel"));
        ASSERT_EQ(ids(entry).at(1), (std::pair<int, int>{0, 61}));
        reconnectKey = Reader(entry.at(1)).str();
        ASSERT_EQ(readSceneEntry(entry.at(2)), (MapPoint{1040, 784})) << "tile (32, 24)";
    }

    // A leg is one straight walk, sent as its start and its target in map pixels. An empty result
    // means the world believed it.
    Frames leg(int sx, int sy, int dx, int dy) { return send(1, 1, Body().i32(sx).i32(sy).i32(dx).i32(dy)); }
    // The first byte is the chat channel. 7 is the one that carries GM lines; the same message on
    // channel 1 is plain chat.
    Frames gm(const std::string& line) { return send(9, 1, Body().u8(7).u8(0).str(line)); }
    Frames protect() { return send(1, 9); }
    // The target is a tile, not a pixel, and is sent signed, so a test can ask for row -1 above
    // the map.
    Frames jump(int scene, int tx, int ty, int moveType) {
        return send(1, 6,
                    Body()
                        .u16(static_cast<std::uint16_t>(scene))
                        .i16(static_cast<std::int16_t>(tx))
                        .i16(static_cast<std::int16_t>(ty))
                        .i8(static_cast<std::int8_t>(moveType)));
    }
    // Unlike a jump, a dash names its target in map pixels, and unsigned.
    Frames dash(int x, int y) {
        return send(1, 5, Body().u16(static_cast<std::uint16_t>(x)).u16(static_cast<std::uint16_t>(y)));
    }
    // Puts the hero on a tile through the GM line.
    void goTo(int tx, int ty) {
        // The line is answered with a correction, which is how the client learns its new place. A
        // failed ASSERT here leaves goTo alone; the calling test runs on.
        const Frames frames = gm(fmt::format("@goto {} {}", tx, ty));
        ASSERT_EQ(ids(frames), (Ids{{0, 1}}));
        ASSERT_EQ(readCorrection(frames[0]), (MapPoint{centre(tx), centre(ty)}));
    }
    std::optional<MapPoint> place() const { return world.heroPlace(roleId); }
    std::uint64_t handle() const { return devserver::DevWorld::heroHandle(roleId); }

    std::int32_t roleId = 0;
    std::string reconnectKey;
};

TEST_F(Movement, LegsFromWhereTheHeroWalksAreBelieved) {
    // The world takes the leg's target as the hero's place at once, without the clock moving, but
    // it must also remember the leg itself: the next start may lie anywhere along it.
    EXPECT_TRUE(leg(1040, 784, 1240, 784).empty());
    EXPECT_EQ(place(), (MapPoint{1240, 784}));
    // It stops halfway (a stop is a leg that ends where it starts), then turns.
    EXPECT_TRUE(leg(1130, 784, 1130, 784).empty());
    // This start is 6 px from the stop at (1130, 784). The next one, (1120, 900), is 10 px beside
    // this vertical leg, and (900, 964) is 64 px below the end of the leg after that.
    EXPECT_TRUE(leg(1130, 790, 1130, 1000).empty());
    // A new leg from the middle of the one before: it turned without a stop.
    EXPECT_TRUE(leg(1120, 900, 900, 900).empty());
    // Rounding and the frame the client noticed in: 64 px off is still believed.
    EXPECT_TRUE(leg(900, 964, 900, 1100).empty());
    EXPECT_EQ(place(), (MapPoint{900, 1100}));
}

// A refused leg is answered with a correction and leaves the hero standing on the point named
// there, so client and world agree again.
TEST_F(Movement, ALegFromElsewhereOrOffTheMapIsCorrected) {
    ASSERT_TRUE(leg(1040, 784, 1240, 784).empty());
    struct Case {
        const char* what;
        int sx, sy, dx, dy;
    };
    // The first puts the hero on the point of its leg nearest to the start,
    // (1100, 784); it stands there for the others.
    const Case cases[] = {
        {"a start 100 px beside the leg", 1100, 884, 1100, 1000},
        {"a start far from where it stands", 1400, 784, 1500, 784},
        {"a target off the map", 1100, 784, 2048, 784},
        {"a start off the map", -10, 784, 1100, 784},
    };
    // The cases share one hero and depend on their order, since the later ones need the place the
    // first correction gave.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Frames frames = leg(c.sx, c.sy, c.dx, c.dy);
        ASSERT_EQ(ids(frames), (Ids{{0, 1}}));
        EXPECT_EQ(readCorrection(frames[0]), (MapPoint{1100, 784}));
        EXPECT_EQ(place(), (MapPoint{1100, 784}));
    }
    EXPECT_TRUE(leg(1100, 784, 1100, 900).empty()) << "from there it walks on";
}

TEST_F(Movement, AJumpNeedsTheProtectedStateAndLandsOnTheCentreOfItsTile) {
    goTo(18, 10);  // the jump point west of the ravine
    // A refusal is the (1, 6) answer alone with a 1 in it; no teleport follows.
    EXPECT_EQ(soleAnswer(jump(1001, 25, 10, MoveType::mtJumpPoint), 1, 6), Body().u8(1).bytes())
        << "refused without the protected state";

    const Frames granted = protect();
    ASSERT_EQ(ids(granted), (Ids{{1, 9}}));
    EXPECT_EQ(Reader(granted[0]).i8(), 1);
    EXPECT_TRUE(world.heroProtected(roleId));

    // The result byte 0 comes before the teleport, and both frames go out for the one request.
    const Frames frames = jump(1001, 25, 10, MoveType::mtJumpPoint);
    ASSERT_EQ(ids(frames), (Ids{{1, 6}, {0, 23}}));
    EXPECT_EQ(Reader(frames[0]).u8(), 0);
    const Teleport t = readTeleport(frames[1]);
    EXPECT_EQ(t.handle, handle());
    // Tile (18, 10) has its centre at 18 * 32 + 16 = 592 and 10 * 32 + 16 = 336; tile 25 gives
    // 816. The row stays the same, hence the direction RIGHT below.
    EXPECT_EQ(std::make_pair(t.x, t.y), std::make_pair(592, 336)) << "from where the hero stands";
    EXPECT_EQ(std::make_pair(t.tx, t.ty), std::make_pair(816, 336)) << "tile (25, 10)";
    EXPECT_EQ(t.dir, OBJECT_DIR::RIGHT);
    EXPECT_EQ(t.moveType, MoveType::mtJumpPoint);
    EXPECT_EQ(place(), (MapPoint{816, 336}));
    EXPECT_EQ(frames[1].series, frames[0].series + 1) << "numbered in the session's series";

    // (1, 7) ends the protected state and gets no answer, so the world itself has to be asked.
    EXPECT_TRUE(send(1, 7).empty());
    EXPECT_FALSE(world.heroProtected(roleId));
}

TEST_F(Movement, JumpsTheWorldRefuses) {
    struct Case {
        const char* what;
        int scene, tx, ty, moveType;
    };
    // From tile (18, 10), map (592, 336).
    const Case cases[] = {
        {"another scene", 1002, 25, 10, MoveType::mtJumpPoint},
        {"a tile right of the map", 1001, 64, 10, MoveType::mtJumpPoint},
        {"a tile above the map", 1001, 18, -1, MoveType::mtJumpPoint},
        {"a dash is no jump", 1001, 25, 10, MoveType::mtRapid},
        {"a jump point to another tile than its landing", 1001, 24, 10, MoveType::mtJumpPoint},
        {"a skill jump beyond its reach", 1001, 31, 10, MoveType::mtSkillJump},
    };
    // Each case starts again from the jump point with the protected state granted, so a refusal
    // comes from the case itself and not from a missing state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        goTo(18, 10);
        ASSERT_EQ(Reader(protect().at(0)).i8(), 1);
        EXPECT_EQ(soleAnswer(jump(c.scene, c.tx, c.ty, c.moveType), 1, 6), Body().u8(1).bytes());
        EXPECT_EQ(place(), (MapPoint{592, 336}));
    }
    // Outside the jump point's box (one tile west of it) its jump is refused.
    goTo(17, 10);
    // This grant also serves the skill jump below: neither the refused jump nor the GM line ends
    // the protected state.
    ASSERT_EQ(Reader(protect().at(0)).i8(), 1);
    EXPECT_EQ(soleAnswer(jump(1001, 25, 10, MoveType::mtJumpPoint), 1, 6), Body().u8(1).bytes());
    goTo(18, 10);
    // A skill jump of 11 tiles is in reach.
    const Frames frames = jump(1001, 29, 10, MoveType::mtSkillJump);
    ASSERT_EQ(ids(frames), (Ids{{1, 6}, {0, 23}}));
    EXPECT_EQ(readTeleport(frames[1]).moveType, MoveType::mtSkillJump);
}

TEST_F(Movement, DashesWithinNineTilesAreAnsweredWithTheDashTeleport) {
    // 200 px right and 200 px up is about 283 px, just within nine tiles (288 px). No protected
    // state is asked for first, unlike for a jump.
    const Frames frames = dash(1240, 584);
    ASSERT_EQ(ids(frames), (Ids{{1, 5}, {0, 23}}));
    EXPECT_EQ(Reader(frames[0]).u8(), 0);
    const Teleport t = readTeleport(frames[1]);
    EXPECT_EQ(std::make_pair(t.x, t.y), std::make_pair(1040, 784));
    EXPECT_EQ(std::make_pair(t.tx, t.ty), std::make_pair(1240, 584));
    EXPECT_EQ(t.dir, OBJECT_DIR::UP_RIGHT);
    EXPECT_EQ(t.moveType, MoveType::mtRapid);
    EXPECT_EQ(place(), (MapPoint{1240, 584}));

    EXPECT_EQ(soleAnswer(dash(1640, 584), 1, 5), Body().u8(1).bytes()) << "400 px";
    EXPECT_EQ(soleAnswer(dash(2100, 584), 1, 5), Body().u8(1).bytes()) << "off the map";
    EXPECT_EQ(place(), (MapPoint{1240, 584}));
}

TEST_F(Movement, TheTransportPointAndTheWorldMapTeleportEnterTheSceneAgain) {
    // Both requests here name tiles. When refused they get no answer at all, where jumps and
    // dashes get a result byte.
    const auto transport = [&](int x, int y) { return send(1, 2, Body().u16(x).u16(y).u8(255)); };
    EXPECT_TRUE(transport(58, 40).empty()) << "too far from it";
    // Two tiles west of the transport point at (58, 40) is near enough to use it.
    goTo(56, 40);
    EXPECT_TRUE(transport(50, 40).empty()) << "no transport point there";
    Frames frames = transport(58, 40);
    ASSERT_EQ(ids(frames), withCreatures({{0, 13}}));
    EXPECT_EQ(readSceneEntry(frames[0]), (MapPoint{1040, 784})) << "back at the entry point";
    EXPECT_EQ(place(), (MapPoint{1040, 784}));

    const auto worldMap = [&](int scene, int x, int y) { return send(1, 13, Body().u16(scene).u16(x).u16(y).u8(1)); };
    frames = worldMap(1001, 10, 12);
    ASSERT_EQ(ids(frames), withCreatures({{0, 13}}));
    EXPECT_EQ(readSceneEntry(frames[0]), (MapPoint{centre(10), centre(12)}));
    EXPECT_TRUE(worldMap(9999, 10, 12).empty()) << "no such scene";
    // Column 70 is past the last one, 63. Like the unknown scene, it must leave the hero where the
    // accepted teleport put it.
    EXPECT_TRUE(worldMap(1001, 70, 3).empty());
    EXPECT_EQ(place(), (MapPoint{centre(10), centre(12)}));
    // The second map, the valley, is entered the same way.
    frames = worldMap(1002, 11, 12);
    ASSERT_EQ(ids(frames), withCreatures({{0, 13}}));
    // Read by hand, as readSceneEntry would insist on the first map's id.
    Reader entry(frames[0]);
    EXPECT_EQ(entry.u16(), 0) << "a world scene";
    EXPECT_EQ(entry.u16(), 1002);
}

TEST_F(Movement, TheAnswerGmLineScriptsTheNextAnswerOnce) {
    gm("@answer protect 3");
    EXPECT_EQ(Reader(protect().at(0)).i8(), 3);
    EXPECT_TRUE(world.heroProtected(roleId)) << "3 grants too";
    gm("@answer protect 0");
    EXPECT_EQ(Reader(protect().at(0)).i8(), 0);
    // An answer of 0 also takes away the state that the 3 had granted.
    EXPECT_FALSE(world.heroProtected(roleId));
    // This unscripted grant is needed further down as well: without it the second jump would be
    // refused.
    EXPECT_EQ(Reader(protect().at(0)).i8(), 1) << "once";

    gm("@answer jump 2");
    // The scripted 2 comes without a teleport and leaves the hero where it was, so the same jump,
    // two tiles to the right, can succeed right after.
    EXPECT_EQ(soleAnswer(jump(1001, 34, 24, MoveType::mtSkillJump), 1, 6), Body().u8(2).bytes());
    EXPECT_EQ(ids(jump(1001, 34, 24, MoveType::mtSkillJump)), (Ids{{1, 6}, {0, 23}}));

    gm("@answer dash 7");
    // From (1104, 784) this is 316 px, out of a dash's reach, yet the scripted 7 is sent and not
    // the usual 1. The next dash, about 216 px, is judged normally.
    EXPECT_EQ(soleAnswer(dash(1100, 1100), 1, 5), Body().u8(7).bytes());
    EXPECT_EQ(ids(dash(1100, 1000)), (Ids{{1, 5}, {0, 23}}));
}

TEST_F(Movement, GmLinesItCannotUseAreLoggedAndAnswerNothing) {
    // Column 64 is one past the map's last, and 300 does not fit the single byte that carries a
    // jump's result.
    const std::pair<const char*, const char*> cases[] = {
        {"@goto 64 0", "@goto needs a tile of the map"},
        {"@goto 3", "@goto needs a tile of the map"},
        {"@answer fly 2", "@answer needs protect, jump or dash"},
        {"@answer jump x", "@answer needs protect, jump or dash"},
        {"@answer jump 300", "@answer needs protect, jump or dash"},
        {"@additem 1 1", "GM line not understood: @additem 1 1"},
    };
    for (const auto& [line, logged] : cases) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(gm(line).empty());
        EXPECT_NE(logText().find(logged), std::string::npos) << logText();
    }
    // Only the GM channel carries GM lines: on another channel the line is chat, echoed as such.
    const auto echoed = send(9, 1, Body().u8(1).u8(0).str("@goto 3 3"));
    ASSERT_EQ(echoed.size(), 1u);
    EXPECT_EQ(echoed[0].subId, 1);
    EXPECT_EQ(place(), (MapPoint{1040, 784}));
}

TEST_F(Movement, AReconnectFindsTheHeroWhereItWas) {
    // The end of this leg, not its start, is the place the reconnect must find.
    ASSERT_TRUE(leg(1040, 784, 1240, 700).empty());
    ASSERT_EQ(Reader(protect().at(0)).i8(), 1);
    newConnection();
    // The leg fits the hero's last place, so the silence comes from the missing hero; a hero in
    // the world would have had this leg believed and moved to (1300, 700).
    EXPECT_TRUE(leg(1240, 700, 1300, 700).empty()) << "no hero on a new connection";
    // The key comes from the entry in SetUp. The role id and this key bring the hero back on a
    // connection that has not logged in.
    const Frames frames = send(255, 9, Body().i32(roleId).str(reconnectKey));
    ASSERT_EQ(ids(frames), withCreatures({{0, 62}, {0, 13}}));
    EXPECT_EQ(readSceneEntry(frames[1]), (MapPoint{1240, 700}));
    EXPECT_FALSE(world.heroProtected(roleId)) << "an entry ends the protected state";
}

TEST_F(Movement, ARequestTooShortForItsFieldsIsLogged) {
    // A jump takes 7 bytes (three 16-bit values and one byte) and gets 2 here. The request is
    // dropped with a log line, and the connection stays usable.
    EXPECT_TRUE(send(1, 6, Body().u16(1001)).empty());
    EXPECT_NE(logText().find("error: (1, 6) from the client cannot be read"), std::string::npos) << logText();
    EXPECT_TRUE(leg(1040, 784, 1100, 784).empty()) << "the session goes on";
}

}  // namespace
}  // namespace devservertest
