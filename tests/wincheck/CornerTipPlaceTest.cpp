// The corner tip of a title to activate, as a hero of level 55 meets it: in
// the village by the village head, with the development schedule's offers
// filling the corner's rows, the tip stands where it covers no button of the
// HUD, nor the hero, nor the NPC next to the hero, and moves out of the
// hero's way when the hero comes to its place; entering a dungeon (whose
// side panel and exit button stand on the HUD) it moves to the place that is
// then the best, still covering none of them, and its use button takes its
// own tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/NamePlates.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/view/ChatNoticeWin.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"
#include "gamecore/systems/common/ui/tips/tanchuangTips.h"
#include "gamecore/systems/jingjichang/model/JingjichangModel.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "gamecore/systems/main/view/HudControls.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/poem/PoemWin.h"
#include "gamecore/systems/systemtrailer/SystemStartWin.h"
#include "native/config/CCAppConfig.h"
#include "tests/support/DrawnOver.h"
#include "tests/support/HudButtons.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/SelfOpened.h"
#include "tests/wincheck/HeroWorld.h"
#include "tools/devserver/DevTitles.h"

namespace {

class CornerTip : public wincheck::HeroWorld {
protected:
    static std::string describe(const engine::Rect& r) {
        return std::to_string(static_cast<int>(r.getMinX())) + "," + std::to_string(static_cast<int>(r.getMinY())) +
               " " + std::to_string(static_cast<int>(r.size.width)) + "x" + std::to_string(static_cast<int>(r.size.height));
    }
    static engine::Rect panelBox(const std::shared_ptr<engine::Node>& tip) {
        auto panel = tip ? engineUIHelper::seekWidgetByName(tip.get(), "Panel_Tips") : nullptr;
        return panel ? panel->getWorldBoundingBox() : engine::Rect();
    }
    static engine::Rect tipBox(int title) { return panelBox(tanchuangTips::titleTip(title)); }
    // The least gap a tip leaves round a control of the HUD.
    static constexpr float kGap = 4.0f;
    // What of the HUD a player reads or taps: each shown button with its
    // captions (which may stand outside it), and the device strip.
    static std::vector<std::pair<std::string, engine::Rect>> hudReadables() {
        std::vector<std::pair<std::string, engine::Rect>> out;
        auto hud = UIManager::instance().findVisibleView(MainPanel::kWindowName);
        if (!hud) return out;
        for (const auto& b : testsupport::shownButtons(*hud)) {
            engine::Rect box = b.box;
            for (const auto& child : b.widget->getChildren()) {
                const auto* text = dynamic_cast<const engine::Text*>(child.get());
                if (text && testsupport::drawnOnScreen(*text) && !text->getString().empty()) {
                    box = box.unionWith(text->getWorldBoundingBox());
                }
            }
            const std::string caption = testsupport::captionOf(*b.widget);
            out.emplace_back(caption.empty() ? b.label : caption, box);
        }
        for (const char* name : {"Text_time", "Image_battery_bg", "LoadingBar_signal"}) {
            auto piece = engineUIHelper::seekWidgetByName(hud.get(), name);
            if (piece && testsupport::drawnOnScreen(*piece)) out.emplace_back(name, piece->getWorldBoundingBox());
        }
        return out;
    }
    // What the tip at `box` lies over: the HUD's buttons and their captions,
    // the hero's figure, the village head's, the screen's edge.
    static std::vector<std::string> under(const engine::Rect& box, Entity* npc) {
        std::vector<std::string> out;
        const engine::Size screen = engine::Director::instance().getVisibleSize();
        if (box.getMinX() < 0 || box.getMinY() < 0 || box.getMaxX() > screen.width || box.getMaxY() > screen.height) {
            out.push_back("the screen's edge");
        }
        for (const char* name : {MainPanel::kWindowName, BattleInfoNode::kWindowName}) {
            auto view = UIManager::instance().findVisibleView(name);
            if (!view) continue;
            for (const auto& b : testsupport::shownButtons(*view)) {
                if (testsupport::boxesOverlap(box, b.box)) out.push_back(std::string(name) + " " + b.label);
            }
        }
        const auto figureUnder = [&](Entity* e, const char* what) {
            const auto figure = e ? nameplates::figureBox(*e) : std::nullopt;
            if (figure && testsupport::boxesOverlap(box, *figure)) out.push_back(what);
        };
        figureUnder(EntityManager::instance().get_player_avatar().get(), "the hero");
        figureUnder(npc, "the village head");
        return out;
    }
};

TEST_F(CornerTip, StandsClearOfTheHudTheHeroAndTheNpcInTheFieldAndInTheDungeon) {
    ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().applyOverride("dev_schedule=events.json"));
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("cornertip55"));
    ASSERT_NO_FATAL_FAILURE(grow(55, {}));
    settle();
    const auto head = EntityManager::instance().get_handler("村长");
    ASSERT_TRUE(head.has_value()) << "the village head stands by the entry point";
    auto npc = EntityManager::instance().get_entity(*head);
    ASSERT_NE(npc, nullptr);
    ASSERT_TRUE(nameplates::figureBox(*npc).has_value()) << "on the screen";

    int used = 0;
    ASSERT_TRUE(tanchuangTips::openChenghaoTips(3, "温馨提示", "称号可激活", [&](int) { ++used; }));
    settle();
    const engine::Rect inTheField = tipBox(3);
    ASSERT_GT(inTheField.size.width, 0);
    EXPECT_EQ(under(inTheField, npc.get()), std::vector<std::string>{}) << "in the village at level 55";

    // At the top of the map the camera stops and the hero comes up to the
    // tip's place: the tip moves out of the hero's way.
    auto hero = EntityManager::instance().get_player_avatar();
    const auto feet = [&] { return hero->getRoot()->convertToWorldSpace({0, 0}); };
    const engine::Vec2 before = feet();
    ChatModel::instance().sendGMChatInfo("@goto 40 2");
    ASSERT_TRUE(runUntil([&] { return feet().y > before.y + 200; })) << "the hero stands high on the screen";
    settle();
    EXPECT_EQ(under(tipBox(3), nullptr), std::vector<std::string>{}) << "with the hero at the top of the screen";
    // Into the experience dungeon: the corner's rows go, the side panel comes.
    ChatModel::instance().sendGMChatInfo("@expfb");
    ASSERT_TRUE(runUntil([] { return SceneManager::instance().get_cur_fuben() == 1; }));
    ASSERT_TRUE(runUntil([] { return UIManager::instance().findVisibleView(BattleInfoNode::kWindowName) != nullptr; }));
    settle();
    settle();
    const engine::Rect inTheDungeon = tipBox(3);
    ASSERT_GT(inTheDungeon.size.width, 0) << "the tip stays open";
    EXPECT_EQ(under(inTheDungeon, nullptr), std::vector<std::string>{}) << "in the dungeon";

    auto use = engineUIHelper::seekWidgetByName(tanchuangTips::titleTip(3).get(), "Button_equip");
    ASSERT_NE(use, nullptr);
    engine::tapAt(engine::tapPoint(*use));
    frames(2);
    EXPECT_EQ(used, 1) << "the use button takes its own tap";
    EXPECT_EQ(tanchuangTips::titleTip(3), nullptr);
}

