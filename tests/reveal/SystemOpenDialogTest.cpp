// The feature reveals: two features opening together, the countdown and the
// button, the direct-rise query (179, 33) answered by the peer and the pill
// check that follows, and the spirit-taming reveal's skill button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/role/view/SkillTips.h"
#include "gamecore/systems/upstep/config/zhishengtipcond.h"
#include "outside/UpStepWin.h"
#include "tests/reveal/RevealTest.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/StandInNotes.h"
#include "tests/support/StandInWindows.h"
#include "tests/support/BagItems.h"

namespace {

using reveal_test::Body;
using reveal_test::SentFrame;
using Reveal = SystemOpenDialog::Reveal;

constexpr int kMountSys = SystemIDS::siMount;  // line 1
constexpr int kWingSys = SystemIDS::siWing;    // line 2

// Compared with the whole list of sent messages, so it demands exactly one quit message with an
// empty body since the last forget(), not just at least one.
const std::vector<SentFrame> kOneQuit{{179, 29, {}}};

class Reveals : public reveal_test::RevealTest {
protected:
    // EXPECT and not ASSERT, since a fatal check cannot stand in a function that returns a value.
    // With nothing open it returns null, which callers must allow for; with several it records the
    // failure and returns the first.
    std::shared_ptr<Reveal> only() {
        auto open = SystemOpenDialog::openReveals();
        EXPECT_EQ(open.size(), 1u);
        return open.empty() ? nullptr : open.front();
    }
    // The picture of the reveal's figure (its sprite "Sprite_1"), once its
    // layout has loaded: within a second of frames, or none.
    engine::NodePtr figureOf(Reveal& reveal) {
        // A std::function, so that the search can call itself. It goes depth first, and a child is
        // tested by name before its own children.
        std::function<engine::NodePtr(const engine::Node&)> find = [&](const engine::Node& node) -> engine::NodePtr {
            for (const auto& child : node.getChildren()) {
                if (child->getName() == "Sprite_1") return child;
                if (auto found = find(*child)) return found;
            }
            return nullptr;
        };
        // Frames run only while the sprite is missing, so a figure already loaded costs no time.
        // The search after the loop gives null if it never came.
        for (int i = 0; i < 60 && !find(*reveal.panel()); ++i) run(kFrame);
        return find(*reveal.panel());
    }
    // The mount line offers its pill at stage 5.
    static void pillAtStage5(std::vector<int> pills) {
        // A reference into the shared model: the entry itself changes, for the mount line only. In
        // a loop it must follow reset(), which finishes the model.
        auto& config = MountModel::instance().getSysConfig()[0];
        config.zhishengStep = 5;
        config.zhishengItems = std::move(pills);
    }
};

TEST_F(Reveals, TwoFeaturesOpeningTogetherGiveTwoRevealsEachClosingWithTheQuitMessage) {
    // The property messages below need a hero to land on, so it is made before the first delivery.
    auto hero = registry().create_player_avatar(77);
    // The message counts rows from one less than rowOf() does, hence the subtraction.
    const auto row = [](std::string_view f) {
        return static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, f) - 1);
    };
    // The first message sets a base with no feature open. The second sets two bits at once, each
    // at the position of its system id, so both features are newly opened by a single change.
    deliver(0, 7, Body().u8(1).u8(row("systemOpenL")).u32(0));
    deliver(0, 7, Body().u8(1).u8(row("systemOpenL")).u32((1u << kMountSys) | (1u << kWingSys)));
    auto reveals = SystemOpenDialog::openReveals();
    ASSERT_EQ(reveals.size(), 2u);
    EXPECT_FALSE(reveals[0]->isShown()) << "laid 0.5 s after the call";
    // The 0.5 s delay and a margin of 0.05 s, so that the layout is up whatever the rounding of
    // the frame steps.
    run(0.55f);
    ASSERT_TRUE(reveals[0]->isShown());
    ASSERT_TRUE(reveals[1]->isShown());
    auto* root = UIManager::instance().get_ui_root();
    EXPECT_EQ(reveals[0]->view()->getParent(), root);
    EXPECT_EQ(reveals[0]->view()->getLocalZOrder(), SystemOpenDialog::kZOrder);
    EXPECT_GT(reveals[1]->view()->getOrderOfArrival(), reveals[0]->view()->getOrderOfArrival()) << "the later on top";
    EXPECT_EQ(reveals[0]->nameText()->getString(), MountModel::getName(1, 1));
    EXPECT_EQ(reveals[1]->nameText()->getString(), MountModel::getName(2, 1));
    EXPECT_EQ(reveals[0]->modelFile(), "frame_res/csb/player/mount/1000/act_all.csb");
    EXPECT_EQ(reveals[1]->modelFile(), "frame_res/csb/uishow/wing/1000/act_all.csb");
    EXPECT_EQ(reveals[0]->button()->getTitleText(), "领取(10)");

    forget();
    // A real touch at the button's centre: the later reveal lies on top and receives it, and the
    // one beneath must stay untouched.
    tap(*reveals[1]->button());
    EXPECT_FALSE(reveals[1]->isOpen());
    // The list taken before still holds the closed reveal, so its detached view can be looked at.
    EXPECT_EQ(reveals[1]->view()->getParent(), nullptr);
    EXPECT_EQ(sentOf(179, 29), kOneQuit) << "the pressed one";
    EXPECT_TRUE(reveals[0]->isOpen()) << "the other goes on";

    forget();
    // The first reveal has already been showing for a little over 0.05 s, so ten more seconds
    // carry it past the end of its countdown.
    run(10.0f);
    EXPECT_FALSE(reveals[0]->isOpen());
    EXPECT_EQ(sentOf(179, 29), kOneQuit) << "the one closed by its countdown";
    EXPECT_TRUE(SystemOpenDialog::openReveals().empty());
}

