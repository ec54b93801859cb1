// The fixture of the decoration window tests: the control fixture (hero,
// loopback game-server peer, the real catalogue and registration) with the
// shipped layouts of the decoration, rename and star-up windows, an empty bag
// and cleared notices; helpers for taps and the flag lists.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/UIManager.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/model/RoleInfoModel.h"
#include "tests/control/ControlTest.h"
#include "tests/support/BagItems.h"

namespace decoratetest {

using testsupport::Body;
using testsupport::SentFrame;

class DecorateFixture : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/role", "res/ui/csd/role", "res/ui/decorate", "res/ui/ronglian", "res/ui/common_",
                                   "res/ui/bag", "res/ui/csd/bag"}) {
            useShippedLayouts(folder);
        }
        UIManager::instance().switchScene(scene.get());
        RoleInfoModel::instance().fini();
        ItemModel::instance().clear();
        CenterNotice::clearAll();
    }
    void TearDown() override {
        UIManager::instance().close_all_window();
        CenterNotice::clearAll();
        ItemModel::instance().clear();
        RoleInfoModel::instance().fini();
        ControlTest::TearDown();
    }

    static Body flags(const std::vector<std::pair<int, int>>& entries) {
        Body b;
        b.u16(static_cast<std::uint16_t>(entries.size()));
        for (const auto& [id, flag] : entries) b.i32(id).i32(flag);
        return b;
    }

    static ItemModel::Stack stack(std::int64_t series, int itemId, int count) {
        auto s = std::make_shared<UserItem>();
        s->series = series;
        s->itemId = static_cast<std::uint16_t>(itemId);
        s->count = static_cast<std::uint16_t>(count);
        return s;
    }
    static void fillBag(const ItemModel::BagList& stacks) {
        testsupport::bagPage(stacks);
    }

    static std::vector<std::string> notices() { return CenterNotice::shown(); }

    // A tap in the middle of the node, as a finger gives it.
    void tap(engine::Node& node) {
        const engine::Size size = node.getContentSize();
        const engine::Vec2 at = node.convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
        backend.input().touchBegan(1, at);
        backend.input().touchEnded(1, at);
    }
};

}  // namespace decoratetest