// The corner's rows of a level-55 hero with the development schedule's
// offers (the daily first top-up 每日首充 and the critical day 神兵暴击 in the
// second row): no two of the corner's buttons lie over each other (by more
// than the pixel where two neighbours meet) and no caption over another
// button.
TEST_F(CornerTip, TheCornerRowsAtLevel55LieClearOfEachOther) {
    ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().applyOverride("dev_schedule=events.json"));
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("corner55"));
    ASSERT_NO_FATAL_FAILURE(grow(55, {}));
    settle();
    auto hud = MainPanel::find();
    ASSERT_NE(hud, nullptr);
    auto corner = hud->seekWidgetByName("rightTopMenuPanel");
    ASSERT_NE(corner, nullptr);
    const auto buttons = testsupport::shownButtons(*corner);
    std::vector<std::string> captions;
    for (const auto& b : buttons) captions.push_back(testsupport::captionOf(*b.widget));
    // The critical day names the kind of critical hit of the day (神兵, 坐骑 ...).
    EXPECT_NE(std::find_if(captions.begin(), captions.end(), [](const std::string& c) { return c.ends_with("暴击"); }),
              captions.end()) << "the critical day shows: " << ::testing::PrintToString(captions);
    for (const char* caption : {"每日首充", "福利"}) {
        EXPECT_NE(std::find(captions.begin(), captions.end(), caption), captions.end()) << caption << " shows";
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            EXPECT_FALSE(testsupport::covers(buttons[i].box, buttons[j].box))
                << captions[i] << " (" << buttons[i].label << ") and " << captions[j] << " (" << buttons[j].label
                << ") lie over each other: " << describe(buttons[i].box) << " and " << describe(buttons[j].box);
        }
    }
    EXPECT_EQ(testsupport::captionsOverOtherButtons(*corner), std::vector<std::string>{});
}

