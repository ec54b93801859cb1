// The long-press extension: a press held for the delay runs the long-press handler and its release nothing
// more; a shorter press runs the tap handler; a touch cancelled runs neither.
#include "engine/ui/LongClick.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace engine;

class LongClickTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        widget = Layout::create();
        widget->setContentSize(Size(100, 50));
        widget->setPosition(100, 100);
        scene->addChild(widget);
        setLongClickEvent(*widget, [this] { ++longs; }, [this] { ++taps; });
    }
    std::shared_ptr<Layout> widget;
    int longs = 0;
    int taps = 0;
};

TEST_F(LongClickTest, AShortPressTaps) {
    press({150, 125});
    step(6);
    release({150, 125});
    step();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(longs, 0);
}

TEST_F(LongClickTest, APressHeldForTheDelayIsALongPressAlone) {
    press({150, 125});
    step(70);
    EXPECT_EQ(longs, 1) << "fires while still held";
    release({150, 125});
    step();
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(longs, 1);
}

TEST_F(LongClickTest, ACancelledTouchRunsNeither) {
    press({150, 125});
    step(6);
    cancel({150, 125});
    step(70);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(longs, 0);
}

}  // namespace
