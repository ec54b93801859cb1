// Drops on the ground: the pick request on the wire (10 s after the look is
// set, on a touch, once more at destroy unless the server confirmed it, never
// without a hero), and the look by quality (name colour, glow from quality 4
// on, a money drop's defaults).
#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/DropItem.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "native/system/SystemHelpers.h"
#include "tests/monster/MonsterTest.h"
#include "tests/protocol/CatalogueSession.h"

namespace monstertest {
namespace {

using Drops = MonsterTest;

// All eight bytes differ, so a handle cut to 32 bits or written in the wrong byte order can't pass
// for the right one.
constexpr std::int64_t kDropHandle = 0x0102030405060708LL;

// Creates a drop in the order the tests rely on: first the fall to map position (300, 400), then
// the look, which starts the countdown. Item id 0 makes it a money drop, and only then does the
// money type matter.
std::shared_ptr<DropItem> drop(std::int64_t handle, int itemId, int moneyType = 0) {
    auto d =
        std::dynamic_pointer_cast<DropItem>(EntityManager::instance().create_entity(handle, EntityConfig::DropItem));
    // An ASSERT is not possible in a function that returns a value, so the failure is recorded and
    // null goes back to the caller.
    EXPECT_NE(d, nullptr);
    if (!d) return nullptr;
    d->showFallEfffect(0, 300, 400);
    d->setDropModel(itemId == 0 ? DropType::Type_Money_1 : DropType::Type_Buff, itemId, moneyType);
    return d;
}

// The expected request body is the 64-bit handle followed by a single byte of 1.
cattest::Bytes pickBody(std::int64_t handle) {
    return cattest::Body().i64(handle).u8(1);
}

// A heartbeat as a marker: whatever the drops sent went out before it.
void sendMarker(std::uint32_t n) {
    PacketDispatcher::send_protocol(0, 2, {n});
}

// A pick request is recognised by system 15, sub 1, and by the handle in its body, which tells the
// drops of one test apart.
void expectPick(const native::Frame& f, std::int64_t handle) {
    EXPECT_EQ(f.systemId, 15);
    EXPECT_EQ(f.subId, 1);
    EXPECT_EQ(f.body, pickBody(handle));
}

void expectMarker(const native::Frame& f, std::uint32_t n) {
    EXPECT_EQ(f.systemId, 0);
    EXPECT_EQ(f.subId, 2);
    EXPECT_EQ(f.body, cattest::Body().u32(n).bytes());
}

TEST_F(Drops, AnUntouchedDropAsksAtTenSecondsAndOnceMoreAtDestroy) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    // The hero has to exist, because drops send no request without one.
    hero();
    auto d = drop(kDropHandle, 103);
    ASSERT_TRUE(d->isPickCountRunning());
    // The marker goes out at 9.75 s and the remaining 0.25 s completes the ten seconds. A request
    // sent too early would therefore arrive before marker 1 and break the frame order checked
    // below.
    advance(9.75f);
    sendMarker(1);
    advance(0.25f);
    EXPECT_FALSE(d->isPickCountRunning());
    advance(20.0f);  // the countdown asks once only
    sendMarker(2);
    registry().destroy_entity(kDropHandle);
    sendMarker(3);

    const auto frames = session.frames(5);
    // The frames are indexed below, so a wrong number must end the test here. Five means three
    // markers and two requests, with nothing sent during the 20 idle seconds.
    ASSERT_EQ(frames.size(), 5u);
    expectMarker(frames[0], 1);
    expectPick(frames[1], kDropHandle);
    expectMarker(frames[2], 2);
    expectPick(frames[3], kDropHandle);
    expectMarker(frames[4], 3);
}

// No time passes in this test, so neither countdown can add a request. The touched drop asks
// before marker 1; the confirmed one is destroyed between the markers, where no frame may appear.
TEST_F(Drops, AConfirmedPickSendsNothingAtDestroyAndATouchAsksAtOnce) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    hero();
    auto touched = drop(11, 101);
    auto confirmed = drop(12, 102);
    touched->attachItem();
    sendMarker(1);
    confirmed->setIsGet();
    registry().destroy_entity(12);
    sendMarker(2);

    const auto frames = session.frames(3);
    ASSERT_EQ(frames.size(), 3u);
    expectPick(frames[0], 11);
    expectMarker(frames[1], 1);
    expectMarker(frames[2], 2);
}

TEST_F(Drops, WithoutAHeroNothingIsSent) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    // No hero has been created. The countdown, the touch and the destruction each get their chance
    // to send, and the marker must still be the first frame to arrive.
    auto d = drop(kDropHandle, 103);
    advance(10.0f);
    d->attachItem();
    registry().destroy_entity(kDropHandle);
    sendMarker(9);
    const auto frames = session.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    expectMarker(frames[0], 9);
}