// A new role's entry, as the player meets it: the windows the client opens
// by itself (the prompts, the scene's poem) show one at a time, each closed by
// the player's tap, and the title tip of a title the world gives while they
// wait shows in its corner only after them, never beside one of them; its
// close button then takes the player's tap.
TEST_F(CornerTip, AtEntryTheGreetingsShowOneAtATimeAndTheTitleTipAfterThem) {
    closeSelfOpenedAtEntry = false;
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("cornerturns"));
    const int title = devserver::DevTitles::kSlayerTitle;
    ChatModel::instance().sendGMChatInfo("@title " + std::to_string(title));
    std::vector<std::string> selfOpened{PoemWin::kWindowName};
    for (const auto& row : testsupport::kSelfOpenedCloses) selfOpened.emplace_back(row.window);
    const auto tipShows = [&] {
        const auto tip = tanchuangTips::titleTip(title);
        const auto panel = tip ? engineUIHelper::seekWidgetByName(tip.get(), "Panel_Tips") : nullptr;
        return panel && testsupport::drawnOnScreen(*panel);
    };
    std::vector<std::string> seen;
    int shownFrames = 0;
    for (int i = 0; i < 60 * 60 && !tipShows(); ++i) {
        frame();
        std::vector<std::string> now;
        for (const auto& name : selfOpened) {
            if (UIManager::instance().findVisibleView(name)) now.push_back(name);
        }
        ASSERT_LE(now.size(), 1u) << now.front() << " and " << now.back() << " at once";
        if (now.empty()) continue;
        ASSERT_FALSE(tipShows()) << "the title tip shows beside " << now.front();
        if (seen.empty() || seen.back() != now.front()) {
            seen.push_back(now.front());
            shownFrames = 0;
        }
        // The player reads it for a second and closes it (the poem closes by itself).
        if (++shownFrames >= 60 && testsupport::closeControlOf(now.front())) testsupport::tapToClose(now.front());
    }
    ASSERT_TRUE(tipShows()) << "the title tip came; before it: " << ::testing::PrintToString(seen);
    EXPECT_FALSE(seen.empty()) << "the entry's windows came before the tip";
    const engine::Rect box = tipBox(title);
    EXPECT_EQ(under(box, nullptr), std::vector<std::string>{}) << describe(box);

    auto close = engineUIHelper::seekWidgetByName(tanchuangTips::titleTip(title).get(), "Button_close");
    ASSERT_NE(close, nullptr);
    const auto takers = engine::tapAt(engine::tapPoint(*close));
    EXPECT_TRUE(std::any_of(takers.begin(), takers.end(), [&](const auto& t) { return t.get() == close.get(); }))
        << "the tip's close button takes the tap";
    frames(2);
    EXPECT_EQ(tanchuangTips::titleTip(title), nullptr);
    EXPECT_EQ(SelfOpenQueue::showing(), std::nullopt);
    EXPECT_TRUE(SelfOpenQueue::waiting().empty());
}

// What floats over the HUD for a while leaves the HUD to be read and
// tapped, as the hero grows (levels 1, 55 and 150, whose rows differ): the
// scrolling notice's band, with a line of the world running through it,
// covers no button of the HUD, none of their captions and nothing of the
// device strip; the corner tip covers none of them either, lies clear of
// the band while its corner leaves it room for both (a new hero's few
// buttons), else stands over the band rather than leave the corner's side
// (level 55), and keeps a clear gap round the controls where the screen
// leaves it room (a new hero's few buttons).
TEST_F(CornerTip, TheNoticeBandAndTheTipLeaveTheHudToBeReadAsTheHeroGrows) {
    ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().applyOverride("dev_schedule=events.json"));
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("cornerband"));
    for (int level : {1, 55, 150}) {
        const std::string where = "at level " + std::to_string(level);
        if (level > 1) {
            ASSERT_NO_FATAL_FAILURE(grow(level, {}));
        }
        ASSERT_TRUE(tanchuangTips::openChenghaoTips(3, "温馨提示", "称号可激活", [](int) {}));
        ChatModel::instance().sendGMChatInfo("@tip 100300001 云游子");
        ASSERT_TRUE(runUntil([] { return ChatNoticeWin::bandBox().has_value(); })) << "the notice scrolls " << where;
        settle();
        const auto band = ChatNoticeWin::bandBox();
        ASSERT_TRUE(band.has_value()) << "the line still scrolls " << where;
        const engine::Rect tip = tipBox(3);
        ASSERT_GT(tip.size.width, 0) << where;
        const engine::Rect withGap(tip.origin.x - kGap, tip.origin.y - kGap, tip.size.width + 2 * kGap,
                                   tip.size.height + 2 * kGap);
        std::vector<std::string> underBand, besideTip;
        for (const auto& [label, box] : hudReadables()) {
            if (testsupport::boxesOverlap(*band, box)) underBand.push_back(label + " " + describe(box));
            if (testsupport::boxesOverlap(withGap, box)) besideTip.push_back(label + " " + describe(box));
        }
        EXPECT_EQ(underBand, std::vector<std::string>{}) << "under the band " << describe(*band) << " " << where;
        std::vector<std::string> underTip;
        for (const auto& [label, box] : hudReadables()) {
            if (testsupport::boxesOverlap(tip, box)) underTip.push_back(label + " " + describe(box));
        }
        EXPECT_EQ(underTip, std::vector<std::string>{}) << "under the tip " << describe(tip) << " " << where;
        if (level == 1) {
            EXPECT_EQ(besideTip, std::vector<std::string>{})
                << "within " << kGap << " px of the tip " << describe(tip) << " " << where;
        }
        // Where the rows fill the corner the tip may stand over the band
        // (never over a control); at level 150 they fill the upper screen.
        if (level == 1) {
            EXPECT_FALSE(testsupport::boxesOverlap(*band, tip))
                << "the band " << describe(*band) << " over the tip " << describe(tip) << " " << where;
        }
        if (level == 55) {
            EXPECT_GE(tip.getMinX(), engine::Director::instance().getVisibleSize().width / 2)
                << "the tip " << describe(tip) << " on the corner's side " << where;
        }
        tanchuangTips::Close(3);
    }
}