// The reveal's figure stands alone on its backdrop: nothing of the play
// screen (the hero in the middle of it, darkened) shows through to be taken
// for a black figure on black.
TEST_F(Reveals, TheBackdropHidesThePlayScreenBehindTheFigure) {
    SystemOpenDialog::create(SystemIDS::siZhanQi);
    run(0.55f);
    auto reveal = only();
    ASSERT_TRUE(reveal && reveal->isShown());
    auto backdrop = engine::seekWidgetByName<engine::Layout>(reveal->view().get(), "Panel_2");
    ASSERT_NE(backdrop, nullptr);
    const engine::Size screen = engine::Director::instance().getWinSize();
    const engine::Rect box = backdrop->getWorldBoundingBox();
    // Two opposite corners are enough for an upright box: if it holds both, it holds all between
    // them. The far corner is one pixel in, so it is still a point of the screen.
    EXPECT_TRUE(box.containsPoint({0, 0}) && box.containsPoint({screen.width - 1, screen.height - 1}))
        << "it covers the whole screen";
    // The fill type, the fill's own opacity and the opacity the node is displayed with are checked
    // apart, because any one of them falling short would let the play screen through.
    EXPECT_EQ(backdrop->getBackGroundColorType(), engine::Layout::BackGroundColorType::Solid);
    EXPECT_EQ(backdrop->getBackGroundColorOpacity(), 255);
    EXPECT_EQ(backdrop->getDisplayedOpacity(), 255);
    const engine::Color3B c = backdrop->getBackGroundColor();
    EXPECT_GT(c.r + c.g + c.b, 0) << "not black: a dark figure still stands out";
}

