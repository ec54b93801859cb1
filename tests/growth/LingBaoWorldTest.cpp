// The spirit treasure's train played against the development world: the
// windows' requests go to the world's growth lines and its answers come back
// on the loopback peer. A train with nothing in the bag is refused with the
// tip the player reads as a notice, and the treasure stays as it was; with
// the item in the bag the same press trains.
#include <string>
#include <vector>

#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/lingbao/model/LingBaoModel.h"
#include "gamecore/systems/lingbao/view/LingBaoLevelUpWin.h"
#include "gamecore/systems/lingbao/view/LingBaoWin.h"
#include "native/net/Framing.h"
#include "tests/growth/GrowthTest.h"
#include "tools/devserver/DevGrowth.h"
#include "tools/devserver/DevItems.h"

namespace growthtest {
namespace {

constexpr std::int32_t kRole = 1;

class LingBaoWorld : public GrowthTest {
protected:
    void SetUp() override {
        GrowthTest::SetUp();
        useShippedLayouts("res/ui/role");
        LingBaoModel::instance().fini();
        items.bagOf(kRole).clear();
    }
    void TearDown() override {
        LingBaoModel::instance().fini();
        GrowthTest::TearDown();
    }
    // Hands what the client sent since the last call to the world and
    // delivers the world's answers, bag changes included.
    void serve() {
        const auto sent = capture->sent();
        forget();
        for (const auto& f : sent) {
            const auto answer = world.handle(
                native::Frame{0, static_cast<std::uint8_t>(f.sys), static_cast<std::uint8_t>(f.sub), f.body}, kRole,
                items);
            if (!answer) continue;
            for (const auto& a : answer->frames) deliver(a.systemId, a.subId, a.body);
        }
    }
    // A tap through the hit test on the widget of the open window; true when
    // the widget took it.
    template <typename W>
    static bool tapThrough(W* win, const std::string& name) {
        auto widget = win->seekWidgetByName(name);
        if (!widget) return false;
        const auto takers = engine::tapAt(engine::tapPoint(*widget));
        for (const auto& taker : takers) {
            if (taker.get() == widget.get()) return true;
        }
        return false;
    }
    // The texts of the centre notices on screen, oldest first.
    static std::vector<std::string> onScreen() {
        std::vector<std::string> texts;
        for (const auto& item : CenterNotice::items()) texts.push_back(item->text());
        return texts;
    }

    devserver::DevGrowth world;
    devserver::DevItems items;
};

TEST_F(LingBaoWorld, ATrainWithoutTheItemIsRefusedWithAToastAndChangesNothing) {
    UIManager::instance().showWindow(LingBaoWin::kWindowName);
    auto* win = LingBaoWin::find();
    ASSERT_NE(win, nullptr);
    serve();
    ASSERT_EQ(text(win, "Text_name1"), "青龙") << "the world's list arrived";
    ASSERT_TRUE(tapThrough(win, "Panel_lb1"));
    auto* up = LingBaoLevelUpWin::find();
    ASSERT_NE(up, nullptr);
    // 青龙's first stage row: 30 experience, one 灵宝精华 (item 50045) a train.
    EXPECT_EQ(text(up, "Text_stage"), "0阶");
    EXPECT_EQ(text(up, "Text_progress"), "0/30");

    // Nothing in the bag: the press is answered, with the refusal.
    ASSERT_TRUE(tapThrough(up, "xiulian"));
    serve();
    EXPECT_EQ(onScreen(), (std::vector<std::string>{"材料不足"}));
    EXPECT_EQ(text(up, "Text_stage"), "0阶");
    EXPECT_EQ(text(up, "Text_progress"), "0/30") << "the refused train changed nothing";
    EXPECT_EQ(LingBaoModel::instance().getLingBaoDataById(101)->exp, 0);
    EXPECT_TRUE(isOpen(LingBaoLevelUpWin::kWindowName)) << "the window stays for another try";

    // With the item the same press trains, and no refusal is shown.
    const auto given = items.give(kRole, 50045, 1);
    deliver(given.systemId, given.subId, given.body);
    CenterNotice::clearAll();
    ASSERT_TRUE(tapThrough(up, "xiulian"));
    serve();
    EXPECT_TRUE(onScreen().empty());
    EXPECT_EQ(text(up, "Text_progress"), "10/30");
    EXPECT_EQ(text(up, "Text_need_count"), "0/1") << "the item was spent";
}

}  // namespace
}  // namespace growthtest