// Where the corner tip stands over the scrolling notice's band (its corner's
// rows leave it no room beside the band), the tip is drawn over the band and
// so reads whole: as a hero of level 11 in the village meets it, and at 55.
TEST_F(CornerTip, WhereTheTipStandsOverTheNoticeBandTheTipIsDrawnOnTop) {
    ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().applyOverride("dev_schedule=events.json"));
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("tipoverband"));
    int overlapping = 0;
    for (int level : {11, 55}) {
        const std::string where = "at level " + std::to_string(level);
        ASSERT_NO_FATAL_FAILURE(grow(level, {}));
        ASSERT_TRUE(tanchuangTips::openChenghaoTips(3, "温馨提示", "称号可激活", [](int) {}));
        ChatModel::instance().sendGMChatInfo("@tip 100300001 云游子");
        ASSERT_TRUE(runUntil([] { return ChatNoticeWin::bandBox().has_value(); })) << "the notice scrolls " << where;
        settle();
        const auto band = ChatNoticeWin::bandBox();
        ASSERT_TRUE(band.has_value()) << "the line still scrolls " << where;
        auto tip = tanchuangTips::titleTip(3);
        auto panel = tip ? engineUIHelper::seekWidgetByName(tip.get(), "Panel_Tips") : nullptr;
        ASSERT_NE(panel, nullptr) << where;
        if (testsupport::boxesOverlap(*band, panel->getWorldBoundingBox())) ++overlapping;
        // What of the band's window is drawn after the tip, over its panel.
        auto bandView = UIManager::instance().findVisibleView(ChatNoticeWin::kWindowName);
        ASSERT_NE(bandView, nullptr) << where;
        std::vector<const engine::Node*> order;
        testsupport::drawnover::inDrawOrder(*UIManager::instance().get_ui_root(), order);
        const auto at = std::find(order.begin(), order.end(), panel.get());
        ASSERT_NE(at, order.end()) << "the tip is drawn " << where;
        std::vector<std::string> over;
        for (auto it = at + 1; it != order.end(); ++it) {
            if (!testsupport::drawnover::within(*it, bandView.get()) || !testsupport::drawnover::paints(**it)) continue;
            if (testsupport::covers(testsupport::screenBox(**it), testsupport::screenBox(*panel))) {
                over.push_back((*it)->getName().empty() ? "a line of the band" : (*it)->getName());
            }
        }
        EXPECT_EQ(over, std::vector<std::string>{}) << "the band drawn over the tip " << describe(panel->getWorldBoundingBox())
                                                   << " " << where;
        tanchuangTips::Close(3);
    }
    EXPECT_GT(overlapping, 0) << "the tip stood clear of the band each time";
}

