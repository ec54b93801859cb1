// Fixture of the chaos-card window tests: the control fixture (the client's
// socket on a loopback game-server peer, every handler registered), the
// shipped layouts of the card windows and of the stand-in window, the window
// manager on the test scene, and a small god-equipment hall that hosts the
// chaos-card equipment page on its tab 5 as the real hall does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ResourcePaths.h"
#include "common/ui/UIManager.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/WindowPages.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/godequip/model/GodEquipModel.h"
#include "gamecore/systems/godequip/view/GodEquipHallPages.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "gamecore/systems/hunduncard/view/EquipHundunCardLayer.h"
#include "gamecore/systems/hunduncard/view/HundunCardWin.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "tests/control/ControlTest.h"
#include "tests/support/Tap.h"

namespace hunduntest {

using testsupport::Body;
using testsupport::SentFrame;

// The hall as far as the chaos-card page needs it: tab 5 makes the page once
// and shows it; any other tab shows none.
class TestHall : public GUIWindow, public GodEquipHall, public ChangeModePages {
public:
    using GUIWindow::GUIWindow;
    void changeMode(int mode) override {
        modes.push_back(mode);
        current = nullptr;
        if (mode != 5) return;
        if (!page) {
            page = std::make_shared<EquipHundunCardLayer>();
            view->addChild(page->getView());
        }
        current = page.get();
    }
    GodEquipPage* getCurrentLayer() const override { return current; }

    std::vector<int> modes;
    std::shared_ptr<EquipHundunCardLayer> page;
    GodEquipPage* current = nullptr;
};

class HundunViewTest : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/hunduncard", "res/ui/csd/HundunCard", "res/ui/csd/godequip", "res/ui/common",
                                   "res/ui/bag", "res/ui/csd/bag"}) {
            useShippedLayouts(folder);
        }
        auto& ui = UIManager::instance();
        ui.reset();
        ui.switchScene(scene.get());
        ui.registerWindow<TestHall>(GodEquipHall::kWindowName, "common/standInWin");
        model().fini();
        TipsModel::instance().fini();
        EquipModel::instance().getEquiInfo().clear();
    }
    void TearDown() override {
        UIManager::instance().reset();
        EquipModel::instance().getEquiInfo().clear();
        EquipModel::instance().fini();
        GodEquipModel::instance().fini();
        model().fini();
        ResourcePaths::setRoot(oldResourceRoot);
        model().reloadTable();
        ItemConfig::reload();
        ItemModel::instance().fini();
        TipsModel::instance().fini();
        GameSysModel::instance().fini();
        ControlTest::TearDown();
    }

    static HundunCardModel& model() { return HundunCardModel::instance(); }
    static UIManager& ui() { return UIManager::instance(); }

    // Opens or closes a feature that opens at a hero level: the hero's level
    // crosses it.
    void heroLevel(int level) {
        registry().create_player_avatar(4242);
        const auto row = static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, "level") - 1);
        deliver(0, 7, Body().u8(1).u8(row).i32(level));
    }
    void setCardFeatureOpen(bool open) {
        heroLevel(open ? 145 : 144);
        ASSERT_EQ(GameSysModel::instance().isSysEnabled(SystemIDS::siHundunCard), open);
    }

    // A worn piece of the template.
    static std::shared_ptr<UserItem> wear(int itemId, int colorLv = 4) {
        auto item = std::make_shared<UserItem>();
        item->itemId = static_cast<std::uint16_t>(itemId);
        item->colorLv = static_cast<std::uint8_t>(colorLv);
        item->series = itemId;
        EquipModel::instance().getEquiInfo().push_back(item);
        return item;
    }

    // The card table of the case: the shipped one with each card's colour,
    // group and stage gate replaced as given (card id -> {colour, group, gate}).
    struct CardLook {
        int id;
        int color;
        int group;
        int gate;
    };
    void useCards(const std::vector<CardLook>& cards);

    std::shared_ptr<HundunCardWin> openCardWindow() {
        return ui().showWindowAs<HundunCardWin>(HundunCardWin::kWindowName);
    }
    std::shared_ptr<TestHall> openHallOnCards() {
        auto hall = ui().showWindowAs<TestHall>(GodEquipHall::kWindowName);
        if (hall) hall->changeMode(5);
        return hall;
    }
    static std::string lastNotice() { return CenterNotice::current().value_or(""); }

    // What the client sent of system 26 since forget().
    std::vector<SentFrame> sent26() { return capture->sentOf(26); }
};

}  // namespace hunduntest
