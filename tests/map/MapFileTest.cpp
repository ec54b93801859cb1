// The .mmap reader and writer, the checked names, and the shipped maps 1001
// and 1024 (the bagua realm).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "native/scene/MapFile.h"
#include "native/scene/SceneHelper.h"
#include "tests/map/MapTestMaps.h"

namespace {

using native::MapData;
using native::MapFile;
using Bytes = std::vector<std::uint8_t>;

// A map with something of every kind.
MapData fullMap() {
    MapData m;
    // 10 by 7 tiles of 32 pixels give a map of 320 by 224 pixels, the size that the layers and the
    // object limits below are worked out from.
    m.grid = native::MapGrid(10, 7);
    // Clears the flags of the whole top row, so the grid holds blocked tiles as well as walkable
    // ones.
    m.grid.fillRect(0, 0, 9, 0, 0);
    m.grid.setFlags(4, 4, native::MapGrid::kWalkable | native::MapGrid::kShield);
    m.tileset.image = "tiles/test.png";
    m.tileset.tileWidth = 32;
    m.tileset.tileHeight = 16;
    m.tileset.columns = 2;
    // A tile is its four colour bytes, its number of frames and the milliseconds per frame. The
    // second tile has two frames and so uses the third as well; the third must keep one frame,
    // since nothing follows it.
    m.tileset.tiles = {{1, 2, 3, 255, 1, 0}, {4, 5, 6, 128, 2, 250}, {7, 8, 9, 0, 1, 0}};
    m.tileLayers.push_back(m.makeTileLayer("ground", 32, 32, 1));
    // Cells of 64 by 48 do not divide the map evenly: 320 / 64 = 5 columns, but 224 / 48 is about
    // 4.67 and is rounded up to 5 rows.
    m.tileLayers.push_back(m.makeTileLayer("装饰", 64, 48, 0));
    // Cells count tiles from 1, so 3 is the last valid number in a set of three.
    m.tileLayers[1].cells[2] = 3;
    // The first object is a jump point, so its first text has to be pairs of numbers. The second
    // has type 0, where the text is free, and stands at (320, 224), the farthest corner still
    // accepted.
    m.objectLayers.push_back({100, "objects", {{1, 2, 48, 80, 3, "1,1,2,2,5,5,3,3", "3"}, {7, 0, 320, 224, 0, "9,6", "回城点"}}});
    // An empty name and an empty object list have to survive writing and reading too.
    m.objectLayers.push_back({250, "", {}});
    return m;
}

// Takes the bytes by value, so the caller's file stays whole and the damaged copy is returned. The
// value is stored low byte first, as the format has it; at + 4 must not run past the end, since
// nothing here checks it.
Bytes put32(Bytes b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    return b;
}

Bytes put16(Bytes b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
    return b;
}

// Offsets where chunks start (after the 12-byte header).
std::vector<std::size_t> chunkStarts(const Bytes& b) {
    std::vector<std::size_t> at;
    std::size_t p = 12;
    // A chunk begins with a four-byte tag and a four-byte length, so the walk ends when fewer than
    // 8 bytes are left.
    while (p + 8 <= b.size()) {
        at.push_back(p);
        // The top byte is made unsigned before the shift by 24; as an int, a byte of 128 or more
        // would be shifted into the sign bit.
        const std::uint32_t n = b[p + 4] | (b[p + 5] << 8) | (b[p + 6] << 16) | (static_cast<std::uint32_t>(b[p + 7]) << 24);
        // The length leaves out the chunk's own 8 header bytes: a body of 3 bytes puts the next
        // chunk 11 further on.
        p += 8 + n;
    }
    return at;
}

TEST(MapFile, WritesAndReadsBackEverything) {
    const MapData m = fullMap();
    // An empty text means that check() found no fault.
    ASSERT_EQ(MapFile::check(m), "");
    const Bytes bytes = MapFile::write(m);
    ASSERT_FALSE(bytes.empty());
    const auto read = MapFile::parse(bytes);
    ASSERT_TRUE(read) << read.error;
    const MapData& r = *read.map;
    EXPECT_EQ(r.grid.cells(), m.grid.cells());
    EXPECT_EQ(r.tileset.image, m.tileset.image);
    EXPECT_EQ(r.tileset.columns, 2);
    ASSERT_EQ(r.tileset.tiles.size(), 3u);
    EXPECT_EQ(r.tileset.tiles[1].frames, 2);
    EXPECT_EQ(r.tileset.tiles[1].frameMs, 250);
    EXPECT_EQ(r.tileset.tiles[1].a, 128);
    ASSERT_EQ(r.tileLayers.size(), 2u);
    EXPECT_EQ(r.tileLayers[1].name, "装饰");
    EXPECT_EQ(r.tileLayers[1].columns, 5);  // 320 pixels in cells of 64
    EXPECT_EQ(r.tileLayers[1].rows, 5);     // 224 pixels in cells of 48
    EXPECT_EQ(r.tileLayers[1].cells, m.tileLayers[1].cells);
    ASSERT_EQ(r.objectLayers.size(), 2u);
    // The second object is picked because it has the corner position, no look and a text outside
    // ASCII.
    const native::MapObject& o = r.objectLayers[0].objects[1];
    EXPECT_EQ(o.name(), "object_7");
    EXPECT_EQ(o.data2, "回城点");
    EXPECT_EQ(std::make_tuple(o.x, o.y, o.look), std::make_tuple(320, 224, 0));
    // Writing the map read back must give the same bytes, which also covers the fields not
    // compared one by one above.
    EXPECT_EQ(MapFile::write(r), bytes);
}

TEST(MapFile, TruncatedFilesAreRefused) {
    const Bytes whole = MapFile::write(fullMap());
    const auto starts = chunkStarts(whole);
    // Tries each length from 0 up to one byte short of the whole, so a cut falls inside each
    // header, count and text.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        const auto read = MapFile::parse(std::span(whole.data(), n));
        // Ending exactly between chunks is a shorter but sound file.
        const bool boundary = std::find(starts.begin(), starts.end(), n) != starts.end() && n > starts[0];
        // The first chunk's start does not count as a boundary: a bare 12-byte header has no grid
        // and is refused. A cut after the grid chunk is accepted, so the chunks after it are
        // optional.
        EXPECT_EQ(read.map.has_value(), boundary) << "length " << n << ": " << read.error;
        if (!boundary) {
            EXPECT_FALSE(read.error.empty());
        }
    }
}

