// The scene model's small world messages against the loopback game-server
// peer: what the peer sends takes the network session's receive path to the
// handlers that the real registration pass registered, and what the client
// answers is captured by the peer. The server's dialog and its answer, the
// NPC quest marks, speech bubbles, the open-server time, the next monster of
// a dungeon, the feature-open state, the dropped messages and the payloads
// too short to read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/entity/NPC.h"
#include "gamecore/entity/actor/ActorBubble.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/fuben/model/FubenCenterModel.h"
#include "gamecore/systems/fuben/view/MessageDialogWin.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "native/system/SystemHelpers.h"
#include "tests/control/ControlTest.h"

namespace {

using controltest::Body;
using controltest::SentFrame;

// The handles differ so that entities of one test cannot be taken for each other; the pet below
// uses kOther + 1, which is 4445.
constexpr std::int64_t kMonster = 4242;
constexpr std::int64_t kNpc = 4343;
constexpr std::int64_t kOther = 4444;
// A handle above 2^63 - 1: it must go back with the same 64 bits.
constexpr std::uint64_t kDialogNpc = 0xF000'0000'0000'0021ULL;

// A test hands a payload to deliver() or to the peer, then reads the outcome from the models, the
// window or the captured frames. Those models are shared instances, so they are cleared on both
// sides of a test. Time passes through run(), which lets lifetimes and walks be checked to
// fractions of a second.
class WorldMessages : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // The shipped dialog layout below the fixture's layout root.
        const auto shipped = (oldRoot.empty() ? std::filesystem::path(".") : oldRoot) / "res/ui/fuben";
        // copy() creates the target folder but not its parents, so res/ui must already exist below
        // dir. It throws when the source is missing, which fails the test before its body starts.
        std::filesystem::copy(shipped, dir.path() / "res/ui/fuben", std::filesystem::copy_options::recursive);
        auto& ui = UIManager::instance();
        ui.reset();
        ui.init();
        // The windows need a scene to stand on, so the manager is given the fixture's scene after
        // init() and before a message can open a dialog.
        ui.switchScene(scene.get());
        EventSystem::instance().reset();
        activitymodel::instance().fini();
        TaskModel::instance().fini();
    }

    void TearDown() override {
        // The window manager lets go before the base TearDown() runs, since the scene it was given
        // belongs to the base fixture.
        UIManager::instance().reset();
        EventSystem::instance().reset();
        activitymodel::instance().fini();
        TaskModel::instance().fini();
        ControlTest::TearDown();
    }

    std::vector<SentFrame> sentOf(int sys, int sub) { return capture->sentOf(sys, sub); }

    // Null means that no such window is open; the tests below read it as "the dialog has closed".
    static std::shared_ptr<MessageDialogWin> dialogWindow() {
        return std::dynamic_pointer_cast<MessageDialogWin>(
            UIManager::instance().find_window(MessageDialogWin::kWindowName));
    }

    // A dialog message: the button count, then one button text.
    static Body dialogBody(const std::string& button, std::uint32_t aliveSeconds, std::int32_t timeoutButton,
                           std::uint8_t closeButton, std::uint8_t count = 1) {
        // The count is written as given and does not follow from the button text: exactly one
        // string is written after it, even for a count of 0 or 2. That lets a test send a count
        // that disagrees with the texts.
        Body b;
        b.u64(kDialogNpc).str("妖兽来袭，是否迎战？").u8(count).str(button);
        // In order: lifetime in seconds, message id, type, tip text, icon id, the button to answer
        // with at the timeout, and the close button flag. The answers below carry the 9001 back.
        b.u32(aliveSeconds).i32(9001).u8(2).str("限时应答").u16(17).i32(timeoutButton).u8(closeButton);
        return b;
    }

    // A tap in the middle of the widget, through the engine's input.
    void tap(const engine::Widget& target) {
        const engine::Size size = target.getContentSize();
        // The middle is computed in the widget's own coordinates and then converted, because the
        // input takes world positions. Both touch calls share the id 1 and the position, which
        // makes them one tap and not a drag.
        const engine::Vec2 at = target.convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
        backend.input().touchBegan(1, at);
        backend.input().touchEnded(1, at);
        run(kFrame);
    }
};

