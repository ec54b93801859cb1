// Fixture of the link-router tests: the controller fixture (headless
// director, hero registry, the client connected to the loopback game-server
// peer, every handler registered through the real registration pass) with the
// shipped layouts of the common windows, the help window, the simple
// dialogs and the windows the routes open, so routes open their windows by
// name.
// The hero's open words and level arrive as property lists (0, 7) from the
// peer, as they do in play.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/StandInWin.h"
#include "common/ui/UIManager.h"
#include "engine/input/Event.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "gamecore/systems/fabao/control/FabaoCC.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "outside/wonderfulActivityModel.h"
#include "outside/yunyingtimemodel.h"
#include "tests/control/ControlTest.h"
#include "tests/support/Tap.h"

namespace linktest {

using testsupport::Body;

inline constexpr std::uint64_t kHeroHandle = 4242;

class LinkTest : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        const auto shipped = (oldRoot.empty() ? std::filesystem::path(".") : oldRoot) / "res/ui";
        for (const char* folder :
             {"common", "common_", "csd", "rule", "itemtips", "dialogs", "fabao", "liudaolunhui", "bag", "ancient",
              "biaobai", "GodDevilTreasure", "longkubaozang", "role", "snowman"}) {
            if (!std::filesystem::exists(shipped / folder)) continue;
            std::filesystem::copy(shipped / folder, dir.path() / "res/ui" / folder,
                                  std::filesystem::copy_options::recursive);
        }
        auto& ui = UIManager::instance();
        ui.reset();
        ui.init();
        ui.switchScene(scene.get());
        // The routes' windows that the window table does not hold open empty under their names.
        for (const char* name : {"LimitmachineWin", "juBaoGe", "SnowmanActivityWin", "longkubaozangWin", "XiuLianWin",
                                 "jingjieWin", "kfBossHallWin"}) {
            if (!ui.isRegistered(name)) ui.registerWindow<StandInWin>(name, StandInWin::kLayoutPath);
        }
        reset();
    }
    void TearDown() override {
        reset();
        UIManager::instance().reset();
        ControlTest::TearDown();
    }
    static void reset() {
        FabaoModel::instance().fini();
        GameSysModel::instance().fini();
        GuildModel::instance().fini();
        yunyingtimemodel::instance().fini();
        wonderfulActivityModel::instance().fini();
        FuliModel::instance().fini();
        CenterNotice::clearAll();
    }

    static std::uint8_t index(std::string_view field) {
        return static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, field) - 1);
    }
    void sendWord(std::string_view field, std::uint32_t v) { deliver(0, 7, Body().u8(1).u8(index(field)).u32(v)); }
    void sendLevel(int level) { deliver(0, 7, Body().u8(1).u8(index("level")).i32(level)); }
    // Opens exactly the features of the bits (ids 0 to 63) for the hero.
    void openBits(std::initializer_list<int> ids) {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        for (const int id : ids) (id < 32 ? low : high) |= 1u << (id % 32);
        sendWord("systemOpenL", low);
        sendWord("systemOpenH", high);
    }
    std::shared_ptr<PlayerAvatar> hero() { return registry().create_player_avatar(kHeroHandle); }

    // A touch that begins and ends in the middle of the widget, taken by the
    // widget's own touch handling.
    static void tap(engine::Widget& target) { testsupport::tap(target); }
    static void tap(const GUIWindow& win, std::string_view name) {
        auto w = win.seekWidgetByName(name);
        ASSERT_TRUE(w) << name;
        tap(*w);
    }

    static bool isOpen(std::string_view window) { return UIManager::instance().find_window(window) != nullptr; }
    static std::vector<std::string> notices() { return CenterNotice::shown(); }
    // The frames of the system the client sent since the last forget().
    std::vector<int> sentSubs(int sys) {
        std::vector<int> out;
        for (const auto& f : capture->sent()) {
            if (f.sys == sys) out.push_back(f.sub);
        }
        return out;
    }
};

}  // namespace linktest
