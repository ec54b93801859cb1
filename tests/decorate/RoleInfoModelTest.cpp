// The role information model's decorations and renaming: the flag lists the
// loopback game-server peer sends, the show lists in their groups, the head
// icons' red dot, the requests read byte for byte at the peer, the reset on
// leaving the scene state, and short replies.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gamecore/systems/role/config/RoleConfig.h"
#include "gamecore/systems/role/model/RoleInfoModel.h"
#include "native/system/SystemHelpers.h"
#include "tests/control/ControlTest.h"

namespace {

using testsupport::Body;
using testsupport::SentFrame;
using Model = RoleInfoModel;

// The model is a singleton, so its flags would leak from one test into the next; fini() runs on
// both sides of each test to prevent that.
class Decorations : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        model().fini();
        log = std::make_unique<native::ScopedLogCapture>();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the log capture ends first, then the model is emptied, then the
        // base fixture goes.
        log.reset();
        model().fini();
        ControlTest::TearDown();
    }
    static Model& model() { return Model::instance(); }
    // True once the dispatcher has logged a failure for system 26 since the capture began or was
    // last cleared.
    bool banner() const { return log->contains("PacketDispatcher Error Begin--sid=26"); }

    // Builds a flag list as the server sends it: a 16-bit count, then a 32-bit id and a 32-bit
    // flag per entry. {{1, 2}} becomes count 1, id 1, flag 2, ten bytes in all.
    static Body flags(const std::vector<std::pair<int, int>>& entries) {
        Body b;
        b.u16(static_cast<std::uint16_t>(entries.size()));
        for (const auto& [id, flag] : entries) b.i32(id).i32(flag);
        return b;
    }
    // The ids of a show list and their flags, in order.
    static std::vector<std::pair<int, int>> shown(const std::vector<Model::ShowEntry>& list) {
        std::vector<std::pair<int, int>> out;
        for (const auto& e : list) out.emplace_back(e.cfg->id, e.active_flag);
        return out;
    }

    std::unique_ptr<native::ScopedLogCapture> log;
};

// Uses no fixture, since it only reads configuration tables. The rename values checked here are
// the ones the rename window's tests count on.
TEST(DecorationTables, TheShippedRowsAndTheRenameRecord) {
    ASSERT_GE(RoleConfig::getRoleHeadConf().size(), 2u);
    EXPECT_EQ(RoleConfig::getRoleHeadConf()[0].title, "剑侠");
    EXPECT_EQ(RoleConfig::getRoleHeadConf()[1].condTip, "飞升为御剑宗激活");
    const auto& bubble = RoleConfig::getBubbleConf()[1];
    EXPECT_EQ(bubble.title, "处女座气泡框");
    EXPECT_EQ(bubble.Attributes, (AttributeList{{3, 180000}, {5, 27000}, {7, 9000}}));
    EXPECT_EQ(RoleConfig::getIconFrameConf()[1].title, "教师节头像框");
    EXPECT_EQ(RoleConfig::getChangeNameConf().ChangeCd, 10080);
    EXPECT_EQ(RoleConfig::getChangeNameConf().ItemId, 50021);
    // An id without a row gives null, so callers must check before using the result.
    EXPECT_EQ(RoleConfig::findHead(99), nullptr);
}

TEST_F(Decorations, HeadListsReplaceTheMapAndDriveTheRedDot) {
    EXPECT_FALSE(model().getRoleHeadRedPoint()) << "off before the first list";
    // Flag 2 is can activate, 1 activated, 0 locked. Heads 1 and 3 carry a 2, which is enough to
    // light the dot.
    deliver(26, 129, flags({{0, 1}, {1, 2}, {3, 2}, {99, 2}, {2, 0}}));
    EXPECT_TRUE(model().getRoleHeadRedPoint());
    // Can activate first, then activated, then locked; an id without a row is left out.
    EXPECT_EQ(shown(model().GetHeadDataList()), (std::vector<std::pair<int, int>>{{1, 2}, {3, 2}, {0, 1}, {2, 0}}));

    // No entry has flag 2 any more, so the dot must go out as well as the old entries.
    deliver(26, 129, flags({{0, 1}}));
    EXPECT_FALSE(model().getRoleHeadRedPoint());
    EXPECT_EQ(model().getRoleHeadActivateList().size(), 1u) << "replaced whole";
    // A count of zero is a valid list and empties the map; it is not treated as a short reply.
    deliver(26, 129, flags({}));
    EXPECT_TRUE(model().getRoleHeadActivateList().empty());
}