struct BadCase {
    const char* name;
    Bytes bytes;
    const char* error;  // a part of the error text
};

std::vector<BadCase> badHeaders() {
    const Bytes good = MapFile::write(fullMap());
    Bytes magic = good;
    magic[0] = 'X';
    // A header alone: the tag, version 1 and flags 0 as 16-bit values, then width and height.
    // 65535 by 65535 would be over four billion tiles.
    Bytes huge = {'M', 'M', 'A', 'P', 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    Bytes claimed = {'M', 'M', 'A', 'P', 1, 0, 0, 0, 0x00, 0x10, 0x00, 0x10};  // 4096 x 4096, no bytes
    Bytes zero = {'M', 'M', 'A', 'P', 1, 0, 0, 0, 0, 0, 5, 0};
    // A chunk claiming four gigabytes.
    Bytes chunk = put32(good, 16, 0xFFFFFFFFu);
    // A tileset claiming 65,000 tiles in a chunk of a few bytes.
    const std::size_t tset = chunkStarts(good)[1];
    // 8 skips the chunk's header and 6 the fields in front of the tile count. The tileset is the
    // second chunk, right after the grid.
    Bytes tiles = put16(good, tset + 8 + 6, 65000);
    // An object layer claiming a billion objects.
    const std::size_t olay = chunkStarts(good)[4];
    // The chunks are the grid, the tileset, two tile layers and then the first object layer, hence
    // index 4. Its body starts with the id and the name's length, two bytes each, then the 7 bytes
    // of the name, so the object count is 8 + 2 + 2 + 7 = 19 bytes past the chunk's start.
    const std::size_t countAt = olay + 8 + 2 + 2 + std::strlen("objects");
    Bytes objects = put32(good, countAt, 1000000000u);
    // A text claiming more bytes than the chunk has.
    Bytes text = put16(good, countAt + 4 + 18, 4000);
    // The expected texts differ from case to case where they can, so a file refused for the wrong
    // reason fails the test.
    return {
        {"magic", magic, "wrong magic"},
        {"version", put16(good, 4, 2), "version 2"},
        {"flags", put16(good, 6, 1), "header flags"},
        {"sides", huge, "65535 x 65535 tiles"},
        {"claimed", claimed, "too short for a map of 4096 x 4096"},
        {"zero", zero, "0 x 5 tiles"},
        {"chunk", chunk, "runs past the end"},
        {"tiles", tiles, "runs past the end"},
        {"objects", objects, "1000000000 objects"},
        {"text", text, "object data runs past the end"},
        {"empty", {}, "runs past the end"},
    };
}

TEST(MapFile, BadHeadersAndSizesAreRefusedBeforeAllocating) {
    for (const BadCase& c : badHeaders()) {
        const auto read = MapFile::parse(c.bytes);
        EXPECT_FALSE(read) << c.name;
        // The expected text is searched for within the message, so the reader may add details
        // around it.
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.name << ": " << read.error;
    }
}

TEST(MapFile, BadContentIsRefused) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*spoil)(MapData&);
        const char* error;
    };
    // Several rows sit one step past a limit. Jump data needs at least three pairs, so three
    // numbers are too few and seven leave one unpaired. x may be 320 but not 321, look and cell
    // numbers may be 3 but not 4, and an image name may have 128 bytes but not 129. The text with
    // a zero byte is built with its length, because a plain literal would end at that byte, and
    // the broken UTF-8 is a three-byte character without its last byte.
    const Case cases[] = {
        {"jump data too short", [](MapData& m) { m.objectLayers[0].objects[0].data = "1,2,3"; }, "is a jump point"},
        {"jump data not numbers", [](MapData& m) { m.objectLayers[0].objects[0].data = "a,b,c,d,e,f"; },
         "is a jump point"},
        {"jump data unpaired", [](MapData& m) { m.objectLayers[0].objects[0].data = "1,2,3,4,5,6,7"; },
         "is a jump point"},
        {"control character", [](MapData& m) { m.objectLayers[0].objects[1].data2 = std::string("a\0b", 3); },
         "not clean UTF-8"},
        {"broken UTF-8", [](MapData& m) { m.objectLayers[0].objects[1].data = "\xE5\x9B"; }, "not clean UTF-8"},
        {"object id twice", [](MapData& m) { m.objectLayers[0].objects[1].id = 1; }, "object 1 twice"},
        {"object outside", [](MapData& m) { m.objectLayers[0].objects[1].x = 321; }, "outside the map"},
        {"missing look", [](MapData& m) { m.objectLayers[0].objects[1].look = 4; }, "missing tile"},
        {"layer id low", [](MapData& m) { m.objectLayers[1].id = 3; }, "object layer id 3"},
        {"layer id twice", [](MapData& m) { m.objectLayers[1].id = 100; }, "object layer id 100 twice"},
        {"missing tile", [](MapData& m) { m.tileLayers[0].cells[5] = 4; }, "draws tile 4 of 3"},
        {"animation past the end", [](MapData& m) { m.tileset.tiles[2].frames = 2; }, "animates past"},
        {"image name", [](MapData& m) { m.tileset.image = std::string(129, 'a'); }, "image name of 129 bytes"},
    };
    for (const Case& c : cases) {
        // A fresh map for each case keeps one fault from hiding the next.
        MapData m = fullMap();
        c.spoil(m);
        // Write the spoiled map by hand where check() would refuse to write it.
        std::string fault = MapFile::check(m);
        // check() judges the structure and leaves the texts to checkObjectTexts(), which is asked
        // only when the structure is sound.
        if (fault.empty()) fault = MapFile::checkObjectTexts(m);
        EXPECT_NE(fault.find(c.error), std::string::npos) << c.name << ": " << fault;
    }
    // The same faults in a file: the reader says so.
    MapData m = fullMap();
    m.objectLayers[0].objects[0].data = "1,2,3";
    const Bytes bytes = MapFile::write(m);  // check() does not judge texts, so it writes
    ASSERT_FALSE(bytes.empty());
    const auto read = MapFile::parse(bytes);
    EXPECT_FALSE(read);
    EXPECT_NE(read.error.find("is a jump point"), std::string::npos) << read.error;
    // Unknown tile flags in the grid.
    Bytes flags = MapFile::write(fullMap());
    // 12 bytes of file header, 8 of chunk header and 3 more lead to the fourth tile of the grid,
    // which stores one byte per tile.
    flags[12 + 8 + 3] = 0x80;
    EXPECT_NE(MapFile::parse(flags).error.find("unknown flags"), std::string::npos);
}