// One item with the name, colour and glow its drop must show; the first field only labels a
// failing case.
struct LookCase {
    const char* what;
    int itemId;
    std::string name;
    engine::Color3B colour;
    bool glows;
};

TEST_F(Drops, TheLookFollowsTheItemsQuality) {
    // Qualities 3 and 4 stand on either side of the glow threshold. The money row has no item to
    // draw on, so it shows an empty white name and no glow.
    const LookCase cases[] = {
        {"quality 1", 101, "小还丹", {18, 185, 30}, false}, {"quality 3", 102, "紫霞灵石", {197, 58, 218}, false},
        {"quality 4", 103, "金乌羽", {207, 158, 28}, true}, {"quality 5", 104, "赤焰神剑", {255, 0, 0}, true},
        {"money", 0, "", {255, 255, 255}, false},
    };
    std::int64_t handle = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Counting up gives each drop its own handle, 21 to 25. The money type 2 is passed for
        // item drops as well but shows only in the money icon, s2.png.
        auto d = drop(++handle, c.itemId, 2);
        const auto& label = d->getDropNameLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.name);
        EXPECT_EQ(label->getTextColor(), engine::Color4B(c.colour, 255));
        EXPECT_EQ(label->getOutlineColor(), engine::Color4B(0, 0, 0, 255));
        EXPECT_EQ(label->getAnchorPoint(), (engine::Vec2{0.5f, 0.0f}));
        EXPECT_EQ(label->getParent(), d->getRoot().get());
        const auto& effect = d->getDropItemEffect();
        // Checks both directions: an effect must exist where the case glows and must be absent
        // where it does not.
        EXPECT_EQ(effect != nullptr, c.glows);
        if (effect) {
            EXPECT_EQ(effect->getFilePath(), EffectManage::uiEffectPath(DropItem::kGlowEffect));
            ASSERT_NE(effect->getNode(), nullptr);
            EXPECT_EQ(effect->getNode()->getParent(), d->getRoot().get());
        }
        const auto& icon = d->getIcon();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getScale(), DropItem::kIconScale);
        // The rect equals the icon's content size; the scale checked above is not multiplied in.
        EXPECT_EQ(d->getRect(), icon->getContentSize());
        // The name sits a third of the way up the icon, so an icon 60 high puts it at 20.
        EXPECT_EQ(label->getPositionY(), icon->getContentSize().height / 3.0f);
        EXPECT_EQ(d->getItemSrc(), c.itemId > 0 ? "icon/item/01.png" : "icon/money/s2.png");
        EXPECT_EQ(d->getDropType(), c.itemId > 0 ? DropType::Type_Buff : DropType::Type_Money_1);
    }
}

// Money drops (item id 0) are ordinary and look for no item template, so
// they log no missing one; a drop of an item id the tables lack logs it once.
TEST_F(Drops, OnlyADropOfAnUnknownItemLogsItsMissingTemplateOnceAndTheGlowGoesAtDestroy) {
    // The capture must begin before the first drop is created, or the early log lines would be
    // missed.
    native::ScopedLogCapture log;
    drop(31, 0);
    drop(32, 0);
    EXPECT_EQ(log.text().find("no item template"), std::string::npos) << log.text();
    // Two drops share the unknown id, so a message written per drop would show up twice.
    drop(34, 59999);
    drop(35, 59999);
    const std::string text = log.text();
    const std::string_view line = "no item template for id 59999";
    EXPECT_NE(text.find(line), std::string::npos);
    // First and last occurrence being the same means exactly one. The check above is needed as
    // well, since two failed searches would also compare equal.
    EXPECT_EQ(text.find(line), text.rfind(line));

    auto glowing = drop(33, 103);
    step(1, kFrame);
    // This is a copy of the shared pointer, not a reference. It keeps the effect object alive
    // after the drop lets go of it, so that its missing node can be checked.
    auto effect = glowing->getDropItemEffect();
    ASSERT_NE(effect, nullptr);
    registry().destroy_entity(33);
    EXPECT_EQ(glowing->getDropItemEffect(), nullptr);
    EXPECT_EQ(effect->getNode(), nullptr);
}

TEST_F(Drops, TheFallPlacesTheDropAtTheScenePointOfTheMapPosition) {
    auto d = drop(41, 101);
    // The coordinates repeat those passed to showFallEfffect() in drop() and must change together
    // with them.
    const engine::Vec2 expected = SceneManager::instance().mapPosToGLPos(300, 400);
    EXPECT_EQ(d->getPos(), std::optional<engine::Vec2>(expected));
    EXPECT_EQ(d->getRoot()->getPosition(), expected);
    d->setData({7, 8, 9});
    EXPECT_EQ(d->getData().teamId, 8);
    registry().destroy_entity(41);
    // The test still holds the destroyed drop, and its last position must remain readable.
    EXPECT_EQ(d->getPos(), std::optional<engine::Vec2>(expected));
}

}  // namespace
}  // namespace monstertest
