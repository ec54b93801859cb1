// The mail model against a real loopback peer in the scene state: the mail
// list and its attachments, the expiry rule with its counting, the replies
// to reading and claiming, a broken list, and the server-time reply.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/model/MailModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "native/net/NetPacket.h"
#include "tests/state/StateTest.h"
#include "tests/support/StandInNotes.h"

namespace {

using testsupport::Body;
using testsupport::SentFrame;

// One mail of a (41, 1) list; the attachments follow in `tail`.
struct WireMail {
    // These defaults make an unread mail of type 1 without attachments. A test names just the
    // fields it cares about, so an unset receive stays 1000 even when send is changed.
    std::int64_t guid = 1;
    int type = 1;
    int state = 0;
    std::uint32_t send = 1000;
    std::uint32_t receive = 1000;
    int count = 0;
    std::string title = "标题";
};

// Writes one mail up to and including its attachment count, which is the last byte. The count is
// not checked against anything, so the caller must append the matching attachments right after, or
// the next mail is read from the wrong place.
void head(Body& b, const WireMail& m) {
    b.i64(m.guid).u8(static_cast<std::uint8_t>(m.type)).u8(static_cast<std::uint8_t>(m.state)).u8(0).i32(7);
    b.u32(m.send).u32(m.receive).str("寄件人").str(m.title).str("正文").str("今天").u8(static_cast<std::uint8_t>(m.count));
}

// One attachment entry is six 4-byte fields, 24 bytes, with the deadline last. Mails of type 5 use
// itemRecord instead.
void entry(Body& b, int kind, std::int32_t code, std::int32_t count, std::uint32_t deadline = 0) {
    b.i32(kind).i32(code).i32(count).i32(0).i32(0).u32(deadline);
}

// The bytes come from UserItem's own write_pack, so the record follows that layout without
// repeating it here.
std::vector<std::uint8_t> itemRecord(std::uint16_t itemId, std::uint16_t count) {
    UserItem item;
    item.series = 99;
    item.itemId = itemId;
    item.colorLv = 3;
    item.count = count;
    item.flag = 1;
    item.holes = {0, 0, 0, 0};
    native::NetPacket p;
    item.write_pack(p);
    return p.data();
}

class Mail : public statetest::StateTest {
protected:
    // The models are singletons, so state left by an earlier test is dropped before the protocol
    // is registered. Clearing the sent frames comes last, so that the tests see only what they
    // cause themselves.
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        ChatModel::instance().reset();
        mail().fini();
        mail().registerProtocol();
        CenterNotice::clearAll();
        capture->clearSent();
    }
    void TearDown() override {
        mail().fini();
        activitymodel::instance().setEnterBackground(false);
        StateTest::TearDown();
    }
    static MailModel& mail() { return MailModel::instance(); }
    // Settles before returning, so a test can check the model on the next line.
    void list(const Body& body) {
        capture->peer.send(41, 1, body.bytes());
        settle();
    }
    // Must be sent before a list whose expiry matters, because mails are judged against the time
    // known when the list arrives.
    void serverTime(std::uint32_t time, std::uint32_t openDay = 3) {
        capture->peer.send(26, 8, Body().u32(time).u32(0).u32(openDay).u32(0).bytes());
        settle();
    }
    // Dereferences an optional that is empty after fini, so call it only once a list has been
    // accepted.
    const std::vector<MailRecord>& mails() { return *mail().getMailData(); }
};