// The sword aura's reveal: its figure, a ring that turns as it flares,
// turns in place in the middle of the screen's width, where the reveals'
// figures stand; it does not swing round a point below itself.
TEST_F(Reveals, TheSwordAurasRingTurnsInPlaceInTheMiddleOfTheReveal) {
    // The fixture's own folder list lacks the ring's files. They must be copied before the reveal
    // is created, or there would be no figure to find.
    for (const char* folder : {"res/ui/frame_res/csb/player/zhanqi", "res/frame_res/player/zhanqi"}) {
        useShippedLayouts(folder);
    }
    SystemOpenDialog::create(SystemIDS::siZhanQi);
    run(0.55f);
    auto reveal = only();
    ASSERT_TRUE(reveal && reveal->isShown());
    const engine::NodePtr figure = figureOf(*reveal);
    ASSERT_NE(figure, nullptr) << "the ring shows";
    const engine::Size screen = engine::Director::instance().getWinSize();
    const engine::Size side = figure->getContentSize();
    ASSERT_GT(side.width, 0);
    // Its middle as drawn, frame by frame through its turn.
    const auto middle = [&] { return figure->convertToWorldSpace({side.width / 2, side.height / 2}); };
    const engine::Vec2 first = middle();
    float farthest = 0;
    float turned = 0;
    for (int i = 0; i < 48; ++i) {
        run(kFrame);
        const engine::Vec2 now = middle();
        // The greatest distance over all frames is kept, not the last: a ring swinging full circle
        // would end where it began and look still.
        farthest = std::max(farthest, std::hypot(now.x - first.x, now.y - first.y));
        // The greatest angle too, as the rotation may have come back near zero by the last frame.
        turned = std::max(turned, std::abs(figure->getRotation()));
    }
    // Without a real turn the next check would prove little. A middle 100 px from its pivot would
    // move about 77 px over 45 degrees (2 x 100 x sin 22.5), far beyond the 1 px allowed.
    EXPECT_GT(turned, 45.0f) << "it turns";
    EXPECT_LE(farthest, 1.0f) << "its middle strays from where it stood";
    EXPECT_NEAR(first.x, screen.width / 2, 1.0f) << "in the middle of the screen's width";
}

// Each line's reveal shows its figure large enough to be made out in the
// middle of the screen: a look as the map draws it, no dot of a few pixels
// (the shadow trace's first look once drew a patch of 48 x 20).
TEST_F(Reveals, EveryLinesFigureIsLargeEnoughToBeMadeOut) {
    // Each system id with the folder name its figure's files are kept under.
    const std::vector<std::pair<int, const char*>> lines{
        {SystemIDS::siMount, "mount"},         {SystemIDS::siWing, "wing"},     {SystemIDS::siShenbing, "weapon"},
        {SystemIDS::siPet, "pet"},             {SystemIDS::siZunBao, "flyingmount"}, {SystemIDS::siZhanQi, "zhanqi"},
        {SystemIDS::siYingJi, "yingji"}};
    for (const auto& [sys, folder] : lines) {
        // A line's files lie under some of these roots and not under others, so each path is
        // copied only if it exists. All the copying is done before the first reveal.
        for (const char* root : {"res/ui/frame_res/csb/player/", "res/ui/frame_res/csb/uishow/", "res/frame_res/player/",
                                 "res/frame_res/uishow/"}) {
            const std::string path = std::string(root) + folder;
            if (std::filesystem::exists(path)) useShippedLayouts(path.c_str());
        }
    }
    for (const auto& [sys, folder] : lines) {
        SCOPED_TRACE(folder);
        // The reveal of the line before is still open; without the clear, only() would find two.
        SystemOpenDialog::clear();
        SystemOpenDialog::create(sys);
        run(0.55f);
        auto reveal = only();
        ASSERT_TRUE(reveal && reveal->isShown());
        // The figure's picture as drawn: the largest under its sprite.
        std::function<engine::Size(const engine::Node&, bool)> largest = [&](const engine::Node& node, bool inFigure) {
            engine::Size most;
            for (const auto& child : node.getChildren()) {
                const bool figure = inFigure || child->getName() == "Sprite_1";
                if (figure && child->isVisible()) {
                    const engine::Size side = child->getContentSize();
                    // The child's scale times its parent's, taken from x and used for both sides;
                    // a mirrored figure has a negative scale, hence the absolute value. A 100 x 50
                    // picture at 0.5 under a parent at 0.8 counts as 40 x 20.
                    const float scale = std::abs(child->getScaleX() * node.getScaleX());
                    if (side.width * side.height * scale * scale > most.width * most.height) {
                        most = {side.width * scale, side.height * scale};
                    }
                }
                const engine::Size below = largest(*child, figure);
                if (below.width * below.height > most.width * most.height) most = below;
            }
            return most;
        };
        engine::Size side;
        // Stops at the first frame in which the figure has a width. If it never loads, the size
        // stays zero and both checks below fail.
        for (int i = 0; i < 60 && side.width == 0; ++i) {
            run(kFrame);
            side = largest(*reveal->panel(), false);
        }
        // The sides are compared as longer and shorter, so a tall figure and a wide one meet the
        // same limits. A patch of 48 x 20 fails both.
        EXPECT_GE(std::max(side.width, side.height), 56.0f) << "the figure's longer side on the screen";
        EXPECT_GE(std::min(side.width, side.height), 40.0f) << "the figure's shorter side on the screen";
    }
}

