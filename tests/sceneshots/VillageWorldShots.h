// The fixture of the shot tests whose windows are fed by one development
// world's own answers: the HUD with the development hero in the village,
// the world's answer to one request sent by the peer, and the texts of a
// window. Skips without a display (the shot fixture's).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "common/ui/GUIWindow.h"
#include "engine/ui/Text.h"
#include "tests/sceneshots/VillageHud.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevItems.h"

namespace sceneshots {

template <typename World>
class VillageWorldShots : public testsupport::ShotWorldTest {
protected:
    using testsupport::ShotWorldTest::ShotWorldTest;

    // The HUD with the development hero (role 46, level 150) in the village.
    bool heroInTheVillage() { return hudWithHeroInTheVillage(*capture, window, 46, "阿奴", 150) != nullptr; }

    // The world's answer to one request, sent by the peer; returns once `held` says the model has it.
    template <typename Held>
    void fromTheWorld(int sys, int sub, const testsupport::Body& body, Held held) {
        ASSERT_TRUE(answerFromTheWorld(*capture, world, items, sys, sub, body, held));
    }
    static std::shared_ptr<engine::Text> text(const GUIWindow& w, std::string_view name) {
        auto t = w.seekWidgetByName<engine::Text>(name);
        EXPECT_NE(t, nullptr) << name;
        return t;
    }

    World world;
    devserver::DevItems items;
};

}  // namespace sceneshots