TEST_F(Mail, AttachmentsOfATypeFiveMailAndOfEntries) {
    Body b;
    b.u8(4);
    head(b, {.guid = 1, .type = 5, .count = 3});
    // A type 5 mail carries a single item record, and its count says how often to repeat it: count
    // 3 gives three attachments that share one newItem.
    b.raw(itemRecord(13000, 2));
    head(b, {.guid = 2, .type = 5, .count = 0});
    b.raw(itemRecord(101, 1));  // there even with count 0
    head(b, {.guid = 3, .type = 1, .count = 2});
    // The kind-0 entry ends what is kept, yet the valid entry after it must still be consumed.
    // Otherwise mail 4 would start 24 bytes too early.
    entry(b, 0, 0, 0);
    entry(b, 1, 101, 5);
    head(b, {.guid = 4, .type = 1, .count = 2, .title = "下一封"});
    entry(b, 1, 101, 5, MailModel::kDeadlineFlag | 100);
    entry(b, 2, 0, 500, 100);
    list(b);

    ASSERT_EQ(mails().size(), 4u);
    const MailRecord& five = mails()[0];
    ASSERT_EQ(five.data.size(), 3u) << "three records of the one item";
    for (const auto& a : five.data) {
        EXPECT_EQ(a.type, 1);
        EXPECT_EQ(a.itemId, 13000);
        EXPECT_EQ(a.itemLevel, 3);
        EXPECT_EQ(a.flag, 1);
        EXPECT_EQ(a.item, five.newItem);
    }
    EXPECT_EQ(five.isHave, 1);
    EXPECT_TRUE(mails()[1].data.empty());
    EXPECT_EQ(mails()[1].isHave, -1);
    ASSERT_NE(mails()[1].newItem, nullptr);
    EXPECT_EQ(mails()[1].newItem->itemId, 101);

    EXPECT_TRUE(mails()[2].data.empty()) << "a kind-0 entry keeps it and the ones after out";
    // isHave is 1 here although data is empty, so it cannot be used as a test for stored
    // attachments.
    EXPECT_EQ(mails()[2].isHave, 1);
    const MailRecord& next = mails()[3];
    EXPECT_EQ(next.guid, 4) << "read from its own fields";
    EXPECT_EQ(next.mailTile, "下一封");
    ASSERT_EQ(next.data.size(), 2u);
    EXPECT_EQ(next.data[0].deadline, 100u) << "the flag bit goes";
    EXPECT_EQ(next.data[1].deadline, 100u);
    EXPECT_EQ(next.data[0].type, 0);
    EXPECT_EQ(next.data[1].type, 5) << "copper";
    EXPECT_TRUE(capture->sentOf(41, 4).empty()) << "nothing expired before the first server time";
    // Passes for an absent count as well as for 0.
    EXPECT_FALSE(mail().getisNeedNoticeNumber().value_or(0) > 0) << "nor counted";
}

TEST_F(Mail, TheAwardTypesOfTheAttachmentKinds) {
    struct Case {
        int kind;
        std::int32_t code;
        int award;
    };
    // Several pairs share an award, for example 2/2 and 7/1 both give 7, so the kind and code
    // cannot be recovered from the award type.
    const std::vector<Case> cases = {
        {1, 13000, 0}, {2, 0, 5},   {2, 2, 7},   {2, 3, 15},  {2, 1, 2},   {3, 500, 6},  {4, 1, 2},   {4, 2, 10},
        {4, 4, 3},     {4, 5, 16},  {4, 6, 24},  {4, 15, 12}, {4, 16, 33}, {4, 17, 34}, {4, 18, 35}, {4, 19, 38},
        {4, 3, 4},     {7, 1, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MailModel::awardType(c.kind, c.code), c.award) << c.kind << "/" << c.code;
    }
}

TEST_F(Mail, ExpiryFromOneSecondPastAndCountingInsideTheTest) {
    // Without attachments, read: expiry = min(receive + 1 day, send + 30 days).
    const WireMail read{.guid = 11, .type = 0, .state = 1, .send = 1000, .receive = 5000};
    // With receive 5000 this is 91400, well before the limit counted from the send time, so the
    // one-day rule decides.
    const std::uint32_t expiry = 5000 + 86400;
    serverTime(expiry);
    Body b;
    b.u8(2);
    head(b, read);
    // Unread, with receive left at 1000. Under the one-day rule it would have ended at 87400,
    // before the server time of 91400, so its survival shows that the rule applies to read mails
    // only.
    head(b, {.guid = 12, .type = 0, .state = 0, .send = 1000});
    list(b);
    ASSERT_EQ(mails().size(), 2u) << "equal to the server time: not expired";
    EXPECT_EQ(mails()[0]._remainTime, 0);
    EXPECT_EQ(mails()[1]._remainTime, 1000 + MailModel::kMonth - expiry);
    EXPECT_EQ(mail().getisNeedNoticeNumber(), std::optional<int>(1)) << "the unread one counts";

    capture->clearSent();
    serverTime(expiry + 1);
    list(b);
    ASSERT_EQ(mails().size(), 1u) << "one second later: expired";
    EXPECT_EQ(mails()[0].guid, 12);
    EXPECT_EQ(capture->sentOf(41, 4), (std::vector<SentFrame>{{41, 4, Body().i8(0).i64(11).bytes()}}))
        << "its id, with no count";
}

