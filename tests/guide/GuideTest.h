// Fixture of the guide tests: the game scene with its HUD "mainWin" opened
// by the scene state as in play, the guide engine reset, and the guide data
// and event table read from files the test writes (the shipped files when
// it writes none).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/ui/UIManager.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/instruction/FullScreenPanel.h"
#include "gamecore/instruction/GuideModel.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/InstructionConfig.h"
#include "gamecore/instruction/InstructionNPCTalk.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "outside/VIPModel.h"
#include "tests/state/StateTest.h"

namespace guidetest {

class GuideTest : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        Instruction::instance().scene_leave(true);
        EventSystem::instance().resetForTests();
    }
    void TearDown() override {
        Instruction::instance().scene_leave(true);
        GuideModel::instance().hideTips();
        InstructionConfig::instance().useFileForTests(InstructionConfig::kFile);
        EventSystem::instance().reloadForTests(EventSystem::kFile);
        EventSystem::instance().resetForTests();
        VIPModel::instance().fini();
        StateTest::TearDown();
    }

    // Guide data for this test: the body of "instructions_config".
    void useGuides(const std::string& guides, const std::string& rest = "") {
        InstructionConfig::instance().useTextForTests("{\"instructions_config\": {" + guides + "}" + rest + "}");
    }
    void useEvents(const std::string& events) { EventSystem::instance().useTextForTests(events); }

    static Instruction& guide() { return Instruction::instance(); }
    static std::shared_ptr<MainPanel> hud() { return MainPanel::find(); }
    static FullScreenPanel* mask() { return guide().mask(); }
    static engine::Size screen() { return engine::Director::instance().getVisibleSize(); }
    // A touch that begins and ends at the point, through the input router.
    void touchAt(engine::Vec2 at) {
        backend.input().touchBegan(1, at);
        backend.input().touchEnded(1, at);
        step(1, 0.01f);
    }
};

}  // namespace guidetest
