// The god-equipment hall drawn by the desktop backend, on its enchant page,
// fed by the development server's own entry frames (the enchant and star
// colour lists): the weapon's level texts, attribute values and button
// title are what the frames give, and each is drawn (hiding it changes its
// pixels). The screenshots go to sceneshots/ under RPG_BUILD_DIR. Skips
// without a display.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backend/sdl/FontLocator.h"
#include "engine/backend/sdl/ImageFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/godequip/model/GodEquipModel.h"
#include "gamecore/systems/godequip/view/FumoLayer.h"
#include "gamecore/systems/godequip/view/GodEquipHallWin.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tools/devserver/DevGodEquip.h"

namespace {

using namespace engine;

class GodEquipShots : public testsupport::ShotWorldTest {
protected:
    GodEquipShots() : ShotWorldTest("sceneshots", "god-equipment screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (!window.isOpen()) return;
        GodEquipModel::instance().reset();
        for (int type = 1; type <= 10; ++type) {
            auto piece = std::make_shared<UserItem>();
            piece->series = 700 + type;
            piece->itemId = static_cast<std::uint16_t>(1000 + type - 1);  // the stage-10 set
            piece->colorLv = 4;
            EquipModel::instance().getEquiInfo().push_back(piece);
        }
        GodEquipModel::instance().BindProtocol();
    }
    void TearDown() override {
        if (window.isOpen()) {
            UIManager::instance().reset();
            EquipModel::instance().getEquiInfo().clear();
            GodEquipModel::instance().reset();
        }
        ShotWorldTest::TearDown();
    }
};

TEST_F(GodEquipShots, TheEnchantPageShowsTheWeaponsLevelsAndAttributes) {
    auto hall = UIManager::instance().showWindowAs<GodEquipHallWin>(GodEquipHall::kWindowName);
    ASSERT_NE(hall, nullptr);
    auto* page = dynamic_cast<FumoLayer*>(hall->getCurrentLayer());
    ASSERT_NE(page, nullptr) << "no soul fusion without a hero: the hall opens on enchant";
    for (const auto& frame : devserver::DevGodEquip().entryFrames()) capture->peer.send(frame);
    ASSERT_TRUE(testsupport::pumpUntil([] { return GodEquipModel::instance().getFumoInfoByPos(0) != nullptr; }));
    window.runFrames(2);

    auto cur = page->find<Text>("Text_curLv");
    auto next = page->find<Text>("Text_nextLv");
    auto value = page->find<Text>("Text_attrValue1");
    auto nextValue = page->find<Text>("Text_nextValue1");
    auto button = page->find<Button>("Button_fumo");
    ASSERT_TRUE(cur && next && value && nextValue && button);
    EXPECT_EQ(cur->getString(), "1阶12段");
    EXPECT_EQ(next->getString(), "2阶1段");
    EXPECT_EQ(page->find<Text>("Text_attrName1")->getString(), "生命");
    EXPECT_EQ(value->getString(), "+41840");
    EXPECT_EQ(nextValue->getString(), "+45340");
    EXPECT_EQ(button->getTitleText(), "附魔");
    const auto& first = page->column().entries().front();
    EXPECT_EQ(first->desc->getString(), "1阶12段");

    const RgbaImage shot = window.shoot("godequip_enchant_page", 3);
    expectText(shot, cur, "1阶12段");
    expectText(shot, next, "2阶1段");
    expectText(shot, value, "+41840");
    expectDrawn(shot, first->name, "the weapon's name in the column");
    expectText(shot, hall->seekWidgetByName("Button_tab2"), "附魔");
}

// The tab captions are drawn as the font draws them: "玄晶" on its tab
// carries, row by row, the ink SDL_ttf renders for it in the default font at
// the caption's size over the tab drawn without a caption, its thin strokes
// too (the dot and the bar atop 玄 fall between two pixel rows and are drawn
// at part coverage: a caption whose edge pixels are darkened twice by their
// coverage loses them).
TEST_F(GodEquipShots, TheTabCaptionsAreDrawnAsTheFontDrawsThem) {
    auto hall = UIManager::instance().showWindowAs<GodEquipHallWin>(GodEquipHall::kWindowName);
    ASSERT_NE(hall, nullptr);
    auto tab = hall->seekWidgetByName<Button>("Button_tab4");
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getTitleText(), "玄晶");
    const RgbaImage shot = window.shoot("godequip_tabs", 3);
    const testsupport::StillScene still;
    tab->setTitleText("");
    const RgbaImage bare = window.shoot("godequip_tabs_uncaptioned", 2);
    tab->setTitleText("玄晶");