TEST_F(Mail, AnExpiredUnreadMailCountsAndGoes) {
    // One second past the limit for a mail sent at 1000.
    serverTime(1000 + MailModel::kMonth + 1);
    Body b;
    b.u8(1);
    head(b, {.guid = 21, .type = 1, .state = 0, .send = 1000, .count = 1});
    entry(b, 1, 101, 1);
    list(b);
    EXPECT_TRUE(mails().empty());
    // The mail is counted as unread although the same pass drops it, so the count can exceed the
    // number of unread mails in the list.
    EXPECT_EQ(mail().getisNeedNoticeNumber(), std::optional<int>(1));
    EXPECT_EQ(capture->sentOf(41, 4), (std::vector<SentFrame>{{41, 4, Body().i8(0).i64(21).bytes()}}));
}

TEST_F(Mail, BeforeTheFirstServerTimeTheTimeLeftCountsFromTheSendTime) {
    Body b;
    b.u8(1);
    head(b, {.guid = 31, .type = 0, .state = 0, .send = 1000});
    list(b);
    // Without a server time the send time stands in for now: 1000 + kMonth - 1000 leaves the whole
    // kMonth.
    EXPECT_EQ(mails()[0]._remainTime, MailModel::kMonth);
}

TEST_F(Mail, ReadingTheSameMailTwiceLowersTheCountOnce) {
    serverTime(2000);
    Body b;
    b.u8(2);
    head(b, {.guid = 41, .type = 0, .state = 0, .send = 1000});
    head(b, {.guid = 42, .type = 0, .state = 0, .send = 1000});
    list(b);
    ASSERT_EQ(mail().getisNeedNoticeNumber(), std::optional<int>(2));
    mail().readMail(41);
    EXPECT_EQ(capture->sentOf(41, 6), (std::vector<SentFrame>{{41, 6, Body().i64(41).bytes()}}));
    // The reply carries no mail id, so the model has to tie it to the mail last passed to
    // readMail. The second reply finds 41 already read and leaves the count at 1.
    capture->peer.send(41, 6, Body().u8(1).u8(0).bytes());
    capture->peer.send(41, 6, Body().u8(1).u8(0).bytes());
    settle();
    EXPECT_EQ(mail().getisNeedNoticeNumber(), std::optional<int>(1));
    EXPECT_EQ(mails()[0].state, 1) << "marked read";
    // Mail 42 is still unread, so its reply asks for a decrement when nothing is left to take
    // away.
    mail().resetisNeedNoticeNumber();
    mail().readMail(42);
    capture->peer.send(41, 6, Body().u8(1).u8(0).bytes());
    settle();
    EXPECT_EQ(mail().getisNeedNoticeNumber(), std::optional<int>(0)) << "never below 0";
}