// ---- requests ----

TEST_F(WorldMessages, EachRequestWritesItsFieldsInOrder) {
    auto& model = GameSceneModel::instance();
    // What was sent before this point is dropped, so the comparison below can cover the complete
    // list of frames.
    forget();
    model.req_message_dialog(kDialogNpc, 2, -7);
    model.searchMonster();
    // A double could not carry this handle: near 2^56 its steps are 16 wide, so the 5 would be
    // rounded away. The test thus shows that the value stays a 64-bit integer up to the wire.
    model.changeTarger((std::int64_t{1} << 56) + 5);
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{
                                   {0, 6, Body().u64(kDialogNpc).u8(2).i32(-7)},
                                   {0, 57, {}},
                                   {0, 3, Body().i64((std::int64_t{1} << 56) + 5)},
                               }));
}

// ---- the server's dialog ----

TEST_F(WorldMessages, TheServersDialogShowsItsTextsAndAButtonAnswersWithItsIndex) {
    // The count says two; one button text follows it, then the other fields.
    deliver(0, 22, dialogBody("迎战", 0, -1, 0, 2));
    auto win = dialogWindow();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->contentText()->getString(), "妖兽来袭，是否迎战？");
    EXPECT_EQ(win->tipText()->getString(), "限时应答");
    EXPECT_FALSE(win->closeButton()->isVisible()) << "no close button asked for";
    // The texts that follow the button also arrive intact, so reading did not take the tip for a
    // second button although the count says two.
    ASSERT_EQ(win->answerButtons().size(), 1u);
    EXPECT_EQ(win->answerButtons()[0]->getTitleText(), "迎战");
    const auto* record = FubenCenterModel::instance().shownDialog();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->npc_handle, kDialogNpc);
    EXPECT_EQ(record->alive_time, 0u);
    EXPECT_EQ(record->message_id, 9001);
    EXPECT_EQ(record->type, 2);
    EXPECT_EQ(record->icon_id, 17);
    // The field unkown holds the timeout button of the message, here -1 for none.
    EXPECT_EQ(record->unkown, -1);
    EXPECT_FALSE(record->has_close_btn);

    forget();
    tap(*win->answerButtons()[0]);
    // The answer is made of the dialog's handle, the index of the tapped button, 0, and the
    // message id, 9001.
    EXPECT_EQ(sentOf(0, 6), (std::vector<SentFrame>{{0, 6, Body().u64(kDialogNpc).u8(0).i32(9001)}}));
    EXPECT_EQ(dialogWindow(), nullptr) << "answered: the dialog goes";
    // Another second passes to show that the closed dialog does not answer a second time.
    run(1.0f);
    EXPECT_EQ(sentOf(0, 6).size(), 1u) << "one answer";
}

TEST_F(WorldMessages, TheDialogsLifetimeAnswersItsTimeoutButtonOrJustCloses) {
    struct Case {
        const char* what;
        std::int32_t timeoutButton;
        std::vector<SentFrame> answer;
    };
    // The answer has one byte for the button. 300 does not fit: cut to a byte it would become 44
    // and name a button nobody offered, so the dialog closes in silence, as with -1.
    for (const Case& c : {Case{"the timeout button 0", 0, {{0, 6, Body().u64(kDialogNpc).u8(0).i32(9001)}}},
                          Case{"no timeout button", -1, {}}, Case{"a timeout button beyond one byte", 300, {}}}) {
        SCOPED_TRACE(c.what);
        deliver(0, 22, dialogBody("迎战", 5, c.timeoutButton, 0));
        ASSERT_NE(dialogWindow(), nullptr);
        forget();
        // 4.5 s is inside the lifetime of 5 s, and the further second ends at 5.5 s, beyond it.
        run(4.5f);
        EXPECT_NE(dialogWindow(), nullptr) << "it stays its 5 s";
        run(1.0f);
        EXPECT_EQ(dialogWindow(), nullptr);
        EXPECT_EQ(sentOf(0, 6), c.answer);
    }
}

