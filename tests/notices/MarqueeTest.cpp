// The broadcast marquee built from the client's own layout: built once,
// lines entering at the band's right edge 50 to 54 px apart, leaving past its
// left edge, the bar shown only while lines are on it, hidden but scrolling.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/common/ui/Marqueen.h"
#include "tests/window/WindowTest.h"

namespace {

// The marquee lives in the marqueen namespace rather than in an object, so one built by an earlier
// test would still stand. It is cleared before and after each test.
class MarqueeTest : public windowtest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Layouts are looked up from the working directory, so the test must be started where
        // their relative paths hold, and the root must be set before show builds the view.
        engine::LayoutLoader::instance().setRoot(std::filesystem::current_path());
        marqueen::clearAll();
    }
    void TearDown() override {
        marqueen::clearAll();
        WindowTest::TearDown();
    }
};

TEST_F(MarqueeTest, LinesEnterFiftyToFiftyFourPixelsApartAndLeavePastTheLeftEdge) {
    marqueen::setVisible(false);
    EXPECT_FALSE(marqueen::built()) << "setVisible before show does nothing";
    marqueen::show();
    ASSERT_TRUE(marqueen::built());
    const auto view = marqueen::view();
    marqueen::show();
    EXPECT_EQ(marqueen::view(), view) << "a second show does nothing";
    EXPECT_EQ(view->getParent(), scene.get());
    EXPECT_EQ(view->getLocalZOrder(), marqueen::MARQUEEN_ZORDER);
    EXPECT_FLOAT_EQ(view->getPositionY(), director().getVisibleSize().height * 0.6f);
    const float width = marqueen::rect().size.width;
    ASSERT_GT(width, 200.0f);

    step();
    EXPECT_FALSE(marqueen::bar()->isVisible()) << "an empty bar is hidden";
    // All three are pushed before a frame runs, yet only one may enter: the others wait until the
    // line ahead has made room.
    for (const char* line : {"{c=ff0000}第一条", "第二条广播", "第三"}) marqueen::push(line);
    step();
    ASSERT_EQ(marqueen::showingQueen().size(), 1u);
    EXPECT_TRUE(marqueen::bar()->isVisible());
    EXPECT_FLOAT_EQ(marqueen::showingQueen()[0]->getBoundingBox().getMinX(), width)
        << "the first line enters at the band's right edge";

    marqueen::setVisible(false);
    // Counting before and after each frame finds the very frame in which a line enters, so the gap
    // is measured before anything scrolls further.
    for (int frame = 0; frame < 2000 && marqueen::showingQueen().size() < 3; ++frame) {
        const std::size_t before = marqueen::showingQueen().size();
        step();
        const auto& lines = marqueen::showingQueen();
        if (lines.size() > before) {
            // The new line starts at the band's right edge, so the gap is how far the line before
            // has moved inside it: a right edge at width - 52 gives 52. One line was already
            // showing before the loop, so the index size - 2 is valid.
            const float gap = lines.back()->getBoundingBox().getMinX() - lines[lines.size() - 2]->getBoundingBox().getMaxX();
            EXPECT_GE(gap, 50.0f);
            EXPECT_LE(gap, 54.0f);
            EXPECT_FLOAT_EQ(lines.back()->getBoundingBox().getMinX(), width);
        }
    }
    ASSERT_EQ(marqueen::showingQueen().size(), 3u) << "the hidden marquee keeps scrolling";
    EXPECT_TRUE(marqueen::msgs().empty());

    // The shared pointer keeps the line readable after the marquee has dropped it; its last box is
    // checked below.
    const auto first = marqueen::showingQueen()[0];
    for (int frame = 0; frame < 2000 && first->getParent(); ++frame) step();
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_LT(first->getBoundingBox().getMaxX(), 0.0f) << "it left once wholly past the left edge";
    // Once the last line has gone, one further frame is stepped before the bar is read.
    for (int frame = 0; frame < 2000 && !marqueen::showingQueen().empty(); ++frame) step();
    step();
    EXPECT_FALSE(marqueen::bar()->isVisible());

    marqueen::destroy();
    EXPECT_FALSE(marqueen::built());
}

}  // namespace
