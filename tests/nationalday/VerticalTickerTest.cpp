// The vertical ticker as other draws use it: its own line count, spacing,
// speed and replace edge; the lines run only when all are there, each
// record comes in at the bottom after the one shown last, and a rebuild
// while it runs keeps its turn.
#include "engine/ui/Layout.h"
#include "gamecore/systems/common/component/VerticalTicker.h"
#include "tests/nationalday/NationalDayTest.h"

namespace nationaltest {
namespace {

class Ticker : public NationalDayTest {
protected:
    void SetUp() override {
        NationalDayTest::SetUp();
        panel = engine::Layout::create();
        panel->setContentSize({100.0f, 25.0f});
    }
    VerticalTicker make() {
        VerticalTicker::Params p;
        p.lines = 3;
        p.spacing = 10.0f;
        p.speed = 1.0f;
        p.replaceEdge = 30.0f;
        p.x = 7.0f;
        return VerticalTicker(
            p, [](std::size_t) { return engine::Node::create(); }, [this] { return records; });
    }
    std::shared_ptr<engine::Layout> panel;
    std::size_t records = 0;
};

TEST_F(Ticker, ItsParametersPlaceTheLinesAndTheEdgeReplacesThem) {
    auto t = make();
    t.attach(panel);
    records = 2;
    t.rebuild();
    EXPECT_FALSE(t.running()) << "two of three lines";
    ASSERT_EQ(t.lineNodes().size(), 2u);
    EXPECT_EQ(t.lineNodes()[0]->getPosition(), (engine::Vec2{7.0f, 25.0f}));
    EXPECT_EQ(t.lineNodes()[1]->getPosition(), (engine::Vec2{7.0f, 15.0f}));
    records = 5;
    t.append();
    ASSERT_TRUE(t.running()) << "the third line starts it";
    EXPECT_EQ(t.lineNodes()[2]->getPosition().y, 5.0f);
    t.stop();
    for (int i = 0; i < 5; ++i) t.step();
    EXPECT_EQ(t.shownRecords()[0], std::optional<std::size_t>(3)) << "the first line reached 30: the next record";
    EXPECT_EQ(t.lineNodes()[0]->getPosition().y, 0.0f);
    EXPECT_EQ(t.lineNodes()[1]->getPosition().y, 20.0f);
    for (int i = 0; i < 10; ++i) t.step();
    EXPECT_EQ(t.shownRecords()[1], std::optional<std::size_t>(4));
    EXPECT_EQ(panel->getChildrenCount(), 3u) << "never more lines than places";
}

TEST_F(Ticker, ItRunsOnTheGameClockAndStopsWithItsOwner) {
    records = 3;
    {
        auto t = make();
        t.attach(panel);
        t.rebuild();
        ASSERT_TRUE(t.running());
        run(0.1f);
        EXPECT_NE(t.lineNodes()[0]->getPosition().y, 25.0f) << "moved by frames";
    }
    run(0.1f);  // the timer went with the ticker
}

}  // namespace
}  // namespace nationaltest