// A level-up opens the sword aura: its reveal comes up over a window whose
// button stands where the fight-value banner would, and the hero's fight
// value rises meanwhile. The banner keeps clear of what the reveal shows
// (the ring, the name, the button, the caption), not of the window hidden
// under the reveal's backdrop.
TEST_F(Reveals, TheFightValueBannerLeavesTheSwordAurasRevealReadable) {
    for (const char* folder : {"res/ui/frame_res/csb/player/zhanqi", "res/frame_res/player/zhanqi"}) {
        useShippedLayouts(folder);
    }
    const engine::Size screen = engine::Director::instance().getWinSize();
    // Shown before the reveal is created, so that it lies under the backdrop with its button in
    // the banner's usual place.
    auto below = testsupport::showStandIn("underRevealWin");
    ASSERT_NE(below, nullptr);
    auto button = engine::Button::create();
    button->setContentSize({300, 60});
    button->setPosition({screen.width / 2 + 100, screen.height * 0.3f});
    below->windowView->addChild(button, 10);
    // What the banner draws now, by name (the counter, its title, the arrow, the difference).
    const auto bannerParts = [] {
        std::vector<std::pair<std::string, engine::Rect>> out;
        auto panel = UIManager::instance().get_ui_root()->getChildByName(EffectManage::kFightValuePanelName);
        auto fight = panel ? engine::seekWidgetByName(panel.get(), "Panel_fight") : nullptr;
        // The order matters: without a panel, fight is null as well, so the test stops before the
        // panel is read.
        if (!fight || !panel->isVisible()) return out;
        for (const auto& part : fight->getChildren()) {
            // The echo is a see-through flash of the difference that passes in half a second.
            if (!part->isVisible() || part->getTag() == EffectManage::kEchoTag) continue;
            // Name and tag together tell apart parts that share a name when a failure is printed.
            out.emplace_back(part->getName() + "#" + std::to_string(part->getTag()), testsupport::screenBox(*part));
        }
        return out;
    };

    SystemOpenDialog::create(SystemIDS::siZhanQi);
    // Started right after the reveal was asked for and before it is laid, so the banner has to
    // cope with a reveal that appears while it is already running. The difference to show is 30050
    // - 29600 = 450.
    EffectManage::createFightValueEffect(29600, 30050);
    run(0.55f);
    auto reveal = only();
    ASSERT_TRUE(reveal && reveal->isShown());
    const engine::NodePtr figure = figureOf(*reveal);
    ASSERT_NE(figure, nullptr) << "the ring shows";
    // The nodes are plain pointers; the reveal and the figure held by the case keep them alive
    // through the loop.
    struct Part {
        const char* what;
        const engine::Node* node;
    };
    const std::vector<Part> parts{{"the ring", figure.get()},
                                  {"the name", reveal->nameText()->getParent()},
                                  {"the button", reveal->button().get()},
                                  {"the caption", reveal->caption().get()}};
    // Through the count and the figures coming in, frame by frame.
    int seen = 0;
    // Checked in each frame and not only at the end, because the banner's parts move and grow.
    // Frames without a banner are skipped, and the count of seen frames keeps the case from
    // passing with no banner at all.
    for (int i = 0; i < 60; ++i) {
        run(kFrame);
        const auto banner = bannerParts();
        if (banner.empty()) continue;
        ++seen;
        for (const auto& [name, box] : banner) {
            for (const auto& part : parts) {
                ASSERT_FALSE(testsupport::covers(box, testsupport::screenBox(*part.node)))
                    << "the banner's " << name << " lies over " << part.what << " at frame " << i;
            }
        }
    }
    EXPECT_GT(seen, 0) << "the banner shows";
    UIManager::instance().hide_window("underRevealWin");
}