// The title tip as the notice's line scrolls by at levels 15 and 60 (the
// band rises to the highest place clear of the HUD, beside the corner's
// rows): the tip keeps to its corner, the upper right quarter, at level 15,
// where the corner has room beside the band or over it, and there off the
// name plates of the other figures on the screen; and to the corner's side,
// the right half, at level 60, whose rows fill the corner (not across the
// screen by the quest tracker); at both it covers no control, nor the hero,
// nor the village head.
TEST_F(CornerTip, KeepsToItsCornerAndOffTheNamePlatesWhileTheNoticeScrolls) {
    ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().applyOverride("dev_schedule=events.json"));
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("cornerplates"));
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    const auto head = EntityManager::instance().get_handler("村长");
    ASSERT_TRUE(head.has_value()) << "the village head stands by the entry point";
    auto npc = EntityManager::instance().get_entity(*head);
    ASSERT_NE(npc, nullptr);
    auto hero = EntityManager::instance().get_player_avatar();
    for (const auto& [level, inTheCorner] : {std::pair{15, true}, {60, false}}) {
        const std::string where = "at level " + std::to_string(level);
        ASSERT_NO_FATAL_FAILURE(grow(level, {}));
        ASSERT_TRUE(tanchuangTips::openChenghaoTips(3, "温馨提示", "称号可激活", [](int) {}));
        settle();
        ChatModel::instance().sendGMChatInfo("@tip 100300001 云游子");
        ASSERT_TRUE(runUntil([] { return ChatNoticeWin::bandBox().has_value(); })) << "the notice scrolls " << where;
        settle();
        settle();
        ASSERT_TRUE(ChatNoticeWin::bandBox().has_value()) << "the line still scrolls " << where;
        drawn.keepPicture("cornerplates-" + std::to_string(level));
        const engine::Rect tip = tipBox(3);
        ASSERT_GT(tip.size.width, 0) << where;
        EXPECT_EQ(under(tip, npc.get()), std::vector<std::string>{}) << describe(tip) << " " << where;
        EXPECT_GE(tip.getMinX(), screen.width / 2) << "the tip " << describe(tip) << " on the corner's side " << where;
        if (!inTheCorner) {
            tanchuangTips::Close(3);
            continue;
        }
        EXPECT_GE(tip.getMinY(), screen.height / 2) << "the tip " << describe(tip) << " in its corner " << where;
        // The figures walk (the hero's companions follow him): a plate that
        // comes under the tip sends it, within its next look (the tip looks
        // every half second), to a place of its corner clear of the plates.
        // Watched for two looks and more, a tenth of a second at a time.
        std::vector<std::string> plates;
        engine::Rect now = tip;
        for (int look = 0; look < 12; ++look) {
            now = tipBox(3);
            plates.clear();
            for (const auto& [handle, entity] : EntityManager::instance().get_all_entity()) {
                if (!entity || entity.get() == hero.get()) continue;
                const auto plate = nameplates::plateBox(*entity);
                if (plate && testsupport::boxesOverlap(now, *plate)) {
                    plates.push_back(entity->getName().value_or("?") + " " + describe(*plate));
                }
            }
            if (plates.empty()) break;
            frames(6);
        }
        if (!plates.empty()) {
            // Plates may stay under it only where the corner has no room clear
            // of them: no box of the tip's size there, with a little air,
            // lies off the HUD's buttons, the hero, the village head, the band
            // and every plate.
            std::vector<engine::Rect> keepClear;
            for (const auto& [handle, entity] : EntityManager::instance().get_all_entity()) {
                if (!entity || entity.get() == hero.get()) continue;
                if (const auto plate = nameplates::plateBox(*entity)) keepClear.push_back(*plate);
            }
            if (const auto band = ChatNoticeWin::bandBox()) keepClear.push_back(*band);
            constexpr float kAir = 6.0f;
            std::optional<engine::Rect> room;
            for (float y = screen.height / 2; !room && y + now.size.height <= screen.height; y += 4.0f) {
                for (float x = screen.width / 2; !room && x + now.size.width <= screen.width; x += 4.0f) {
                    const engine::Rect box{x - kAir, y - kAir, now.size.width + 2 * kAir, now.size.height + 2 * kAir};
                    if (!under(engine::Rect{x, y, now.size.width, now.size.height}, npc.get()).empty()) continue;
                    if (!under(box, npc.get()).empty()) continue;
                    const bool clear = std::none_of(keepClear.begin(), keepClear.end(), [&](const engine::Rect& r) {
                        return testsupport::boxesOverlap(box, r);
                    });
                    if (clear) room = engine::Rect{x, y, now.size.width, now.size.height};
                }
            }
            EXPECT_FALSE(room.has_value()) << "plates under the tip " << describe(now) << " " << where << ": "
                                           << ::testing::PrintToString(plates) << ", while "
                                           << (room ? describe(*room) : std::string()) << " is clear";
        }
        EXPECT_GE(now.getMinY(), screen.height / 2) << "the tip " << describe(now) << " in its corner " << where;
        tanchuangTips::Close(3);
    }
}

