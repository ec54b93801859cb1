// The experience jade: stored experience and capacity from the item record,
// the tip over the screen, the claim window's options with the bound-ingot
// check, the claim message and the answers.
#include "common/CommonDefines.h"
#include "common/helpers/ReadableColour.h"
#include "engine/backend/sdl/ImageFile.h"
#include "engine/render/ResourceFiles.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/jingyanyu/model/jingyanyuModel.h"
#include "gamecore/systems/jingyanyu/view/jingyanJade.h"
#include "gamecore/systems/jingyanyu/view/jingyanyuTips.h"
#include "tests/growth/GrowthTest.h"
#include "tests/support/ScreenBox.h"

namespace growthtest {
namespace {

// Builds the item record the jade's figures are read from. The stored experience is split into two
// 16-bit halves, low in duration and high in duration_max, and the capacity is four bytes, lowest
// first. The tests hand such an item to ItemModel's rules, to the tip or to the claim window, then
// check texts, sent messages and answers.
UserItem jade(std::uint16_t low, std::uint16_t high, std::array<std::uint8_t, 4> cap, std::int64_t series = 77) {
    UserItem item;
    item.series = series;
    item.itemId = 46015;
    item.duration = low;
    item.duration_max = high;
    // The capacity starts at index 1 of the table; index 0 is left as it was.
    for (std::size_t i = 0; i < 4; ++i) item.void_bytes_tab[i + 1] = cap[i];
    return item;
}

TEST(JadeRules, StoredCapacityAndFullness) {
    // The high half counts 65536 each: 1 * 65536 + 5 = 65541.
    EXPECT_EQ(ItemModel::jadeStored(jade(5, 1, {0, 0, 0, 0})), 65541u);
    // Read lowest byte first, the four bytes form 0x001E8480, which is 2000000.
    EXPECT_EQ(ItemModel::jadeCapacity(jade(0, 0, {0x80, 0x84, 0x1E, 0x00})), 2000000u);
    EXPECT_TRUE(ItemModel::isFullJingYanYu(jade(0x8480, 0x1E, {0x80, 0x84, 0x1E, 0x00}))) << "stored equal to capacity";
    // Stored and capacity are both 0 here, so a bare comparison would call the jade full; a
    // capacity of 0 has to be ruled out separately.
    EXPECT_FALSE(ItemModel::isFullJingYanYu(jade(0, 0, {0, 0, 0, 0}))) << "capacity 0 has not begun";
    EXPECT_EQ(jingyanyuModel::firstRow().expConf.size(), 3u);
    EXPECT_EQ(jingyanyuModel::firstRow().expConf[1].rate, 4);
}

class JadeTest : public GrowthTest {
protected:
    void SetUp() override {
        GrowthTest::SetUp();
        // The tip is a singleton and the chosen option is static, so both would carry over from an
        // earlier test.
        jingyanyuTips::instance().close();
        jingyan_Jade::setLingquNum(1);
    }
    void TearDown() override {
        jingyanyuTips::instance().close();
        GrowthTest::TearDown();
    }
    static std::string tipText(const char* name) {
        auto t = std::dynamic_pointer_cast<engine::Text>(jingyanyuTips::instance().widget(name));
        return t ? t->getString() : "<none>";
    }
    // Showing the window does not give it a jade; textDuration() hands over the item whose series
    // the claim later sends.
    jingyan_Jade* openWith(const UserItem& item) {
        UIManager::instance().showWindow(jingyan_Jade::kWindowName);
        auto* win = jingyan_Jade::find();
        if (win) win->textDuration(item);
        return win;
    }
};

TEST_F(JadeTest, ATipWithoutCapacityShowsTheDefaultAndRefusesTheClaim) {
    const auto item = jade(0, 0, {0, 0, 0, 0});
    // The capacity comes before the stored amount. With a capacity of 0 the tip falls back to
    // 2000000.
    jingyanyuTips::instance().openJadeTips(item, 0, 0);
    ASSERT_NE(jingyanyuTips::instance().layer(), nullptr);
    EXPECT_EQ(tipText("textGetin"), "0/2000000");
    EXPECT_FALSE(jingyanyuTips::instance().widget("textGetinNumber")->isVisible());
    jingyanyuTips::instance().onGet();
    EXPECT_EQ(shown(jingyanyuTips::kNotFull), 1u);
    EXPECT_FALSE(isOpen(jingyan_Jade::kWindowName));
    EXPECT_NE(jingyanyuTips::instance().layer(), nullptr) << "the tip stays";
}

TEST_F(JadeTest, AFullJadeOpensTheClaimWindowWithItsFillCapped) {
    // 0x1E8490 is 2000016, which is 16 more than the capacity, so capped and uncapped figures can
    // be told apart.
    auto item = jade(0x8490, 0x1E, {0x80, 0x84, 0x1E, 0x00});
    item.flag = 1;
    jingyanyuTips::instance().openJadeTips(item, ItemModel::jadeCapacity(item), ItemModel::jadeStored(item));
    EXPECT_EQ(tipText("textGetinNumber"), std::to_string(ItemModel::jadeStored(item))) << "uncapped in the tip";
    EXPECT_NE(jingyanyuTips::instance().widget("bindMark"), nullptr);
    jingyanyuTips::instance().onGet();
    auto* win = jingyan_Jade::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(jingyanyuTips::instance().layer(), nullptr);
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_exp")->getString(), "2000000/2000000");
    EXPECT_EQ(win->series(), 77);
    // The offer is worked out from the capped amount: 4 * 2000000 = 8000000, where the uncapped
    // one would give 8000064.
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_item2")->getString(), "4倍领取8000000 经验，需要100绑元");
}

TEST_F(JadeTest, OptionTwoChecksBoundIngotsAndSendsTheRate) {
    // Every byte of the series differs, so a swapped order or a cut to 32 bits would show in the
    // message.
    auto* win = openWith(jade(0, 0, {0, 0, 0, 0}, 0x0102030405060708));
    // Option 2 costs 100 bound ingots; with 50 the client refuses by itself and sends nothing.
    hero->purse().setBindYuanBao(50);
    win->onOption(2);
    EXPECT_TRUE(sentOf(179).empty());
    EXPECT_EQ(shown(jingyan_Jade::kNoBound), 1u);
    hero->purse().setBindYuanBao(100);
    win->onOption(2);
    // The message holds the 64-bit series and then the rate, so option 2 goes out as 4 and not as
    // 2.
    EXPECT_EQ(sentOf(179), (std::vector<SentFrame>{{179, 30, Body().u64(0x0102030405060708).i8(4).bytes()}}));
    EXPECT_EQ(jingyan_Jade::getLingquNum(), 2);
    forget();
    win->onOption(3);
    EXPECT_EQ(sentOf(179), (std::vector<SentFrame>{{179, 30, Body().u64(0x0102030405060708).i8(8).bytes()}}))
        << "ingots go unchecked";
}

TEST_F(JadeTest, RefusalsExplainAndASuccessCloses) {
    auto* win = openWith(jade(0, 0, {0, 0, 0, 0}));
    hero->purse().setBindYuanBao(500);
    // The answer carries only a result byte, so the refusal text depends on the option remembered
    // from this call.
    win->onOption(2);
    deliver(179, 30, Body().i8(0).bytes());
    EXPECT_EQ(shown(fmt::format("至尊{}免费领取2倍经验", VIP_NUMBER(2))), 1u);
    win->onOption(3);
    deliver(179, 30, Body().i8(0).bytes());
    EXPECT_EQ(shown("不能领取该倍数的经验值"), 1u);
    EXPECT_TRUE(isOpen(jingyan_Jade::kWindowName));
    deliver(179, 30, Body().i8(1).bytes());
    EXPECT_FALSE(isOpen(jingyan_Jade::kWindowName));
    EXPECT_EQ(jingyan_Jade::getLingquNum(), 3) << "the last option outlives the window";
    deliver(179, 30, Body().i8(0).bytes());
    // The count is still 1 from the refusal above, so the late answer added no second notice.
    EXPECT_EQ(shown("不能领取该倍数的经验值"), 1u) << "a closed window drops the answer";
}

}  // namespace
}  // namespace growthtest