TEST_F(Reveals, TheCountdownClosesTenSecondsAfterTheShowAndAPressStopsIt) {
    SystemOpenDialog::create(kMountSys);
    auto left = only();
    // The countdown starts when the reveal shows, not at the call: 0.5 s of delay and 9.9 s of
    // counting leave it in its last second, with the title at 1. The next 0.2 s bring it to 10.1.
    run(0.5f + 9.9f);
    ASSERT_TRUE(left->isOpen());
    EXPECT_EQ(left->button()->getTitleText(), "领取(1)");
    forget();
    run(0.2f);
    EXPECT_FALSE(left->isOpen()) << "10 s after it showed";
    EXPECT_EQ(sentOf(179, 29), kOneQuit);

    SystemOpenDialog::create(kWingSys);
    auto pressed = only();
    // Seven whole seconds counted from ten leave 3; the extra 0.05 s keeps the reading clear of
    // the change of second.
    run(0.5f + 7.05f);
    EXPECT_EQ(pressed->button()->getTitleText(), "领取(3)");
    forget();
    // The second press meets a reveal already closed and must send nothing. The five seconds after
    // it outlast the 3 left on the counter, which must stay where it stood.
    pressed->press();
    pressed->press();
    run(5.0f);
    EXPECT_EQ(sentOf(179, 29), kOneQuit) << "closed at once, once; the countdown never fires again";
    EXPECT_EQ(pressed->count(), 3);
}

TEST_F(Reveals, AtTheDirectRiseStageThePressAsksTheServerAndTheReplyClosesAndChecks) {
    // Two pills are on the list but only the second is held, so the check has to pass over 31005
    // and offer 31006.
    pillAtStage5({31005, 31006});
    testsupport::holdItems(31006, 2);
    // Look 1003 at stage 5, the very stage pillAtStage5() sets for the line: this match is what
    // turns the press into a query.
    SystemOpenDialog::createDisplayAvatar(kMountSys, 1003, 5);
    auto reveal = only();
    run(0.55f);
    EXPECT_EQ(reveal->modelFile(), "frame_res/csb/player/mount/1003/act_all.csb");
    EXPECT_EQ(reveal->nameText()->getString(), MountModel::getName(1, 5));
    forget();
    reveal->press();
    EXPECT_EQ(sentOf(179, 33), (std::vector<SentFrame>{{179, 33, Body().i32(MountModel::getServerType(1)).bytes()}}));
    EXPECT_TRUE(reveal->isOpen()) << "up until the reply";
    EXPECT_TRUE(sentOf(179, 29).empty()) << "a new look does not leave the dungeon";

    // A count, then that many stages: two of them, 2 and 3. Stage 5 is not among them, so the pill
    // check goes on.
    deliver(179, 33, Body().i8(2).u8(2).u8(3));
    EXPECT_FALSE(reveal->isOpen());
    // The last value is 1 although two pills are held, so it is not the number in the bag.
    EXPECT_EQ(ZhishengTipWin::opened(), (std::vector<ZhishengOpen>{{kMountSys, 1003, 5, 31006, 1}}))
        << "the first pill held";
    EXPECT_TRUE(ZhishengWin::opened().empty());
}

