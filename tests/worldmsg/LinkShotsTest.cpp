// The help window and the pause prompt drawn by the desktop backend over the
// game's world: the help items' titles in their brown, the rule texts in
// their colour runs, and the pause prompt's question. The screenshots go into
// linkshots/ of the build folder and are read back. Skips without a display.
#include <gtest/gtest.h>

#include <memory>

#include "common/helpers/EngineUIHelper.h"
#include "engine/scene/Director.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/common/ui/dialogs/DialogParts.h"
#include "gamecore/systems/common/ui/dialogs/PauseWin.h"
#include "gamecore/systems/rule/model/rulemodel.h"
#include "gamecore/systems/rule/view/RuleWin.h"
#include "tests/support/SceneMaps.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

// The titles' brown (138,75,18), the rule texts' orange run (184,66,15) and
// the prompts' dark text (50,55,59).
constexpr Color3B kBrown{138, 75, 18};
constexpr Color3B kOrange{184, 66, 15};
constexpr Color3B kDark{50, 55, 59};

class LinkShots : public testsupport::ShotWorldTest {
protected:
    LinkShots() : ShotWorldTest("linkshots", "link screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        testsupport::showMap(testsupport::plainMap(40, 25));
    }
    void TearDown() override {
        Director::instance().setTimeScale(1.0f);
        ShotWorldTest::TearDown();
    }
};

TEST_F(LinkShots, TheHelpWindowListsTitlesOverColouredTexts) {
    rulemodel::instance().showFubenRuleWin(10);
    auto win = std::dynamic_pointer_cast<RuleWin>(UIManager::instance().find_window(RuleWin::kWindowName));
    ASSERT_NE(win, nullptr);
    const RgbaImage img = window.shoot("help", 5);
    ASSERT_EQ(img.width, 1136);
    const auto& items = win->list()->getItems();
    ASSERT_EQ(items.size(), 2u);
    for (const auto& item : items) {
        auto title = std::dynamic_pointer_cast<Text>(engineUIHelper::seekWidgetByName(item.get(), "Text_tile"));
        ASSERT_NE(title, nullptr);
        SCOPED_TRACE(title->getString());
        testsupport::expectTextShows(window, img, title, title->getString());
        testsupport::expectInkColour(window, img, *title, kBrown, "the title");
    }
    auto data = engineUIHelper::seekWidgetByName(items[0].get(), "Panel_data");
    ASSERT_NE(data, nullptr);
    RichText* text = nullptr;
    for (const auto& c : data->getChildren()) {
        if (auto* r = dynamic_cast<RichText*>(c.get())) text = r;
    }
    ASSERT_NE(text, nullptr) << "the first text";
    testsupport::expectRichTextShows(
        window, img, *text,
        {{"组队挑战三界幻境，每次挑战消耗", kDark}, {"体力", kOrange}, {"。", kDark}},
        "the first text: an orange run in the text's own dark colour");
}

TEST_F(LinkShots, ThePausePromptAsksWhileTheGameStandsStill) {
    auto win = dialogparts::open<PauseWin>(PauseWin::kWindowName);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(Director::instance().getTimeScale(), 0.0f);
    const RgbaImage img = window.shoot("pause", 3);
    auto question = win->seekWidgetByName("Text_content");
    ASSERT_NE(question, nullptr);
    testsupport::expectTextShows(window, img, std::dynamic_pointer_cast<Text>(question), "是否退出副本？");
    testsupport::expectInkColour(window, img, *question, kDark, "是否退出副本？");
    UIManager::instance().closeAllWindow();
    EXPECT_EQ(Director::instance().getTimeScale(), 1.0f);
}

}  // namespace