// The scrolling notice at level 150, the chat strip full of the world's
// lines (the rows scrolled out of it stand above it, clipped away), as the
// player turns the pages of the corner's second and third rows (the later
// pages hold fewer buttons) and a line of the world runs through the band:
// the band covers no button of the HUD, none of their captions and nothing
// of the device strip, on the rows' first pages and on their later ones.
TEST_F(CornerTip, TheNoticeBandLeavesTheRowsToBeReadWithTheChatStripFull) {
    ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().applyOverride("dev_schedule=events.json"));
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("bandpages"));
    ASSERT_NO_FATAL_FAILURE(grow(150, {}));
    auto hud = MainPanel::find();
    ASSERT_NE(hud, nullptr);
    // Lines long enough to take two rows of the strip each.
    for (int i = 0; i < 10; ++i) {
        ChatModel::instance().sendGMChatInfo("@tip 100300002 青云宗的众位长老与天音寺和焚香谷的弟子们" + std::to_string(i));
    }
    settle();
    const auto bandCovers = [&](const std::string& where) {
        ChatModel::instance().sendGMChatInfo("@tip 100300001 云游子");
        ASSERT_TRUE(runUntil([] { return ChatNoticeWin::bandBox().has_value(); })) << "the notice scrolls " << where;
        settle();
        drawn.keepPicture("bandpages-" + where);
        const auto band = ChatNoticeWin::bandBox();
        ASSERT_TRUE(band.has_value()) << "the line still scrolls " << where;
        std::vector<std::string> underBand;
        for (const auto& [label, box] : hudReadables()) {
            if (testsupport::boxesOverlap(*band, box)) underBand.push_back(label + " " + describe(box));
        }
        EXPECT_EQ(underBand, std::vector<std::string>{}) << "under the band " << describe(*band) << " " << where;
    };
    ASSERT_NO_FATAL_FAILURE(bandCovers("first-pages"));
    for (const char* name : {"btnSecondRowPage", "btnThirdRowPage"}) {
        auto page = hud->seekWidgetByName(name);
        ASSERT_TRUE(page && testsupport::drawnOnScreen(*page)) << name << " shows at level 150";
        engine::tapAt(engine::tapPoint(*page));
        frames(2);
    }
    settle();
    ASSERT_NO_FATAL_FAILURE(bandCovers("later-pages"));
}

// The full jade's tip of a level-60 hero stands clear of the HUD's device
// strip too: the clock, the battery and the signal stay to be read.
TEST_F(CornerTip, TheJadeTipAtLevel60LeavesTheClockBatteryAndSignalToBeRead) {
    ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().applyOverride("dev_schedule=events.json"));
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("cornerjade60"));
    ASSERT_NO_FATAL_FAILURE(grow(60, {}));
    settle();
    tanchuangTips::forgetClosed();
    ASSERT_TRUE(tanchuangTips::openJingYanYuTip({{ItemModel::kFullJadeItem, 3}}, "温馨提示", "经验玉已满", [](const auto&) {}));
    settle();
    const engine::Rect tip = panelBox(tanchuangTips::jingYanYuTip());
    ASSERT_GT(tip.size.width, 0) << "the jade tip shows";
    auto hud = MainPanel::find();
    ASSERT_NE(hud, nullptr);
    for (const char* name : {"Text_time", "Image_battery_bg", "LoadingBar_signal"}) {
        auto piece = hud->seekWidgetByName(name);
        ASSERT_NE(piece, nullptr) << name;
        EXPECT_FALSE(testsupport::boxesOverlap(tip, piece->getWorldBoundingBox()))
            << "the jade tip " << describe(tip) << " lies over " << name << " " << describe(piece->getWorldBoundingBox());
    }
    EXPECT_EQ(under(tip, nullptr), std::vector<std::string>{});
}

}  // namespace

// The title tip stands in its corner, the upper right quarter of the
// screen, while the corner leaves it room (a young hero's few buttons, the
// dungeon, whose side panel replaces the corner's rows); when the corner's
// rows fill it (level 55 with the development schedule's offers) it stands
// on the corner's side, the right half, under them, not across the screen
// by the quest tracker; and at every level over no control, nor the hero,
// nor the village head.
TEST_F(CornerTip, StandsInItsCornerOrOnItsSideAsTheHeroGrows) {
    ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().applyOverride("dev_schedule=events.json"));
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("cornerside"));
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    const auto head = EntityManager::instance().get_handler("村长");
    ASSERT_TRUE(head.has_value()) << "the village head stands by the entry point";
    auto npc = EntityManager::instance().get_entity(*head);
    ASSERT_NE(npc, nullptr);
    const auto expectPlaced = [&](const std::string& where, bool inTheCorner, Entity* nearby) {
        ASSERT_TRUE(tanchuangTips::openChenghaoTips(3, "温馨提示", "称号可激活", [](int) {}));
        settle();
        settle();
        drawn.keepPicture("cornerside-" + where);
        const engine::Rect tip = tipBox(3);
        ASSERT_GT(tip.size.width, 0) << where;
        EXPECT_EQ(under(tip, nearby), std::vector<std::string>{}) << describe(tip) << " " << where;
        EXPECT_GE(tip.getMinX(), screen.width / 2) << "the tip " << describe(tip) << " on the corner's side " << where;
        if (inTheCorner) {
            EXPECT_GE(tip.getMinY(), screen.height / 2) << "the tip " << describe(tip) << " in its corner " << where;
        }
        tanchuangTips::Close(3);
    };
    for (const auto& [level, inTheCorner] : {std::pair{2, true}, {15, true}, {55, false}}) {
        ASSERT_NO_FATAL_FAILURE(grow(level, {}));
        ASSERT_NO_FATAL_FAILURE(expectPlaced("at level " + std::to_string(level), inTheCorner, npc.get()));
    }
    ChatModel::instance().sendGMChatInfo("@expfb");
    ASSERT_TRUE(runUntil([] { return SceneManager::instance().get_cur_fuben() == 1; }));
    ASSERT_TRUE(runUntil([] { return UIManager::instance().findVisibleView(BattleInfoNode::kWindowName) != nullptr; }));
    settle();
    ASSERT_NO_FATAL_FAILURE(expectPlaced("in the experience dungeon at level 55", true, nullptr));
}

