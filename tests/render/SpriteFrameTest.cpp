/*
 * Checks sprite sheets from their JSON to the drawn quad. The frame cache reads a sheet into named
 * frames that share one texture, and sprites look their frame up by name and place its rect inside
 * the untrimmed size. Frames stay cached until they are removed by sheet, all together, or by a
 * purge that spares those in use and those of resident sheets. Most tests load the same five-frame
 * sheet first, so their counts start from 5.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "tests/render/RenderTest.h"

namespace {

using namespace engine;
using rendertest::RenderTest;

class SpriteFrameTest : public RenderTest {
protected:
    // The cache is one shared instance. The base fixture resets it around each test, without which
    // the frame counts below would depend on the order of the tests.
    SpriteFrameCache& frames() { return SpriteFrameCache::getInstance(); }
};

TEST_F(SpriteFrameTest, ReadsEveryFieldOfASheet) {
    // The client names sheets ".plist"; ours are the JSON of the same name.
    ASSERT_TRUE(frames().addSpriteFramesWithFile("test/sheet.plist"));
    // Both extensions lead to the same sheet: it was loaded as ".plist" and is found as ".json".
    EXPECT_TRUE(frames().isSpriteFramesWithFileLoaded("test/sheet.json"));
    EXPECT_EQ(frames().frameCount(), 5u);

    auto red = frames().getSpriteFrameByName("test/cell_red.png");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->getRect(), (Rect{0, 0, 16, 16}));
    EXPECT_FALSE(red->isRotated());
    EXPECT_EQ(red->getOriginalSize(), (Size{16, 16}));
    EXPECT_EQ(red->getTexture()->getPath(), "test/sheet.png");
    EXPECT_TRUE(red->getTexture()->isFound());

    auto blue = frames().getSpriteFrameByName("test/cell_blue.png");
    ASSERT_TRUE(blue);
    // This frame was trimmed: its picture is smaller than the original 24 x 20, and the offset
    // tells how far its centre lies from the centre of that size.
    EXPECT_EQ(blue->getOffset(), (Vec2{2, -1}));
    EXPECT_EQ(blue->getOriginalSize(), (Size{24, 20}));

    auto column = frames().getSpriteFrameByName("test/column.png");
    ASSERT_TRUE(column);
    EXPECT_TRUE(column->isRotated());
    // One texture for the whole sheet.
    EXPECT_EQ(column->getTexture(), red->getTexture());
}

TEST_F(SpriteFrameTest, SpriteOfATrimmedFrameDrawsItsRectAtTheOffset) {
    ASSERT_TRUE(frames().addSpriteFramesWithFile("test/sheet.json"));
    auto s = Sprite::createWithSpriteFrameName("test/cell_blue.png");
    EXPECT_EQ(s->getContentSize(), (Size{24, 20}));
    // Centred in the untrimmed size ((24-16)/2, (20-16)/2), moved by the offset (2, -1).
    EXPECT_EQ(s->getQuadRect(), (Rect{6, 1, 16, 16}));
    // Flipping mirrors the offset as well: x becomes 4 - 2 = 2 instead of 4 + 2 = 6, while y stays
    // at 1. Without this the trimmed picture would jump sideways when flipped.
    s->setFlippedX(true);
    EXPECT_EQ(s->getQuadRect(), (Rect{2, 1, 16, 16}));

    scene->addChild(s);
    step(1);
    ASSERT_EQ(rec().lastFrame().size(), 1u);
    const auto& q = rec().lastFrame()[0].quad;
    // The source stays the frame's place in the sheet; the mirroring is passed on as a flag.
    EXPECT_EQ(q.source, (Rect{0, 16, 16, 16}));
    EXPECT_TRUE(q.flipX);
    EXPECT_EQ(q.texture, s->getTexture()->getName());
}

TEST_F(SpriteFrameTest, RotatedFramesReachTheRenderer) {
    ASSERT_TRUE(frames().addSpriteFramesWithFile("test/sheet.json"));
    auto s = Sprite::createWithSpriteFrameName("test/column.png");
    // The content size is that of the picture as shown. The quad only carries a flag that its
    // source lies turned in the sheet, and the renderer has to turn it back.
    EXPECT_EQ(s->getContentSize(), (Size{32, 16}));
    scene->addChild(s);
    step(1);
    ASSERT_EQ(rec().lastFrame().size(), 1u);
    EXPECT_TRUE(rec().lastFrame()[0].quad.sourceRotated);
}

TEST_F(SpriteFrameTest, RemoveUnusedKeepsFramesInUse) {
    ASSERT_TRUE(frames().addSpriteFramesWithFile("test/sheet.json"));
    auto s = Sprite::createWithSpriteFrameName("test/cell_green.png");
    // The sprite holds one of the five frames, so the purge removes four. The sheet still counts
    // as loaded as long as one of its frames remains.
    EXPECT_EQ(frames().removeUnusedSpriteFrames(), 4u);
    EXPECT_TRUE(frames().getSpriteFrameByName("test/cell_green.png"));
    EXPECT_FALSE(frames().getSpriteFrameByName("test/cell_red.png"));
    EXPECT_TRUE(frames().isSpriteFramesWithFileLoaded("test/sheet.json"));
    // Releasing the sprite frees the last frame for the next purge.
    s.reset();
    EXPECT_EQ(frames().removeUnusedSpriteFrames(), 1u);
    // A sheet without frames left counts as not loaded, so it can be read again.
    EXPECT_FALSE(frames().isSpriteFramesWithFileLoaded("test/sheet.json"));
}

// A sheet kept resident (named by either extension, before or after it is
// read) keeps its frames when the unused ones go; the others still go.
TEST_F(SpriteFrameTest, TheFramesOfAResidentSheetOutliveThePurge) {
    // Marked before the sheet is read and under the other extension, so the mark belongs to the
    // sheet's name and not to loaded frames.
    frames().keepSheetResident("test/sheet.plist");
    ASSERT_TRUE(frames().addSpriteFramesWithFile("test/sheet.json"));
    frames().addSpriteFrame(SpriteFrame::create("test/red.png", {0, 0, 8, 8}), "own.png");
    // No sprite uses any frame here. The five of the resident sheet stay all the same, and only
    // "own.png", which was added by hand, goes.
    EXPECT_EQ(frames().removeUnusedSpriteFrames(), 1u) << "only the frame of no resident sheet";
    EXPECT_TRUE(frames().getSpriteFrameByName("test/cell_red.png"));
    EXPECT_FALSE(frames().getSpriteFrameByName("own.png"));
    EXPECT_TRUE(frames().isSpriteFramesWithFileLoaded("test/sheet.json"));
    // Emptying the cache forgets the residence too.
    frames().removeSpriteFrames();
    ASSERT_TRUE(frames().addSpriteFramesWithFile("test/sheet.json"));
    // The sheet was read again without a new mark, so all five frames are unused and go.
    EXPECT_EQ(frames().removeUnusedSpriteFrames(), 5u);
}

TEST_F(SpriteFrameTest, RemovingASheetRemovesOnlyItsFrames) {
    ASSERT_TRUE(frames().addSpriteFramesWithFile("test/sheet.json"));
    // A frame added by hand belongs to no sheet, so removing the sheet leaves it as the only one.
    frames().addSpriteFrame(SpriteFrame::create("test/red.png", {0, 0, 8, 8}), "own.png");
    frames().removeSpriteFramesFromFile("test/sheet.plist");
    EXPECT_EQ(frames().frameCount(), 1u);
    EXPECT_TRUE(frames().getSpriteFrameByName("own.png"));
}

TEST_F(SpriteFrameTest, BadEntriesAreSkippedAndLogged) {
    struct Case {
        const char* frame;
        const char* why;
    };
    // Each entry has a single fault, named by the text beside it, which is used only in failure
    // messages.
    const Case cases[] = {
        {R"({"rect": [0, 0, 4, 4]})", "no name"},
        {R"({"name": "a", "rect": [0, 0, 4]})", "short rect"},
        {R"({"name": "a", "rect": [0, 0, 0, 4]})", "empty rect"},
        {R"({"name": "a", "rect": [-1, 0, 4, 4]})", "negative origin"},
        {R"({"name": "a", "rect": [0, 0, 4, 4], "rotated": 1})", "rotated not a flag"},
        {R"({"name": "a", "rect": [0, 0, 4, 4], "offset": ["x", 0]})", "offset not numbers"},
        {R"({"name": "a", "rect": [0, 0, 4, 4], "sourceSize": [0, 4]})", "empty source size"},
        {R"({"name": "a", "rect": [0, 0, 1e30, 4]})", "huge rect"},
    };
    for (const auto& c : cases) {
        enginetest::LogCapture log;
        // The cache is emptied and the log is new in each round; otherwise the "ok" frame or an
        // error of an earlier case could make this one pass.
        frames().removeSpriteFrames();
        // The faulty entry comes before the good one, so finding "ok" shows that reading goes on
        // after a skipped entry. The call still returns true, and only the log tells of the loss.
        const std::string json =
            std::string(R"({"frames": [)") + c.frame + R"(, {"name": "ok", "rect": [0, 0, 2, 2]}]})";
        EXPECT_TRUE(frames().addSpriteFramesWithJson(json, "mem.json", "test/sheet.png")) << c.why;
        EXPECT_EQ(frames().frameCount(), 1u) << c.why;
        EXPECT_TRUE(frames().getSpriteFrameByName("ok")) << c.why;
        EXPECT_FALSE(log.errors.empty()) << c.why;
    }
}

TEST_F(SpriteFrameTest, UnreadableSheetsAreRefused) {
    enginetest::LogCapture log;
    // Unlike a bad entry, a fault in the sheet itself makes the whole call fail: a file that does
    // not exist, text that is not JSON, or "frames" that is not a list.
    EXPECT_FALSE(frames().addSpriteFramesWithFile("test/no_such_sheet.plist"));
    EXPECT_FALSE(frames().addSpriteFramesWithJson("{not json", "bad.json", ""));
    EXPECT_FALSE(frames().addSpriteFramesWithJson(R"({"frames": 3})", "bad.json", ""));
    EXPECT_EQ(frames().frameCount(), 0u);
    // A failed read does not mark the sheet as loaded.
    EXPECT_FALSE(frames().isSpriteFramesWithFileLoaded("test/no_such_sheet.plist"));
}

TEST_F(SpriteFrameTest, AMissingFrameNameLoadsThatImageOrAPlaceholder) {
    enginetest::LogCapture log;
    // No sheet is loaded, so the frame name is taken as an image path and the sprite gets the full
    // 64 x 48 image. If there is no such image either, it gets a 32 x 32 placeholder.
    auto loose = Sprite::createWithSpriteFrameName("test/red.png");
    EXPECT_EQ(loose->getContentSize(), (Size{64, 48}));
    auto none = Sprite::createWithSpriteFrameName("ui/none/x.png");
    EXPECT_EQ(none->getContentSize(), (Size{32, 32}));
    // Neither fallback logs an error, and the placeholder is drawn like any other sprite, so
    // callers never receive null here.
    EXPECT_TRUE(log.errors.empty());
    scene->addChild(none);
    step(1);
    EXPECT_EQ(rec().lastFrame().size(), 1u);
}

}  // namespace