TEST_F(WorldMessages, TheCloseButtonClosesWithoutAnAnswerAndALaterDialogTakesThePlace) {
    // The timeout button is 0, so running out would send an answer. That gives the empty list at
    // the end its meaning.
    deliver(0, 22, dialogBody("好", 3, 0, 1));
    auto first = dialogWindow();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->closeButton()->isVisible());
    run(2.0f);
    // A second dialog replaces the first one's texts, buttons and lifetime.
    deliver(0, 22, dialogBody("一", 3, 0, 1));
    auto second = dialogWindow();
    ASSERT_EQ(second, first) << "one dialog window";
    ASSERT_EQ(second->answerButtons().size(), 1u);
    EXPECT_EQ(second->answerButtons()[0]->getTitleText(), "一");
    forget();
    // Four seconds after the first dialog its 3 s would be over, but the second one has used 2 of
    // its own 3.
    run(2.0f);
    EXPECT_NE(dialogWindow(), nullptr) << "the first dialog's lifetime no longer counts";

    tap(*second->closeButton());
    EXPECT_EQ(dialogWindow(), nullptr);
    // This takes the second dialog to about 4 s, past its lifetime, so a timer left running after
    // the close would show as an answer.
    run(2.0f);
    EXPECT_TRUE(sentOf(0, 6).empty()) << "closed: no answer, also not at the end of the lifetime";
}

TEST_F(WorldMessages, ADialogWithoutButtonsCanStillBeClosed) {
    // The close flag is 0 and the lifetime is 0 as well, yet the close button has to appear
    // because there is no answer button.
    deliver(0, 22, dialogBody("", 0, -1, 0, 0));
    auto win = dialogWindow();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->answerButtons().empty());
    ASSERT_TRUE(win->closeButton()->isVisible()) << "otherwise nothing would ever close it";
    tap(*win->closeButton());
    EXPECT_EQ(dialogWindow(), nullptr);
}

// ---- NPC quest marks and speech ----

TEST_F(WorldMessages, AQuestMarkIsBuiltOnceForTheSameStateAndFollowsAChange) {
    auto npc = std::static_pointer_cast<NPC>(actor(kNpc, EntityConfig::TYPE_NPC, 300, 300));
    ASSERT_NE(npc, nullptr);
    deliver(0, 33, Body().u64(kNpc).u8(NPC::NPC_FINISH));
    // The test keeps its own pointer to the mark. The old sprite therefore stays alive after its
    // removal, so its parent can be checked and a new mark cannot reuse its address.
    const auto mark = npc->getStateImage();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getSpriteFrameName(), "ui/common_/npc_state/can.png");
    deliver(0, 33, Body().u64(kNpc).u8(NPC::NPC_FINISH));
    EXPECT_EQ(npc->getStateImage(), mark) << "the same state: the mark stays";
    const auto& head = npc->getHeadRoot()->getChildren();
    // Counting the sprites under the head root finds a duplicate mark that getStateImage() would
    // not reveal, as it returns a single one.
    EXPECT_EQ(std::count_if(head.begin(), head.end(),
                            [](const auto& n) { return std::dynamic_pointer_cast<engine::Sprite>(n) != nullptr; }),
              1);

    deliver(0, 33, Body().u64(kNpc).u8(NPC::NPC_NOT_FINISH));
    ASSERT_NE(npc->getStateImage(), nullptr);
    EXPECT_EQ(npc->getStateImage()->getSpriteFrameName(), "ui/common_/npc_state/cannot.png");
    EXPECT_EQ(mark->getParent(), nullptr) << "the old mark went";
    deliver(0, 33, Body().u64(kNpc).u8(NPC::NPC_NO_TASK));
    // Without a task there is no picture, but the state itself is still stored.
    EXPECT_EQ(npc->getStateImage(), nullptr);
    EXPECT_EQ(npc->getNpcState(), NPC::NPC_NO_TASK);

    // A monster's handle or an unknown one: nothing, and no failure.
    actor(kMonster, EntityConfig::TYPE_MONSTER);
    deliver(0, 33, Body().u64(kMonster).u8(NPC::NPC_HAS_TASK));
    deliver(0, 33, Body().u64(999).u8(NPC::NPC_HAS_TASK));
    EXPECT_EQ(errorBanners(0), 0u);
}

