// Fixture of the dragon-soul tests: the control fixture (the client's socket
// on a loopback game-server peer, every handler registered), the shipped
// dragon-soul table and layouts, the window manager on the test scene, and
// helpers that build the part lists the server sends.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/dragonSoul/model/DragonSoulModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/role/model/OtherRoleModel.h"
#include "outside/LianTiModel.h"
#include "tests/control/ControlTest.h"
#include "tests/dragonsoul/DragonSoulWire.h"

namespace dragonsoultest {

using testsupport::SentFrame;

// A window whose layout holds buttons of the names it is opened with.
class DotWin : public GUIWindow {
public:
    // Takes the button names from the window parameter. The pointer form of any_cast yields null
    // for another type, so a window opened with a different parameter, or with none, gets no
    // buttons instead of throwing.
    DotWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame, std::any p)
        : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(p)) {
        if (const auto* names = std::any_cast<std::vector<std::string>>(&param)) {
            for (const auto& n : *names) {
                auto b = engine::Button::create();
                b->setName(n);
                view->addChild(b);
            }
        }
    }
};

// The UI manager and the models are singletons that outlive a test, so their state is cleared
// before and after the body; a test may count on empty models when it starts.
class DragonSoulTest : public controltest::ControlTest {
protected:
    // The base set-up runs first because the scene handed to the window manager belongs to it.
    // Windows are reset before the scene is switched.
    void SetUp() override {
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/common", "res/ui/dragonSoul", "res/ui/role"}) useShippedLayouts(folder);
        auto& ui = UIManager::instance();
        ui.reset();
        ui.switchScene(scene.get());
        clearState();
    }
    // Runs in the reverse order: windows go while the models they read still stand, then the
    // models are cleared, and the control fixture with its socket goes last.
    void TearDown() override {
        UIManager::instance().reset();
        clearState();
        GameSysModel::instance().fini();
        ControlTest::TearDown();
    }
    // An empty optional for the vein means the body refining is not known, which differs from a
    // level of 0.
    static void clearState() {
        model().reset();
        EquipModel::instance().getEquiInfo().clear();
        ItemModel::instance().clear();
        LianTiModel::instance().setVein(std::nullopt);
        OtherRoleModel::instance().setOtherPlayerData(std::nullopt);
    }
    static DragonSoulModel& model() { return DragonSoulModel::instance(); }

    // Sets the level through the (0, 7) message, as the client would learn it. rowOf counts from
    // one more than the row on the wire, hence the - 1.
    void heroLevel(int level) {
        registry().create_player_avatar(4242);
        const auto row = static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, "level") - 1);
        deliver(0, 7, Body().u8(1).u8(row).i32(level));
    }
    // Puts a piece straight into the worn list with no message sent. The series follows from the
    // item id, 100 giving 9100, so wearing one id twice gives two pieces with the same series.
    static void wear(int itemId) {
        auto piece = std::make_shared<UserItem>();
        piece->itemId = static_cast<std::uint16_t>(itemId);
        piece->series = 9000 + itemId;
        EquipModel::instance().getEquiInfo().push_back(piece);
    }
    // Opens a window of buttons under the name.
    static std::shared_ptr<GUIWindow> dotWindow(const std::string& name, std::vector<std::string> buttons) {
        UIManager::instance().registerWindow<DotWin>(name, "common/standInWin");
        return UIManager::instance().showWindow(name, std::move(buttons));
    }
    // Delivers a complete (7, 45) list; the bodies of (7, 45) and (7, 47) have the same form, so
    // both helpers share listBody.
    void sendHero(int attackLev, int defenceLev, const std::vector<WirePart>& parts) {
        deliver(7, 45, listBody(attackLev, defenceLev, parts));
    }
    void sendOther(int attackLev, int defenceLev, const std::vector<WirePart>& parts) {
        deliver(7, 47, listBody(attackLev, defenceLev, parts));
    }
    std::vector<SentFrame> sent7() { return capture->sentOf(7); }
};

}  // namespace dragonsoultest
