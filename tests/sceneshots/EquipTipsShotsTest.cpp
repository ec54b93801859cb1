// The equipment comparison drawn by the desktop backend over the development
// village: a mask, the touched weapon's tooltip on the right with its arrows
// and buttons, and the worn weapon's tooltip on the left with its worn tag,
// built through the tooltip windows as the tooltip model builds them (made
// from the layout, untracked by the window manager). The screenshot
// (sceneshots/ under RPG_BUILD_DIR) is read back: each text is what the
// windows were given and is drawn (hiding it changes its pixels). Skips
// without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/utils/StringEx.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "common/ui/UIManager.h"
#include "engine/scene/Director.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/EquipTips.h"
#include "tests/sceneshots/VillageHud.h"
#include "tests/support/BagItems.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tools/devserver/DevScene.h"
#include "tools/devserver/DevWorld.h"

namespace {

using namespace engine;

// Shipped templates: 天罡剑 (attack 8100, armour break 225) and 流光剑.
constexpr int kTouchedWeapon = 1000;
constexpr int kWornWeapon = 500;

class EquipTipsShots : public testsupport::ShotWorldTest {
protected:
    EquipTipsShots() : ShotWorldTest("sceneshots", "equipment tooltip screenshots") {}

    void TearDown() override {
        if (mask) mask->removeFromParent();
        touched.reset();
        worn.reset();
        EquipModel::instance().getEquiInfo().clear();
        ShotWorldTest::TearDown();
    }

    // The hero in the village, its tiles arrived.
    bool heroInTheVillage() { return sceneshots::heroInTheVillage(*capture, window, 46, "阿奴", 150); }

    static std::shared_ptr<UserItem> piece(int itemId, std::int64_t series) {
        auto item = std::make_shared<UserItem>();
        item->series = series;
        item->itemId = static_cast<std::uint16_t>(itemId);
        item->colorLv = 4;
        item->count = 1;
        item->flag = 9;  // identified and bound
        item->holes = {0, 0, 0, 0};
        return item;
    }

    // One overlay window made from the layout, untracked, at x on the mask.
    std::shared_ptr<EquipTips> overlayWindow(float x, const std::string& tag) {
        const auto* cls = UIManager::instance().windowClass(EquipTips::kWindowName);
        if (!cls) return nullptr;
        auto win = GUIWindow::create<EquipTips>(cls->layoutPath, WINDOW_TYPE::NONE);
        if (!win) return nullptr;
        win->view->setName(tag);
        win->view->setPosition(x, (640 - 580) / 2.0f);
        mask->addChild(win->view);
        return win;
    }

    void buildComparison() {
        mask = Layout::create();
        mask->setContentSize({1136, 640});
        mask->setTouchEnabled(true);
        UIManager::instance().get_ui_root()->addChild(mask, 100);

        auto wornPiece = piece(kWornWeapon, 1);
        EquipModel::instance().getEquiInfo().push_back(wornPiece);
        touched = overlayWindow(550, "t1");
        worn = overlayWindow(190, "t2");
        ASSERT_TRUE(touched && worn);
        std::vector<TipsComparable::Attr> wornAttrs;
        for (const auto& a : ItemConfig::getItemById(kWornWeapon)->staitcAttrs) wornAttrs.push_back({a.type, a.value});
        touched->setWearEquipAttrs(wornAttrs);
        touched->setData(piece(kTouchedWeapon, 2), 3, std::nullopt, TipsStatus::BagWin);
        for (const char* label : {"装备", "出售", "熔炼"}) {
            touched->addBtn(label, [](const TipsClickArgs&) { return true; }, false, "");
        }
        worn->setData(wornPiece, 1, std::nullopt, TipsStatus::BagWin);
    }

