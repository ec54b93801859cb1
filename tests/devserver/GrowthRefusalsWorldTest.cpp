// The development world's refusals of the growth steps a window sends
// without checking the bag: each is answered with a system tip of the
// client's tip table on the toast channel (too few items, the top reached,
// a step the state does not allow yet), and with nothing that changes a
// record; the steps the client has its own answer for keep it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gamecore/protocol/TipMsg.h"
#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevAncient.h"
#include "tools/devserver/DevBringUp.h"
#include "tools/devserver/DevChat.h"
#include "tools/devserver/DevGrowth.h"
#include "tools/devserver/DevItems.h"
#include "tools/devserver/DevSoulWeapons.h"

namespace {

using devserver::DevChat;
using testsupport::Body;
constexpr std::int32_t kRole = 7;

native::Frame request(int sys, int sub, const Body& body) {
    return native::Frame{1, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), body.bytes()};
}

// The tip ids of the answer's system tips, and the (system, sub) of its other frames.
struct Read {
    std::vector<std::int32_t> tips;
    std::vector<std::pair<int, int>> others;
};
Read read(const std::vector<native::Frame>& frames) {
    Read r;
    for (const auto& f : frames) {
        if (f.systemId == 9 && f.subId == 2) {
            auto p = native::NetPacket::incoming(0, f.systemId, f.subId, f.body);
            p.readByte();
            r.tips.push_back(p.readInt());
        } else {
            r.others.emplace_back(f.systemId, f.subId);
        }
    }
    return r;
}

class GrowthRefusals : public ::testing::Test {
protected:
    void SetUp() override { items.bagOf(kRole).clear(); }

    devserver::DevItems items;
    devserver::DevGrowth growth;
    devserver::DevSoulWeapons soul;
    devserver::DevAncient ancient;
    devserver::DevBringUp child;
};

TEST_F(GrowthRefusals, TheRefusalTipsAreToastsOfTheShippedTable) {
    ASSERT_TRUE(TipMsg::load());
    const std::pair<std::int32_t, const char*> rows[] = {
        {DevChat::kShortTip, "材料不足"}, {DevChat::kTopTip, "已达到最高级"}, {DevChat::kNotYetTip, "条件未达成"}};
    for (const auto& [id, text] : rows) {
        const TipMsgRow* row = TipMsg::find(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->text, text);
        EXPECT_TRUE(row->letters.empty()) << "the world sends no values";
        EXPECT_EQ(row->channel, 5) << "shown as a toast";
    }
}

TEST_F(GrowthRefusals, AStepWithNothingInTheBagIsRefusedWithTheShortTip) {
    using Ask = std::function<std::optional<std::vector<native::Frame>>(const native::Frame&)>;
    const Ask toGrowth = [&](const native::Frame& f) -> std::optional<std::vector<native::Frame>> {
        auto a = growth.handle(f, kRole, items);
        if (!a) return std::nullopt;
        return a->frames;
    };
    const Ask toSoul = [&](const native::Frame& f) -> std::optional<std::vector<native::Frame>> {
        auto a = soul.handle(f, kRole, items);
        if (!a) return std::nullopt;
        return a->frames;
    };
    const Ask toAncient = [&](const native::Frame& f) -> std::optional<std::vector<native::Frame>> {
        auto a = ancient.handle(f, kRole, items);
        if (!a) return std::nullopt;
        return a->frames;
    };
    const Ask toChild = [&](const native::Frame& f) -> std::optional<std::vector<native::Frame>> {
        auto a = child.handle(f, kRole, items, 0);
        if (!a) return std::nullopt;
        return a->frames;
    };
    struct Case {
        const char* what;
        const Ask* to;
        native::Frame request;
        std::vector<std::pair<int, int>> others;  // what still comes with the refusal
    };
    const Case cases[] = {
        {"a spirit treasure's train", &toGrowth, request(26, 145, Body().i16(101)), {}},
        {"the hidden weapon's train (its failed result too)", &toGrowth, request(26, 143, Body()), {{26, 143}}},
        {"the array's next star", &toGrowth, request(26, 152, Body()), {}},
        {"a divine web line's star-up (its refused answer too)", &toGrowth,
         request(19, 201, Body().u8(6).u8(1).u8(0)), {{19, 201}}},
        {"a transformation's activation (its result 0 too)", &toSoul, request(11, 2, Body().u8(1).u8(0)), {{11, 2}}},
        {"a holy artifact's activation", &toSoul, request(145, 2, Body().i16(2)), {}},
        {"a divine artifact's star", &toAncient, request(140, 13, Body().u8(1)), {}},
        {"a divine artifact's pill", &toAncient, request(140, 14, Body().u8(1).u8(1)), {}},
        {"a child's look", &toChild, request(188, 70, Body().i32(1001)), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto frames = (*c.to)(c.request);
        ASSERT_TRUE(frames);
        const Read r = read(*frames);
        EXPECT_EQ(r.tips, (std::vector<std::int32_t>{DevChat::kShortTip}));
        EXPECT_EQ(r.others, c.others) << "no bag change and no new record";
    }
}

TEST_F(GrowthRefusals, AtTheTopOrBeforeItsTimeTheStepIsRefusedWithItsTip) {
    // A spirit treasure trained to its last stage (three trains a stage).
    items.give(kRole, 50045, 40);
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(growth.handle(request(26, 145, Body().i16(103)), kRole, items));
    auto top = growth.handle(request(26, 145, Body().i16(103)), kRole, items);
    ASSERT_TRUE(top);
    EXPECT_EQ(read(top->frames).tips, (std::vector<std::int32_t>{DevChat::kTopTip}));
    EXPECT_TRUE(read(top->frames).others.empty()) << "the item is not spent";

    // A holy artifact's totem before it is active, then its soul binding
    // before enough totems.
    items.give(kRole, 50231, 10);
    items.give(kRole, 50232, 10);
    auto totem = soul.handle(request(145, 4, Body().i16(2)), kRole, items);
    ASSERT_TRUE(totem);
    EXPECT_EQ(read(totem->frames).tips, (std::vector<std::int32_t>{DevChat::kNotYetTip}));
    items.give(kRole, 50230, 1);
    ASSERT_TRUE(soul.handle(request(145, 2, Body().i16(2)), kRole, items));
    auto binding = soul.handle(request(145, 3, Body().i16(2)), kRole, items);
    ASSERT_TRUE(binding);
    EXPECT_EQ(read(binding->frames).tips, (std::vector<std::int32_t>{DevChat::kNotYetTip}));
    EXPECT_TRUE(read(binding->frames).others.empty());

    // A web line's breakthrough asked for before its top star.
    items.give(kRole, 31000, 20);
    auto early = growth.handle(request(19, 201, Body().u8(6).u8(2).u8(0)), kRole, items);
    ASSERT_TRUE(early);
    EXPECT_EQ(read(early->frames).tips, (std::vector<std::int32_t>{DevChat::kNotYetTip}));
    EXPECT_EQ(read(early->frames).others, (std::vector<std::pair<int, int>>{{19, 201}}));
}

}  // namespace