TEST_F(WorldMessages, MonstersAndNpcsSpeakForThreeSecondsOthersDoNot) {
    struct Case {
        const char* what;
        std::int64_t handle;
        int type;
        bool speaks;
    };
    for (const Case& c : {Case{"a monster", kMonster, EntityConfig::TYPE_MONSTER, true},
                          Case{"an NPC", kNpc, EntityConfig::TYPE_NPC, true},
                          Case{"another player", kOther, EntityConfig::TYPE_AVATAR, false},
                          Case{"a pet", kOther + 1, EntityConfig::TYPE_PET, false}}) {
        SCOPED_TRACE(c.what);
        auto a = actor(c.handle, c.type, 300, 300);
        ASSERT_NE(a, nullptr);
        deliver(9, 4, Body().u64(static_cast<std::uint64_t>(c.handle)).str("吼！"));
        if (!c.speaks) {
            // For the other types the panel is not even built, so null is expected and not a
            // hidden panel.
            EXPECT_EQ(a->bubble().panel(), nullptr);
            continue;
        }
        const auto bubble = a->bubble().panel();
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->getParent(), a->getHeadRoot().get()) << "over the head";
        EXPECT_TRUE(bubble->isVisible());
        // The two runs add up to 3.1 s, one check just before the limit of 3 s and one just after.
        // The panel is hidden then, not removed, so the pointer stays usable.
        run(2.9f);
        EXPECT_TRUE(bubble->isVisible());
        run(0.2f);
        EXPECT_FALSE(bubble->isVisible()) << "gone after 3 s";
    }
    deliver(9, 4, Body().u64(12345).str("无人"));
    EXPECT_EQ(errorBanners(9), 0u);
}

// ---- activities and features ----

TEST_F(WorldMessages, TheOpenServerTimeGoesToTheActivities) {
    deliver(0, 55, Body().u8(3).i32(512345678));
    EXPECT_EQ(activitymodel::instance().getOpenServerTime(), 512345678);
}

TEST_F(WorldMessages, AFeatureJustOpenedTellsTheGuideTheInitialStateChangesNothing) {
    // The first byte tells the cases apart: 0 is the state sent at the start, while 1 and even -3
    // count as an opening.
    deliver(0, 59, Body().i8(0).i32(7));
    EXPECT_TRUE(EventSystem::instance().posted().empty()) << "the initial state is no opening";
    EXPECT_EQ(errorBanners(0), 0u);

    deliver(0, 59, Body().i8(1).i32(7));
    deliver(0, 59, Body().i8(-3).i32(42));
    EXPECT_EQ(EventSystem::instance().posted(),
              (std::vector<EventSystem::Posted>{{"openSystem", 7}, {"openSystem", 42}}));
}

TEST_F(WorldMessages, AServerThatKeepsOpeningFeaturesDoesNotGrowTheGuidesRecordWithoutEnd) {
    // With K kept events, the ids run from 1 to K + 11. The newest K remain, so the first one left
    // is K + 11 - K + 1 = 12, which is what total + 2 - K gives.
    const int total = static_cast<int>(EventSystem::kKeptEvents) + 10;
    for (int id = 1; id <= total; ++id) capture->peer.send(0, 59, Body().i8(1).i32(id));
    deliver(0, 59, Body().i8(1).i32(total + 1));
    const auto& posted = EventSystem::instance().posted();
    ASSERT_EQ(posted.size(), EventSystem::kKeptEvents);
    EXPECT_EQ(posted.back(), (EventSystem::Posted{"openSystem", total + 1}));
    EXPECT_EQ(posted.front().subId, total + 2 - static_cast<int>(EventSystem::kKeptEvents)) << "the latest are kept";
}

// ---- the next monster of a dungeon ----

