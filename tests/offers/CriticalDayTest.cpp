// The critical day: the HUD caption by the kind, the notice window's
// pictures and advance button, the advancement window's mark, and the kinds'
// names and tabs.
#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "outside/MountModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "tests/offers/OffersTest.h"

namespace offerstest {
namespace {

// The tests watch the HUD caption and the recorded calls. The caption reads as empty when the
// button has no label, so a missing label fails a comparison instead of crashing.
class CriticalDay : public OffersTest {
protected:
    static CriticalDayModel& model() { return CriticalDayModel::instance(); }
    static std::string caption() {
        auto l = model().button().captionLabel();
        return l ? l->getString() : "";
    }
    static int opened() { return noted("MountModel::getOpenWinByTag"); }
    // How many recent notes begin with the text.
    static int noted(const std::string& head) {
        int n = 0;
        // rfind with position 0 can match only at the very start, which makes it a prefix test,
        // and its result adds 0 or 1. A bare method name therefore counts its calls with any
        // arguments, while "MountModel::getOpenWinByTag 3 0" counts only those for tab 3.
        for (const auto& c : StandInCalls::recent()) n += c.rfind(head, 0) == 0;
        return n;
    }
};

// Kinds 2 and 3 cross over: kind 2 leads to tab 3 and kind 3 to tab 2, while 4 to 7 keep their
// number. Kinds outside 1 to 7, here 0 and 9, read as the mount on tab 1.
TEST_F(CriticalDay, KindsNameTheirLineAndTabAndOthersReadAsTheMount) {
    struct Case {
        int kind;
        const char* name;
        int tab;
    };
    for (const Case& c : {Case{0, "坐骑", 1}, Case{1, "坐骑", 1}, Case{2, "神兵", 3}, Case{3, "仙羽", 2},
                          Case{4, "灵宠", 4}, Case{5, "法器", 5}, Case{6, "剑气", 6}, Case{7, "影迹", 7},
                          Case{9, "坐骑", 1}}) {
        EXPECT_EQ(CriticalDayModel::getCriticalTypeByName(c.kind), c.name) << c.kind;
        EXPECT_EQ(CriticalDayModel::getCriticalTypeForUpsetp(c.kind), c.tab) << c.kind;
    }
}

TEST_F(CriticalDay, TheButtonIsCaptionedByTheKindAndRenamedOnlyByTheServer) {
    hudUp();
    heroLevel(200);
    EXPECT_FALSE(model().button().held()) << "no record";
    running(CriticalDayModel::kActId);
    heroLevel(200);
    ASSERT_TRUE(model().button().held());
    EXPECT_EQ(caption(), "坐骑暴击") << "before any message";
    deliver(151, 93, Body().u8(2).bytes());
    EXPECT_EQ(caption(), "神兵暴击");
    EXPECT_EQ(model().getCriticalType(), 2);
    // A level change runs the button's check again; the caption must keep the kind the server sent
    // and not return to the mount.
    heroLevel(201);
    EXPECT_EQ(caption(), "神兵暴击");
    deliver(151, 93, Body().u8(0).bytes());
    EXPECT_EQ(caption(), "坐骑暴击") << "kind 0 falls back to the mount";
    testsupport::tap(*model().button().widget());
    EXPECT_TRUE(UIManager::instance().find_window(winnames::CriticalDayWin));
}

TEST_F(CriticalDay, TheWindowAsksShowsTheKindAndLeadsToItsTab) {
    // The lines of tabs 2 and 3 are open on the hero.
    MountModel::instance().getSysModel()[1].stage = 1;
    MountModel::instance().getSysModel()[2].stage = 1;
    auto w = UIManager::instance().showWindowAs<CriticalDayWin>(winnames::CriticalDayWin);
    ASSERT_TRUE(w);
    EXPECT_EQ(sentSettled(151, 93).size(), 1u);
    auto btn = w->seekWidgetByName<engine::Button>("btn_jin_jie");
    // Forgets the calls made while the window opened, so the counts below start at the first tap.
    StandInCalls::clear();
    testsupport::tap(*btn);
    EXPECT_EQ(opened(), 0) << "kind 0: nothing";

    // The advancement window has to be open before the message arrives, since the message is what
    // makes it refresh its mark.
    ASSERT_TRUE(UIManager::instance().showWindowAs<UpStepWin>(UpStepWin::kWindowName));
    deliver(151, 93, Body().u8(2).bytes());
    EXPECT_EQ(btn->getTitleText(), "神兵进阶");
    EXPECT_EQ(w->seekWidgetByName<engine::ImageView>("image_type_name1")->getRenderFile(), "ui/criticalday/t2.png");
    EXPECT_EQ(noted("UpStepWin::flushCriticalImage"), 1);
    testsupport::tap(*btn);
    EXPECT_EQ(noted("MountModel::getOpenWinByTag 3 0"), 1) << "kind 2 opens tab 3";
    deliver(151, 93, Body().u8(3).bytes());
    testsupport::tap(*btn);
    EXPECT_EQ(noted("MountModel::getOpenWinByTag 2 0"), 1) << "kind 3 opens tab 2";
    deliver(151, 93, Body().u8(0).bytes());
    // The last title stays, unlike the HUD caption, which goes back to the mount on kind 0.
    EXPECT_EQ(btn->getTitleText(), "仙羽进阶") << "kind 0 leaves the window as it is";
}

// The advancement lines belong to a system outside the client: a line that
// is not open on the hero tells the player so instead of doing nothing.
TEST_F(CriticalDay, AClosedLineSaysSo) {
    auto w = UIManager::instance().showWindowAs<CriticalDayWin>(winnames::CriticalDayWin);
    ASSERT_TRUE(w);
    deliver(151, 93, Body().u8(2).bytes());
    // Cleared after the message and just before the tap, so the single notice expected below can
    // come only from the tap.
    CenterNotice::clearAll();
    StandInCalls::clear();
    testsupport::tap(*w->seekWidgetByName<engine::Button>("btn_jin_jie"));
    EXPECT_EQ(opened(), 0) << "the divine weapon's line is not open";
    EXPECT_EQ(CenterNotice::shown(), std::vector<std::string>{"系统未开启"});
}

// An open line opens the advancement window on the kind's tab, and a window
// already open turns to it.
TEST_F(CriticalDay, AnOpenLineShowsTheAdvancementWindowOnItsTab) {
    MountModel::instance().getSysModel()[1].stage = 1;
    MountModel::instance().getSysModel()[2].stage = 1;
    auto w = UIManager::instance().showWindowAs<CriticalDayWin>(winnames::CriticalDayWin);
    ASSERT_TRUE(w);
    auto btn = w->seekWidgetByName<engine::Button>("btn_jin_jie");
    struct Case {
        int kind;
        const char* line;
    };
    // Nothing closes the advancement window between the cases. Kind 2 opens it, and kind 3 finds
    // it open and must turn it from tab 3 to tab 2, which the line's name shows.
    for (const Case& c : {Case{2, "神兵"}, Case{3, "仙羽"}}) {
        SCOPED_TRACE(c.kind);
        deliver(151, 93, Body().u8(static_cast<std::uint8_t>(c.kind)).bytes());
        testsupport::tap(*btn);
        auto up = std::dynamic_pointer_cast<UpStepWin>(UIManager::instance().find_window(UpStepWin::kWindowName));
        ASSERT_TRUE(up);
        EXPECT_TRUE(UIManager::instance().findVisibleView(UpStepWin::kWindowName)) << "shown";
        EXPECT_EQ(up->seekWidgetByName<engine::Text>("Text_line")->getString(), c.line);
    }
}

TEST_F(CriticalDay, TheEndOfTheActivityTakesTheButtonAndTheWindow) {
    hudUp();
    running(CriticalDayModel::kActId);
    heroLevel(200);
    ASSERT_TRUE(model().button().held());
    UIManager::instance().showWindow(winnames::CriticalDayWin);
    // The button and the window are both up at this point, so their absence afterwards comes from
    // the record's removal.
    yunyingtimemodel::instance().removeRecord(CriticalDayModel::kActId);
    EXPECT_FALSE(model().button().held());
    EXPECT_FALSE(UIManager::instance().find_window(winnames::CriticalDayWin));
}

}  // namespace
}  // namespace offerstest