TEST(MapFile, UnknownChunksAreSkipped) {
    Bytes bytes = MapFile::write(fullMap());
    // A full chunk with a tag the reader does not know: four letters, the length 3 and three bytes
    // of body.
    const Bytes extra = {'N', 'E', 'X', 'T', 3, 0, 0, 0, 1, 2, 3};
    // Placed before the grid, so the reader has to step over it by its length to find anything
    // else.
    bytes.insert(bytes.begin() + 12, extra.begin(), extra.end());
    const auto read = MapFile::parse(bytes);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.map->objectLayers.size(), 2u);
}

// What a tileset image may be named is the resolver's rule (applied by the
// map scene); the file only bounds its length (129 bytes is refused above).
TEST(MapFile, ImageNamesUpToTheirLimitAndSceneNumbersMakeNames) {
    MapData map = fullMap();
    // The longest name accepted; one byte more is refused.
    map.tileset.image = std::string(128, 'a');
    EXPECT_EQ(MapFile::check(map), "");
    EXPECT_EQ(MapFile::fileNameForScene(1001), "1001.mmap");
    // A negative scene number has no file, and the empty name says so.
    EXPECT_EQ(MapFile::fileNameForScene(-3), "");
}

TEST(MapFile, MissingFileIsAnError) {
    const auto read = MapFile::readFile("res/map/none.mmap");
    EXPECT_FALSE(read);
    EXPECT_NE(read.error.find("cannot open"), std::string::npos);
}