    // The reference: the font's own rendering of the caption in its colour.
    ASSERT_EQ(TTF_WasInit() > 0 || TTF_Init() == 0, true);
    const std::string fontFile = engine::FontLocator::locate("");
    ASSERT_FALSE(fontFile.empty()) << "a default font is installed";
    TTF_Font* font = TTF_OpenFont(fontFile.c_str(), static_cast<int>(std::lround(tab->getTitleFontSize())));
    ASSERT_NE(font, nullptr) << fontFile;
    const Color3B ink = tab->getTitleColor();
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, "玄晶", {ink.r, ink.g, ink.b, 255});
    TTF_CloseFont(font);
    ASSERT_NE(rendered, nullptr);
    SDL_Surface* glyphs = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    ASSERT_NE(glyphs, nullptr);
    SDL_LockSurface(glyphs);
    const auto alphaAt = [&](int gx, int gy) {
        return static_cast<const std::uint8_t*>(glyphs->pixels)[gy * glyphs->pitch + gx * 4 + 3] / 255.0;
    };

    // Where the button puts its caption: centred on it (window pixels, y up).
    const Rect box = testsupport::windowBox(*tab);
    const Size title = tab->getTitleSize();
    const int left = static_cast<int>(std::lround(box.getMinX() + (box.size.width - title.width) * 0.5f));
    const int top = static_cast<int>(std::lround(box.getMinY() + (box.size.height + title.height) * 0.5f));
    // The ink of each row of glyphs: the font's coverage summed over the row,
    // and what the shot shows of it there (how far each pixel went from the
    // uncaptioned tab towards the caption's colour). The renderer may place
    // the caption a fraction of a pixel off, spreading a row over two: the
    // sums of whole strokes are compared, the shot's rows aligned to the
    // font's by the best of three offsets.
    std::vector<double> fontRows(static_cast<std::size_t>(glyphs->h), 0.0);
    for (int gy = 0; gy < glyphs->h; ++gy) {
        for (int gx = 0; gx < glyphs->w; ++gx) fontRows[static_cast<std::size_t>(gy)] += alphaAt(gx, gy);
    }
    SDL_UnlockSurface(glyphs);
    const int rows = glyphs->h;
    SDL_FreeSurface(glyphs);
    const auto shownRow = [&](int gy) {
        const int y = top - 1 - gy;
        double sum = 0;
        if (y < 0 || y >= shot.height) return sum;
        for (int x = std::max(0, left - 3); x < std::min(shot.width, left + static_cast<int>(title.width) + 3); ++x) {
            const Color3B under = testsupport::colourAt(bare, x, y);
            const Color3B drawn = testsupport::colourAt(shot, x, y);
            // The channel in which the caption's colour stands furthest from the tab.
            double share = 0;
            int spread = 0;
            for (const auto& [i, u, d] : {std::tuple{ink.r, under.r, drawn.r}, std::tuple{ink.g, under.g, drawn.g},
                                          std::tuple{ink.b, under.b, drawn.b}}) {
                if (std::abs(i - u) > spread) {
                    spread = std::abs(i - u);
                    share = static_cast<double>(d - u) / (i - u);
                }
            }
            if (spread > 20) sum += std::clamp(share, 0.0, 1.0);
        }
        return sum;
    };
    // The upper third of the glyphs holds the dot and the bar atop 玄.
    const int upper = rows / 3;
    double bestTop = 0, bestAll = 0, fontTop = 0, fontAll = 0;
    for (int gy = 0; gy < rows; ++gy) {
        fontAll += fontRows[static_cast<std::size_t>(gy)];
        if (gy < upper) fontTop += fontRows[static_cast<std::size_t>(gy)];
    }
    double bestError = 1e9;
    for (int dy = -1; dy <= 1; ++dy) {
        double shownTop = 0, shownAll = 0, error = 0;
        for (int gy = 0; gy < rows; ++gy) {
            const double row = shownRow(gy + dy);
            error += std::abs(row - fontRows[static_cast<std::size_t>(gy)]);
            shownAll += row;
            if (gy < upper) shownTop += row;
        }
        if (error < bestError) {
            bestError = error;
            bestTop = shownTop;
            bestAll = shownAll;
        }
    }
    ASSERT_GT(fontAll, 100) << "the font draws the caption";
    ASSERT_GT(fontTop, 10);
    EXPECT_NEAR(bestAll / fontAll, 1.0, 0.1) << "the caption carries the font's ink";
    EXPECT_NEAR(bestTop / fontTop, 1.0, 0.1) << "the strokes atop 玄 are drawn";
}

}  // namespace
