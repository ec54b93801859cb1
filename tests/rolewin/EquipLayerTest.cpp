// The equipment slot layer: the frames and marks of the worn pieces, the
// guardian slot, the empty slots after a refresh, the tooltip a slot opens,
// and the registration of the newest layer.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "common/helpers/EngineUIHelper.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/systems/role/view/equip_Layer.h"
#include "tests/rolewin/RoleFixture.h"
#include "tests/support/GuideWaiting.h"

namespace rolewintest {
namespace {

using Effect = equip_Layer::QualityEffect;

class EquipLayerTest : public RoleFixture {
protected:
    // The layers go before the base class takes down what they stand on. A test may have destroyed
    // a layer itself already, so destroy() is called a second time on it here.
    void TearDown() override {
        for (auto& l : layers) {
            if (l) l->destroy();
        }
        layers.clear();
        RoleFixture::TearDown();
    }
    // gtest's ASSERT macros need a void function, so a failed creation is reported with EXPECT and
    // returned as null, which callers check. Keeping the layer in the vector holds it alive until
    // TearDown, even after the test's own pointer is gone.
    std::shared_ptr<equip_Layer> make(TipsStatus status = TipsStatus::roleWin) {
        auto layer = equip_Layer::create();
        EXPECT_NE(layer, nullptr);
        if (!layer) return nullptr;
        layer->setWinType(status);
        scene->addChild(layer->view());
        layers.push_back(layer);
        return layer;
    }
    // The name must be one the layer knows, since the result is a reference.
    static engine::Widget& widget(const equip_Layer& layer, std::string_view name) {
        auto* w = layer.getInstructionChild(name);
        EXPECT_NE(w, nullptr) << name;
        return *w;
    }
    static std::shared_ptr<engine::ImageView> guardian(const equip_Layer& layer) {
        return engineUIHelper::findWidgetByName<engine::ImageView>(layer.view().get(), "btn_lingqi");
    }
    // The cast is unchecked, so the widget passed in has to be an ImageView.
    static std::string image(const engine::Widget& w) {
        return static_cast<const engine::ImageView&>(w).getRenderFile();
    }
    std::vector<std::shared_ptr<equip_Layer>> layers;
};

TEST_F(EquipLayerTest, QualityFramesAndDragonSoulEffectsFollowTheQualityLevel) {
    struct Case {
        int colorLv;
        int frame;
        Effect active;
    };
    // The frame is the quality level plus one, capped at 6: level 3 gives 4, level 7 still gives
    // 6. Sparkle belongs to level 4 alone and Glow starts at 5, and neither appears without an
    // active dragon soul.
    for (const Case c : {Case{0, 1, Effect::None}, Case{3, 4, Effect::None}, Case{4, 5, Effect::Sparkle},
                         Case{5, 6, Effect::Glow}, Case{7, 6, Effect::Glow}}) {
        SCOPED_TRACE(c.colorLv);
        EXPECT_EQ(equip_Layer::slotFrame(c.colorLv), c.frame);
        EXPECT_EQ(equip_Layer::qualityEffect(c.colorLv, true), c.active);
        EXPECT_EQ(equip_Layer::qualityEffect(c.colorLv, false), Effect::None);
    }
}

TEST_F(EquipLayerTest, WornPiecesShowTheirFrameStrengthenTextAndLegendMarks) {
    hero(60);
    // The numbers after the type are quality level, strengthen level and legend stars. The weapon
    // at quality 4 therefore gets frame 5, "+15" and two stars. The pieces are worn before the
    // layer is made, so its first fill has to pick them up.
    wear({piece(1, kWeapon, 4, 15, 2), piece(2, kClothes, 7, 0, 0), piece(3, kShoes, 0, 0, 5),
          piece(4, kGuardian, 2)});
    auto layer = make();
    ASSERT_NE(layer, nullptr);

    EXPECT_EQ(image(widget(*layer, "Button_1")), "ui/role_win/equip_bg5.png");
    EXPECT_EQ(image(widget(*layer, "Button_2")), "ui/role_win/equip_bg6.png");
    EXPECT_EQ(image(widget(*layer, "Button_10")), "ui/role_win/equip_bg1.png");
    EXPECT_EQ(image(widget(*layer, "Button_5")), "ui/role_win/equip_icon5.png") << "an empty slot keeps its look";
    EXPECT_FALSE(widget(*layer, "Button_5").isTouchEnabled());

    EXPECT_TRUE(widget(*layer, "Text_1").isVisible());
    EXPECT_EQ(static_cast<engine::Text&>(widget(*layer, "Text_1")).getString(), "+15");
    EXPECT_FALSE(widget(*layer, "Text_2").isVisible()) << "strengthen 0 shows no text";

    // Two legend stars light marks 1 and 2 and grey mark 3; five light all three.
    const auto gray = engineUIHelper::grayProgramId();
    // The mark names repeat in each slot's panel, so the search starts at the panel of the wanted
    // slot and not at the layer.
    auto mark = [&](int slot, int i) {
        return engineUIHelper::findWidgetByName<engine::Widget>(&widget(*layer, "panel_cq_" + std::to_string(slot)),
                                                                "iamge_gouyu_" + std::to_string(i));
    };
    EXPECT_TRUE(widget(*layer, "panel_cq_1").isVisible());
    EXPECT_FALSE(widget(*layer, "panel_cq_2").isVisible());
    // This has to be an ASSERT, because the lines below dereference the value.
    ASSERT_TRUE(gray) << "the scene draws through a renderer";
    EXPECT_NE(mark(1, 1)->getProgram(), *gray);
    EXPECT_NE(mark(1, 2)->getProgram(), *gray);
    EXPECT_EQ(mark(1, 3)->getProgram(), *gray);
    // The shoes have five stars but the panel has three marks, so the third is lit as well.
    EXPECT_NE(mark(10, 3)->getProgram(), *gray);

    // The guardian gear: frame colorLv + 1, its icon, no "守护未装备".
    EXPECT_EQ(guardian(*layer)->getRenderFile(), "ui/role_win/equip_bg3.png");
    EXPECT_EQ(layer->guardianItem()->series, 4);
    ASSERT_NE(layer->slotIcon(1), nullptr);
    // The icon sits in the middle of its slot.
    const engine::Rect iconBox = layer->slotIcon(1)->getBoundingBox();
    EXPECT_FLOAT_EQ(iconBox.getMidX(), 40.0f);
    EXPECT_FLOAT_EQ(iconBox.getMidY(), 40.0f);
    // The weapon's quality 4 would sparkle with a dragon soul, so the missing effect here comes
    // from the soul and not from the quality.
    EXPECT_EQ(layer->slotEffect(1), Effect::None) << "no dragon soul is active";
    EXPECT_EQ(layer->slotIcon(5), nullptr);
}

TEST_F(EquipLayerTest, ASlotOpensItsPiecesTooltipInTheOwnersStatusAndMovesTheGuideOn) {
    hero(60);
    auto first = piece(1, kWeapon, 2);
    // Two weapons compete for slot 1. The tooltip must show series 1, the one listed first,
    // although the other has the higher quality.
    wear({first, piece(2, kWeapon, 5), piece(4, kGuardian, 1)});
    auto layer = make(TipsStatus::EquipWin);
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(widget(*layer, "Button_1").instructionCB(), nullptr) << "the first fill lets the guide press a slot";

    // The guide must be waiting before the tap, since it is the tap that answers it.
    testsupport::GuideWaiting guide({instruct_index::Strong});
    ASSERT_TRUE(guide.start());
    tap(widget(*layer, "Button_1"));
    auto shown = testsupport::shownTip();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->window, EquipTips::kWindowName);
    EXPECT_EQ(shown->series, 1) << "the first piece of a type";
    ASSERT_FALSE(shown->buttons.empty());
    EXPECT_EQ(shown->buttons.front(), "卸下") << "the equipment window's buttons";
    EXPECT_TRUE(guide.answered()) << "the strengthen guide hears the slot's tap";