// ---- the development world ----

class World1001 : public ::testing::Test {
protected:
    void SetUp() override {
        auto read = MapFile::readFile("res/map/1001.mmap");
        // A fatal failure in SetUp keeps the test body from running, so no case goes on with an
        // empty map.
        ASSERT_TRUE(read) << read.error;
        map = std::move(*read.map);
    }
    bool walk(int x, int y) const { return map.grid.canMove(x, y); }
    MapData map;
};

TEST_F(World1001, SizesBorderAndEntry) {
    EXPECT_EQ(map.grid.width(), 64);
    EXPECT_EQ(map.grid.height(), 48);
    // 64 * 32 = 2048 and 48 * 32 = 1536.
    EXPECT_EQ(map.widthInPixels(), 2048);
    EXPECT_EQ(map.heightInPixels(), 1536);
    for (int x = 0; x < 64; ++x) {
        // The border is two tiles thick on each side, so rows 0, 1, 46 and 47 are blocked over
        // their whole width.
        for (int y : {0, 1, 46, 47}) EXPECT_FALSE(walk(x, y)) << x << "," << y;
    }
    for (int y = 0; y < 48; ++y) {
        for (int x : {0, 1, 62, 63}) EXPECT_FALSE(walk(x, y)) << x << "," << y;
    }
    // The entry point, map pixel (1040, 784), and every tile within 6 tiles of it.
    EXPECT_EQ(1040 / 32, 32);
    // The entry is the middle of its tile: 24 * 32 + 16 = 784, and the integer division drops the
    // half tile.
    EXPECT_EQ(784 / 32, 24);
    for (int y = 18; y <= 30; ++y) {
        for (int x = 26; x <= 38; ++x) {
            // The loops cover a square of 13 by 13 tiles; the distance leaves out its corners,
            // where the map may be blocked.
            if (std::hypot(x - 32, y - 24) <= 6) {
                EXPECT_TRUE(walk(x, y)) << x << "," << y;
            }
        }
    }
}

