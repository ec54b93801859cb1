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
using testsupport::inked;
using testsupport::inkMask;
using testsupport::maskAgreement;
using testsupport::windowBox;

bool white(int r, int g, int b) {
    return r > 240 && g > 240 && b > 240;
}
bool dark(int r, int g, int b) {
    return r < 90 && g < 80 && b < 60;
}
bool near(int r, int g, int b, int R, int G, int B) {
    return std::abs(r - R) < 30 && std::abs(g - G) < 30 && std::abs(b - B) < 30;
}

class ItemSlotShots : public sceneshots::TableShots {
protected:
    ItemSlotShots() : TableShots("itemslotshots", "item slot screenshots") {}
    void writeTables(const std::filesystem::path& root) override { itemslottest::writeTables(root); }
    void reloadTables() override {
        ItemConfig::reload();
        FabaoConfig::reload();
        AncientConfig::reload();
    }
    // A slot at (x, y) of the scene.
    std::shared_ptr<BagSlot> slotAt(float x, float y) {
        auto s = BagSlot::create();
        s->setPosition(x, y);
        scene->addChild(s->view);
        slots_.push_back(s);
        return s;
    }
    // The border pixel half-way up the slot's left edge.
    static bool borderIs(const RgbaImage& img, const BagSlot& s, int R, int G, int B) {
        const Vec2 p = s.view->convertToWorldSpace({1.5f, 41.0f});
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
    const Frame frames[] = {{220, 220, 220}, {40, 190, 60}, {50, 130, 225}, {180, 70, 220}, {240, 150, 30}, {225, 40, 40}};
    std::vector<std::shared_ptr<BagSlot>> qualities;
    for (int q = 0; q <= 5; ++q) {
        auto s = slotAt(40.0f + 100.0f * static_cast<float>(q), 480);
        s->setIconByItemId(itemslottest::kWhiteItem, q);
        qualities.push_back(s);
    }
    auto tenThousands = slotAt(40, 340);
    AwardRecord coins;
    coins.type = 5;
    coins.count = 10001;
    tenThousands->setAwardData(coins);
    auto bound = slotAt(140, 340);
    bound->setIconByItemId(itemslottest::kSword, 2, 9);
    auto identifiedOnly = slotAt(240, 340);
    identifiedOnly->setIconByItemId(itemslottest::kSword, 2, 8);
    auto timed = slotAt(340, 340);
    timed->setIconByItemId(itemslottest::kTimed);
    auto unidentified = slotAt(440, 340);
    unidentified->setIconByItemId(itemslottest::kSword);
    unidentified->setTest(false);

    // The same count text drawn alone, on the same fraction of a pixel.
    auto backdrop = Layout::create();
    backdrop->setContentSize({82, 82});
    backdrop->setBackGroundColorType(Layout::BackGroundColorType::Solid);
    backdrop->setBackGroundColor({38, 34, 44});
    backdrop->setPosition(740, 340);
    scene->addChild(backdrop);
    auto reference = Text::create("1万", BagSlot::kFont, 20.0f);
    reference->setAnchorPoint({1.0f, 0.5f});
    reference->setPosition(75, 15);
    reference->enableOutline({0x32, 0x37, 0x3B, 255}, 1);
    backdrop->addChild(reference);

    const RgbaImage img = window.shoot("slotRow", 3);
    ASSERT_EQ(img.width, 1136);
    for (int q = 0; q <= 5; ++q)
        EXPECT_TRUE(borderIs(img, *qualities[static_cast<std::size_t>(q)], frames[q].r, frames[q].g, frames[q].b))
            << "quality " << q;

    // "1万": white glyphs where the reference has them.
    const Rect countBox = windowBox(*tenThousands->getCountStringNode());
    const Rect refBox = windowBox(*reference);
    EXPECT_EQ(tenThousands->getCountStringNode()->getString(), "1万");
    EXPECT_GT(inked(img, countBox, white), 40) << "the count is drawn";
    ASSERT_EQ(countBox.size, refBox.size);
    EXPECT_GT(maskAgreement(inkMask(img, countBox, white), inkMask(img, refBox, white)), 0.97) << "and it reads 1万";

    // The lock of the bound piece (flag 9), none for flag 8 (identified only).
    const auto lockColour = [](int r, int g, int b) { return near(r, g, b, 250, 200, 60); };
    EXPECT_GT(inked(img, windowBox(*bound->mark(BagSlot::Mark::Bound)), lockColour), 30);
    const Rect noLock = {windowBox(*identifiedOnly->view).origin + Vec2{4, 6}, {22, 22}};
    EXPECT_LT(inked(img, noLock, lockColour), 5);
    // The time-limit clock's red ring and the unidentified banner.
    EXPECT_GT(inked(img, windowBox(*timed->mark(BagSlot::Mark::TimeLimit)),
                    [](int r, int g, int b) { return near(r, g, b, 230, 60, 40); }),
              30);
    EXPECT_GT(inked(img, windowBox(*unidentified->mark(BagSlot::Mark::Unidentified)),
                    [](int r, int g, int b) { return near(r, g, b, 200, 40, 40); }),
              300);
}

TEST_F(ItemSlotShots, TheSellDialogShowsTheItemAndTheCount) {
    auto w = SellConfirmWin::open();
    ASSERT_NE(w, nullptr);
    w->setItemInfo(5, "小还丹");
    w->onReduce();
    auto name = w->seekWidgetByName<Text>("itemName");
    auto max = w->seekWidgetByName<Text>("sellMax");
    ASSERT_TRUE(name && max);

    // The same name drawn alone, for the comparison.
    auto reference = Text::create("小还丹", name->getFontName(), name->getFontSize());
    reference->setTextColor(name->getTextColor());
    window.runFrames(30);
    const Rect nameBox = windowBox(*name);
    const Vec2 at = name->convertToWorldSpace({0, 0});
    reference->setAnchorPoint({0, 0});
    reference->setPosition(at.x > 500 ? at.x - 400 : at.x + 400, 40 + (at.y - std::floor(at.y)));
    auto backdrop = Layout::create();
    backdrop->setContentSize({nameBox.size.width + 20, nameBox.size.height + 20});
    backdrop->setBackGroundColorType(Layout::BackGroundColorType::Solid);
    backdrop->setBackGroundColor({236, 224, 196});
    backdrop->setPosition(reference->getPosition().x - 10, 30);
    scene->addChild(backdrop);
    scene->addChild(reference);

    const RgbaImage img = window.shoot("sellItemWin", 3);
    EXPECT_GT(inked(img, nameBox, dark), 60) << "the item name";
    const Rect refBox = windowBox(*reference);
    ASSERT_EQ(nameBox.size, refBox.size);
    EXPECT_GT(maskAgreement(inkMask(img, nameBox, dark), inkMask(img, refBox, dark)), 0.95) << "reads 小还丹";
    EXPECT_GT(inked(img, windowBox(*w->countField()), dark), 20) << "the count 4";
    EXPECT_GT(inked(img, windowBox(*max), dark), 20) << "\" / 5\"";
}

}  // namespace
