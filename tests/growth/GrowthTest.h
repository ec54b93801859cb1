// Fixture of the small growth lines' tests: the control fixture (the client's
// socket on a loopback game-server peer, every handler registered through the
// real registration pass), the shipped layouts and tables, the window manager
// on the test scene and a hero whose server-bit features are all open.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "outside/StandInCalls.h"
#include "outside/VIPModel.h"
#include "tests/control/ControlTest.h"

namespace growthtest {

using testsupport::Body;
using testsupport::SentFrame;

class GrowthTest : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/common", "res/ui/csd/skill", "res/ui/jingyanlun", "res/ui/jingyanyu",
                                   "res/ui/jianqiao", "res/ui/anqi", "res/ui/lingbao", "res/ui/shenluo",
                                   "res/ui/holy_spirit", "res/ui/god_spell", "res/ui/csd/jingyanyu"}) {
            if (std::filesystem::exists(std::filesystem::path(oldRoot.empty() ? "." : oldRoot) / folder)) {
                useShippedLayouts(folder);
            }
        }
        auto& ui = UIManager::instance();
        ui.reset();
        ui.switchScene(scene.get());
        hero = heroFigure(100, 100);
        // Every feature of the server bits open.
        hero->openWords().setSystemOpenL(-1);
        hero->setLevel(200);
        VIPModel::instance().setVIPLevel(0);
        ItemModel::instance().clear();
        CenterNotice::clearAll();
        StandInCalls::clear();
        forget();
    }
    void TearDown() override {
        UIManager::instance().reset();
        ItemModel::instance().clear();
        VIPModel::instance().fini();
        CenterNotice::clearAll();
        StandInCalls::clear();
        ControlTest::TearDown();
    }
    // What the client sent of one system since forget().
    std::vector<SentFrame> sentOf(int sys) { return capture->sentOf(sys); }
    static std::size_t shown(const std::string& text) {
        std::size_t n = 0;
        for (const auto& t : CenterNotice::shown()) n += t == text;
        return n;
    }
    static bool isOpen(const char* name) { return UIManager::instance().find_window(name) != nullptr; }
    // A text widget's string and a widget's visibility in an open window.
    template <typename W>
    static std::string text(W* w, const std::string& name) {
        return w->template seekWidgetByName<engine::Text>(name)->getString();
    }
    template <typename W>
    static bool visible(W* w, const std::string& name) {
        return w->seekWidgetByName(name)->isVisible();
    }

    std::shared_ptr<PlayerAvatar> hero;
};

}  // namespace growthtest