    std::shared_ptr<Layout> mask;
    std::shared_ptr<EquipTips> touched;
    std::shared_ptr<EquipTips> worn;
};

TEST_F(EquipTipsShots, TheTouchedWeaponBesideTheWornOne) {
    ASSERT_TRUE(heroInTheVillage());
    buildComparison();
    ASSERT_TRUE(touched && worn);
    window.runFrames(2);

    auto name = touched->text("text_name");
    EXPECT_EQ(name->getString(), "传说·天罡剑");
    auto diff = touched->sectionText("Panel_baseattr", "text_attr_com1");
    ASSERT_TRUE(diff && diff->isVisible());
    const double wornAttack = ItemConfig::getItemById(kWornWeapon)->staitcAttrs.front().value;
    EXPECT_EQ(diff->getString(), stringEX::numberText(8100 - wornAttack));
    ASSERT_EQ(touched->buttons().size(), 3u);
    EXPECT_EQ(touched->buttons()[1]->getTitleText(), "出售");
    auto tag = worn->seekWidgetByName("Image_puton");
    ASSERT_TRUE(tag);
    EXPECT_TRUE(tag->isVisible());
    EXPECT_FALSE(touched->seekWidgetByName("Image_puton")->isVisible());
    auto wornName = worn->text("text_name");
    EXPECT_EQ(wornName->getString(), "传说·流光剑");

    const RgbaImage shot = window.shoot("equip_tips_comparison", 3);
    expectDrawn(shot, *name, "the touched weapon's name");
    expectDrawn(shot, *diff, "the attack gained");
    expectDrawn(shot, *diff->getChildByName("Image_1"), "its arrow");
    expectText(shot, *touched->buttons()[0], "装备");
    expectDrawn(shot, *wornName, "the worn weapon's name");
    expectDrawn(shot, *tag, "the worn tag");
}

// Opened from the bag as a player opens it, at the design size and at 4:3,
// 16:9 and 21:9 windows, the equipment tip and its buttons lie inside the
// window, and the button column stands beside the tip's frame, from its top
// down, not above or below it.
TEST_F(EquipTipsShots, AtEveryWindowShapeTheButtonsStandBesideTheFrameInsideTheWindow) {
    for (const Size frame : kWindowShapes) {
        const std::string shape = reopenAt(frame);
        SCOPED_TRACE(shape);
        ASSERT_TRUE(window.isOpen());
        ASSERT_TRUE(heroInTheVillage());
        auto touched = piece(kTouchedWeapon, 7);
        testsupport::bagPage({touched});
        TipsModel::instance().openTips(touched, TipsStatus::BagWin);
        auto tip = std::dynamic_pointer_cast<EquipTips>(UIManager::instance().find_window(EquipTips::kWindowName));
        ASSERT_NE(tip, nullptr);
        window.runFrames(20);
        if (tip->buttons().empty()) {
            for (const char* label : {"装备", "出售", "熔炼"}) {
                tip->addBtn(label, [](const TipsClickArgs&) { return true; }, false, "");
            }
        }
        window.runFrames(2);
        const auto& director = Director::instance();
        const Rect visible{director.getVisibleOrigin(), director.getVisibleSize()};
        auto bg = tip->seekWidgetByName("tipsBg");
        ASSERT_NE(bg, nullptr);
        const Rect body = testsupport::windowBox(*bg);
        EXPECT_TRUE(visible.containsPoint(body.origin) && visible.containsPoint({body.getMaxX(), body.getMaxY()}))
            << "the tip lies inside the window";
        ASSERT_FALSE(tip->buttons().empty());
        for (const auto& button : tip->buttons()) {
            const Rect b = testsupport::windowBox(*button);
            EXPECT_TRUE(visible.containsPoint(b.origin) && visible.containsPoint({b.getMaxX(), b.getMaxY()}))
                << button->getTitleText() << " inside the window";
            EXPECT_GE(b.getMinY(), body.getMinY() - 1.0f) << button->getTitleText() << " below the frame";
            EXPECT_LE(b.getMaxY(), body.getMaxY() + 1.0f) << button->getTitleText() << " above the frame";
        }
        window.shoot("equip_tips_" + shape, 2);
        UIManager::instance().hide_window(EquipTips::kWindowName);
        window.runFrames(2);
    }
}

}  // namespace
