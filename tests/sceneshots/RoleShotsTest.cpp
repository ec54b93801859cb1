// The character window and another player's panel drawn by the desktop
// backend: the hero's name, immortal rank and camp post with the worn
// weapon's strengthen text in the slot layer, the winged figure kept clear
// of the slots, and the attribute page; the
// viewed robot player's name, sect and fight value as the development
// world sends them. The screenshots go into sceneshots/ of the build folder
// and are read back. Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/role/model/OtherRoleModel.h"
#include "gamecore/systems/role/view/OtherRoleWin.h"
#include "gamecore/systems/role/view/RolePanelText.h"
#include "gamecore/systems/role/view/RoleWin.h"
#include "gamecore/systems/role/view/equip_Layer.h"
#include "native/net/NetPacket.h"
#include "outside/XianjieConfig.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevRobots.h"
#include "tools/devserver/DevRole.h"

namespace {

using namespace engine;

const auto light = [](int r, int g, int b) { return r > 180 && g > 180 && b > 170; };
const auto green = [](int r, int g, int b) { return g > 180 && r < 180 && b < 180; };
const auto gold = [](int r, int g, int b) { return r > 200 && g > 170 && b < 90; };

class RoleShots : public testsupport::ShotWorldTest {
protected:
    RoleShots() : ShotWorldTest("sceneshots", "character window screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        hero_ = EntityManager::instance().create_player_avatar(0x7000000000000777LL);
        hero_->setName("青衫客");
        hero_->setLevel(90);
        hero_->setAttack(3200);
        hero_->setAttackAppend(150);
        hero_->combatValues().setCriticalStrikeDamage(15000);
        hero_->setFightValue(123456);
        XianjieConfig::setStars({XianjieConfig::StepRow(10), XianjieConfig::StepRow(10), XianjieConfig::StepRow(10)});
        XianjieConfig::setStepNames({"散仙", "真仙", "玄仙"});
    }
    void TearDown() override {
        UIManager::instance().hide_window(RoleWinView::kWindowName);
        UIManager::instance().hide_window(OtherRoleWin::kWindowName);
        EquipModel::instance().getEquiInfo().clear();
        OtherRoleModel::instance().reset();
        XianjieConfig::setStars({});
        XianjieConfig::setStepNames({});
        ShotWorldTest::TearDown();
    }
    // The named text shows `value` in the colours `colour` accepts.
    void expectShown(const RgbaImage& img, const GUIWindow& win, const char* name, const std::string& value,
                     bool (*colour)(int, int, int)) {
        auto text = win.seekWidgetByName<Text>(name);
        ASSERT_NE(text, nullptr) << name;
        testsupport::expectTextIn(window, img, text, value, colour, name);
    }
    std::shared_ptr<PlayerAvatar> hero_;
};

TEST_F(RoleShots, TheCharacterWindowShowsTheRoleDataTheSlotsAndTheAttributes) {
    auto weapon = std::make_shared<UserItem>();
    weapon->series = 1;
    weapon->itemId = 100;
    weapon->colorLv = 5;
    weapon->strong = 12;
    weapon->legendStarNum = 2;
    EquipModel::instance().getEquiInfo() = {weapon};
    auto win = UIManager::instance().showWindowAs<RoleWin>(RoleWinView::kWindowName);
    ASSERT_NE(win, nullptr);
    const RgbaImage img = window.shoot("role_data", 10);
    ASSERT_EQ(img.width, 1136);
    expectShown(img, *win, "Text_name", "青衫客", +light);
    expectShown(img, *win, "Text_LV", "90", +light);
    expectShown(img, *win, "text_post_name", "请加入阵营", +light);
    expectShown(img, *win, "text_guild_name", "尚未加入仙宗", +light);
    ASSERT_NE(win->equipLayer(), nullptr);
    auto strong = dynamic_cast<Text*>(win->equipLayer()->getInstructionChild("Text_1"));
    ASSERT_NE(strong, nullptr);
    EXPECT_EQ(strong->getString(), "+12");
    testsupport::expectTextIn(window, img, strong, "+12", green, "the weapon's strengthen level");

    RolePanelText::selectSubPage(*win, 2);
    const RgbaImage attrs = window.shoot("role_attributes", 4);
    expectShown(attrs, *win, "Text_attack_data", "3200", +light);
    expectShown(attrs, *win, "Text_more_hurt", "1.5%", +light);
    expectShown(attrs, *win, "Text_baoji_hurt", "150%", +light);
}

// A hero with wide wings: the figure stays inside its own area, and both
// slot columns show just as they do with the figure hidden.
TEST_F(RoleShots, TheWingedFigureLeavesBothSlotColumnsInView) {
    hero_->setModelID(1001);
    hero_->setWeaponModelId(1001);
    hero_->setWingModelId(1001);
    auto win = UIManager::instance().showWindowAs<RoleWin>(RoleWinView::kWindowName);
    ASSERT_NE(win, nullptr);
    auto area = win->seekWidgetByName("Panel_role");
    ASSERT_NE(area, nullptr);
    std::shared_ptr<ShowModelNode> figure;
    for (const auto& child : area->getChildren()) {
        if (auto f = std::dynamic_pointer_cast<ShowModelNode>(child)) figure = f;
    }
    ASSERT_NE(figure, nullptr);
    const RgbaImage shown = window.shoot("role_winged", 10);
    ASSERT_NE(figure->getPart(ShowModelNode::Part::Wing), nullptr) << "the wings are asked for";
    figure->setVisible(false);
    const RgbaImage bare = window.shoot("role_winged_bare", 4);
    EXPECT_FALSE(testsupport::unchangedIn(shown, bare, testsupport::windowBox(*area))) << "the figure is drawn";
    // Each column of slots with the gaps between them: the wings neither
    // cover a slot nor reach between two.
    for (const auto& [first, last] : {std::pair{1, 5}, std::pair{6, 10}}) {
        auto top = win->seekWidgetByName("Button_" + std::to_string(first));
        auto bottom = win->seekWidgetByName("Button_" + std::to_string(last));
        ASSERT_NE(top, nullptr);
        ASSERT_NE(bottom, nullptr);
        const Rect column = testsupport::windowBox(*top).unionWith(testsupport::windowBox(*bottom));
        EXPECT_TRUE(testsupport::unchangedIn(shown, bare, column))
            << "the figure is drawn over the column of Button_" << first << " to Button_" << last;
    }
}

TEST_F(RoleShots, AnotherPlayersPanelShowsTheRobotAsTheWorldSendsIt) {
    testsupport::Body id;
    id.i32(devserver::kRobotId);
    auto answer = devserver::DevRole::handle(native::Frame{1, 7, 5, id.bytes()});
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->frames.size(), 1u);
    auto packet = native::NetPacket::incoming(0, 7, 5, answer->frames[0].body);
    OtherRoleModel::instance().onOtherPlayerData(packet);
    auto win = OtherRoleWin::find();
    ASSERT_NE(win, nullptr);
    const RgbaImage img = window.shoot("other_role", 10);
    expectShown(img, *win, "Text_name", devserver::kRobotName, +light);
    expectShown(img, *win, "text_guild_name", "云游宗", +light);
    expectShown(img, *win, "ZhanliNumber", "88888", +gold);
    expectShown(img, *win, "Text_LV", "80", +light);
}

}  // namespace