namespace growthtest {
namespace {

// The fill line of a full jade reads whole: "2000000/2000000" lies inside
// its plate, and nothing on the plate's middle row (under the figures from
// end to end, however far it is stretched) is light enough to swallow a
// white figure: no ornament under the first or the last digit.
TEST_F(JadeTest, AFullJadesFillLineReadsWholeOnItsPlate) {
    auto item = jade(0x8490, 0x1E, {0x80, 0x84, 0x1E, 0x00});
    jingyanyuTips::instance().openJadeTips(item, ItemModel::jadeCapacity(item), ItemModel::jadeStored(item));
    jingyanyuTips::instance().onGet();
    auto* win = jingyan_Jade::find();
    ASSERT_NE(win, nullptr);
    auto label = win->seekWidgetByName<engine::Text>("Text_exp");
    auto plate = win->seekWidgetByName<engine::ImageView>("Image_exp_bg");
    ASSERT_TRUE(label && plate);
    ASSERT_EQ(label->getString(), "2000000/2000000");
    EXPECT_TRUE(testsupport::inside(testsupport::screenBox(*label), testsupport::screenBox(*plate)));
    engine::RgbaImage image;
    // The check reads the plate's own image file, not the drawn screen, so it holds for any width
    // the plate is stretched to.
    ASSERT_TRUE(engine::readImageFile(engine::ResourceFiles::fullPath(plate->getRenderFile()), image))
        << plate->getRenderFile();
    const engine::Color4B c = label->getTextColor();
    const engine::Color3B text(c.r, c.g, c.b);
    const int y = image.height / 2;
    // Three pixels at either end of the row are left out of the check.
    constexpr int kRim = 3;
    for (int x = kRim; x < image.width - kRim; ++x) {
        const engine::Color3B under(image.channel(x, y, 0), image.channel(x, y, 1), image.channel(x, y, 2));
        // The assertion ends the test at the first pixel that is too light and names its position.
        ASSERT_GE(readable::contrast(text, under), 4.5) << "at x " << x << " of " << plate->getRenderFile();
    }
}

}  // namespace
}  // namespace growthtest
