// Fixture of the guide tests: the game scene with its HUD "mainWin" opened
// by the scene state as in play, the guide engine reset, and the guide data
// and event table read from files the test writes (the shipped files when
// it writes none).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/ResourcePaths.h"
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
#include "tests/support/ResourceOverlay.h"

namespace guidetest {

class GuideTest : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        Instruction::instance().scene_leave(true);
        useShippedEvents();
    }
    void TearDown() override {
        Instruction::instance().scene_leave(true);
        GuideModel::instance().hideTips();
        InstructionConfig::instance().reset();
        useShippedEvents();
        VIPModel::instance().fini();
        StateTest::TearDown();
    }

    // The event table read afresh from the shipped file, nothing posted yet.
    static void useShippedEvents() {
        ResourcePaths::setRoot({});
        EventSystem::instance().reset();
        EventSystem::instance().init();
    }
    // Guide data for this test, as the guide file holds it: the body of
    // "instructions_config" and the file's other members.
    void useGuides(const std::string& guides, const std::string& rest = "") {
        useGuideFile("{\"instructions_config\": {" + guides + "}" + rest + "}");
    }
    void useGuideFile(const std::string& json) {
        resources.write(InstructionConfig::kFile, json);
        resources.use();
        InstructionConfig::instance().reset();
    }
    // The event table for this test, as its file holds it.
    void useEvents(const std::string& events) {
        resources.write(EventSystem::kFile, events);
        resources.use();
        EventSystem::instance().reset();
        EventSystem::instance().init();
    }
    testsupport::ResourceOverlay resources;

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
