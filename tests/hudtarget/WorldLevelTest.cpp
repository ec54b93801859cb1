// The world level: the raw reply (179, 32) over the loopback peer stores the
// figures and, for an open bonus, shows the HUD icon from the table's
// minimum level on; a tap on the icon sends (179, 31) and the next open
// reply opens the general dialog with the four lines; a short reply gets
// the dispatcher's banner and changes nothing.
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/main/config/WorldLevelGeneralConf.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "tests/hudtarget/HudTargetTest.h"

namespace {

using hudtarget::HudTargetTest;
using testsupport::Body;

class WorldLevel : public HudTargetTest {
protected:
    void SetUp() override {
        HudTargetTest::SetUp();
        const auto minLevel = WorldLevelGeneralConf::minLevel();
        ASSERT_TRUE(minLevel);
        min = *minLevel;
    }
    void reply(int kaiqi, int world, int mine, int present, int yaoqiu = 0) {
        capture->peer.send(179, 32, Body().i8(static_cast<std::int8_t>(kaiqi)).i32(world).i32(mine).i32(present)
                                        .i32(yaoqiu).bytes());
        settle();
    }
    static std::shared_ptr<SkillResetTips> dialog() {
        return std::dynamic_pointer_cast<SkillResetTips>(UIManager::instance().find_window(SkillResetTips::kWindowName));
    }
    static std::string dialogText() {
        std::string out;
        auto win = dialog();
        if (!win || !win->textBlock()) return out;
        for (const auto& element : win->textBlock()->getElements()) {
            if (auto text = std::dynamic_pointer_cast<engine::RichElementText>(element)) out += text->getText();
        }
        return out;
    }
    int min = 0;
};

TEST_F(WorldLevel, TheIconShowsFromTheMinimumLevelOnAndOnlyForAnOpenBonus) {
    auto icon = widget("worldlevel");
    ASSERT_NE(icon, nullptr);
    hero()->setLevel(min - 1);
    reply(1, 60, min - 1, 0);
    EXPECT_FALSE(icon->isVisible()) << "one level below";
    EXPECT_EQ(WorldLevelModel::instance().getWorldlevel(), 60);

    hero()->setLevel(min);
    EXPECT_TRUE(icon->isVisible()) << "the level refresh shows it";

    // A closed bonus is stored and shows nothing new.
    UIManager::instance().hide_window(MainPanel::kWindowName);
    MainPanel::open();
    ASSERT_NE(hud(), nullptr);
    reply(0, 61, min, 0);
    EXPECT_FALSE(widget("worldlevel")->isVisible());
    EXPECT_EQ(WorldLevelModel::instance().getWorldlevel(), 61);
    reply(1, 62, min, 0);
    EXPECT_TRUE(widget("worldlevel")->isVisible()) << "an open reply at the minimum level";
}

TEST_F(WorldLevel, TwoTapsSendTwiceAndTheFirstOpenReplyOpensOneDialog) {
    hero()->setLevel(min);
    reply(1, 60, min, 0);
    auto icon = widget("worldlevel");
    ASSERT_TRUE(icon->isVisible());
    capture->clearSent();
    testsupport::tap(*icon);
    testsupport::tap(*icon);
    EXPECT_EQ(capture->sentOf(179, 31).size(), 2u);

    reply(1, 60, 58, 0);
    auto win = dialog();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->titleText()->getString(), "世界等级");
    EXPECT_TRUE(win->getBreakBtn()->isVisible());
    // The rich text breaks the lines where the text has its line breaks.
    const std::string expected = std::string(20, ' ') + "当前世界等级：60级" + std::string(24, ' ') + "我的等级：58级" +
                                 std::string(24, ' ') + "经验加成：无" + std::string(30, ' ') + "无经验加成";
    EXPECT_EQ(WorldLevelModel::dialogText(60, 58, 0), std::string(20, ' ') + "当前世界等级：60级\n" +
                                                          std::string(24, ' ') + "我的等级：58级\n" +
                                                          std::string(24, ' ') + "经验加成：无\n" +
                                                          std::string(30, ' ') + "{c=c41c1c}无经验加成\n");
    EXPECT_EQ(dialogText(), expected);

    // The second open reply finds no tap waiting: no second dialog.
    UIManager::instance().hide_window(SkillResetTips::kWindowName);
    reply(1, 60, 58, 0);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(WorldLevel, TheDescriptionLineComesFromTheBonusRow) {
    // The table's first bonus row: 10 %.
    EXPECT_EQ(WorldLevelModel::getWorldLevelDescByPresent(10),
              std::string(9, ' ') + "{c=c41c1c}世界等级高于您，打怪经验加成10%");
    EXPECT_EQ(WorldLevelModel::getWorldLevelDescByPresent(30),
              std::string(9, ' ') + "{c=c41c1c}世界等级远远高于您，打怪经验加成30%");
    EXPECT_EQ(WorldLevelModel::getWorldLevelDescByPresent(-7), std::string(30, ' ') + "{c=c41c1c}无经验加成");
    const std::string text = WorldLevelModel::dialogText(70, 60, 10);
    EXPECT_NE(text.find("经验加成：10%\n"), std::string::npos);
}

TEST_F(WorldLevel, AShortReplyChangesNothing) {
    hero()->setLevel(min);
    reply(1, 60, min, 10);
    capture->peer.send(179, 32, Body().i8(1).i32(99).bytes());
    settle();
    EXPECT_EQ(WorldLevelModel::instance().getWorldlevel(), 60);
    EXPECT_EQ(WorldLevelModel::instance().getPresent(), 10);
}

}  // namespace
