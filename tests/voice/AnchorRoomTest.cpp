// The anchor room on a scripted real-time voice service and IM: the on-air
// list from the schedule, the details, switching hosts, the volume fade, the
// room messages with their cache, gap and send statuses, and the head-image
// names.
#include <gtest/gtest.h>

#include <ctime>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "native/storage/Preferences.h"
#include "native/time/Clock.h"
#include "tests/state/StateTest.h"
#include "tests/support/Pump.h"
#include "tests/support/ScriptedVoice.h"

namespace {

using Json = nlohmann::json;

// Noon of a day, local time.
double localNoon() {
    // The tm fields count years from 1900 and months from 0. The day built here has to be the same
    // as the Date text in slot(), or the hosts of the schedule would not be on air.
    std::tm tm{};
    tm.tm_year = 126;
    tm.tm_mon = 11;
    tm.tm_mday = 29;
    tm.tm_hour = 12;
    // A negative value leaves it to mktime to work out whether daylight saving applies on that
    // day.
    tm.tm_isdst = -1;
    return static_cast<double>(std::mktime(&tm));
}

class AnchorRoom : public statetest::StateTest {
protected:
    // The order matters. The clock is fixed before the chat model starts, and the scripted voice
    // service and IM are installed before the two init calls, so that the room starts on them. The
    // posted event 0 reports a successful start and is delivered with the next frame. The calls
    // made by then are cleared, so a test sees just its own.
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        clock = std::make_unique<native::ScopedFakeClock>(localNoon());
        ChatModel::instance().reset();
        // This id comes back as the first argument of the join call that the switching test
        // expects.
        EntityManager::instance().get_player_avatar()->setID(10001);
        talk = testsupport::ScriptedTalk::install();
        im = testsupport::ScriptedIM::install();
        chat().initYayaVoice();
        chat().anchorRoom().InitYouMeTalk();
        talk->post({"onEvent", "0"});
        testsupport::pumpFrames(1);
        talk->clearCalls();
    }
    void TearDown() override {
        testsupport::ScriptedTalk::uninstall();
        testsupport::ScriptedIM::uninstall();
        ChatModel::instance().reset();
        clock.reset();
        StateTest::TearDown();
    }
    static ChatModel& chat() { return ChatModel::instance(); }
    // Plays the service's answer to a REST request. The room learns from the command in the query
    // text which request was answered, and the reply travels as JSON text. Event and handling are
    // separate: the frame that is pumped delivers it.
    void rest(const std::string& command, const Json& reply) {
        talk->post({"onRequestRestAPI", "0", "", Json{{"command", command}}.dump(), reply.dump()});
        testsupport::pumpFrames(1);
    }
    static Json slot(const std::string& id, const std::string& begin, const std::string& end) {
        return Json{{"ChannelID", "1001"}, {"GameID", id}, {"Date", "20261229"}, {"BeginTime", begin}, {"EndTime", end}};
    }

    std::unique_ptr<native::ScopedFakeClock> clock;
    std::shared_ptr<testsupport::ScriptedTalk> talk;
    std::shared_ptr<testsupport::ScriptedIM> im;
};

// This is a plain TEST, without the fixture, because SetUp would start the room. The script is
// installed only to show that not one call reaches the voice service.
TEST(AnchorRoomNotStarted, EveryRoomCallDoesNothing) {
    auto& chat = ChatModel::instance();
    chat.reset();
    auto talk = testsupport::ScriptedTalk::install();
    EXPECT_FALSE(chat.anchorRoom().GetIsInitYouMeTalkSucc());
    chat.anchorRoom().RequestYouMeTalkAnchorList();
    chat.anchorRoom().QuitYouMeTalkChannel();
    chat.anchorRoom().SetSpeakerMute(true);
    chat.anchorRoom().SetYouMeTalkVolume(40);
    EXPECT_EQ(chat.anchorRoom().GetYouMeTalkVolume(), 0);
    EXPECT_TRUE(talk->calls().empty());
    EXPECT_FALSE(chat.anchorRoom().GetCurAnchorIndex());
    EXPECT_TRUE(chat.anchorRoom().GetAnchorNoticeData().empty());
    testsupport::ScriptedTalk::uninstall();
    // The chat model is shared by the whole process, so it is reset again for the tests that
    // follow.
    chat.reset();
}

