// Fixture of the equipment tooltip tests: the link-router fixture (headless
// director, hero, the client on the loopback game-server peer, the shipped
// common layouts) with the shipped bag layouts and the equipment tooltip
// windows registered; pieces are made from the shipped item pages.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/UserItem.h"
#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/dragonSoul/model/DragonSoulModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/godequip/model/GodEquipModel.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "tests/linkrouter/LinkRouterFixture.h"

namespace equiptipstest {

// Templates of the shipped item pages: level 210 (stage 10), slot types 1..10;
// the weapon 1000 has attack (5) 8100 and armour break (13) 225.
inline constexpr int kWeapon = 1000;
inline constexpr int kClothes = 1001;

class EquipTipsTest : public linktest::LinkTest {
protected:
    void SetUp() override {
        LinkTest::SetUp();
        useShippedLayouts("res/ui/bag");
        clearState();
        heroAvatar = hero();
    }
    void TearDown() override {
        UIManager::instance().reset();
        clearState();
        LinkTest::TearDown();
    }
    static void clearState() {
        GodEquipModel::instance().reset();
        EquipModel::instance().fini();
        EquipModel::instance().getEquiInfo().clear();
        ItemModel::instance().clear();
        TipsModel::instance().fini();
        DragonSoulModel::instance().reset();
    }

    // Feeds the hero's (7, 45) or a viewed player's (7, 47) dragon-soul list
    // through the model's reply reader: {position, level, {{type, value}...}}.
    struct SoulPart {
        int pos = 0;
        int level = 0;
        std::vector<std::pair<int, int>> atts;
    };
    static void feedSouls(bool other, const std::vector<SoulPart>& parts) {
        testsupport::Body body;
        body.i32(0).i32(0).u8(static_cast<std::uint8_t>(parts.size()));
        for (const auto& p : parts) {
            body.u8(static_cast<std::uint8_t>(p.pos)).i32(p.level).u8(static_cast<std::uint8_t>(p.atts.size()));
            for (const auto& [type, val] : p.atts) body.u8(static_cast<std::uint8_t>(type)).i32(val);
        }
        auto packet = native::NetPacket::incoming(0, 7, other ? 47 : 45, body.bytes());
        if (other) {
            DragonSoulModel::instance().retSvrOtherData(packet);
        } else {
            DragonSoulModel::instance().retSvrData(packet);
        }
    }

    static std::shared_ptr<UserItem> piece(int itemId, std::int64_t series = 77, int colorLv = 4) {
        auto item = std::make_shared<UserItem>();
        item->series = series;
        item->itemId = static_cast<std::uint16_t>(itemId);
        item->colorLv = static_cast<std::uint8_t>(colorLv);
        item->count = 1;
        item->flag = 8;  // identified, not bound
        item->holes = {0, 0, 0, 0};
        return item;
    }

    static std::string str(const std::shared_ptr<engine::Text>& t) { return t ? t->getString() : "<none>"; }
    static bool shown(const std::shared_ptr<engine::Text>& t) { return t && t->isVisible(); }

    std::shared_ptr<PlayerAvatar> heroAvatar;
};

}  // namespace equiptipstest
