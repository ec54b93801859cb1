// The development world's chaos-card answers, read by the client's own
// model: owned cards, a star-up and an activation, the sockets and a card
// put into one; bad requests get no answer.
#include <gtest/gtest.h>

#include <vector>

#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevHundun.h"

namespace {

using testsupport::Body;
using Model = HundunCardModel;

// Answers from the development world are fed straight into the client's card model, so the test
// checks both sides of the wire format at once. ask() sends one request and hands back its frames;
// apply() passes each frame to the model's handler for its sub id and requires the body to be read
// to the last byte. The model is a shared instance that gathers state over the steps, so their
// order matters: card 9 has to be activated before it can go into a socket.
void apply(const std::vector<native::Frame>& frames) {
    auto& model = Model::instance();
    for (const auto& f : frames) {
        ASSERT_EQ(f.systemId, 26);
        auto p = native::NetPacket::incoming(0, f.systemId, f.subId, f.body);
        switch (f.subId) {
            case 153: model.onCardData(p); break;
            case 154: model.onCardUpstep(p); break;
            case 155: model.onEquipCard(p); break;
            case 156: model.onEquipPutOnCard(p); break;
            default: FAIL() << "unexpected (26, " << int(f.subId) << ")";
        }
        EXPECT_EQ(p.remaining(), 0u) << "(26, " << int(f.subId) << ") read whole";
    }
}

// Two kinds of silence are kept apart: a known request that is refused still returns an answer,
// with no frames in it, while an unknown sub id returns no answer at all. The expectation here
// fails for the second kind.
std::vector<native::Frame> ask(devserver::DevHundun& world, int sub, const Body& body = {}) {
    auto answer = world.handle(native::Frame{1, 26, static_cast<std::uint8_t>(sub), body.bytes()});
    EXPECT_TRUE(answer);
    return answer ? answer->frames : std::vector<native::Frame>{};
}

TEST(HundunWorld, CardsAndSocketsComeBackAsTheModelReadsThem) {
    auto& model = Model::instance();
    // The model outlives this test, so fini() is called before the first answer and again at the
    // end.
    model.fini();
    devserver::DevHundun world;
    apply(ask(world, 153));
    EXPECT_EQ(model.getCardDataByCardId(1).star, 5);
    apply(ask(world, 154, Body().i16(1)));
    EXPECT_EQ(model.getCardDataByCardId(1).star, 6);
    // The same request serves both purposes: card 1, already owned, goes from 5 stars to 6, while
    // card 9 is activated and starts at 0.
    apply(ask(world, 154, Body().i16(9)));
    EXPECT_EQ(model.getCardDataByCardId(9), (Model::CardData{9, 0})) << "activated";

    apply(ask(world, 155));
    EXPECT_TRUE(model.getEquipCardInfo(1).empty()) << "a new role's weapon carries no card";
    // The body is the equipment position, the card and the socket. Position 0 on the wire is read
    // back from the model under 1.
    apply(ask(world, 156, Body().u8(0).i16(1).u8(1)));
    EXPECT_EQ(model.getEquipCardInfo(1), (std::vector<Model::SocketInfo>{{1, 1}}));
    apply(ask(world, 156, Body().u8(0).i16(9).u8(2)));
    // The second card is added beside the first; the pair {9, 2} shows that the card id comes
    // before the socket.
    EXPECT_EQ(model.getEquipCardInfo(1), (std::vector<Model::SocketInfo>{{1, 1}, {9, 2}}));

    EXPECT_TRUE(ask(world, 156, Body().u8(0).i16(11).u8(3)).empty()) << "a card not owned";
    EXPECT_TRUE(ask(world, 156, Body().u8(10).i16(1).u8(3)).empty());
    EXPECT_FALSE(world.handle(native::Frame{1, 26, 157, {}}));
    model.fini();
}

}  // namespace