TEST_F(AnchorRoom, StartingAsksForTheListAndRepeatsEveryNinetySeconds) {
    EXPECT_TRUE(chat().anchorRoom().GetIsInitYouMeTalkSucc());
    EXPECT_TRUE(chat().anchorRoom().isAnchorListTimerRunning());
    EXPECT_EQ(chat().anchorRoom().getAnchorChannelID(), "1001");
    // SetUp has cleared the request made at the first start, so the success step is run once more
    // to have a request to look at.
    ChatModel::instance().anchorRoom().OnInitYouMeTalkSucc();
    ASSERT_EQ(talk->count("requestRestApi(query_anchor_sche)"), 1);
    const Json body = Json::parse(talk->bodies.back());
    EXPECT_EQ(body["ChannelID"], "1001");
    EXPECT_EQ(body["Date"], "20261229");
    EXPECT_EQ(body["AnchorID"], "");
}

TEST_F(AnchorRoom, OnlyHostsStrictlyInsideTheirHoursAreOnAir) {
    // The clock stands at 12:00:00. h1 ended at 10:00, h2 runs from 11:00 to 13:00, h3 began a
    // second ago, and h4 ends at this very second, which no longer counts as on air.
    rest("query_anchor_sche", Json{{"Sche", Json::array({slot("h1", "08:00:00", "10:00:00"),
                                                         slot("h2", "11:00:00", "13:00:00"),
                                                         slot("h3", "11:59:59", "12:30:00"),
                                                         slot("h4", "11:00:00", "12:00:00")})}});
    const auto& list = chat().anchorRoom().GetAnchorList();
    ASSERT_EQ(list.size(), 2u) << "the first is over, the last ends this second";
    EXPECT_EQ(list[0].anchor_id, "h2");
    EXPECT_EQ(list[1].anchor_id, "h3");
    // The second value is the place in the list counted from 1, so h3 has 2 although its index in
    // the list is 1.
    EXPECT_EQ(chat().anchorRoom().GetAnchorInfoById("h3")->second, 2);
    EXPECT_EQ(talk->count("requestRestApi(query_anchor_info)"), 2) << "details of each on air";

    // The details find their host by UserID and not by the order of the requests: h3 is answered
    // here and h2 not at all.
    rest("query_anchor_info", Json{{"UserID", "h3"}, {"Nickname", "小梅"}, {"Signature", "晚上好"}});
    EXPECT_EQ(chat().anchorRoom().GetAnchorList()[1].name, "小梅");
    EXPECT_EQ(chat().anchorRoom().GetAnchorList()[1].signature, "晚上好");

    // Failed or empty replies change nothing.
    rest("query_anchor_sche", Json{{"ActionStatus", "FAIL"}});
    // The rest() helper turns its reply into JSON text and so cannot send an empty one; this event
    // is posted by hand.
    talk->post({"onRequestRestAPI", "0", "", Json{{"command", "query_anchor_sche"}}.dump(), ""});
    testsupport::pumpFrames(1);
    EXPECT_EQ(chat().anchorRoom().GetAnchorList().size(), 2u);
}

TEST_F(AnchorRoom, AHeadIdThatCannotNameAFileIsNotFetched) {
    // The leading colons are needed because the fixture has the same name and hides the class
    // inside its tests.
    for (const char* id : {"../x", "a/b", "", "a b"}) EXPECT_FALSE(::AnchorRoom::isAnchorId(id)) << id;
    // Each letter alone would be allowed; it is the length of 65 that is refused.
    EXPECT_FALSE(::AnchorRoom::isAnchorId(std::string(65, 'a')));
    EXPECT_TRUE(::AnchorRoom::isAnchorId("Host_01-a"));
    rest("query_anchor_sche", Json{{"Sche", Json::array({slot("a/b", "11:00:00", "13:00:00")})}});
    // The reply carries a photo, but the id is not fit to name a file. The room logs that and the
    // head does not count as downloaded.
    rest("query_anchor_info", Json{{"UserID", "a/b"}, {"Nickname", "x"}, {"ProfilePhoto", "http://127.0.0.1:1/h.jpg"}});
    EXPECT_TRUE(log->contains("not fetched"));
    EXPECT_FALSE(chat().anchorRoom().GetIsAnchorHeadDownloaded("http://127.0.0.1:1/h.jpg"));
}

