// The development world's fashion answers, read by the client's own model:
// the news at the first entry (once, and only of a fashion still to activate), the list with one fashion to activate and one
// with stars, an activation answered by a new list, a wear, a star-up to the
// top of the star table; bad requests get no change.
#include <gtest/gtest.h>

#include <vector>

#include "gamecore/systems/clothes/model/ClothesModel.h"
#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevFashion.h"

namespace {

using testsupport::Body;

// Hands each frame to the model's reader of its message.
void apply(const std::vector<native::Frame>& frames) {
    auto& model = ClothesModel::instance();
    for (const auto& f : frames) {
        ASSERT_EQ(f.systemId, 163);
        auto p = native::NetPacket::incoming(0, f.systemId, f.subId, f.body);
        switch (f.subId) {
            case 1: model.setClothesDataList(p); break;
            case 2: {
                const int code = p.readByte();
                model.onWearResult(code, p.readWord());
                break;
            }
            case 5: model.updateClotheStarNum(p); break;
            default: FAIL() << "unexpected (163, " << int(f.subId) << ")";
        }
        EXPECT_EQ(p.remaining(), 0u) << "(163, " << int(f.subId) << ") read whole";
    }
}

std::vector<native::Frame> ask(devserver::DevFashion& world, int sub, int id = -1) {
    Body body;
    if (id >= 0) body.u16(static_cast<std::uint16_t>(id));
    auto answer = world.handle(native::Frame{1, 163, static_cast<std::uint8_t>(sub), body.bytes()});
    EXPECT_TRUE(answer);
    return answer ? answer->frames : std::vector<native::Frame>{};
}

TEST(FashionWorld, TheHerosFashionsComeBackAsTheModelReadsThem) {
    auto& model = ClothesModel::instance();
    model.reset();
    devserver::DevFashion world;
    const auto news = world.entryFrames();
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].subId, 4);
    EXPECT_EQ(news[0].body, Body().u8(1).u16(4).bytes());
    EXPECT_TRUE(world.entryFrames().empty()) << "the next login does not offer it again";

    apply(ask(world, 1));
    EXPECT_EQ(model.getClothesDataList()->curId, 1);
    EXPECT_EQ(model.stateOf(4), ClothesState::CanActivate);
    EXPECT_EQ(model.getClothesData(5)->star, 1);
    EXPECT_EQ(model.getClothesData(6)->t, 86400);

    apply(ask(world, 3, 4));
    EXPECT_EQ(model.stateOf(4), ClothesState::CanWear);
    EXPECT_TRUE(ask(world, 3, 4).empty()) << "activated already";

    apply(ask(world, 2, 5));
    EXPECT_EQ(model.getClothesDataList()->curId, 5);
    apply(ask(world, 2, 3));
    EXPECT_EQ(model.getClothesDataList()->curId, 5) << "not owned: result 0";

    // Fashion 5 has five star levels.
    for (int star = 2; star <= 5; ++star) {
        apply(ask(world, 5, 5));
        EXPECT_EQ(model.getClothesData(5)->star, star);
    }
    EXPECT_TRUE(ask(world, 5, 5).empty()) << "the top";
    EXPECT_TRUE(ask(world, 5, 1).empty()) << "no star table";
    EXPECT_FALSE(world.handle(native::Frame{1, 163, 9, {}}).has_value());
    model.reset();
}

// A fashion activated before the news would go out is never offered.
TEST(FashionWorld, AnActivatedFashionIsNotOfferedAtEntry) {
    devserver::DevFashion world;
    EXPECT_FALSE(ask(world, 3, 4).empty());
    EXPECT_TRUE(world.entryFrames().empty());
}

}  // namespace