TEST_F(World1001, WaterRavineHouseAndShield) {
    for (int y = 6; y <= 14; ++y) {
        for (int x = 44; x <= 52; ++x) EXPECT_FALSE(walk(x, y)) << "pond " << x << "," << y;
    }
    for (int y = 2; y <= 20; ++y) {
        for (int x = 20; x <= 22; ++x) EXPECT_FALSE(walk(x, y)) << "ravine " << x << "," << y;
    }
    for (int y = 30; y <= 33; ++y) {
        for (int x = 36; x <= 40; ++x) EXPECT_FALSE(walk(x, y)) << "house " << x << "," << y;
    }
    for (int y = 30; y <= 38; ++y) {
        for (int x = 8; x <= 14; ++x) {
            // Shield tiles are still walkable, so both flags have to be set together.
            EXPECT_TRUE(walk(x, y) && map.grid.isShield(x, y)) << "grass " << x << "," << y;
        }
    }
    // One column past the grass, which ends at 14, so the shield does not spill over.
    EXPECT_FALSE(map.grid.isShield(15, 34));
    EXPECT_TRUE(walk(43, 10));  // the shore
    EXPECT_TRUE(walk(21, 21));  // round the ravine's south end
    EXPECT_TRUE(walk(28, 22));  // NPCs, the dungeon entrance, the refresh boxes
    EXPECT_TRUE(walk(36, 22));
    EXPECT_TRUE(walk(32, 40));
    EXPECT_TRUE(walk(8, 8) && walk(16, 16) && walk(40, 26) && walk(50, 34));
}

TEST_F(World1001, JumpPointAndPortal) {
    ASSERT_EQ(map.objectLayers.size(), 1u);
    const auto& objects = map.objectLayers[0].objects;
    ASSERT_EQ(objects.size(), 3u);
    const native::MapObject& jump = objects[0];
    EXPECT_EQ(jump.name(), "object_1");
    EXPECT_GT(jump.type, 0);
    // Three pairs of tile coordinates: the first is the object's own tile and the last, (25, 10),
    // is where the jump lands, across the ravine at columns 20 to 22.
    EXPECT_EQ(jump.data, "18,10,18,10,25,10");
    EXPECT_EQ(std::make_pair(jump.x / 32, jump.y / 32), std::make_pair(18, 10));
    EXPECT_TRUE(walk(18, 10));
    EXPECT_TRUE(walk(25, 10));
    const native::MapObject& portal = objects[1];
    EXPECT_EQ(portal.type, 0);
    EXPECT_EQ(portal.data2, "回城点");
    EXPECT_EQ(std::make_pair(portal.x / 32, portal.y / 32), std::make_pair(58, 40));
    EXPECT_TRUE(walk(58, 40));
    const native::MapObject& eastGate = objects[2];
    EXPECT_EQ(eastGate.type, 0);
    EXPECT_EQ(eastGate.data2, "苍狼林");
    EXPECT_EQ(std::make_pair(eastGate.x / 32, eastGate.y / 32), std::make_pair(60, 24));
    EXPECT_TRUE(walk(60, 24));
    const auto points = native::SceneHelper::jumpPoints(map);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(std::make_pair(points[0].landX, points[0].landY), std::make_pair(25, 10));
}

