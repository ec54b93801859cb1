// The fixture of the character window tests: the control fixture (hero,
// loopback game-server peer, the real catalogue and registration) with the
// shipped layouts of the character windows, the shipped item tables, an
// empty worn list and cleared notices and tooltips; helpers for the hero's
// open words, worn pieces, item records on the wire and taps.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/UIManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/hunrenlingdun/model/HunRenLingDunModel.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/model/OtherRoleModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/EquipTips.h"
#include "gamecore/systems/tips/view/LingqiTip.h"
#include "tests/support/TipReader.h"
#include "native/net/NetPacket.h"
#include "outside/LineNameConfigs.h"
#include "outside/MountModel.h"
#include "outside/XianjieConfig.h"
#include "outside/XianjieModel.h"
#include "tests/control/ControlTest.h"
#include "tests/dragonsoul/DragonSoulWire.h"
#include "tests/support/Tap.h"

namespace rolewintest {

using testsupport::Body;
using testsupport::SentFrame;

// Shipped item templates: a weapon (slot 1), clothes (2) and shoes (10), and the guardian gear.
inline constexpr int kWeapon = 100;
inline constexpr int kClothes = 130;
inline constexpr int kShoes = 138;
// The id has to fit the 16 bits that piece() casts it to; 20501 does.
inline constexpr int kGuardian = 20501;

// An item record as the wire carries it.
inline std::vector<std::uint8_t> itemBytes(const UserItem& item) {
    native::NetPacket p;
    // The record's own writer makes the bytes, so a test message keeps the layout that the item
    // itself defines.
    item.write_pack(p);
    return p.data();
}

// Base of both window test classes. The models and tables it touches are singletons that outlive a
// test, so it resets them on the way in and again on the way out. A derived class that overrides
// SetUp or TearDown has to call this one too.
class RoleFixture : public controltest::ControlTest {
protected:
    void SetUp() override {
        // The base comes first because the scene used below belongs to it.
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/role", "res/ui/csd/role", "res/ui/common_", "res/ui/common", "res/ui/dragonSoul",
                                   "res/ui/bag", "res/ui/csd/bag", "res/ui/shenbian", "res/ui/csd/ShenBian"}) {
            useShippedLayouts(folder);
        }
        // Windows are shown in the current scene, so this has to happen before a test opens one.
        UIManager::instance().switchScene(scene.get());
        ItemConfig::reload();
        reset();
        // Three immortal-rank steps of ten stars each.
        XianjieConfig::setStars({XianjieConfig::StepRow(10), XianjieConfig::StepRow(10), XianjieConfig::StepRow(10)});
        XianjieConfig::setStepNames({"散仙", "真仙", "玄仙"});
    }
    void TearDown() override {
        // Windows close before the models are cleared and before the base ends the scene they
        // stand in.
        UIManager::instance().close_all_window();
        reset();
        // A test may have set a longer table, so the steps and names are emptied together and
        // SetUp fills them again.
        XianjieConfig::setStars({});
        XianjieConfig::setStepNames({});
        ControlTest::TearDown();
    }
    static void reset() {
        // The getter hands out the model's own list, so clearing it here empties what the hero
        // wears.
        EquipModel::instance().getEquiInfo().clear();
        OtherRoleModel::instance().reset();
        DragonSoulModel::instance().reset();
        ItemModel::instance().clear();
        LianTiModel::instance().setVein(std::nullopt);
        TipsModel::instance().fini();
        CenterNotice::clearAll();
        // Both twins go back to a default grade and no red dot, or a later window would open with
        // the icons of an earlier test.
        for (int kind : {HunRenLingDunModel::kHunRen, HunRenLingDunModel::kLingDun}) {
            HunRenLingDunModel::instance().SetBaseInfo(kind, {});
            HunRenLingDunModel::instance().SetHasRedPoint(kind, false);
        }
        MarryModel::instance().fini();
        MarryModel::instance().setPartnerName("");
        XianjieModel::instance().fini();
        MountModel::instance().clearAttrs();
        GuildModel::instance().fini();
    }

    // The hero at that level with both open words sent (bits as given).
    std::shared_ptr<PlayerAvatar> hero(int level, std::uint32_t low = 0, std::uint32_t high = 0) {
        // The words go out even when they are zero, so calling hero() again in the same test
        // closes features opened before. A property update is a count, then an index and a value
        // for each entry, here one entry at a time.
        auto h = registry().create_player_avatar(kHeroHandle);
        sendWord("systemOpenL", low);
        sendWord("systemOpenH", high);
        deliver(0, 7, Body().u8(1).u8(index("level")).i32(level));
        return h;
    }
    static std::uint8_t index(std::string_view field) {
        // The wire index is one less than the row that rowOf returns.
        return static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, field) - 1);
    }
    void sendWord(std::string_view field, std::uint32_t v) { deliver(0, 7, Body().u8(1).u8(index(field)).u32(v)); }
    // The open-word bit of a feature id below 64.
    static std::uint32_t bit(int id) { return 1u << (id % 32); }

    static std::shared_ptr<UserItem> piece(std::int64_t series, int itemId, int colorLv = 0, int strong = 0,
                                           int legendStars = 0) {
        // Fields that are not set here, such as gems, keep the defaults of UserItem. The casts
        // narrow to the record's widths, so colorLv, strong and legendStars must stay within 0 to
        // 255.
        auto u = std::make_shared<UserItem>();
        u->series = series;
        u->itemId = static_cast<std::uint16_t>(itemId);
        u->colorLv = static_cast<std::uint8_t>(colorLv);
        u->strong = static_cast<std::uint8_t>(strong);
        u->legendStarNum = static_cast<std::uint8_t>(legendStars);
        u->count = 1;
        u->flag = 0;
        return u;
    }
    static void wear(std::vector<std::shared_ptr<UserItem>> worn) { EquipModel::instance().getEquiInfo() = std::move(worn); }

    // A missing widget, or one that is not a Text, fails the check and yields an empty string, so
    // the test goes on to its other checks.
    template <typename W>
    static std::string textOf(const W& window, std::string_view name) {
        auto t = window.template seekWidgetByName<engine::Text>(name);
        EXPECT_NE(t, nullptr) << name;
        return t ? t->getString() : std::string();
    }
    // A misspelt name fails here, so a check that something is hidden cannot pass just because the
    // widget does not exist.
    template <typename W>
    static bool shown(const W& window, std::string_view name) {
        auto w = window.seekWidgetByName(name);
        EXPECT_NE(w, nullptr) << name;
        return w && w->isVisible();
    }
    static std::vector<std::string> notices() { return CenterNotice::shown(); }
    static void tap(engine::Widget& w) { testsupport::tap(w); }
    static bool isOpen(const char* name) { return UIManager::instance().find_window(name) != nullptr; }

    std::vector<SentFrame> sentOf(int sys, int sub) { return capture->sentOf(sys, sub); }
};

}  // namespace rolewintest