TEST_F(Mail, ClaimAllAndSingleClaimReplies) {
    // Each call adds one, so the claims below start from a count of 2.
    mail().setisNeedNoticeNumber();
    mail().setisNeedNoticeNumber();
    mail().setIsAllGetMail(true);
    // Status 2 ends the claim-all and shows the notice, but leaves the count at 2.
    capture->peer.send(41, 3, Body().i8(2).bytes());
    settle();
    EXPECT_FALSE(mail().getIsAllGetMail());
    EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{MailModel::kNothingToClaim}));
    capture->peer.send(41, 3, Body().i8(1).bytes());
    settle();
    EXPECT_EQ(mail().getisNeedNoticeNumber(), std::optional<int>(1)) << "a single claim";
    EXPECT_EQ(CenterNotice::shown().size(), 1u);

    capture->clearSent();
    // The same status 1 reply now means something else: the flag alone turns it from a single
    // claim into a claim-all, which also requests the list again.
    mail().setIsAllGetMail(true);
    capture->peer.send(41, 3, Body().i8(1).bytes());
    settle();
    EXPECT_FALSE(mail().getIsAllGetMail());
    EXPECT_EQ(mail().getisNeedNoticeNumber(), std::optional<int>(0));
    EXPECT_EQ(capture->sentOf(41, 1).size(), 1u) << "the list again";
    mail().getMailReward(0, 0);
    EXPECT_EQ(capture->sentOf(41, 3), (std::vector<SentFrame>{{41, 3, Body().u8(0).i64(0).bytes()}}));
}

TEST_F(Mail, ABrokenListKeepsThePreviousOneAndSendsNoDelete) {
    serverTime(1000 + MailModel::kMonth + 10);
    Body good;
    good.u8(1);
    head(good, {.guid = 51, .type = 0, .state = 0, .send = 1000 + MailModel::kMonth});
    list(good);
    ASSERT_EQ(mails().size(), 1u);
    capture->clearSent();
    Body broken;
    broken.u8(2);
    // Valid by itself and ten seconds past its limit. Its delete must wait until the whole list
    // has been read, or the failure in the next mail would come too late to stop it.
    head(broken, {.guid = 52, .type = 0, .state = 0, .send = 1000});  // expired
    head(broken, {.guid = 53, .type = 1, .count = 9});
    entry(broken, 1, 101, 1);  // eight entries short
    list(broken);
    ASSERT_EQ(mails().size(), 1u);
    EXPECT_EQ(mails()[0].guid, 51);
    EXPECT_TRUE(capture->sentOf(41, 4).empty());
    Body forged;
    // Announces 200 mails and ends there, so the count byte alone must not replace the stored
    // list.
    forged.u8(200);
    list(forged);
    EXPECT_EQ(mails()[0].guid, 51);
}

TEST_F(Mail, ServerTimeSetsTheClocksAndTheOpenDay) {
    // The activity notice shows something, so that the re-sort (the activity
    // feature is closed for this hero) is seen hiding it.
    auto& activity = activitymodel::instance();
    auto showNotice = [&activity] {
        activity.showMainActivityIcon(*activity.getTimedRecord(1), activitymodel::IconMode::Today, "15:00");
    };
    // With this flag set, the next server-time reply re-sorts the activities and clears the flag.
    // The second reply below therefore leaves the icon showing.
    activity.setEnterBackground(true);
    showNotice();
    serverTime(123456, 9);
    EXPECT_EQ(mail().getServerTime(), std::optional<std::int64_t>(123456));
    EXPECT_EQ(FuliModel::instance().getServerOpenDay(), std::optional<int>(9));
    EXPECT_FALSE(activity.isEnterBackground());
    EXPECT_FALSE(activity.getShownIcon()) << "re-sorted";
    showNotice();
    serverTime(123457, 9);
    EXPECT_TRUE(activity.getShownIcon()) << "only after the background";
    // TearDown resets only the background flag of this singleton, so the shown icon is cleared
    // here.
    activity.fini();
}

TEST_F(Mail, FiniForgetsTheListButNotTheNoticeFlag) {
    // Since fini keeps this flag, the fixture's own fini calls do not reset it either.
    mail().setisNeedNotice(true);
    serverTime(10);
    mail().fini();
    EXPECT_FALSE(mail().getMailData().has_value());
    EXPECT_FALSE(mail().getServerTime().has_value());
    EXPECT_FALSE(mail().getisNeedNoticeNumber().has_value());
    EXPECT_TRUE(mail().getisNeedNotice());
    // A missing id yields 1 even with no list loaded.
    EXPECT_EQ(mail().getDataTypeByGuid(std::nullopt), std::optional<int>(1));
}

}  // namespace