// At level 11 the HUD's next-feature panel at the right reads 坐骑 and
// 15级, beside the advancement offers 灵宠特惠 and 坐骑特惠 in the corner's
// second row; the panel's tap opens the feature's preview, so the title tip
// keeps clear of it as of the HUD's buttons.
TEST_F(CornerTip, LeavesTheNextFeaturePanelToBeReadAndTappedAtLevel11) {
    ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().applyOverride("dev_schedule=events.json"));
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("cornersysopen"));
    ASSERT_NO_FATAL_FAILURE(grow(11, {"@tehui"}));
    settle();
    auto hud = UIManager::instance().findVisibleView(MainPanel::kWindowName);
    ASSERT_NE(hud, nullptr);
    auto panel = engineUIHelper::seekWidgetByName(hud.get(), "Panel_sysopen");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(testsupport::drawnOnScreen(*panel)) << "the next feature is drawn at level 11";
    const auto shown = [&](const char* name) {
        auto text = std::dynamic_pointer_cast<engine::Text>(engineUIHelper::seekWidgetByName(hud.get(), name));
        return text ? text->getString() : std::string("<none>");
    };
    EXPECT_EQ(shown("Text_sysname"), "坐骑");
    EXPECT_EQ(shown("Text_openlevel"), "15级");
    const engine::Rect panelBox = panel->getWorldBoundingBox();
    // Its tap (a clear button over it) is among the HUD's controls that what
    // floats over the HUD keeps clear of.
    const auto controls = hudControls::boxes(engine::Director::instance().getVisibleSize());
    EXPECT_TRUE(std::any_of(controls.begin(), controls.end(), [&](const engine::Rect& box) {
        return box.containsPoint({panelBox.getMidX(), panelBox.getMidY()});
    })) << "the next-feature panel " << describe(panelBox) << " counts as a control";

    ASSERT_TRUE(tanchuangTips::openChenghaoTips(3, "温馨提示", "称号可激活", [](int) {}));
    const auto expectClear = [&](const std::string& where) {
        settle();
        settle();
        drawn.keepPicture("cornersysopen-" + where);
        const engine::Rect tip = tipBox(3);
        ASSERT_GT(tip.size.width, 0) << where;
        EXPECT_FALSE(testsupport::boxesOverlap(tip, panelBox))
            << "the tip " << describe(tip) << " over the next-feature panel " << describe(panelBox) << " " << where;
        EXPECT_EQ(under(tip, nullptr), std::vector<std::string>{}) << describe(tip) << " " << where;
    };
    ASSERT_NO_FATAL_FAILURE(expectClear("by the entry point"));
    // The hero comes up to the corner's rows: the tip moves out of its way.
    auto hero = EntityManager::instance().get_player_avatar();
    const auto feet = [&] { return hero->getRoot()->convertToWorldSpace({0, 0}); };
    const engine::Vec2 before = feet();
    ChatModel::instance().sendGMChatInfo("@goto 40 2");
    ASSERT_TRUE(runUntil([&] { return feet().y > before.y + 200; })) << "the hero stands high on the screen";
    ASSERT_NO_FATAL_FAILURE(expectClear("with the hero at the top of the screen"));

    // The panel's middle takes the tap: the preview of the feature opens.
    engine::tapAt({panelBox.getMidX(), panelBox.getMidY()});
    frames(2);
    EXPECT_NE(UIManager::instance().find_window(SystemStartWin::kWindowName), nullptr) << "the preview opens";
    UIManager::instance().hide_window(SystemStartWin::kWindowName);
    tanchuangTips::Close(3);
}