TEST_F(Reveals, AListNamingTheDirectRiseStageEndsThePillCheck) {
    // Run without the pill and with it: the named stage must end the check before the bag makes
    // any difference.
    for (const int held : {0, 1}) {
        SCOPED_TRACE(held);
        reset();
        pillAtStage5({31005});
        testsupport::holdItems(31005, held);
        // The open day is set to the matching one, so that the day cannot be the reason why no
        // window opens.
        FuliModel::instance().setServerOpenDay(*zhishengtipcond::openDay(1));
        SystemOpenDialog::createDisplayAvatar(kMountSys, 1003, 5);
        auto reveal = only();
        run(0.55f);
        reveal->press();
        // One stage in the list, and it is 5, the line's direct-rise stage.
        deliver(179, 33, Body().i8(1).u8(5));
        EXPECT_FALSE(reveal->isOpen());
        EXPECT_TRUE(ZhishengTipWin::opened().empty());
        EXPECT_TRUE(ZhishengWin::opened().empty());
    }
}

TEST_F(Reveals, AnEmptyPillListOffersTheDefaultPillOnTheMatchingOpenDayOnly) {
    const int day = *zhishengtipcond::openDay(1);
    // The matching day, the day after it and an unknown day. Only an exact match may offer the
    // pill, so a later day does not count as reached.
    for (const int openDay : {day, day + 1, 0}) {  // 0: the server has not sent its day
        SCOPED_TRACE(openDay);
        reset();
        pillAtStage5({});
        testsupport::holdItems(SystemOpenDialog::kDefaultPill, 1);  // never counted: not on the list
        FuliModel::instance().setServerOpenDay(openDay);
        SystemOpenDialog::createDisplayAvatar(kMountSys, 1004, 5);
        auto reveal = only();
        run(0.55f);
        reveal->press();
        // An empty list names no stage, so the check runs on to the pill list, which is empty here
        // too; what is left is the default pill and its day.
        deliver(179, 33, Body().i8(0));
        EXPECT_TRUE(ZhishengTipWin::opened().empty());
        if (openDay == day) {
            EXPECT_EQ(ZhishengWin::opened(), (std::vector<ZhishengOpen>{{kMountSys, 1004, 5, 31011, 1}}));
        } else {
            EXPECT_TRUE(ZhishengWin::opened().empty());
        }
    }
}

TEST_F(Reveals, TheReplyRunsThePillCheckEvenAfterTheCountdownClosedTheReveal) {
    pillAtStage5({31005});
    testsupport::holdItems(31005, 1);
    // The notes must be listening before the closing that calls updateBtnState, and the window
    // must be open to be called at all.
    testsupport::StandInNotes notes;
    auto win = UIManager::instance().showWindowAs<UpStepWin>(UpStepWin::kWindowName);
    ASSERT_NE(win, nullptr);
    SystemOpenDialog::createDisplayAvatar(kMountSys, 1003, 5);
    auto reveal = only();
    // The press comes 9.05 s into the countdown and its query stays unanswered. Another 1.1 s pass
    // the tenth second, so the countdown closes the reveal while the reply is still awaited.
    run(0.55f + 9.0f);
    reveal->press();
    run(1.1f);
    EXPECT_FALSE(reveal->isOpen()) << "the countdown closed it";
    EXPECT_EQ(notes.count("UpStepWin::updateBtnState"), 1u);
    EXPECT_TRUE(ZhishengTipWin::opened().empty()) << "no pill check on the countdown";
    // The reply must still know which line, look and stage were asked about, though the reveal is
    // closed by now; the values in the opened window prove it.
    deliver(179, 33, Body().i8(0));
    EXPECT_EQ(ZhishengTipWin::opened(), (std::vector<ZhishengOpen>{{kMountSys, 1003, 5, 31005, 1}}));
}

