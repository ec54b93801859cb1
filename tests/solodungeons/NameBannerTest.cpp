// The dungeon-name banner: the name by dungeon, the path of immortals' floor
// and the cross-server forbidden ground, none in the field or without a
// dungeon row, its place and its fade of 4 s in all on the game clock.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "gamecore/systems/fuben/config/FuBenConfig.h"
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"
#include "outside/ZhenXianZhiLuModel.h"
#include "tests/solodungeons/SoloFixture.h"
#include "tests/support/ResourceOverlay.h"

namespace {

// Checks the banner's text, place and lifetime, partly through the static name lookup and partly
// by showing banners on the UI root. Banners are found as root nodes carrying the layer's node
// name, so a test counts what is on screen and needs no hold on the object that showed it. Two
// names also depend on state in other singletons, the current floor and the forbidden ground's
// layer, so both are cleared after each test.
class NameBanner : public solo::SoloDungeons {
protected:
    void TearDown() override {
        ZhenXianZhiLuModel::instance().fini();
        shoulingjingdimodel::instance().ceng.reset();
        FuBenConfig::reload();
        SoloDungeons::TearDown();
    }
    static std::vector<engine::NodePtr> banners() { return onRoot(FbNameLayer::kNodeName); }
    // The shipped dungeon table with one more row, 70 "真仙之路".
    void withZhenXianRow() {
        std::ifstream in(std::string(FuBenConfig::kFile), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string table = text.str();
        // The last closing bracket is taken as the end of the table, so the new row becomes its
        // final element; the row's leading comma relies on another row standing before it. A
        // failed ASSERT here returns from the helper only, not from the test.
        const auto close = table.rfind(']');
        ASSERT_NE(close, std::string::npos);
        table.insert(close, R"(,{"fbid": 70, "fbname": "真仙之路", "fbDesc": "", "sceneIds": [1002]})");
        overlay_.write(FuBenConfig::kFile, table);
        overlay_.use();
        // The table has to be written and the overlay in use before this reload, or the config
        // would read the rows without 70.
        FuBenConfig::reload();
    }
    testsupport::ResourceOverlay overlay_;
};

TEST_F(NameBanner, EachDungeonAnnouncesItselfAndTheFieldDoesNot) {
    arrive(0, 1001);
    EXPECT_TRUE(banners().empty()) << "the field shows none";
    arrive(23, 1002);
    ASSERT_EQ(banners().size(), 1u);
    EXPECT_EQ(bannerText(banners().front()), "法宝秘境");
    const auto pos = banners().front()->getPosition();
    EXPECT_FLOAT_EQ(pos.x, 380.0f);
    EXPECT_FLOAT_EQ(pos.y, 380.0f);
}

TEST_F(NameBanner, FadesInHoldsFadesOutAndGoes) {
    FbNameLayer banner;
    banner.showNameAction(23, 1002);
    ASSERT_EQ(banners().size(), 1u);
    EXPECT_EQ(banner.node()->getOpacity(), 0);
    wait(1.0f);
    EXPECT_EQ(banner.node()->getOpacity(), 255) << "in after 1 s";
    wait(2.0f);
    EXPECT_EQ(banner.node()->getOpacity(), 255) << "held 2 s";
    // At 3.5 s the banner is halfway through its last second, dimmer but still on the root. The
    // next wait ends at 4.1 s, one frame past its life.
    wait(0.5f);
    EXPECT_LT(banner.node()->getOpacity(), 255);
    EXPECT_EQ(banners().size(), 1u);
    wait(0.6f);
    EXPECT_TRUE(banners().empty()) << "gone 4 s after it came";
}

TEST_F(NameBanner, TwoLoadsASecondApartShowTwoBanners) {
    // The layer object is a temporary that ends with this statement, yet its banner is counted a
    // second later: the node does not depend on the object that showed it.
    FbNameLayer().showNameAction(23, 1002);
    wait(1.0f);
    FbNameLayer().showNameAction(60, 704);
    ASSERT_EQ(banners().size(), 2u);
    EXPECT_EQ(banners()[0]->getPosition(), banners()[1]->getPosition());
    // The first banner is now 4.1 s old and the second 3.1 s, so only the second is left.
    wait(3.1f);
    ASSERT_EQ(banners().size(), 1u) << "the first ends 1 s before the second";
    EXPECT_EQ(bannerText(banners().front()), "首领禁地");
    wait(1.0f);
    EXPECT_TRUE(banners().empty());
}

TEST_F(NameBanner, ForbiddenGroundMarksItsCrossServerLayer) {
    auto& ground = shoulingjingdimodel::instance();
    ground.ceng = 1;
    EXPECT_EQ(FbNameLayer::bannerName(60), "首领禁地") << "layer 1 is not cross-server";
    ground.ceng = 3;
    EXPECT_EQ(FbNameLayer::bannerName(60), "首领禁地（跨服）");
    ground.ceng.reset();
    EXPECT_EQ(FbNameLayer::bannerName(60), "首领禁地");
}

TEST_F(NameBanner, ThePathOfImmortalsReadsItsFloor) {
    withZhenXianRow();
    auto& path = ZhenXianZhiLuModel::instance();
    struct Case {
        int floor;
        const char* name;
    };
    // Floors above ten are read as tens and units, 21 as 二十一, while 12 is 十二 without a leading 一.
    // Floor 0 gets a numeral too and is not treated as unset.
    for (const Case c : {Case{3, "真仙之路三层"}, Case{0, "真仙之路零层"}, Case{10, "真仙之路十层"},
                         Case{12, "真仙之路十二层"}, Case{21, "真仙之路二十一层"}}) {
        path.setCurFloor(c.floor);
        EXPECT_EQ(FbNameLayer::bannerName(70), c.name) << c.floor;
    }
}

TEST_F(NameBanner, ADungeonWithoutARowShowsNone) {
    EXPECT_EQ(FbNameLayer::bannerName(99), std::nullopt);
    FbNameLayer().showNameAction(99, 1002);
    EXPECT_TRUE(banners().empty());
}

}  // namespace
