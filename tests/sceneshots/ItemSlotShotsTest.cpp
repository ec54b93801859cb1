// The item slot and the sell dialog drawn by the desktop backend: a row of
// slots (each quality frame, the count "1万", the bound lock, the time-limit
// clock, the unidentified banner) and "sellItemWin" with its item name and
// count, read back from the screenshot (itemslotshots/ under the build
// folder). The texts are checked against the same text drawn alone. Skips
// without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/Log.h"
#include "common/ResourcePaths.h"
#include "common/ui/UIManager.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/systems/ancient/config/AncientConfig.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/bag/view/SellConfirmWin.h"
#include "gamecore/systems/fabao/config/FabaoConfig.h"
#include "tests/itemslot/ItemSlotFixture.h"
#include "tests/sceneshots/TableShots.h"
#include "tests/native/TempDir.h"
#include "tests/support/Display.h"
#include "tests/support/ShotWindow.h"

namespace {

using namespace engine;
using testsupport::windowBox;

// Channels run from 0 to 255, so this passes only nearly pure white. The softened edge pixels of a
// glyph, mixed with the background, fall outside it.
bool white(int r, int g, int b) {
    return r > 240 && g > 240 && b > 240;
}
// The limits drop from red to blue (90, 80, 60), so a dark brown such as (80, 60, 40) counts as
// well as black, while a grey of (70, 70, 70) fails on blue.
bool dark(int r, int g, int b) {
    return r < 90 && g < 80 && b < 60;
}
// All three channels have to be less than 30 away from the wanted colour. For the gold (250, 200,
// 60) that accepts red from 221 up, green 171 to 229 and blue 31 to 89.
bool near(int r, int g, int b, int R, int G, int B) {
    return std::abs(r - R) < 30 && std::abs(g - G) < 30 && std::abs(b - B) < 30;
}

class ItemSlotShots : public sceneshots::TableShots {
protected:
    ItemSlotShots() : TableShots("itemslotshots", "item slot screenshots") {}
    void writeTables(const std::filesystem::path& root) override { itemslottest::writeTables(root); }
    // These configs are reached through static functions, so what they hold belongs to the whole
    // test program and not to this fixture.
    void reloadTables() override {
        ItemConfig::reload();
        FabaoConfig::reload();
        AncientConfig::reload();
    }
    // A slot at (x, y) of the scene.
    std::shared_ptr<BagSlot> slotAt(float x, float y) {
        // The scene is handed only the slot's view, so the BagSlot object itself is kept in slots_
        // for as long as the fixture lives.
        auto s = BagSlot::create();
        s->setPosition(x, y);
        scene->addChild(s->view);
        slots_.push_back(s);
        return s;
    }
    // The border pixel half-way up the slot's left edge.
    static bool borderIs(const RgbaImage& img, const BagSlot& s, int R, int G, int B) {
        const Vec2 p = s.view->convertToWorldSpace({1.5f, 41.0f});
        // World y grows upwards while image rows count from the top, hence the flip. With an image
        // 640 rows high, a world y of 521 is read from row 640 - 1 - 521 = 118. World units are
        // used directly as pixels, so the screenshot has to have the scene's own size.
        const int py = img.height - 1 - static_cast<int>(p.y);
        const int x = static_cast<int>(p.x);
        return near(img.channel(x, py, 0), img.channel(x, py, 1), img.channel(x, py, 2), R, G, B);
    }

private:
    std::vector<std::shared_ptr<BagSlot>> slots_;
};

TEST_F(ItemSlotShots, ARowOfSlotsShowsQualitiesCountsAndMarks) {
    // Quality levels 0 to 5 from the left, then the marks.
    struct Frame {
        int r, g, b;
    };
    // The index is the quality level. No two of these colours are within 30 of each other in all
    // three channels, so a slot drawn with another level's frame fails borderIs.
    const Frame frames[] = {{220, 220, 220}, {40, 190, 60}, {50, 130, 225}, {180, 70, 220}, {240, 150, 30}, {225, 40, 40}};
    std::vector<std::shared_ptr<BagSlot>> qualities;
    for (int q = 0; q <= 5; ++q) {
        // The slots stand 100 apart, at x = 40 for quality 0 up to x = 540 for quality 5, all at
        // height 480. The marked slots use the row at 340.
        auto s = slotAt(40.0f + 100.0f * static_cast<float>(q), 480);
        s->setIconByItemId(itemslottest::kWhiteItem, q);
        qualities.push_back(s);
    }
    auto tenThousands = slotAt(40, 340);
    AwardRecord coins;
    coins.type = 5;
    // One more than ten thousand: the count has to shorten to "1万" and drop the remaining 1.
    coins.count = 10001;
    tenThousands->setAwardData(coins);
    auto bound = slotAt(140, 340);
    bound->setIconByItemId(itemslottest::kSword, 2, 9);
    auto identifiedOnly = slotAt(240, 340);
    // Same sword and same quality as the bound slot. The flags 9 and 8 differ only in their lowest
    // bit, so the lock can come from nothing else.
    identifiedOnly->setIconByItemId(itemslottest::kSword, 2, 8);
    auto timed = slotAt(340, 340);
    timed->setIconByItemId(itemslottest::kTimed);
    auto unidentified = slotAt(440, 340);
    unidentified->setIconByItemId(itemslottest::kSword);
    unidentified->setTest(false);

    const RgbaImage img = window.shoot("slotRow", 3);
    // Stops the test before borderIs reads pixels, because its coordinates fit only a screenshot
    // of this width.
    ASSERT_EQ(img.width, 1136);
    for (int q = 0; q <= 5; ++q)
        EXPECT_TRUE(borderIs(img, *qualities[static_cast<std::size_t>(q)], frames[q].r, frames[q].g, frames[q].b))
            << "quality " << q;

    // "1万" in white glyphs.
    testsupport::expectTextIn(window, img, tenThousands->getCountStringNode(), "1万", white, "the count");

    // The lock of the bound piece (flag 9), none for flag 8 (identified only).
    const auto lockColour = [](int r, int g, int b) { return near(r, g, b, 250, 200, 60); };
    // The mark is dereferenced right below, so a missing one must end the test here and not crash
    // it.
    ASSERT_NE(bound->mark(BagSlot::Mark::Bound), nullptr);
    testsupport::expectPictureShows(window, *bound->mark(BagSlot::Mark::Bound), "", "the lock of the bound piece");
    EXPECT_GT(testsupport::shareOf(testsupport::pictureColours(window, *bound->mark(BagSlot::Mark::Bound)), lockColour),
              0.1)
        << "a gold lock";
    // Two outcomes are accepted: the slot has no lock mark at all, or it has one that leaves
    // nothing on the screen.
    if (auto none = identifiedOnly->mark(BagSlot::Mark::Bound)) {
        testsupport::expectPictureGone(window, *none, "", "no lock on the piece only identified");
    }
    // The time-limit clock's red ring and the unidentified banner.
    ASSERT_NE(timed->mark(BagSlot::Mark::TimeLimit), nullptr);
    testsupport::expectPictureShows(window, *timed->mark(BagSlot::Mark::TimeLimit), "", "the time-limit clock");
    EXPECT_GT(testsupport::shareOf(testsupport::pictureColours(window, *timed->mark(BagSlot::Mark::TimeLimit)),
                                   [](int r, int g, int b) { return near(r, g, b, 230, 60, 40); }),
              0.1)
        << "its red ring";
    ASSERT_NE(unidentified->mark(BagSlot::Mark::Unidentified), nullptr);
    testsupport::expectPictureShows(window, *unidentified->mark(BagSlot::Mark::Unidentified), "",
                                    "the unidentified banner");
    // The banner has to be red over more than 0.3 of its picture, against 0.1 for the clock, where
    // only the ring is red.
    EXPECT_GT(
        testsupport::shareOf(testsupport::pictureColours(window, *unidentified->mark(BagSlot::Mark::Unidentified)),
                             [](int r, int g, int b) { return near(r, g, b, 200, 40, 40); }),
        0.3)
        << "a red banner";
}

TEST_F(ItemSlotShots, TheSellDialogShowsTheItemAndTheCount) {
    auto w = SellConfirmWin::open();
    ASSERT_NE(w, nullptr);
    // Five pieces are on offer and one reduction follows, so the count has to read 4 while the
    // maximum stays at 5.
    w->setItemInfo(5, "小还丹");
    w->onReduce();
    auto name = w->seekWidgetByName<Text>("itemName");
    auto max = w->seekWidgetByName<Text>("sellMax");
    ASSERT_TRUE(name && max);

    window.runFrames(30);

    const RgbaImage img = window.shoot("sellItemWin", 3);
    testsupport::expectTextIn(window, img, name, "小还丹", dark, "the item name");
    EXPECT_EQ(w->countField()->getString(), "4");
    // The count sits in a TextField and not in a Text, so the copy drawn for comparison is cast to
    // that type before its string is set. The cast is to a reference and throws if the copy is
    // another kind of widget.
    testsupport::expectDrawnAsCopy(window, img, *w->countField(), "the count 4",
                                   [](Widget& copy) { dynamic_cast<TextField&>(copy).setString("4"); });
    // The leading space belongs to the label's string and has to be part of the expected text.
    testsupport::expectTextIn(window, img, max, " / 5", dark, "\" / 5\"");
}

}  // namespace