TEST_F(Reveals, AwayFromTheDirectRiseStageThePressClosesAtOnceWithoutAQuery) {
    pillAtStage5({31005});
    testsupport::holdItems(31005, 1);
    testsupport::StandInNotes notes;
    auto win = UIManager::instance().showWindowAs<UpStepWin>(UpStepWin::kWindowName);
    // Stage 4 of the wing line, while the pill was set for stage 5 of the mount line: neither the
    // line nor the stage gives a reason to ask the server.
    SystemOpenDialog::createDisplayAvatar(kWingSys + 0, 1002, 4);
    auto reveal = only();
    run(0.55f);
    forget();
    reveal->press();
    EXPECT_FALSE(reveal->isOpen());
    EXPECT_TRUE(sentOf(179, 33).empty());
    // The stage window is refreshed by the closing itself, so it happens here on the press with no
    // reply needed.
    EXPECT_EQ(notes.count("UpStepWin::updateBtnState"), 1u);
    EXPECT_TRUE(ZhishengTipWin::opened().empty());
}

TEST_F(Reveals, TheSpiritTamingRevealShowsItsGradeAndOpensTheSkillTips) {
    // The grade is 3 and two skills are given; the button stands for the first in the list, 4101,
    // even though the second has the lower leading number.
    SystemOpenDialog::createYuLingDisplayAvatar(SystemIDS::siPet, 3, {{2, 4101, 1}, {1, 4102, 1}});
    auto reveal = only();
    run(0.55f);
    ASSERT_TRUE(reveal->isShown());
    EXPECT_EQ(reveal->view()->getLocalZOrder(), SystemOpenDialog::kYuLingZOrder);
    EXPECT_EQ(reveal->nameText()->getString(), "3阶");
    ASSERT_NE(reveal->skillButton(), nullptr);
    tap(*reveal->skillButton());
    auto tips = std::dynamic_pointer_cast<SkillTips>(UIManager::instance().find_window(SkillTips::kWindowName));
    ASSERT_NE(tips, nullptr);
    // Skill 4101 of the pet line at level 1, held: its level and the next.
    EXPECT_EQ(tips->nameText(), "进阶技能4101");
    EXPECT_EQ(tips->iconPath(), "icon/skill/4101.png");
    // The tips are read as plain text and searched piece by piece, so other lines may stand
    // between. The whole text is printed when a piece is missing.
    const std::string text = tips->plainText();
    EXPECT_NE(text.find("当前等级：\n技能效果：技能效果1级"), std::string::npos) << text;
    EXPECT_NE(text.find("下一等级：\n技能效果：技能效果2级"), std::string::npos) << text;
    EXPECT_NE(text.find("升级条件：进阶到2阶"), std::string::npos) << text;
    // This reveal closes on the press alone: it neither leaves a dungeon with the quit message nor
    // asks about a direct rise.
    forget();
    reveal->press();
    EXPECT_FALSE(reveal->isOpen());
    EXPECT_TRUE(sentOf(179, 29).empty());
    EXPECT_TRUE(sentOf(179, 33).empty());
}

TEST_F(Reveals, AnIdWithoutALineRevealsNothing) {
    SystemOpenDialog::create(SystemIDS::siGem);
    SystemOpenDialog::createDisplayAvatar(99, 1000, 1);
    EXPECT_TRUE(SystemOpenDialog::openReveals().empty());
    // The id passed to create() is recorded even though no reveal came of it; the 99 passed to
    // createDisplayAvatar() is not.
    EXPECT_EQ(SystemOpenDialog::created(), (std::vector<int>{SystemIDS::siGem}));
}

}  // namespace
