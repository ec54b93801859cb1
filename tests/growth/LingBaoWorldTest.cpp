// The spirit treasure's train played against the development world: the
// windows' requests go to the world's growth lines and its answers come back
// on the loopback peer. A train with nothing in the bag is refused with the
// tip the player reads as a notice, and the treasure stays as it was; with
// the item in the bag the same press trains.
#include <string>
#include <vector>

#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/lingbao/config/LingBaoConfig.h"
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
    ASSERT_EQ(text(win, "Text_name1"), LingBaoConfig::row(1)->name) << "the world's list arrived";
    ASSERT_TRUE(tapThrough(win, "Panel_lb1"));
    auto* up = LingBaoLevelUpWin::find();
    ASSERT_NE(up, nullptr);
    const int maxExp = LingBaoConfig::row(1)->stageConf.at(0).maxExp;
    EXPECT_EQ(text(up, "Text_stage"), "0阶");
    EXPECT_EQ(text(up, "Text_progress"), "0/" + std::to_string(maxExp));

    // Nothing in the bag: the press is answered, with the refusal.
    ASSERT_TRUE(tapThrough(up, "xiulian"));
    serve();
    EXPECT_EQ(onScreen(), (std::vector<std::string>{"材料不足"}));
    EXPECT_EQ(text(up, "Text_stage"), "0阶");
    EXPECT_EQ(text(up, "Text_progress"), "0/" + std::to_string(maxExp)) << "the refused train changed nothing";
    EXPECT_EQ(LingBaoModel::instance().getLingBaoDataById(101)->exp, 0);
    EXPECT_TRUE(isOpen(LingBaoLevelUpWin::kWindowName)) << "the window stays for another try";

    // With the item the same press trains, and no refusal is shown.
    const int item = LingBaoConfig::row(1)->stageConf.at(0).needItem;
    const auto given = items.give(kRole, item, 1);
    deliver(given.systemId, given.subId, given.body);
    CenterNotice::clearAll();
    ASSERT_TRUE(tapThrough(up, "xiulian"));
    serve();
    EXPECT_TRUE(onScreen().empty());
    EXPECT_EQ(text(up, "Text_progress"), "10/" + std::to_string(maxExp));
    EXPECT_EQ(text(up, "Text_need_count"), "0/1") << "the item was spent";
}

}  // namespace
}  // namespace growthtest