    layer->setWinType(TipsStatus::roleWin);
    // The weapon's tooltip is closed so that the next shownTip() can only report the one opened by
    // the guardian slot.
    UIManager::instance().closeWindow(EquipTips::kWindowName);
    tap(*guardian(*layer));
    shown = testsupport::shownTip();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->window, LingqiTip::kWindowName);
    EXPECT_TRUE(shown->showsItem(kGuardian));
    EXPECT_TRUE(shown->buttons.empty()) << "the role window's context, read at click time";
}

TEST_F(EquipLayerTest, AfterARefreshWithNothingWornTheSlotsAreEmptyAndIgnoreTouches) {
    hero(60);
    wear({piece(1, kWeapon, 4, 3, 2), piece(4, kGuardian, 2)});
    auto layer = make();
    ASSERT_NE(layer, nullptr);
    // Changing the worn pieces does not touch the layer; the update call does. As the layer was
    // filled before, the checks show that old frames, texts and icons are really removed.
    wear({});
    EquipModel::instance().updateEquipLayer();

    for (int k = 1; k <= equip_Layer::kSlots; ++k) {
        SCOPED_TRACE(k);
        const auto n = std::to_string(k);
        EXPECT_EQ(image(widget(*layer, "Button_" + n)), "ui/role_win/equip_icon" + n + ".png");
        EXPECT_FALSE(widget(*layer, "Button_" + n).isTouchEnabled());
        for (const std::string& name : {"Image_" + n + "_" + n, "Text_" + n, "image_text_bg_" + n, "panel_cq_" + n}) {
            EXPECT_FALSE(widget(*layer, name).isVisible()) << name;
        }
        EXPECT_EQ(layer->slotIcon(k), nullptr);
    }
    EXPECT_TRUE(layer->slotItems().empty());
    EXPECT_EQ(layer->guardianItem(), nullptr);
    EXPECT_EQ(guardian(*layer)->getRenderFile(), "ui/role_win/equip_icon11.png");
    bool labelShown = false;
    for (const auto& child : guardian(*layer)->getChildren()) {
        // Each Text child overwrites the flag, so the last one decides.
        if (auto t = std::dynamic_pointer_cast<engine::Text>(child)) labelShown = t->getString() == "守护未装备" && t->isVisible();
    }
    EXPECT_TRUE(labelShown);
    tap(*guardian(*layer));
    tap(widget(*layer, "Button_1"));
    EXPECT_FALSE(testsupport::shownTip());
}

