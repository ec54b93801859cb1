// The role creation window: the name checks and what is sent, the sex
// choice with its slide-in, random names, the description reveal, the way
// back; and the two text measures.
#include <utf8.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <set>
#include <string>

#include "common/utils/TextMeasure.h"
#include "engine/backend/sdl/FontLocator.h"
#include "engine/animation/DragonBoneHelper.h"
#include "engine/ui/Layout.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "tests/loginui/LoginUiTest.h"
#include "tests/support/SentCapture.h"

namespace loginuitest {
namespace {

using testsupport::Body;

class CreateRoleTest : public LoginUiTest {
protected:
    void SetUp() override {
        LoginUiTest::SetUp();
        capture = std::make_unique<testsupport::SentCapture>();
        // The same draw every time: the first entry of each list.
        randomName::setRandomSource([] { return 0.0; });
    }
    void TearDown() override {
        capture.reset();
        LoginUiTest::TearDown();
    }

    std::shared_ptr<CreateRole> openWith(int sex) {
        CreateRole::setSexDraw([sex] { return sex; });
        return open<CreateRole>(CreateRole::kWindowName);
    }
    // The names of the create requests sent so far.
    std::vector<std::vector<std::uint8_t>> createRequests() {
        std::vector<std::vector<std::uint8_t>> out;
        for (const auto& f : capture->sentOf(255, 2)) out.push_back(f.body);
        return out;
    }
    static std::vector<std::uint8_t> createBody(const std::string& name, int sex) {
        return Body().str(name).u8(static_cast<std::uint8_t>(sex)).u8(1).u8(1).u8(1).str("corvel");
    }

