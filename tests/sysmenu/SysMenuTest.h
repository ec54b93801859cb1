// Fixture of the system menu tests: the drops fixture (headless director,
// window manager on the scene, loopback game-server peer) with the shipped
// HUD, menu and bag layouts, the menu registered, the HUD open and a hero whose
// open words and level arrive as property lists (0, 7) from the peer.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/main/config/sysopenConf.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "outside/TeamModel.h"
#include "tests/dragonsoul/DragonSoulWire.h"
#include "tests/drops/DropsTest.h"
#include "tests/support/Tap.h"

namespace sysmenutest {

using dropstest::Body;

inline constexpr std::uint64_t kHeroHandle = 5151;

class SysMenuTest : public dropstest::DropsTest {
protected:
    void SetUp() override {
        DropsTest::SetUp();
        // The layouts of the bag, friend, role and rank windows the entries open.
        useShippedLayouts("res/ui/bag");
        useShippedLayouts("res/ui/social");
        useShippedLayouts("res/ui/role");
        useShippedLayouts("res/ui/rank");
        resetModels();
        openMainHud();
        UIManager::instance().init();
        // Built windows for the entries whose records the tests follow (the
        // menu answers a feature's empty stand-in with a notice instead).
        for (const char* name : {"fabaoWin", "guildListWin", "guildWin", "teamWin", "settingWin"}) {
            UIManager::instance().registerWindow<BuiltWin>(name, "common/standInWin", WINDOW_TYPE::NORMAL);
        }
    }
    // A window of a built feature: any class but the stand-in.
    class BuiltWin : public GUIWindow {
    public:
        using GUIWindow::GUIWindow;
    };
    void TearDown() override {
        UIManager::instance().reset();
        resetModels();
        sysopenConf::reload();
        DropsTest::TearDown();
    }
    static void resetModels() {
        MenuItemModel::instance().fini();
        GameSysModel::instance().fini();
        FabaoModel::instance().fini();
        GuildModel::instance().fini();
        TeamModel::instance().fini();
        EquipModel::instance().fini();
        EquipModel::instance().getEquiInfo().clear();
        FriendModel::instance().fini();
        DragonSoulModel::instance().reset();
        ItemModel::instance().clear();
        LianTiModel::instance().setVein(std::nullopt);
        CenterNotice::clearAll();
    }

    // The hero at that level with both open words sent (bits as given).
    std::shared_ptr<PlayerAvatar> hero(int level, std::uint32_t low = 0, std::uint32_t high = 0) {
        auto h = registry().create_player_avatar(kHeroHandle);
        sendWord("systemOpenL", low);
        sendWord("systemOpenH", high);
        deliver(0, 7, Body().u8(1).u8(index("level")).i32(level));
        return h;
    }
    static std::uint8_t index(std::string_view field) {
        return static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, field) - 1);
    }
    void sendWord(std::string_view field, std::uint32_t v) { deliver(0, 7, Body().u8(1).u8(index(field)).u32(v)); }

    static std::shared_ptr<MenuItemWin> menu() { return window<MenuItemWin>(MenuItemWin::kWindowName); }
    // The menu as the HUD's head portrait opens it.
    std::shared_ptr<MenuItemWin> openMenu() {
        MainPanel::openSystemMenu();
        return menu();
    }
    static bool isOpen(const char* name) { return UIManager::instance().find_window(name) != nullptr; }
    static const std::optional<std::string>& recorded() { return UIManager::instance().getMenuRegName(); }

    static void tap(engine::Widget& target) { testsupport::tap(target); }
    void tapEntry(std::string_view name) {
        auto win = menu();
        ASSERT_NE(win, nullptr) << "no menu to tap " << name;
        auto btn = win->entry(name);
        ASSERT_NE(btn, nullptr) << name;
        tap(*btn);
    }
    static std::string lastNotice() { return CenterNotice::current().value_or(""); }
};

}  // namespace sysmenutest