TEST_F(AnchorRoom, SwitchingLeavesJoinsAndMarksTheHostHeard) {
    rest("query_anchor_sche", Json{{"Sche", Json::array({slot("h1", "11:00:00", "13:00:00")})}});
    talk->clearCalls();
    // Switching hosts takes two steps, since the old channel has to be left first. The flag and
    // the cached target are set before leaving; the leave event 5 then joins from the cache and
    // clears the flag, and the join event 2 marks the host as heard. If the flag were set after
    // leaving, event 5 could find nothing to join.
    chat().anchorRoom().SetIsNeedJoinTalkChannel(true);
    chat().anchorRoom().SetJoinTalkChannelCache(::AnchorRoom::JoinCache{0, "1001", "小梅", native::YOUME_USER_LISTENER});
    chat().anchorRoom().QuitYouMeTalkChannel();
    talk->post({"onEvent", "5"});
    testsupport::pumpFrames(1);
    // The join carries the hero's id, the channel and the listener role, and comes after the
    // leave.
    EXPECT_EQ(talk->calls(), (std::vector<std::string>{"leaveChannelAll", "joinChannelSingleMode(10001,1001,3)"}));
    EXPECT_FALSE(chat().anchorRoom().GetIsNeedJoinTalkChannel());
    talk->post({"onEvent", "2"});
    testsupport::pumpFrames(1);
    // The index counts from 1, as in GetAnchorInfoById: h1 is the one host on the list.
    EXPECT_EQ(chat().anchorRoom().GetCurAnchorIndex(), std::optional<int>(1));
    EXPECT_TRUE(chat().anchorRoom().GetAnchorIsListening(1));
    EXPECT_FALSE(talk->muted);

    // Going to the background mutes the room, coming back unmutes it.
    chat().EnterBackground();
    EXPECT_TRUE(talk->muted);
    chat().EnterForeground();
    EXPECT_FALSE(talk->muted);

    // Leaving without a pending join ends the listening.
    chat().anchorRoom().QuitYouMeTalkChannel();
    // The same event 5 now finds the flag cleared, so it ends the listening instead of joining.
    talk->post({"onEvent", "5"});
    testsupport::pumpFrames(1);
    EXPECT_FALSE(chat().anchorRoom().GetCurAnchorIndex());
    EXPECT_FALSE(chat().anchorRoom().GetAnchorIsListening(1));
}

TEST_F(AnchorRoom, AFadeFromThirtyToZeroTakesFifteenStepsAndEndsAtZero) {
    chat().anchorRoom().SetYouMeTalkVolume(30);
    // Setting the start volume is itself a call to the service and would otherwise make the count
    // below 16.
    talk->clearCalls();
    bool ended = false;
    // From 30 to 0 in 15 steps lowers the volume by 2 a step, and 15 steps of 1/15 s take one
    // second.
    chat().anchorRoom().SetYouMeTalkVolumeGradually(0, [&] { ended = true; });
    // 15 steps of 1/15 s each.
    step(40, 1.0f / 60.0f);
    EXPECT_FALSE(ended);
    step(40, 1.0f / 60.0f);
    EXPECT_TRUE(ended);
    EXPECT_EQ(talk->volume, 0);
    EXPECT_EQ(talk->count("setVolume"), 15);
    EXPECT_EQ(talk->calls().back(), "setVolume(0)");
    EXPECT_FALSE(chat().anchorRoom().isFadingYouMeTalkVolume());

    // The same volume again: nothing, and no end step.
    ended = false;
    // The volume is already 0, so there is nothing to fade and the callback is not called. A
    // caller must not count on it to go on when the volume may already be at its target.
    chat().anchorRoom().SetYouMeTalkVolumeGradually(0, [&] { ended = true; });
    step(10, 0.1f);
    EXPECT_FALSE(ended);
}

TEST_F(AnchorRoom, TheTwentySeventhRoomMessageDropsTheFirst) {
    // All 27 messages wait in the queue until the frame below delivers them together. The room
    // keeps 26, so one drops out at the front and the order of the others stays.
    for (int i = 1; i <= 27; ++i) {
        AnchorRoomMsg m;
        m.content = std::to_string(i);
        im->post({"OnRecvMessage", "0", "", "", ::AnchorRoom::formatAnchorMsg(m)});
    }
    testsupport::pumpFrames(1);
    const auto& kept = chat().anchorRoom().GetAnchorRoomMsg();
    ASSERT_EQ(kept.size(), 26u);
    EXPECT_EQ(kept.front().content, "2");
    EXPECT_EQ(kept.back().content, "27");
}

