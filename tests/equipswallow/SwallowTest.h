// Fixture of the swallow and wash tests: the equipment fixture (loopback
// game-server peer, real registration pass, window manager on the scene)
// with the shipped layouts of the swallow page and the wash windows, the
// real swallow page class, and records with wash and legend attributes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/AttributeType.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/equip/view/EquipWashWin.h"
#include "gamecore/systems/swallow/model/SwallowModel.h"
#include "gamecore/systems/swallow/view/SwallowWin.h"
#include "native/system/SystemHelpers.h"
#include "tests/equip/EquipTest.h"

namespace swallowtest {

using equiptest::kClothes;
using equiptest::kHat;
using equiptest::kNecklace;
using equiptest::kWeapon;
using testsupport::Body;

// The hero level at which the swallow tab opens.
inline constexpr int kSwallowLevel = 140;
// A weapon (slot type 1) of a later stage than kWeapon.
inline constexpr int kWeaponLater = 500;

class SwallowTest : public equiptest::EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        useShippedLayouts("res/ui/equip");
        log = std::make_unique<native::ScopedLogCapture>();
    }
    void TearDown() override {
        log.reset();
        EquipTest::TearDown();
    }

    // The real swallow page behind the tab (the equipment fixture puts a recording page there).
    std::shared_ptr<EquipBaseWin> openSwallow(std::optional<int> slotType = std::nullopt) {
        EquipBaseWin::registerLayer(SwallowWin::kClassName, [] { return std::make_unique<SwallowWin>(); });
        player(kSwallowLevel);
        auto win = std::dynamic_pointer_cast<EquipBaseWin>(UIManager::instance().showWindow(EquipBaseWin::kWindowName));
        if (win) win->openTab(5, slotType);
        return win;
    }
    // The swallow page made fresh and given the slot type, as the host does.
    std::unique_ptr<SwallowWin> page(std::optional<int> slotType = std::nullopt) {
        player(120);
        auto p = std::make_unique<SwallowWin>();
        scene->addChild(p->getView());
        p->setBeginType(slotType);
        return p;
    }

    static std::shared_ptr<UserItem> legend(std::int64_t series, int itemId, int colorLv,
                                            const std::vector<std::pair<int, Value>>& attrs) {
        auto u = piece(series, itemId, 0, colorLv);
        u->legendStarNum = static_cast<std::uint8_t>(attrs.size());
        u->legendAttrsNum = static_cast<std::uint8_t>(attrs.size());
        for (const auto& [type, value] : attrs) {
            UserItem::LegendAttr a;
            a.type = static_cast<std::uint8_t>(type);
            a.value = value;
            a.orignValue = value;
            u->legendAttr.push_back(a);
        }
        while (u->legendAttr.size() < 5) u->legendAttr.emplace_back();
        return u;
    }
    // A piece with the wash attributes given as {color, type, value}.
    static std::shared_ptr<UserItem> washed(std::int64_t series, int itemId,
                                            const std::vector<UserItem::Smith>& attrs) {
        auto u = piece(series, itemId, 0, 3);
        u->smith_num = static_cast<std::uint8_t>(attrs.size());
        u->smiths = attrs;
        u->smiths.resize(6);
        return u;
    }
    static UserItem::Smith smith(int type, int value, int color = 2) {
        UserItem::Smith s;
        s.attrId = static_cast<std::uint16_t>(100 + type);
        s.color = static_cast<std::uint8_t>(color);
        s.type = static_cast<std::uint8_t>(type);
        s.value = value;
        return s;
    }
    static std::string attrText(int type) { return std::string(getAttributeTypeText(type).value_or("")); }

    std::shared_ptr<EquipWashWin> openWash(const std::shared_ptr<UserItem>& bagPiece) {
        player();
        auto win = UIManager::instance().showWindowAs<EquipWashWin>(EquipWashWin::kWindowName);
        if (win) win->setData(std::any(bagPiece));
        return win;
    }
    bool banner(int sid) const { return log->contains("PacketDispatcher Error Begin--sid=" + std::to_string(sid)); }

    std::unique_ptr<native::ScopedLogCapture> log;
};

}  // namespace swallowtest