// An arena duel at level 60: the duel's HUD puts both fighters' heads,
// hit-point bars and the clock at the top of the screen, where the tip has
// its corner, so the tip waits unseen through the fight and its result, and
// shows again once the hero is back in the field with no window over it.
TEST_F(CornerTip, WaitsUnseenThroughAnArenaDuel) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("cornerduel"));
    ASSERT_NO_FATAL_FAILURE(grow(60, {}));
    settle();
    ASSERT_TRUE(tanchuangTips::openChenghaoTips(3, "温馨提示", "称号可激活", [](int) {}));
    settle();
    const auto tipDrawn = [] {
        auto tip = tanchuangTips::titleTip(3);
        auto panel = tip ? engineUIHelper::seekWidgetByName(tip.get(), "Panel_Tips") : nullptr;
        return panel && testsupport::drawnOnScreen(*panel);
    };
    ASSERT_TRUE(tipDrawn()) << "in the field";
    const engine::Rect inTheField = tipBox(3);

    // The arena link, as the activity hall's row follows it.
    ASSERT_TRUE(JingjichangModel::instance().wantTorequestData());
    ASSERT_TRUE(runUntil([] { return UIManager::instance().findVisibleView(winnames::jingjichangWin) != nullptr; }));
    settle();
    auto arena = window<GUIWindow>(winnames::jingjichangWin);
    ASSERT_NE(arena, nullptr);
    auto slot = arena->seekWidgetByName<engine::Widget>("slot_1");
    ASSERT_NE(slot, nullptr);
    auto challenge = std::dynamic_pointer_cast<engine::Widget>(engineUIHelper::seekWidgetByName(slot.get(), "challengeBtn"));
    ASSERT_NE(challenge, nullptr);
    ASSERT_TRUE(runUntil([&] { return testsupport::drawnOnScreen(*challenge); })) << "the ladder's answer";
    settle();
    const auto takers = engine::tapAt(engine::tapPoint(*challenge));
    ASSERT_FALSE(takers.empty());
    ASSERT_EQ(takers.front().get(), challenge.get()) << "taken by " << (takers.front() ? takers.front()->getName() : "-");
    ASSERT_TRUE(runUntil([] { return UIManager::instance().findVisibleView(winnames::pkWin) != nullptr; }))
        << "the duel's HUD";
    frames(30);
    EXPECT_FALSE(tipDrawn()) << "during the duel";
    ASSERT_NE(tanchuangTips::titleTip(3), nullptr) << "the tip stays open";

    std::shared_ptr<engine::Widget> exit;
    ASSERT_TRUE(runUntil([&] {
        auto result = UIManager::instance().findVisibleView(winnames::resultWin);
        exit = result ? std::dynamic_pointer_cast<engine::Widget>(engineUIHelper::seekWidgetByName(result.get(), "exitBtn"))
                      : nullptr;
        return exit && testsupport::drawnOnScreen(*exit);
    })) << "the duel's result";
    EXPECT_FALSE(tipDrawn()) << "over the duel's result";
    ASSERT_FALSE(engine::tapAt(engine::tapPoint(*exit)).empty());
    ASSERT_TRUE(runUntil([] { return UIManager::instance().findVisibleView(winnames::pkWin) == nullptr; }))
        << "back in the field";
    // The arena window comes back with the ladder; the tip waits under it
    // until the player closes it.
    std::shared_ptr<engine::Widget> close;
    ASSERT_TRUE(runUntil([&] {
        auto view = UIManager::instance().findVisibleView(winnames::jingjichangWin);
        close = view ? std::dynamic_pointer_cast<engine::Widget>(engineUIHelper::seekWidgetByName(view.get(), "closeBtn"))
                     : nullptr;
        return close && testsupport::drawnOnScreen(*close) && !UIManager::instance().find_window(PoemWin::kWindowName);
    })) << "the arena window again";
    settle();
    EXPECT_FALSE(tipDrawn()) << "under the arena window";
    ASSERT_FALSE(engine::tapAt(engine::tapPoint(*close)).empty());
    settle();
    settle();
    EXPECT_EQ(UIManager::instance().find_window(winnames::jingjichangWin), nullptr);
    EXPECT_TRUE(runUntil([&] { return tipDrawn() && !UIManager::instance().find_window(PoemWin::kWindowName); }))
        << "back in the field, under "
                            << ::testing::PrintToString(UIManager::instance().getCurAllActiveWinNameByOrder());
    EXPECT_EQ(under(tipBox(3), nullptr), std::vector<std::string>{}) << describe(tipBox(3)) << " (it stood at "
                                                                     << describe(inTheField) << ")";
}