TEST_F(AnchorRoom, QuotesAndBackslashesSurviveTheRoomMessage) {
    AnchorRoomMsg m;
    m.nick_name = "少侠\"";
    m.user_id = "10001";
    m.sex = 1;
    m.head_id = 3;
    // The content holds double quotes, a backslash followed by the letter n, a single quote and a
    // real line break. The last two kinds of n must stay apart: if the backslash were not escaped,
    // reading would turn the pair into a second line break.
    m.content = "他说\"走\"\\n, 然后' \n";
    const std::string json = ::AnchorRoom::formatAnchorMsg(m);
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.substr(0, 2), "{\n");
    EXPECT_NE(json.find("\n\"nick_name\":"), std::string::npos);
    EXPECT_NE(json.find("\"sex\":\"1\",\n"), std::string::npos) << "numbers as strings";
    const Json parsed = Json::parse(json);
    EXPECT_EQ(parsed.size(), 10u);
    EXPECT_EQ(parsed.begin().key(), "content") << "(the reader sorts; the order is checked on the text)";
    // The text carries sex and head_id as strings, and reading turns them back into numbers, as
    // the head_id of 3 below shows.
    const auto back = ::AnchorRoom::parseAnchorMsg(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->content, m.content);
    EXPECT_EQ(back->nick_name, m.nick_name);
    EXPECT_EQ(back->head_id, 3);
    // A peer's message with the escaped single quote reads as the quote.
    EXPECT_EQ(::AnchorRoom::parseAnchorMsg(R"({"content":"it\'s"})")->content, "it's");
    // Text that is not JSON gives no value instead of an exception, so a broken message from a
    // peer does not interrupt the room.
    EXPECT_FALSE(::AnchorRoom::parseAnchorMsg("{not json"));
    // The member order of the text.
    std::vector<std::size_t> at;
    for (const char* key : {"nick_name", "user_id", "vip_level", "level", "sex", "server_id", "room_id", "head_id",
                            "plat_id", "content"})
        at.push_back(json.find(std::string("\"") + key + "\":"));
    // A key that is not found would give npos, the largest position, and so break the order unless
    // it came last.
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
}

TEST_F(AnchorRoom, EachSendStatusShowsItsOwnMessageAndStartsTheGap) {
    AnchorRoomMsg first;
    first.content = "一";
    AnchorRoomMsg second;
    second.content = "二";
    // The status events posted below are identical and name no message, so the room can match them
    // by order alone: the oldest cached message is the one answered. Caching must therefore follow
    // the order of sending.
    chat().anchorRoom().SetCacheMyAnchorMsg(first);
    chat().anchorRoom().SetCacheMyAnchorMsg(second);
    im->post({"OnSendMessageStatus", "0", "0"});
    testsupport::pumpFrames(1);
    EXPECT_FALSE(chat().anchorRoom().GetIsCanSendAnchorMsg()) << "5 s gap";
    ASSERT_EQ(chat().anchorRoom().GetCacheMyAnchorMsg().size(), 1u);
    EXPECT_EQ(chat().anchorRoom().GetCacheMyAnchorMsg().front().content, "二") << "the first status answered the first";
    im->post({"OnSendMessageStatus", "0", "0"});
    testsupport::pumpFrames(1);
    EXPECT_TRUE(chat().anchorRoom().GetCacheMyAnchorMsg().empty());
    // 21 frames of 0.25 s are 5.25 s, just past the gap.
    step(21, 0.25f);
    EXPECT_TRUE(chat().anchorRoom().GetIsCanSendAnchorMsg());
}

TEST_F(AnchorRoom, FollowedHostsOnAirAreNoticed) {
    rest("query_anchor_sche", Json{{"Sche", Json::array({slot("h1", "11:00:00", "13:00:00"),
                                                         slot("h2", "11:00:00", "13:00:00")})}});
    rest("query_anchor_info", Json{{"UserID", "h2"}, {"Nickname", "阿竹"}});
    EXPECT_FALSE(chat().anchorRoom().GetIsNeedAnchorNotice());
    // A followed host is marked by a preference named "anchor" plus the host id. It is set after
    // the list has arrived, so the notice has to look it up when asked. h1 is on air too but has
    // no mark and stays out.
    native::Preferences::shared().setIntegerForKey("anchorh2", 1);
    EXPECT_EQ(chat().anchorRoom().GetAnchorNoticeData(), std::vector<std::string>{"阿竹"});
    EXPECT_TRUE(chat().anchorRoom().GetIsNeedAnchorNotice());
}

}  // namespace