TEST_F(Decorations, BubblesAndFramesListEveryTableRowAndSetSingleEntries) {
    // 138 sets one bubble's flag, id first. Before a full list has come it must not create an
    // entry.
    deliver(26, 138, Body().i32(1).i32(1));
    EXPECT_EQ(model().getBubbleState(1), 0) << "no list yet: nothing to set";
    EXPECT_EQ(shown(model().getIconFrameShowList()),
              (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}})) << "every frame locked";

    deliver(26, 136, flags({{0, 1}, {2, 2}}));
    // The rows come from the table, not the reply: 1 and 3 were not sent and show as locked.
    // Groups run 2, 1, 0, with ids rising inside each.
    EXPECT_EQ(shown(model().getBubbleShowList()), (std::vector<std::pair<int, int>>{{2, 2}, {0, 1}, {1, 0}, {3, 0}}));
    deliver(26, 138, Body().i32(2).i32(1));
    EXPECT_EQ(model().getBubbleState(2), 1);
    EXPECT_EQ(model().getBubbleState(0), 1) << "the other entries keep their flags";

    deliver(26, 139, flags({{1, 2}}));
    // Frames follow the same pattern as bubbles: 139 brings the list, 141 changes one entry. Frame
    // 3 was never sent and reads as 0.
    deliver(26, 141, Body().i32(1).i32(1));
    EXPECT_EQ(model().getIconFrameState(1), 1);
    EXPECT_EQ(model().getIconFrameState(3), 0);
}

TEST_F(Decorations, LeavingTheSceneStateForgetsTheRolesFlags) {
    // Head 1 can be activated, so the dot is lit before fini(); its being off afterwards shows
    // that the reset reached it too.
    deliver(26, 129, flags({{1, 2}}));
    deliver(26, 136, flags({{1, 1}}));
    model().fini();
    EXPECT_TRUE(model().getRoleHeadActivateList().empty());
    EXPECT_FALSE(model().getRoleHeadRedPoint());
    EXPECT_EQ(model().getBubbleState(1), 0);
}

TEST_F(Decorations, RequestsAreByteExact) {
    // Removes whatever was sent while connecting, because the comparison below covers the whole
    // capture.
    forget();
    model().requestRoleHeadActivateList();
    model().requestActivateRoleHead(3);
    model().requestChangeRoleHead(1);
    model().reqBubbleAllInfo();
    model().reqActivateBubble(2);
    model().reqChangeBubble(2);
    model().reqIconFrameAllInfo();
    model().reqActivateIconFrame(1);
    model().reqChangeIconFrame(0);
    model().reqEditNameData();
    model().reqEditName("青云");
    // In the order of the calls above. List requests have empty bodies, the others carry one
    // 32-bit id, and the name goes as a string. Id 0 is a real row, so it is sent like any other.
    const std::vector<SentFrame> want{
        {26, 129, {}},          {26, 130, Body().i32(3)}, {26, 128, Body().i32(1)}, {26, 136, {}},
        {26, 138, Body().i32(2)}, {26, 137, Body().i32(2)}, {26, 139, {}},          {26, 141, Body().i32(1)},
        {26, 140, Body().i32(0)}, {26, 132, {}},          {26, 131, Body().str("青云")},
    };
    EXPECT_EQ(capture->sent(), want);
}

TEST_F(Decorations, ShortListsChangeNothingAndACooldownWithoutTheWindowIsDropped) {
    deliver(26, 129, flags({{1, 2}}));
    // The count promises two entries but only one follows, so reading fails on the second. Entry
    // 0, already read, must not show up: the map may be replaced only after the whole list has
    // been read.
    deliver(26, 129, Body().u16(2).i32(0).i32(1));
    EXPECT_TRUE(banner());
    EXPECT_EQ(model().getRoleHeadActivateList(), (std::map<int, int>{{1, 2}}));
    EXPECT_TRUE(model().getRoleHeadRedPoint());
    // Clears the banner that the short list raised, so the last check speaks for the cooldown
    // frame alone.
    log->clear();
    deliver(26, 132, Body().i32(90000));
    EXPECT_FALSE(banner());
}

}  // namespace