TEST_F(EquipLayerTest, TheNewestLayerIsRefreshedAndADestroyedOneNeverIs) {
    hero(60);
    auto older = make();
    auto newer = make(TipsStatus::EquipWin);
    ASSERT_NE(older, nullptr);
    ASSERT_NE(newer, nullptr);
    EXPECT_EQ(equip_Layer::getInstance(), newer);

    wear({piece(1, kWeapon, 1)});
    EquipModel::instance().updateEquipLayer();
    EXPECT_EQ(newer->slotItems().size(), 1u);
    // Only the registered layer is refreshed, so the older one keeps the empty state it was
    // created with.
    EXPECT_TRUE(older->slotItems().empty());

    // The older layer going leaves the newer one registered.
    older->destroy();
    // Destroying a layer clears the registration only when it is that layer's own.
    EXPECT_EQ(equip_Layer::getInstance(), newer);
    newer->destroy();
    EXPECT_EQ(equip_Layer::getInstance(), nullptr);
    wear({piece(1, kWeapon, 1), piece(2, kShoes)});
    EquipModel::instance().updateEquipLayer();
    // Two pieces are worn by now, so a count of 1 proves that the update did not arrive.
    EXPECT_EQ(newer->slotItems().size(), 1u) << "a destroyed layer is not refreshed";

    // A layer whose object has gone is not reached either.
    auto gone = equip_Layer::create();
    ASSERT_NE(gone, nullptr);
    // This layer was neither added to the scene nor kept in the vector, so the reset drops the
    // last owner: the registration itself must not keep a layer alive. The update that follows has
    // to get by with no layer at all.
    gone.reset();
    EXPECT_EQ(equip_Layer::getInstance(), nullptr);
    EquipModel::instance().updateEquipLayer();
}

}  // namespace
}  // namespace rolewintest