TEST_F(World1001, PathsFromTheEntry) {
    // To the portal, and across the ravine (walking round its south end).
    const auto portal = native::SceneHelper::MapFindPath(map, 1040, 784, 58 * 32 + 16, 40 * 32 + 16);
    ASSERT_TRUE(portal);
    // A path is one flat list of x and y in turn, so its last number is the y of its end, here the
    // middle of tile row 40.
    EXPECT_EQ(portal->back(), 40 * 32 + 16);
    const auto across = native::SceneHelper::MapFindPath(map, 18 * 32 + 16, 10 * 32 + 16, 25 * 32 + 16, 10 * 32 + 16);
    ASSERT_TRUE(across);
    // More than one point, so the path bends: a straight line along row 10 would cross the ravine.
    EXPECT_GT(across->size(), 2u);
    // The pond's middle: the path ends on its shore.
    const auto pond = native::SceneHelper::MapFindPath(map, 1040, 784, 48 * 32 + 16, 10 * 32 + 16);
    ASSERT_TRUE(pond);
    // The second number from the end is the x of the last point. The target tile (48, 10) is
    // water, so what is checked is that the path stops on a tile that can be walked.
    const int endX = static_cast<int>(pond->at(pond->size() - 2)) / 32;
    const int endY = static_cast<int>(pond->back()) / 32;
    EXPECT_TRUE(walk(endX, endY));
    // One region: no jump is needed anywhere.
    EXPECT_EQ(native::SceneHelper::MapFindPathJumpPoint(map, 18 * 32, 10 * 32, 25 * 32, 10 * 32),
              (std::vector<int>{}));
}

// The bagua realm's map: the client's path search reaches the boss's tile
// and every hunting ground's centre (where the realm's rows walk the hero)
// from the entry and from each hunting ground, across the rows of pillars.
TEST(World1024, TheRowsTargetsAreReachedFromTheEntryAndFromEachOther) {
    auto read = MapFile::readFile("res/map/1024.mmap");
    ASSERT_TRUE(read) << read.error;
    const MapData& map = *read.map;
    ASSERT_EQ(map.grid.width(), 228);
    ASSERT_EQ(map.grid.height(), 136);
    struct Place {
        const char* name;
        double x, y;  // tiles; the walk asks for x * 32, y * 32
    };
    const Place places[] = {
        {"the entry", 104.5, 106.5},     {"the boss", 122, 71},          {"the herbs", 35, 28.5},
        {"the fire beasts", 194, 29.5},  {"the water beasts", 208, 117}, {"the earth giants", 35.5, 116},
        {"by the giants", 31.5, 114.5},
    };
    // Each place is paired with each, itself included, which makes 7 * 7 = 49 searches; a search
    // from a place to itself must still return a point.
    for (const auto& from : places) {
        for (const auto& to : places) {
            const float tx = static_cast<float>(to.x * 32);
            const float ty = static_cast<float>(to.y * 32);
            const auto path = native::SceneHelper::MapFindPath(map, static_cast<float>(from.x * 32),
                                                               static_cast<float>(from.y * 32), tx, ty);
            ASSERT_TRUE(path) << from.name << " -> " << to.name;
            // Guards the read of the second number from the end below.
            ASSERT_GE(path->size(), 2u) << from.name << " -> " << to.name;
            // A search for a blocked target can succeed by ending beside it, so a path alone
            // proves nothing; its last point has to lie in the target's own tile. For x = 104.5
            // the pixel is 3344, and floor(3344 / 32) = 104.
            EXPECT_EQ(std::floor(path->at(path->size() - 2) / 32), std::floor(tx / 32)) << from.name << " -> " << to.name;
            EXPECT_EQ(std::floor(path->back() / 32), std::floor(ty / 32)) << from.name << " -> " << to.name;
        }
    }
}

}  // namespace