TEST_F(WorldMessages, TheNextMonsterAnswerIsIgnoredInAWorldScene) {
    // The panel is open and the hero stands ready, so the kind of scene is what keeps him from
    // walking and fighting.
    MainPanel::open();
    auto h = walker(500, 624);  // map (500, 400)
    forget();
    deliver(0, 57, Body().i16(40).i16(12));
    run(1.0f);
    EXPECT_FALSE(h->isMoving());
    EXPECT_EQ(h->getActionManager().getCurrAction(), nullptr);
    EXPECT_FALSE(MainPanel::shown().autoFight);
    EXPECT_TRUE(sentMoves().empty()) << "no walk reported";
}

TEST_F(WorldMessages, InADungeonTheHeroRunsToTheTileAndFightsOnArrival) {
    enter(12);
    MainPanel::open();
    auto h = walker(500, 624);  // map (500, 400)
    TaskModel::instance().createAutoEffect();  // the auto-run banner of an earlier run
    // Checked before the message arrives, since the banner's absence at the end would prove
    // nothing if it had never been there.
    ASSERT_TRUE(TaskModel::instance().isDoingTask());
    // Tiles are 32 wide, so column 25 and row 10 become 800 and 320.
    deliver(0, 57, Body().i16(25).i16(10));  // map (800, 320)
    run(3 * kFrame);
    EXPECT_TRUE(h->isMoving());
    EXPECT_FALSE(MainPanel::shown().autoFight) << "not before arrival";

    // The way is about 310 long, from 300 across and 80 down, and 4 s are enough for it.
    run(4.0f);
    EXPECT_FALSE(h->isMoving());
    // The hero's position is in GL coordinates with y upwards, so it is converted before it is
    // compared with the map point.
    const auto at = SceneManager::instance().GLPosToMapPos(h->getPos()->x, h->getPos()->y);
    EXPECT_NEAR(at.x, 800.0f, 1.0f);
    EXPECT_NEAR(at.y, 320.0f, 1.0f);
    EXPECT_TRUE(MainPanel::shown().autoFight) << "the HUD fights on arrival";
    EXPECT_FALSE(TaskModel::instance().isDoingTask()) << "the auto-run banner goes";
}

TEST_F(WorldMessages, TheNextMonsterBehindAWallIsNotRunTo) {
    // No grid path: the walk over the jump points is not there; nothing moves.
    testsupport::enterSceneOn(testsupport::plainMap(63, 32, 0), 12);
    MainPanel::open();
    auto h = walker(500, 624);
    deliver(0, 57, Body().i16(25).i16(10));
    run(1.0f);
    EXPECT_EQ(h->getActionManager().getCurrAction(), nullptr);
    EXPECT_FALSE(MainPanel::shown().autoFight);
}

// ---- dropped messages and short payloads ----

TEST_F(WorldMessages, DroppedMessagesDoNothingAndLogNothing) {
    // Printing is switched on before the capture starts, because an empty log from a silenced
    // logger would prove nothing.
    Log::setPrintToRelease();
    native::ScopedLogCapture log;
    deliver(0, 12, Body().u8(3).u8(1).str("param"));
    deliver(0, 37, Body().i64(kMonster).u32(0xFF0000));
    deliver(0, 44, Body().i64(kMonster));
    deliver(0, 58, Body().u8(1));
    EXPECT_EQ(log.text(), "");
    Log::silencePrint();
}

TEST_F(WorldMessages, PayloadsTooShortGetTheErrorBannerAndPlayGoesOn) {
    // These payloads end early in different places: the first lacks its second i16, the next has
    // two bytes where four are read, and the dialog stops after the first of two announced
    // buttons, before its lifetime.
    deliver(0, 57, Body().i16(25));
    deliver(0, 59, Body().i8(1).i16(7));
    deliver(0, 22, Body().u64(kDialogNpc).str("半条").u8(2).str("一"));
    EXPECT_EQ(errorBanners(0), 3u);
    // The feature message was cut after its first byte had already said "opened", and still
    // nothing was posted: a handler must not act on a half-read payload.
    EXPECT_TRUE(EventSystem::instance().posted().empty());
    EXPECT_EQ(dialogWindow(), nullptr);
    // The next message is handled as usual.
    deliver(0, 59, Body().i8(1).i32(7));
    EXPECT_EQ(EventSystem::instance().posted(), (std::vector<EventSystem::Posted>{{"openSystem", 7}}));
}

}  // namespace