    std::unique_ptr<testsupport::SentCapture> capture;
};

TEST_F(CreateRoleTest, NamesAreCheckedBeforeTheyAreSent) {
    struct Case {
        const char* name;
        const char* tip;  // nullptr: no tip
        bool sent;
    };
    const std::vector<Case> cases = {
        {"abcdef", nullptr, true},                        // six Latin letters, 6 bytes
        {"青云子逍遥客", nullptr, true},                  // six Chinese characters, 18 bytes
        {"青", nullptr, true},                            // one Chinese character, 3 bytes
        {"abcdefg", "很抱歉，名字不能超过6个字", false},  // seven characters
        {"青云子逍遥客乙", "很抱歉，名字不能超过6个字", false},
        {"ab\xF0\x9F\x98\x80", "很抱歉，名字包含非法内容", false},  // an emoji (4 bytes)
        {"小GM仙", "很抱歉，名字包含非法内容", false},              // a forbidden word
        {"gm", "很抱歉，名字包含非法内容", false},                  // in either case
        {"", "请输入名字", false},
        {"a", nullptr, false},  // one byte: refused without a word to the player
    };
    auto w = openWith(CreateRole::kMale);
    ASSERT_NE(w, nullptr);
    std::vector<std::vector<std::uint8_t>> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChatModel::instance().reset();
        clearTips();
        w->nameField()->setString(c.name);
        tap(*w, "btn_create_role");
        EXPECT_EQ(tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        if (c.sent) {
            expected.push_back(createBody(c.name, CreateRole::kMale));
            EXPECT_EQ(role().getRoleName(), std::optional<std::string>(c.name));
        }
        EXPECT_EQ(createRequests(), expected);
    }
    EXPECT_TRUE(FuliModel::instance().isFirstInGame());
}

TEST_F(CreateRoleTest, EachPressWithAValidNameSendsAnotherRequest) {
    auto w = openWith(CreateRole::kFemale);
    step(7, 0.05f);  // the figure's panel has slid into its place
    w->nameField()->setString("灵月");
    tap(*w, "btn_create_role");
    tap(*w, "btn_create_role");
    EXPECT_EQ(createRequests(), (std::vector<std::vector<std::uint8_t>>{createBody("灵月", 1), createBody("灵月", 1)}));
}

TEST_F(CreateRoleTest, AFemaleDrawSlidesTheFemaleFigureInWithTheUiEffect) {
    auto w = openWith(CreateRole::kFemale);
    ASSERT_EQ(w->chosenSex(), CreateRole::kFemale);
    auto* panel = w->heroPanel(CreateRole::kFemale);
    EXPECT_FLOAT_EQ(panel->getPositionX(), 900.0f);
    step(3, 0.05f);
    EXPECT_GT(panel->getPositionX(), 120.0f);
    EXPECT_LT(panel->getPositionX(), 900.0f);
    step(4, 0.05f);
    EXPECT_FLOAT_EQ(panel->getPositionX(), 120.0f) << "780 px to the left in 0.3 s";
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->getLocalZOrder(), 99);
    EXPECT_FALSE(w->heroPanel(CreateRole::kMale)->isVisible());
    EXPECT_EQ(w->heroPanel(CreateRole::kMale)->getLocalZOrder(), 98);
    ASSERT_NE(w->uiEffect(), nullptr);
    EXPECT_TRUE(w->uiEffect()->getNode()->isVisible());
    EXPECT_FALSE(widget<engine::Widget>(*w, "Panel_effect")->isVisible());
    EXPECT_EQ(w->figure(CreateRole::kFemale)->getOpacity(), 255);
    EXPECT_EQ(w->figure(CreateRole::kMale)->getOpacity(), 100);
    EXPECT_FALSE(widget<engine::Widget>(*w, "Image_select_man")->isVisible());
    EXPECT_TRUE(widget<engine::Widget>(*w, "Image_select_woman")->isVisible());
    EXPECT_EQ(widget<engine::ImageView>(*w, "image_title")->getRenderFile(), "ui/create_role/hehuan.png");
    EXPECT_EQ(widget<engine::ImageView>(*w, "text_desc1")->getRenderFile(), "ui/create_role/desc_01_1.png");
    EXPECT_EQ(w->nameField()->getString(), "月○月") << "a female name";
}

TEST_F(CreateRoleTest, AMaleDrawNeedsNoSlideAndShowsThePanelEffect) {
    auto w = openWith(CreateRole::kMale);
    ASSERT_EQ(w->chosenSex(), CreateRole::kMale);
    step(1, 0.05f);
    EXPECT_FLOAT_EQ(w->heroPanel(CreateRole::kMale)->getPositionX(), 275.0f);
    EXPECT_TRUE(widget<engine::Widget>(*w, "Panel_effect")->isVisible());
    ASSERT_NE(w->uiEffect(), nullptr);
    EXPECT_FALSE(w->uiEffect()->getNode()->isVisible());
    EXPECT_EQ(widget<engine::ImageView>(*w, "image_title")->getRenderFile(), "ui/create_role/qingyun.png");
    EXPECT_EQ(w->figure(CreateRole::kMale)->getCurrentAnimation(), "idle");
    EXPECT_FLOAT_EQ(w->figure(CreateRole::kFemale)->getScaleX(), 0.78f);
    EXPECT_EQ(w->nameField()->getString(), "天○天") << "a male name";
}

TEST_F(CreateRoleTest, TheChosenSexKeepsATypedNameAndTheOtherSexReplacesIt) {
    auto w = openWith(CreateRole::kMale);
    step(2, 0.25f);
    const int tick = w->revealTick();
    ASSERT_GT(tick, 1);
    w->nameField()->setString("自己起的");
    tap(*w, "Image_man_btn");
    EXPECT_EQ(w->nameField()->getString(), "自己起的");
    EXPECT_EQ(w->revealTick(), tick) << "the reveal goes on";
    tap(*w, "Image_woman_btn");
    EXPECT_EQ(w->chosenSex(), CreateRole::kFemale);
    EXPECT_EQ(w->nameField()->getString(), "月○月");
    EXPECT_EQ(w->revealTick(), 1) << "the reveal starts again";
    tap(*w, "btn_random");
    EXPECT_EQ(w->nameField()->getString(), "月○月") << "a random name of the chosen sex";
}

// Every character and separator the dice can put in the name field draws
// whole in the font the client draws with: the dice is tapped once for each
// entry of the lists of both sexes, each time with a separator between two
// characters, and every character the field then shows has a glyph there (a
// missing one draws as a question mark or a box), and none is a question
// mark.
TEST_F(CreateRoleTest, EveryNameTheDiceGivesHasAGlyphForEachCharacterInTheClientsFont) {
    const std::string font = engine::FontLocator::locate("");
    ASSERT_FALSE(font.empty()) << "the client's default font is installed";
    const auto& lists = randomName::lists();
    ASSERT_FALSE(lists.separators.empty());
    auto w = openWith(CreateRole::kMale);
    for (int sex : {CreateRole::kMale, CreateRole::kFemale}) {
        if (sex == CreateRole::kFemale) tap(*w, "Image_woman_btn");
        ASSERT_EQ(w->chosenSex(), sex);
        const auto& characters = sex == CreateRole::kFemale ? lists.female : lists.male;
        const std::size_t draws = std::max(characters.size(), lists.separators.size());
        std::set<std::string> shownCharacters, shownSeparators;
        for (std::size_t i = 0; i < draws; ++i) {
            const auto at = [](std::size_t index, std::size_t size) {
                return (static_cast<double>(index % size) + 0.5) / static_cast<double>(size);
            };
            // Two characters with a separator between them, then the entries i.
            auto fractions = std::make_shared<std::deque<double>>(std::deque<double>{
                0.0, 0.0, at(i, characters.size()), at(i, lists.separators.size()), at(i, characters.size())});
            randomName::setRandomSource([fractions] {
                if (fractions->empty()) return 0.0;
                const double r = fractions->front();
                fractions->pop_front();
                return r;
            });
            tap(*w, "btn_random");
            const std::string shown = w->nameField()->getString();
            const auto missing = engine::FontLocator::missingGlyphs(font, shown);
            ASSERT_TRUE(missing.has_value()) << font;
            EXPECT_TRUE(missing->empty()) << "\"" << shown << "\" has characters without a glyph in " << font;
            // A question mark is what a character lost on the way to the table left.
            EXPECT_EQ(shown.find('?'), std::string::npos) << "\"" << shown << "\" shows a question mark";
            const std::u32string wide = utf8::utf8to32(shown);
            ASSERT_EQ(wide.size(), 3u) << shown;
            shownCharacters.insert(utf8::utf32to8(wide.substr(0, 1)));
            shownSeparators.insert(utf8::utf32to8(wide.substr(1, 1)));
        }
        EXPECT_EQ(shownCharacters, std::set<std::string>(characters.begin(), characters.end()))
            << "each character of the list came up";
        EXPECT_EQ(shownSeparators, std::set<std::string>(lists.separators.begin(), lists.separators.end()))
            << "each separator came up";
    }
}

TEST_F(CreateRoleTest, TheDescriptionRevealRunsRowByRowAndStopsAfterFourteenTicks) {
    auto w = openWith(CreateRole::kMale);
    auto reveal1 = widget<engine::Layout>(*w, "Panel_text_effect1");
    auto reveal2 = widget<engine::Layout>(*w, "Panel_text_effect2");
    auto desc1 = widget<engine::ImageView>(*w, "text_desc1");
    EXPECT_EQ(w->revealTick(), 1) << "tick 1 at once";
    EXPECT_EQ(reveal1->getContentSize(), engine::Size(25, 23));
    EXPECT_FLOAT_EQ(desc1->getPositionY(), -6 * 23.0f + 5.0f);
    EXPECT_EQ(reveal2->getContentSize(), engine::Size(0, 0));
    // 1.3 s: tick 7, the first column fully shown.
    for (int i = 0; i < 13; ++i) step(1, 0.1f);
    EXPECT_EQ(w->revealTick(), 7);
    EXPECT_EQ(reveal1->getContentSize(), engine::Size(25, 161));
    EXPECT_FLOAT_EQ(desc1->getPositionY(), 5.0f);
    for (int i = 0; i < 13; ++i) step(1, 0.1f);
    EXPECT_EQ(w->revealTick(), 14) << "2.6 s";
    EXPECT_EQ(reveal2->getContentSize(), engine::Size(25, 161));
    EXPECT_FALSE(w->isRevealRunning());
    step(10, 0.1f);
    EXPECT_EQ(w->revealTick(), 14);
}

TEST_F(CreateRoleTest, BackLeavesForTheLoginWindow) {
    auto w = openWith(CreateRole::kMale);
    w.reset();
    tap(*window<CreateRole>(CreateRole::kWindowName), "btn_return");
    EXPECT_EQ(window<CreateRole>(CreateRole::kWindowName), nullptr);
    EXPECT_NE(window<LoginWin>(LoginWin::kWindowName), nullptr);
    EXPECT_NE(ui().find_window("enterWin"), nullptr) << "no account known: the account entry";
    // The socket closes right after the notice: read what the peer received.
    EXPECT_TRUE(testsupport::pumpUntil([this] {
        for (const auto& r : capture->peer.received()) {
            if (r.frame.systemId == 139 && r.frame.subId == 83) return true;
        }
        return false;
    })) << "the quit notice";
}

TEST(TextMeasure, CharactersAndFourByteCharacters) {
    struct Case {
        const char* text;
        std::size_t length;
        bool fourBytes;
    };
    const std::vector<Case> cases = {
        {"", 0, false},
        {"a\xE4\xB8\xAD", 2, false},             // a Latin letter and a Chinese character
        {"\xE4", 1, false},                      // only the first byte of a Chinese character
        {"\x80\x80", 2, false},                  // stray continuation bytes count one each
        {"ab\xF0\x9F\x98\x80", 3, true},         // an emoji
        {"\xE9\x9D\x92\xE4\xBA\x91", 2, false},  // 青云
        {"\xF0\x9F", 1, true},                   // a cut four-byte character
        {"\xFC\x80\x80\x80\x80\x80"
         "a",
         2, true},  // a six-byte lead byte
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(utf8len(c.text), c.length);
        EXPECT_EQ(utf8byte4(c.text), c.fourBytes);
    }
}

}  // namespace
}  // namespace loginuitest
